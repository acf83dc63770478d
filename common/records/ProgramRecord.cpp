/*
 * Converts program records and their steps between project-file bytes and structs. Unpacking keeps
 * a copy of the bytes read, and packing writes the known fields over that copy, so bytes that no
 * field covers survive a load and save. The number of steps in the vector decides the record's
 * form, and with it the size and the offsets of everything after the steps.
 */
#include "common/records/ProgramRecord.h"

#include "common/records/RecordBytes.h"

namespace setup {

using namespace bytes;

// One offset table serves both directions: `io` decides whether a field is read or written, and
// `Self` may be a const or a writable step. An offset changed here therefore changes for both.
template <typename Io, typename Self>
void TKrokProj::fields(const Io& io, Self& s)
{
    io.i32(0, s.processNumber);
    io.i32(4, s.chamberTemp);
    io.i32(8, s.additional1);
    io.i32(12, s.coreTemp);
    io.i32(16, s.additional2);
    io.i32(20, s.humidity);
    io.i32(24, s.hiddenValue);
    io.i32(28, s.delta);
    io.i32(32, s.hours);
    io.i32(36, s.minutes);
    io.i32(72, s.onOffDelta);
    io.u16(76, s.workTime);
    io.u16(78, s.pauseTime);
}

TKrokProj TKrokProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TKrokProj>(b, off);
}
void TKrokProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

// With 30 steps this is 52 + 2640 + 4 + 12 = 2708; with 200 it is 52 + 17600 + 4 + 12 + 4 = 17672.
int TProgramProj::sizeFor(int stepCapacity)
{
    return StepsOffset + TKrokProj::Size * stepCapacity + 4 + 12 + (stepCapacity == LongSteps ? 4 : 0);
}

int TProgramProj::numberOffset(int stepCapacity)
{
    return StepsOffset + TKrokProj::Size * stepCapacity;
}

// The count follows the number's 4 bytes and the 12 kept bytes: 17652 + 16 = 17668 in the long
// form, its last four bytes.
int TProgramProj::stepCountOffset(int stepCapacity)
{
    return stepCapacity == LongSteps ? numberOffset(stepCapacity) + 16 : -1;
}

TProgramProj TProgramProj::unpack(const QByteArray& b, int off, int stepCapacity)
{
    TProgramProj p;
    // From here on offsets are relative to the record, so `off` must not be added again.
    p.raw = b.mid(off, sizeFor(stepCapacity));
    const QByteArray& r = p.raw;
    p.name = bus::getShortString(r, 0, NameMax);
    p.steps.reserve(stepCapacity);
    for (int i = 0; i < stepCapacity; ++i)
        p.steps.append(TKrokProj::unpack(r, StepsOffset + i * TKrokProj::Size));
    p.number = bus::getI32Le(r, numberOffset(stepCapacity));
    if (const int at = stepCountOffset(stepCapacity); at >= 0)
        p.stepCount = bus::getI32Le(r, at);
    return p;
}

// Unpacking zeros sets up the full number of steps; a default-constructed program has none, and so
// no usable form.
TProgramProj TProgramProj::blank(int stepCapacity)
{
    return unpack(QByteArray(sizeFor(stepCapacity), '\0'), 0, stepCapacity);
}

void TProgramProj::packInto(QByteArray& b, int off) const
{
    // Replaces exactly the record's own span, so `b` must already hold that span at `off` for the
    // following data to keep its place.
    b.replace(off, size(), pack());
}

QByteArray TProgramProj::pack() const
{
    const int capacity = stepCapacity();
    // The image has to come first, since the fields are written over it.
    QByteArray r = imageOrZeros(raw, sizeFor(capacity));
    bus::putShortString(r, 0, NameMax, name);
    for (int i = 0; i < capacity; ++i)
        steps[i].packInto(r, StepsOffset + i * TKrokProj::Size);
    bus::putI32Le(r, numberOffset(capacity), number);
    if (const int at = stepCountOffset(capacity); at >= 0)
        bus::putI32Le(r, at, stepCount);
    return r;
}

}  // namespace setup
