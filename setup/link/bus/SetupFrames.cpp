/*
 * Builds the request frames of the setup tool. Every builder ends in `setupFrame`, except the
 * module clock's, which yields only an inner block to be wrapped by `moduleHandOverFrame`. Nothing
 * is sent or kept here.
 */
#include "setup/link/bus/SetupFrames.h"

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"

namespace setuplink {

QByteArray setupFrame(std::uint8_t address, char letter, char sub, const QByteArray& data)
{
    return bus::buildFrame(address, std::uint8_t(letter), std::uint8_t(sub), data);
}

QByteArray directCommandFrame(std::uint8_t address, const QByteArray& inner)
{
    return setupFrame(address, 'F', kDirectSub, inner);
}

QByteArray moduleHandOverFrame(std::uint8_t address, const QByteArray& inner)
{
    return setupFrame(address, 'G', kModuleSub, inner);
}

QByteArray moduleCollectFrame(std::uint8_t address)
{
    return setupFrame(address, 'F', kModuleSub, {});
}

QByteArray readingsFrame(std::uint8_t address)
{
    return setupFrame(address, 'F', 0x00, {});
}

QByteArray clockFrame(std::uint8_t address, const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    QByteArray data;
    data.append(char(t.hour()));
    data.append(char(t.minute()));
    data.append(char(t.second()));
    data.append(char(d.day()));
    data.append(char(d.month()));
    // Only two digits travel: 2024 goes out as 24.
    data.append(char(d.year() % 100));
    return setupFrame(address, 'G', 0x01, data);
}

// For example 2024 gives 24, while 1999 (0x7CF) gives 0xCF, that is 207.
std::uint8_t moduleYearByte(int year)
{
    return year >= 2000 ? std::uint8_t(year % 100) : std::uint8_t(year & 0xFF);
}

// The field order differs from `clockFrame`: here the date comes first, starting with the year, so
// the two blocks cannot be swapped.
QByteArray moduleClockInner(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    QByteArray data;
    data.append(char(moduleYearByte(d.year())));
    data.append(char(d.month()));
    data.append(char(d.day()));
    data.append(char(t.hour()));
    data.append(char(t.minute()));
    data.append(char(t.second()));
    return innerBlock('G', 0x06, data);
}

QByteArray restartFrame(std::uint8_t address)
{
    return directCommandFrame(address, innerBlock('G', 0xE6));
}

QByteArray moduleRestartFrame(std::uint8_t address)
{
    // The two zero bytes raise the inner length from 4 to 6, unlike the direct restart.
    return moduleHandOverFrame(address, innerBlock('G', 0xE6, QByteArray(2, '\0')));
}

}  // namespace setuplink
