#include "common/records/ProgramStepWire.h"

#include "common/bus/ByteToolkit.h"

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
    if (family == StepFamily::Names16)
        numbers << kOlderNoProcess;
    return numbers;
}

bool meansNoProcess(StepFamily family, int number)
{
    return noProcessNumbers(family).contains(number);
}

void appendStep(QByteArray& out, const TKrokProj& s, int stepBytes, StepFamily family)
{
    for (const qint32 v : {s.chamberTemp, s.additional1, s.coreTemp, s.additional2, s.humidity})
        bus::appendU16Be(out, quint16(v));
    out.append(char(s.hiddenValue & 0xFF));
    out.append(char(s.onOffDelta & 0xFF));
    out.append(char(s.delta & 0xFF));
    const int process = s.processNumber < 1 ? noProcessNumber(family) : s.processNumber;
    out.append(char((process - 1) & 0xFF));
    out.append(char(s.hours & 0xFF));
    out.append(char(s.minutes & 0xFF));
    if (stepBytes == kLongStep) {
        bus::appendU16Be(out, s.workTime);
        bus::appendU16Be(out, s.pauseTime);
    }
}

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
    s.processNumber = bus::getU8(in, at + 13) + 1;
    s.hours = bus::getU8(in, at + 14);
    s.minutes = bus::getU8(in, at + 15);
    if (stepBytes == kLongStep) {
        s.workTime = bus::getU16Be(in, at + 16);
        s.pauseTime = bus::getU16Be(in, at + 18);
    }
}

}  // namespace setup::stepwire
