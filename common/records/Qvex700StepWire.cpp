/*
 * Writes a program step as 36 bytes and reads it back at the same offsets. On writing, values pass
 * through the caller's WireCheck, which notes those that do not fit; reading does no checking.
 */
#include "common/records/Qvex700StepWire.h"

#include "common/bus/ByteToolkit.h"

namespace setup::qvex700step {

namespace {

// The limit works out as (65535 - 59) / 60 = 1091 hours: 1091 * 60 + 59 = 65519 fits, while 1092 *
// 60 + 59 = 65579 would not.
constexpr int kMinutesPerHour = 60;
// The most hours whose every minute still fits the 16-bit time.
constexpr qint64 kMostHours = (65535 - (kMinutesPerHour - 1)) / kMinutesPerHour;
constexpr int kSetValueScale = 10;
// Fills bytes 27 to 35, bringing the step to 36.
constexpr int kZeroTail = 9;

}  // namespace

QByteArray stepBytes(const StepValues& s, wire::WireCheck& check)
{
    using wire::Kind;
    constexpr auto tenths = wire::Unit::Tenths;
    QByteArray out;
    check.append8(out, Kind::Unsigned8, s.name, Name);
    // Hours and minutes travel as one count of minutes and come back split by 60.
    const qint64 hours = check.check(wire::Range{0, kMostHours}, s.hours, Hours);
    const qint64 minutes = check.check(wire::Range{0, kMinutesPerHour - 1}, s.minutes, Minutes);
    bus::appendU16Le(out, quint16((hours * kMinutesPerHour + minutes) & 0xFFFF));
    check.append16Le(out, Kind::Signed16, s.ai11, Ai11, kSetValueScale);
    check.append16Le(out, Kind::Signed16, s.ai13, Ai13, kSetValueScale);
    check.append16Le(out, Kind::Unsigned16, s.humidity, Humidity);
    // Additions precede the delta on the wire, although their field numbers, 8 to 15, follow the
    // delta's 7.
    for (int n = 0; n < kAdditions; ++n)
        check.append16Le(out, Kind::Signed16, s.additions[std::size_t(n)], {Addition1 + n, tenths});
    check.append16Le(out, Kind::Signed16, s.delta, {Delta, tenths});
    out.append(QByteArray(kZeroTail, '\0'));
    return out;
}

StepValues decodeStep(const QByteArray& in, int at)
{
    StepValues s;
    s.name = bus::getU8(in, at);
    // A count of 125 gives 2 hours and 5 minutes.
    const int minutes = bus::getU16Le(in, at + 1);
    s.hours = minutes / kMinutesPerHour;
    s.minutes = minutes % kMinutesPerHour;
    s.ai11 = bus::getI16Le(in, at + 3) / kSetValueScale;
    s.ai13 = bus::getI16Le(in, at + 5) / kSetValueScale;
    s.humidity = bus::getU16Le(in, at + 7);
    for (int n = 0; n < kAdditions; ++n)
        s.additions[std::size_t(n)] = bus::getI16Le(in, at + 9 + 2 * n);
    s.delta = bus::getI16Le(in, at + 25);
    return s;
}

}  // namespace setup::qvex700step
