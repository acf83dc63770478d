/*
 * Moves one program between its record and the controller, a block at a time. programBlockLayout
 * turns a block count into steps per block and bytes per step, and reads and writes both take
 * their offsets and lengths from it, so one transfer must keep to one count. Reads pass through
 * readBlock, which runs the exchange and decodes the answer into the record; writes build their
 * inner frame with programWriteInner inside sendChecked. On the module link a read is two calls
 * for the same block, ModulCzytajProgram and then ModulOdbierzProgram. Block 0 has to be read
 * first, because it blanks the record.
 */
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

// The name as the controller gives it: 0x00 and 0xFF bytes skipped.
QByteArray programNameFromDevice(int strona, QByteArray device)
{
    device.replace('\xFF', QByteArray());
    return itemNameFromDevice(strona, device);
}

// The answer data opens with the block index, so the program index sits at +1, the name at +2 and
// the steps at +16. With ten steps a block, block 1 fills places 10..19.
void decodeBlock(const QByteArray& reply, TProgramProj& program, const ProgramBlockLayout& layout, int blok, int strona)
{
    const int at = kAnswerDataOffset;
    program.number = bus::getU8(reply, at + 1) + 1;
    program.name = programNameFromDevice(strona, reply.mid(at + 2, kItemNameSize));
    for (int i = 0; i < layout.stepsPerBlock; ++i) {
        const int s = blok * layout.stepsPerBlock + i;
        // The last block can reach past the record's capacity; its surplus steps are dropped
        // instead of being written out of bounds.
        if (s >= program.steps.size())
            break;
        setup::stepwire::decodeStep(reply, at + kProgramBlockHead + i * layout.stepBytes, layout.stepBytes,
                                    program.steps[s]);
    }
}

// Serves both links: exchangeOnce is one direct exchange or one collect from the module, and
// retryIndexedRead drives it for block `blok`.
int readBlock(SetupCommands& cmds, TProgramProj& program, int bloki, int blok,
              const std::function<int(QByteArray&)>& exchangeOnce)
{
    // The blanking comes before the exchange, so a failed read of block 0 leaves a blank program,
    // not the old one.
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
    l.family = setup::stepwire::familyOf(build);
    // Two blocks give 30 / 2 = 15 steps and three give 10. Five blocks carry ten steps each,
    // except in SetupQvex500, where the division gives 6. The max() keeps a count of 0 from
    // dividing by zero.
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

QByteArray programWriteInner(const TProgramProj& program, const ProgramBlockLayout& layout, int blok, int strona,
                             setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn c(check);
    QByteArray data;
    data.append(char(blok));
    // Number 1 goes out as 0 and number 101 as 100, the same index that programReadInner takes.
    data.append(char((program.number - 1) & 0xFF));
    data.append(itemNameToDevice(strona, program.name));
    for (int i = 0; i < layout.stepsPerBlock; ++i) {
        const int s = blok * layout.stepsPerBlock + i;
        c.check.at(program.number, s + 1);
        // A place past the end of the record goes as a default step, so the frame keeps its full
        // length whatever the record's size.
        setup::stepwire::appendStep(data, s < program.steps.size() ? program.steps[s] : TKrokProj{}, layout.stepBytes,
                                    layout.family, c.check);
    }
    return innerBlock('G', kProgramBlockId, data);
}

void checkProgramWire(const TProgramProj& program, const ProgramBlockLayout& layout, setup::wire::WireCheck& check)
{
    // Runs the same packing as a send, so the check sees the values the frames would carry. The
    // code page touches the name alone, so 0 will do here.
    for (int blok = 0; blok < layout.blocks; ++blok)
        programWriteInner(program, layout, blok, 0, &check);
}

int CzytajKomProgram(SetupCommands& cmds, TProgramProj& program, int programIndex, int bloki, int blok,
                     std::uint8_t adres, const TParamTrans& param)
{
    // Three blocks expect 20 x 10 + 27 = 227 bytes, two expect 16 x 15 + 27 = 267.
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
    return sendChecked(
        [&](auto& c) { return programWriteInner(program, layoutOf(cmds, bloki), blok, cmds.settings().codePage, &c); },
        [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszProgram(SetupCommands& cmds, const TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                       const TParamTrans& param)
{
    return sendChecked(
        [&](auto& c) { return programWriteInner(program, layoutOf(cmds, bloki), blok, cmds.settings().codePage, &c); },
        [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
