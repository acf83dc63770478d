/*
 * Decides which values a wire field can carry and writes them as bytes. Each append takes the
 * range for its kind, narrowed by the scale, notes a fault if the value lies outside, and appends
 * the bytes either way. Encoding thus runs to the end and gathers every fault; the caller must
 * look at passed() before using the frame.
 */
#include "common/records/WireCheck.h"

#include <limits>

#include "common/bus/ByteToolkit.h"

namespace setup::wire {

Range rangeOf(Kind kind)
{
    switch (kind) {
    case Kind::Signed8:
        return {-128, 127};
    case Kind::Unsigned8:
        return {0, 255};
    case Kind::Signed16:
        return {-32768, 32767};
    case Kind::Unsigned16:
        return {0, 65535};
    // 65535 is left out because its word 0xFFFF would read back as -1.
    case Kind::Unsigned16OrMinusOne:
        return {-1, 65534};
    case Kind::Signed32:
        break;
    }
    return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
}

Range scaledRange(Kind kind, int scale)
{
    // Division truncates toward zero: Signed16 with scale 10 gives -3276 to 3276, as 3277 would
    // travel as 32770. The scale must not be 0.
    const Range r = rangeOf(kind);
    // Inward: every value of the range, multiplied, still fits.
    const auto inward = [scale](qint64 v) { return v / scale; };
    return {inward(r.minimum), inward(r.maximum)};
}

FaultWords wordsOf(const Fault& fault)
{
    const auto text = [&fault](qint64 v) {
        return fault.field.unit == Unit::Tenths ? QString::number(v / 10.0, 'f', 1) : QString::number(v);
    };
    return {text(fault.value), text(fault.range.minimum), text(fault.range.maximum)};
}

void WireCheck::at(int record, int step)
{
    // Stays in force for later checks until the next call.
    record_ = record;
    step_ = step;
}

qint64 WireCheck::check(const Range& range, qint64 value, Field field)
{
    // Value and range are noted before scaling, in the record's own units.
    if (!range.holds(value))
        faults_.append({record_, step_, field, value, range});
    return value;
}

void WireCheck::append8(QByteArray& out, Kind kind, qint64 value, Field field)
{
    // The mask keeps the low byte, so -1 goes out as 0xFF.
    out.append(char(check(kind, value, field) & 0xFF));
}

void WireCheck::append16Be(QByteArray& out, Kind kind, qint64 value, Field field, int scale)
{
    // With scale 10, 125 travels as 1250, bytes 0x04 0xE2.
    bus::appendU16Be(out, quint16((check(scaledRange(kind, scale), value, field) * scale) & 0xFFFF));
}

void WireCheck::append16Le(QByteArray& out, Kind kind, qint64 value, Field field, int scale)
{
    bus::appendU16Le(out, quint16((check(scaledRange(kind, scale), value, field) * scale) & 0xFFFF));
}

void WireCheck::append32Be(QByteArray& out, qint64 value, Field field, int scale)
{
    bus::appendU32Be(out, quint32((check(scaledRange(Kind::Signed32, scale), value, field) * scale) & 0xFFFFFFFF));
}

}  // namespace setup::wire
