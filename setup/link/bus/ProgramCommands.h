#pragma once

#include <cstdint>

#include <QByteArray>

#include "common/records/BuildProfile.h"
#include "common/records/ProgramRecord.h"
#include "common/records/ProgramStepWire.h"
#include "setup/link/bus/SetupCommands.h"

// A program travels in blocks (both links, every build; the washing program as
// program 101). The number of blocks the caller chooses (2, 3, or 5 in the
// second and third builds) fixes the steps a block carries and their size on the
// wire. Each block: block index, program number - 1, the 14-byte name, the steps.
// The steps go as the step codec shared with the supervision program writes them.
namespace setuplink {

constexpr std::uint8_t kProgramBlockId = 0x0B;
constexpr int kProgramBlockHead = 16;  // block index, program index, name

struct ProgramBlockLayout {
    int blocks = 3;
    int stepsPerBlock = 10;
    int stepBytes = 20;  // 16 with two blocks: no work and pause time
    setup::stepwire::StepFamily family = setup::stepwire::StepFamily::Names20;  // the build's "no process"

    int readReplyLength() const { return stepBytes * stepsPerBlock + 27; }
    int writeInnerLength() const { return 20 + stepsPerBlock * stepBytes; }
};

ProgramBlockLayout programBlockLayout(setup::BuildKind build, int blocks);

// Inner 'F' 0x0B 0x00 0x06, block index, program index (number - 1).
QByteArray programReadInner(int programIndex, int blok);
// Inner 'G' 0x0B: block `blok` of the program, steps from blok x steps-per-block + 1.
QByteArray programWriteInner(const setup::TProgramProj& program, const ProgramBlockLayout& layout, int blok, int strona,
                             setup::wire::WireCheck* check = nullptr);

// Direct read of one block. Block 0 first clears the whole record to the build's
// size (2,708 or 17,672 bytes); later blocks add to it. An answer for another
// block gives 7 and leaves the record as it was before the exchange.
int CzytajKomProgram(SetupCommands& cmds, setup::TProgramProj& program, int programIndex, int bloki, int blok,
                     std::uint8_t adres, const TParamTrans& param);
int ModulCzytajProgram(SetupCommands& cmds, int programIndex, int blok, std::uint8_t adres, const TParamTrans& param);
int ModulOdbierzProgram(SetupCommands& cmds, setup::TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                        const TParamTrans& param);
// Every block of the program in `layout` written through `check` (the frames are dropped).
void checkProgramWire(const setup::TProgramProj& program, const ProgramBlockLayout& layout,
                      setup::wire::WireCheck& check);

int ZapiszKomProgram(SetupCommands& cmds, const setup::TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                     const TParamTrans& param);
int ModulZapiszProgram(SetupCommands& cmds, const setup::TProgramProj& program, int bloki, int blok, std::uint8_t adres,
                       const TParamTrans& param);

}  // namespace setuplink
