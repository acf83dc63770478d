#pragma once

#include <cstdint>

#include <QByteArray>

#include "setup/link/bus/ControllerSetupRead.h"

// Writing the setup block: 101 big-endian words, position 0 always 0, then
// words 1..100 of the project's block. Word 0 of the project is never sent.
namespace setuplink {

constexpr int kSetupWriteInnerLength = 206;
constexpr int kSetupWriteWords = 101;

// Inner 'G' 0x0A, length 206 (0x00 0xCE).
QByteArray setupWriteInner(const SetupBlock& block);

// Direct write (reply 11).
int ZapiszKomSetup(SetupCommands& cmds, const SetupBlock& block, std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the same inner block (7-byte reply, unchecked); the caller
// then waits for the panel and collects the answer with ModulOdbierzOdpowiedz(4).
int ModulZapiszSetup(SetupCommands& cmds, const SetupBlock& block, std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
