#pragma once

#include <cstdint>
#include <functional>

#include "common/prompt/Prompt.h"
#include "common/records/SectionWire.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupHelpers.h"

namespace setuplink {

// The controller's setup block: 101 signed 16-bit words (the block's wire:
// common/records/SectionWire.h).
using SetupBlock = setup::sectionwire::SetupWords;

// Direct read of the setup block (inner 'F' 0x0A, reply 211); word 100 := word 0.
int CzytajKomSetup(SetupCommands& cmds, SetupBlock& block, std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the same read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajSetup(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
// Module collect of the setup block (reply 211); word 100 stays 0.
int ModulOdbierzSetup(SetupCommands& cmds, SetupBlock& block, std::uint8_t adres, const TParamTrans& param);

// Reads the controller's setup block by the active link before program
// transfers; on failure shows "Brak komunikacji" / "No communication" and
// returns false.
bool CzytajSetupSterownika(SetupCommands& cmds, ui::Prompt& prompt, const SetupConnection& connection,
                           SetupBlock& block, const std::function<bool()>& cancelled = {});

}  // namespace setuplink
