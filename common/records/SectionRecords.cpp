/*
 * Gives each section record one field table, fields(), which serves both directions: unpackRecord
 * runs it with a reader, packRecord with a writer over the record's raw image. An offset changed
 * there thus changes reading and writing together. Bytes the table does not name pass through in
 * raw.
 */
#include "common/records/SectionRecords.h"

#include "common/records/RecordBytes.h"

namespace setup {

using namespace bytes;

// The name takes a length byte and 30 characters, bytes 4 to 34, so the next number starts at 36.
// Bytes 72 to 103, between relays and set values, are only carried along.
template <typename Io, typename Self>
void TProcesProj::fields(const Io& io, Self& s)
{
    io.i32(0, s.number);
    io.text(4, NameMax, s.name);
    io.i32(36, s.endCondition);
    io.array(40, 1, s.relays);
    io.array(104, 2, s.setValues);
}

TProcesProj TProcesProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TProcesProj>(b, off);
}
void TProcesProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

// Bytes 56 to 59, after the input word, have no member; offset starts at 60.
template <typename Io, typename Self>
void TPrzekaznikProj::fields(const Io& io, Self& s)
{
    io.i32(0, s.number);
    io.text(4, NameMax, s.name);
    io.i32(36, s.timingType);
    io.i32(40, s.timeA);
    io.i32(44, s.timeB);
    io.i32(48, s.regulatorType);
    io.i32(52, s.inputWord);
    io.i32(60, s.offset);
    io.i32(64, s.window);
    io.i32(68, s.lowerHysteresis);
    io.i32(72, s.upperHysteresis);
}

TPrzekaznikProj TPrzekaznikProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TPrzekaznikProj>(b, off);
}
void TPrzekaznikProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

// The relay bytes end at 79; bytes 80 to 127 come from raw.
template <typename Io, typename Self>
void TAlarmProj::fields(const Io& io, Self& s)
{
    io.i32(0, s.number);
    io.text(4, MessageMax, s.message);
    io.i32(36, s.delay);
    io.i32(40, s.status);
    io.i32(44, s.relayLogic);
    io.array(48, 1, s.relays);
}

TAlarmProj TAlarmProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TAlarmProj>(b, off);
}
void TAlarmProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

// With 50 characters the name reaches byte 54, which is why the fields after it start at 56, not
// 36.
template <typename Io, typename Self>
void TStanSpecProj::fields(const Io& io, Self& s)
{
    io.i32(0, s.number);
    io.text(4, NameMax, s.name);
    io.i32(56, s.switchOffTime);
    io.i32(60, s.relayLogic);
    io.array(64, 1, s.relays);
}

TStanSpecProj TStanSpecProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TStanSpecProj>(b, off);
}
void TStanSpecProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

// This record starts with its name at 0, as it has no number. Bytes 124 to 127 are skipped, so the
// doubles start at 128, and everything after byte 176 is carried in raw.
template <typename Io, typename Self>
void TWyjscieAnalogoweProj::fields(const Io& io, Self& s)
{
    io.text(0, NameMax, s.name);
    io.u16(102, s.outputType);
    io.u16(104, s.channel);
    io.u16(106, s.setValueSource);
    io.i32(108, s.valueAt0V);
    io.i32(112, s.valueAt10V);
    io.i32(116, s.stopValue);
    io.i32(120, s.pauseValue);
    io.f64(128, s.pidFrequency);
    io.f64(136, s.pidGain);
    io.f64(144, s.pidTi);
    io.f64(152, s.pidTd);
    io.array(160, 4, s.functionValues);
    io.u8(176, s.pidNumber);
}

TWyjscieAnalogoweProj TWyjscieAnalogoweProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TWyjscieAnalogoweProj>(b, off);
}
void TWyjscieAnalogoweProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

}  // namespace setup
