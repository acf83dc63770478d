#include "setup/link/bus/ItemFields.h"

#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

QByteArray itemNameToDevice(int strona, const QByteArray& name)
{
    return setup::kodujWgStrony(strona, name).left(kItemNameSize).leftJustified(kItemNameSize, ' ');
}

QByteArray itemNameFromDevice(int strona, const QByteArray& device)
{
    QByteArray bytes = device;
    bytes.replace('\0', QByteArray());
    QByteArray name = setup::dekodujWgStrony(strona, bytes);
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && name.at(from) == ' ')
        ++from;
    while (to > from && name.at(to - 1) == ' ')
        --to;
    return name.mid(from, to - from);
}

void appendRelayStates(QByteArray& out, const setup::RelayPattern& relays)
{
    for (int j = 0; j < kRelayStateBytes; ++j) {
        quint8 byte = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (relays[std::size_t(8 * j + bit)] != 0)
                byte |= quint8(1u << bit);
        out.append(char(byte));
    }
}

setup::RelayPattern relayStatesAt(const QByteArray& bytes, int off)
{
    setup::RelayPattern relays{};
    for (int j = 0; j < kRelayStateBytes; ++j) {
        const quint8 byte = bus::getU8(bytes, off + j);
        for (int bit = 0; bit < 8; ++bit)
            relays[std::size_t(8 * j + bit)] = (byte >> bit) & 1u;
    }
    return relays;
}

qint32 scaledFromDevice(qint32 wire)
{
    return qint32(std::nearbyint(double(wire) / 100.0));
}

qint32 roundedToInt(double value)
{
    return qint32(std::nearbyint(value));
}

qint64 roundedForCheck(double value)
{
    constexpr double kFar = 4.0e18;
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
    return cmds.retry([&] {
        const int result = exchangeOnce(reply);
        if (result == bus::ResultOk && bus::getU8(reply, kAnswerDataOffset) != index)
            return int(kWrongLetter);
        return result;
    });
}

}  // namespace setuplink
