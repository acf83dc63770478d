#include "setup/link/bus/ProgramCommands.h"

#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

using setup::TKrokProj;
using setup::TProgramProj;

constexpr int kStepsInThirty = 30;

ProgramBlockLayout layoutOf(const SetupCommands& cmds, int bloki)
{
    return programBlockLayout(cmds.settings().build, bloki);
}

void appendStep(QByteArray& out, const TKrokProj& s, int stepBytes)
{
    for (const qint32 v : {s.chamberTemp, s.additional1, s.coreTemp, s.additional2, s.humidity})
        bus::appendU16Be(out, quint16(v));
    out.append(char(s.hiddenValue & 0xFF));
    out.append(char(s.onOffDelta & 0xFF));
    out.append(char(s.delta & 0xFF));
    out.append(s.processNumber < 1 ? char(kNoProcessOnWire) : char((s.processNumber - 1) & 0xFF));
    out.append(char(s.hours & 0xFF));
    out.append(char(s.minutes & 0xFF));
    if (stepBytes == 20) {
        bus::appendU16Be(out, s.workTime);
        bus::appendU16Be(out, s.pauseTime);
    }
}

void decodeStep(const QByteArray& reply, int at, TKrokProj& s, int stepBytes)
{
    s.chamberTemp = bus::getI16Be(reply, at);
    s.additional1 = bus::getI16Be(reply, at + 2);
    s.coreTemp = bus::getI16Be(reply, at + 4);
    s.additional2 = bus::getI16Be(reply, at + 6);
    s.humidity = bus::getI16Be(reply, at + 8);
    s.hiddenValue = bus::getU8(reply, at + 10);
    s.onOffDelta = qint8(bus::getU8(reply, at + 11));  // signed: the only reading in which negatives travel
    s.delta = bus::getU8(reply, at + 12);
    s.processNumber = bus::getU8(reply, at + 13) + 1;
    s.hours = bus::getU8(reply, at + 14);
    s.minutes = bus::getU8(reply, at + 15);
    if (stepBytes == 20) {
        s.workTime = bus::getU16Be(reply, at + 16);
        s.pauseTime = bus::getU16Be(reply, at + 18);
    }
}

// The name as the controller gives it: 0x00 and 0xFF bytes skipped.
QByteArray programNameFromDevice(int strona, QByteArray device)
{
    device.replace('\xFF', QByteArray());
    return itemNameFromDevice(strona, device);
}

void decodeBlock(const QByteArray& reply, TProgramProj& program, const ProgramBlockLayout& layout, int blok, int strona)
{
    const int at = kAnswerDataOffset;
    program.number = bus::getU8(reply, at + 1) + 1;
    program.name = programNameFromDevice(strona, reply.mid(at + 2, kItemNameSize));
    for (int i = 0; i < layout.stepsPerBlock; ++i) {
        const int s = blok * layout.stepsPerBlock + i;
        if (s >= program.steps.size())
            break;
        decodeStep(reply, at + kProgramBlockHead + i * layout.stepBytes, program.steps[s], layout.stepBytes);
    }
}

int readBlock(SetupCommands& cmds, TProgramProj& program, int bloki, int blok,
              const std::function<int(QByteArray&)>& exchangeOnce)
{
    if (blok == 0)
        program = TProgramProj::blank(setup::BuildProfile::forKind(cmds.settings().build).stepsPerProgram);
    const ProgramBlockLayout layout = layoutOf(cmds, bloki);
    QByteArray reply;
    const int result = retryIndexedRead(cmds, blok, reply, exchangeOnce);
    if (result == bus::ResultOk)
        decodeBlock(reply, program, layout, blok, cmds.settings().codePage);
    return result;
}

}  // namespace

ProgramBlockLayout programBlockLayout(setup::BuildKind build, int blocks)
{
    ProgramBlockLayout l;
    l.blocks = blocks;
    if (blocks > 3 && build != setup::BuildKind::SetupQvex500)
        l.stepsPerBlock = 10;
    else
        l.stepsPerBlock = int(std::nearbyint(double(kStepsInThirty) / std::max(blocks, 1)));
    l.stepBytes = blocks > 2 ? 20 : 16;
    return l;
}

QByteArray programReadInner(int programIndex, int blok)
{
    QByteArray data;
    data.append(char(blok));
    data.append(char(programIndex));
    return innerBlock('F', kProgramBlockId, data);
}

QByteArray programWriteInner(const TProgramProj& program, const ProgramBlockLayout& layout, int blok, int strona)
{
    QByteArray data;
    data.append(char(blok));
    data.append(char((program.number - 1) & 0xFF));
    data.append(itemNameToDevice(strona, program.name));
    for (int i = 0; i < layout.stepsPerBlock; ++i) {
        const int s = blok * layout.stepsPerBlock + i;
        appendStep(data, s < program.steps.size() ? program.steps[s] : TKrokProj{}, layout.stepBytes);
    }
    return innerBlock('G', kProgramBlockId, data);
}

int CzytajKomProgram(SetupCommands& cmds, TProgramProj& program, int programIndex, int bloki, int blok,
                     std::uint8_t adres, const TParamTrans& param)
{
    const int replyLength = layoutOf(cmds, bloki).readReplyLength();
    return readBlock(cmds, program, bloki, blok, [&](QByteArray& reply) {
        return cmds.directExchangeOnce(programReadInner(programIndex, blok), replyLength, reply, adres, param);
    });
}

int ModulCzytajProgram(SetupCommands& cmds, int programIndex, int blok, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(programReadInner(programIndex, blok), adres, param);
}

int ModulOdbierzProgram(SetupCommands& cmds, TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                        const TParamTrans& param)
{
    const int replyLength = layoutOf(cmds, bloki).readReplyLength();
    return readBlock(cmds, program, bloki, blok,
                     [&](QByteArray& reply) { return cmds.moduleCollectOnce(replyLength, reply, adres, param); });
}

int ZapiszKomProgram(SetupCommands& cmds, const TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                     const TParamTrans& param)
{
    const QByteArray inner = programWriteInner(program, layoutOf(cmds, bloki), blok, cmds.settings().codePage);
    return cmds.directWrite(inner, adres, param);
}

int ModulZapiszProgram(SetupCommands& cmds, const TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                       const TParamTrans& param)
{
    const QByteArray inner = programWriteInner(program, layoutOf(cmds, bloki), blok, cmds.settings().codePage);
    return cmds.moduleHandOverWrite(inner, adres, param);
}

}  // namespace setuplink
