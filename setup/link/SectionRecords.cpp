/*
 * Converts five kinds of fixed-size project records between their binary image and structs. An
 * unpack copies Size bytes into raw and reads the fields from that copy; the matching packInto
 * starts from raw, overwrites the known fields and puts the result into the target buffer, so
 * bytes without a field travel through unchanged. Offsets are relative to the record and appear in
 * both methods of a pair, which have to be changed together. The buffer passed in must hold a
 * whole record at off.
 */
#include "setup/link/SectionRecords.h"

#include "setup/link/RecordBytes.h"

namespace setup {

using namespace bytes;

namespace {
// One byte per relay; the size of RelayPattern decides how much of the record is covered.
void readPattern(const QByteArray& r, int off, RelayPattern& p)
{
    for (int i = 0; i < int(p.size()); ++i)
        p[i] = getU8(r, off + i);
}

void writePattern(QByteArray& r, int off, const RelayPattern& p)
{
    for (int i = 0; i < int(p.size()); ++i)
        putU8(r, off + i, p[i]);
}
}  // namespace

TProcesProj TProcesProj::unpack(const QByteArray& b, int off)
{
    TProcesProj p;
    p.raw = b.mid(off, Size);
    p.number = getI32(p.raw, 0);
    p.name = getShortString(p.raw, 4, NameMax);
    p.endCondition = getI32(p.raw, 36);
    readPattern(p.raw, 40, p.relays);
    // Five 16-bit values, at 104, 106, 108, 110 and 112.
    for (int i = 0; i < 5; ++i)
        p.setValues[i] = getI16(p.raw, 104 + 2 * i);
    return p;
}

void TProcesProj::packInto(QByteArray& b, int off) const
{
    // A record filled in by hand has an empty raw and starts from zeros; one that was unpacked
    // starts from its own image.
    QByteArray r = imageOrZeros(raw, Size);
    putI32(r, 0, number);
    putShortString(r, 4, NameMax, name);
    putI32(r, 36, endCondition);
    writePattern(r, 40, relays);
    for (int i = 0; i < 5; ++i)
        putI16(r, 104 + 2 * i, setValues[i]);
    // r is exactly Size bytes long, so b keeps its length and the records behind this one stay in
    // place.
    b.replace(off, Size, r);
}

TPrzekaznikProj TPrzekaznikProj::unpack(const QByteArray& b, int off)
{
    TPrzekaznikProj p;
    p.raw = b.mid(off, Size);
    const QByteArray& r = p.raw;
    p.number = getI32(r, 0);
    p.name = getShortString(r, 4, NameMax);
    p.timingType = getI32(r, 36);
    p.timeA = getI32(r, 40);
    p.timeB = getI32(r, 44);
    p.regulatorType = getI32(r, 48);
    p.inputWord = getI32(r, 52);
    // The offsets jump from 52 to 60: bytes 56 to 59 have no member and are held in raw alone.
    p.offset = getI32(r, 60);
    p.window = getI32(r, 64);
    p.lowerHysteresis = getI32(r, 68);
    p.upperHysteresis = getI32(r, 72);
    return p;
}

void TPrzekaznikProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    putI32(r, 0, number);
    putShortString(r, 4, NameMax, name);
    putI32(r, 36, timingType);
    putI32(r, 40, timeA);
    putI32(r, 44, timeB);
    putI32(r, 48, regulatorType);
    putI32(r, 52, inputWord);
    putI32(r, 60, offset);
    putI32(r, 64, window);
    putI32(r, 68, lowerHysteresis);
    putI32(r, 72, upperHysteresis);
    b.replace(off, Size, r);
}

TAlarmProj TAlarmProj::unpack(const QByteArray& b, int off)
{
    TAlarmProj a;
    a.raw = b.mid(off, Size);
    a.number = getI32(a.raw, 0);
    a.message = getShortString(a.raw, 4, MessageMax);
    a.delay = getI32(a.raw, 36);
    a.status = getI32(a.raw, 40);
    a.relayLogic = getI32(a.raw, 44);
    readPattern(a.raw, 48, a.relays);
    return a;
}

void TAlarmProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    putI32(r, 0, number);
    putShortString(r, 4, MessageMax, message);
    putI32(r, 36, delay);
    putI32(r, 40, status);
    putI32(r, 44, relayLogic);
    writePattern(r, 48, relays);
    b.replace(off, Size, r);
}

TStanSpecProj TStanSpecProj::unpack(const QByteArray& b, int off)
{
    TStanSpecProj s;
    s.raw = b.mid(off, Size);
    s.number = getI32(s.raw, 0);
    s.name = getShortString(s.raw, 4, NameMax);
    // The fields resume at 56, not at 36 as in the three records above; what lies between the name
    // and 56 stays in raw.
    s.switchOffTime = getI32(s.raw, 56);
    s.relayLogic = getI32(s.raw, 60);
    readPattern(s.raw, 64, s.relays);
    return s;
}

void TStanSpecProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    putI32(r, 0, number);
    putShortString(r, 4, NameMax, name);
    putI32(r, 56, switchOffTime);
    putI32(r, 60, relayLogic);
    writePattern(r, 64, relays);
    b.replace(off, Size, r);
}

TWyjscieAnalogoweProj TWyjscieAnalogoweProj::unpack(const QByteArray& b, int off)
{
    TWyjscieAnalogoweProj o;
    o.raw = b.mid(off, Size);
    const QByteArray& r = o.raw;
    // This record has no number: it opens with the name at 0, and the numeric fields begin at 102.
    o.name = getShortString(r, 0, NameMax);
    o.outputType = getU16(r, 102);
    o.channel = getU16(r, 104);
    o.setValueSource = getU16(r, 106);
    o.valueAt0V = getI32(r, 108);
    o.valueAt10V = getI32(r, 112);
    o.stopValue = getI32(r, 116);
    o.pauseValue = getI32(r, 120);
    // pauseValue ends at 123. Bytes 124 to 127 are skipped and the doubles start at 128, a
    // multiple of 8.
    o.pidFrequency = getF64(r, 128);
    o.pidGain = getF64(r, 136);
    o.pidTi = getF64(r, 144);
    o.pidTd = getF64(r, 152);
    for (int i = 0; i < 4; ++i)
        o.functionValues[i] = getI32(r, 160 + 4 * i);
    o.pidNumber = getU8(r, 176);
    return o;
}

void TWyjscieAnalogoweProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    putShortString(r, 0, NameMax, name);
    putU16(r, 102, outputType);
    putU16(r, 104, channel);
    putU16(r, 106, setValueSource);
    putI32(r, 108, valueAt0V);
    putI32(r, 112, valueAt10V);
    putI32(r, 116, stopValue);
    putI32(r, 120, pauseValue);
    putF64(r, 128, pidFrequency);
    putF64(r, 136, pidGain);
    putF64(r, 144, pidTi);
    putF64(r, 152, pidTd);
    for (int i = 0; i < 4; ++i)
        putI32(r, 160 + 4 * i, functionValues[i]);
    // A single byte is written, so whatever follows offset 176 in the record comes from raw.
    putU8(r, 176, pidNumber);
    b.replace(off, Size, r);
}

}  // namespace setup
