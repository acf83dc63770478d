/*
 * Writes a program step into the bytes of a program block and reads it back, and settles which
 * process numbers mean none for each controller family. The writer only appends, so the order of
 * its calls is the wire format, and the reader's offsets must match it. Values pass through the
 * caller's wire check on their way out. A step stored without a process does not come back as 0
 * but as the family's none number, so compare with meansNoProcess rather than with 0.
 */
#include "common/records/ProgramStepWire.h"

#include "common/bus/ByteToolkit.h"
#include "common/records/ProgramStepFields.h"

namespace setup::stepwire {

namespace {
constexpr int kOlderNoProcess = 21;
}  // namespace

StepFamily familyOf(BuildKind build)
{
    switch (build) {
    case BuildKind::SetupQvex500:
        return StepFamily::Names20;
    case BuildKind::SetupQvex1000:
        return StepFamily::Names32;
    case BuildKind::SetupHLS:
        break;
    }
    return StepFamily::Names16;
}

// These values match noProcessNumber in the build profiles and have to change together with them.
int noProcessNumber(StepFamily family)
{
    switch (family) {
    case StepFamily::Names20:
        return 21;
    case StepFamily::Names32:
        return 33;
    case StepFamily::Names16:
        break;
    }
    return 20;
}

QVector<int> noProcessNumbers(StepFamily family)
{
    QVector<int> numbers{0, noProcessNumber(family)};
    // Only this family adds 21; in the 32-name family 21 is a real process and must not read as
    // none.
    if (family == StepFamily::Names16)
        numbers << kOlderNoProcess;
    return numbers;
}

bool meansNoProcess(StepFamily family, int number)
{
    return noProcessNumbers(family).contains(number);
}

// Appends exactly 16 bytes, or 20 when `stepBytes` is kLongStep; the short form leaves out work
// and pause time.
void appendStep(QByteArray& out, const TKrokProj& s, int stepBytes, StepFamily family, wire::WireCheck& check)
{
    using wire::Kind;
    namespace pg = programgrid;
    check.append16Be(out, Kind::Signed16, s.chamberTemp, pg::Chamber);
    check.append16Be(out, Kind::Signed16, s.additional1, pg::Additional1);
    check.append16Be(out, Kind::Signed16, s.coreTemp, pg::Core);
    check.append16Be(out, Kind::Signed16, s.additional2, pg::Additional2);
    check.append16Be(out, Kind::Signed16, s.humidity, pg::Humidity);
    check.append8(out, Kind::Unsigned8, s.hiddenValue, kHiddenValueField);
    // A delta of -5 travels as 0xFB, and the cast to qint8 in decodeStep turns it back into -5.
    check.append8(out, Kind::Signed8, s.onOffDelta, pg::OnOffDelta);
    check.append8(out, Kind::Unsigned8, s.delta, {pg::Delta, wire::Unit::Tenths});
    // The byte carries the number less one; a number below 1 names no process.
    const int process = s.processNumber < 1 ? noProcessNumber(family) : s.processNumber;
    // The range is 1..256 because the byte holds the number less one, 0..255. The full number is
    // checked before the mask cuts it: 300 would go out as 43 and read back as 44.
    check.check(wire::Range{1, 256}, process, pg::Process);
    out.append(char((process - 1) & 0xFF));
    check.append8(out, Kind::Unsigned8, s.hours, pg::Hours);
    check.append8(out, Kind::Unsigned8, s.minutes, pg::Minutes);
    if (stepBytes == kLongStep) {
        check.append16Be(out, Kind::Unsigned16, s.workTime, pg::WorkTime);
        check.append16Be(out, Kind::Unsigned16, s.pauseTime, pg::PauseTime);
    }
}

// Reads at fixed offsets from `at`, so the caller must pass the same `stepBytes` the block was
// written with.
void decodeStep(const QByteArray& in, int at, int stepBytes, TKrokProj& s)
{
    s.chamberTemp = bus::getI16Be(in, at);
    s.additional1 = bus::getI16Be(in, at + 2);
    s.coreTemp = bus::getI16Be(in, at + 4);
    s.additional2 = bus::getI16Be(in, at + 6);
    s.humidity = bus::getI16Be(in, at + 8);
    s.hiddenValue = bus::getU8(in, at + 10);
    s.onOffDelta = qint8(bus::getU8(in, at + 11));  // a negative delta travels as its low byte
    s.delta = bus::getU8(in, at + 12);
    // The result is 1..256, never 0: a step without a process in the 20-name family is sent as 20
    // and becomes 21 here.
    s.processNumber = bus::getU8(in, at + 13) + 1;
    s.hours = bus::getU8(in, at + 14);
    s.minutes = bus::getU8(in, at + 15);
    // Bytes 16 to 19 of a short step already belong to whatever follows it, so they are read only
    // in the long form.
    if (stepBytes == kLongStep) {
        s.workTime = bus::getU16Be(in, at + 16);
        s.pauseTime = bus::getU16Be(in, at + 18);
    }
}

}  // namespace setup::stepwire
