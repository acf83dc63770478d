/*
 * Converts a program and its steps between record bytes and fields at fixed offsets. Unpacking
 * keeps a copy of the source bytes in raw, and packing writes the fields over an image started
 * from raw. A program is its name, then stepCapacity steps, then a tail whose length depends on
 * the capacity, so the size and offset helpers must agree with both directions.
 */
#include "setup/link/ProgramRecord.h"

#include "setup/link/RecordBytes.h"

namespace setup {

using namespace bytes;

TKrokProj TKrokProj::unpack(const QByteArray& b, int off)
{
    TKrokProj s;
    s.raw = b.mid(off, Size);
    const QByteArray& r = s.raw;
    s.processNumber = getI32(r, 0);
    s.chamberTemp = getI32(r, 4);
    s.additional1 = getI32(r, 8);
    s.coreTemp = getI32(r, 12);
    s.additional2 = getI32(r, 16);
    s.humidity = getI32(r, 20);
    s.hiddenValue = getI32(r, 24);
    s.delta = getI32(r, 28);
    s.hours = getI32(r, 32);
    s.minutes = getI32(r, 36);
    s.onOffDelta = getI32(r, 72);
    s.workTime = getU16(r, 76);
    s.pauseTime = getU16(r, 78);
    return s;
}

void TKrokProj::packInto(QByteArray& b, int off) const
{
    // Bytes 40 to 71 have no field here, so what is written there comes only from this image.
    QByteArray r = imageOrZeros(raw, Size);
    putI32(r, 0, processNumber);
    putI32(r, 4, chamberTemp);
    putI32(r, 8, additional1);
    putI32(r, 12, coreTemp);
    putI32(r, 16, additional2);
    putI32(r, 20, humidity);
    putI32(r, 24, hiddenValue);
    putI32(r, 28, delta);
    putI32(r, 32, hours);
    putI32(r, 36, minutes);
    putI32(r, 72, onOffDelta);
    putU16(r, 76, workTime);
    putU16(r, 78, pauseTime);
    b.replace(off, Size, r);
}

int TProgramProj::sizeFor(int stepCapacity)
{
    // The tail is 16 bytes starting with the number; LongSteps adds 4 more for the step count,
    // which therefore sits 16 bytes after the number.
    return StepsOffset + TKrokProj::Size * stepCapacity + 4 + 12 + (stepCapacity == LongSteps ? 4 : 0);
}

int TProgramProj::numberOffset(int stepCapacity) { return StepsOffset + TKrokProj::Size * stepCapacity; }

int TProgramProj::stepCountOffset(int stepCapacity)
{
    // -1 says that the layout stores no step count; both callers test for it before touching the
    // bytes.
    return stepCapacity == LongSteps ? numberOffset(stepCapacity) + 16 : -1;
}

TProgramProj TProgramProj::unpack(const QByteArray& b, int off, int stepCapacity)
{
    TProgramProj p;
    p.raw = b.mid(off, sizeFor(stepCapacity));
    const QByteArray& r = p.raw;
    p.name = getShortString(r, 0, NameMax);
    p.steps.reserve(stepCapacity);
    for (int i = 0; i < stepCapacity; ++i)
        p.steps.append(TKrokProj::unpack(r, StepsOffset + i * TKrokProj::Size));
    p.number = getI32(r, numberOffset(stepCapacity));
    if (const int at = stepCountOffset(stepCapacity); at >= 0)
        p.stepCount = getI32(r, at);
    return p;
}

TProgramProj TProgramProj::blank(int stepCapacity)
{
    // Unpacking zeros, rather than default-constructing, gives the program its full list of steps
    // and a raw image of the right length.
    return unpack(QByteArray(sizeFor(stepCapacity), '\0'), 0, stepCapacity);
}

void TProgramProj::packInto(QByteArray& b, int off) const
{
    // The bytes cut out and put in must be equal in number, or everything after the program would
    // shift.
    b.replace(off, size(), pack());
}

QByteArray TProgramProj::pack() const
{
    const int capacity = stepCapacity();
    QByteArray r = imageOrZeros(raw, sizeFor(capacity));
    putShortString(r, 0, NameMax, name);
    for (int i = 0; i < capacity; ++i)
        steps[i].packInto(r, StepsOffset + i * TKrokProj::Size);
    putI32(r, numberOffset(capacity), number);
    if (const int at = stepCountOffset(capacity); at >= 0)
        putI32(r, at, stepCount);
    return r;
}

}  // namespace setup
