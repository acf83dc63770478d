/*
 * Holds the conversions and send or retry wrappers that section commands share, so that names,
 * scaled numbers and refused values are treated alike in each.
 */
#include "setup/link/bus/ItemFields.h"

#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

QByteArray itemNameToDevice(int strona, const QByteArray& name)
{
    return setup::sectionwire::nameToDevice(setup::devicePage(strona), name);
}

QByteArray itemNameFromDevice(int strona, const QByteArray& device)
{
    return setup::sectionwire::nameFromDevice(setup::devicePage(strona), device, 0);
}

setup::sectionwire::DevicePage namesOf(const SetupCommands& cmds)
{
    return setup::devicePage(cmds.settings().codePage);
}

qint32 scaledFromDevice(qint32 wire)
{
    // Under the default rounding mode 250 gives 2 and 350 gives 4.
    return qint32(std::nearbyint(double(wire) / 100.0));
}

qint32 roundedToInt(double value)
{
    return qint32(std::nearbyint(value));
}

qint64 roundedForCheck(double value)
{
    constexpr double kFar = 4.0e18;
    // The negated comparison also catches NaN, which ends up at the lower bound. Both bounds fit
    // in 64 bits, so the casts are defined.
    if (!(value > -kFar))
        return qint64(-kFar);
    if (!(value < kFar))
        return qint64(kFar);
    return qint64(std::nearbyint(value));
}

int sendChecked(const std::function<QByteArray(setup::wire::WireCheck&)>& build,
                const std::function<int(const QByteArray&)>& send)
{
    QByteArray inner;
    if (!setup::wire::buildChecked(build, inner))
        return setup::wire::kRefused;
    return send(inner);
}

int retryIndexedRead(SetupCommands& cmds, int index, QByteArray& reply,
                     const std::function<int(QByteArray&)>& exchangeOnce)
{
    // The index test is part of each try. The answer's index is one byte, so an index outside
    // 0..255 can never match. After a mismatch the reply still holds the other item's answer; use
    // it only with ResultOk.
    return cmds.retry([&] {
        const int result = exchangeOnce(reply);
        if (result == bus::ResultOk && bus::getU8(reply, kAnswerDataOffset) != index)
            return int(kWrongLetter);
        return result;
    });
}

}  // namespace setuplink
