#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/WireCheck.h"
#include "setup/link/bus/SetupCommands.h"

// The five analog outputs as one table (both links): a byte 0x00, then five
// items, in layout A (34 bytes, with the PID number; every build) or, in the
// builds that have it, layout B (49 bytes, with the output's own PID settings x
// 100 and no PID number). The read request is the same for both layouts; the
// controller answers in its own. The 16-bit values travel from their low 16 bits
// and read back unsigned. Reads clear records 0..n and fill at most five, never
// past the span they are given; writes send an empty output for each item the
// span lacks.
namespace setuplink {

constexpr std::uint8_t kAnalogOutputsId = 0x12;
constexpr int kAnalogOutputCount = 5;
constexpr int kAnalogItemSizeA = 34;
constexpr int kAnalogItemSizeB = 49;
constexpr int kAnalogReadReplyLength = 257;

// Inner 'F' 0x12 0x00 0x05 0x00.
QByteArray analogOutputsReadInner();
// Inner 'G' 0x12: length 175 in layout A, 250 in layout B.
QByteArray analogOutputsWriteInnerA(std::span<const setup::TWyjscieAnalogoweProj> outputs, int strona,
                                    setup::wire::WireCheck* check = nullptr);
QByteArray analogOutputsWriteInnerB(std::span<const setup::TWyjscieAnalogoweProj> outputs, int strona,
                                    setup::wire::WireCheck* check = nullptr);

// Layout A: direct read (reply 257), module hand-over and collect, writes.
int CzytajWyjsciaAnalogowe(SetupCommands& cmds, std::span<setup::TWyjscieAnalogoweProj> outputs, int n,
                           std::uint8_t adres, const TParamTrans& param);
int ModulCzytajWyjsciaAnalogowe(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
int ModulOdbierzWyjsciaAnalogowe(SetupCommands& cmds, std::span<setup::TWyjscieAnalogoweProj> outputs, int n,
                                 std::uint8_t adres, const TParamTrans& param);
int ZapiszWyjsciaAnalogowe(SetupCommands& cmds, std::span<const setup::TWyjscieAnalogoweProj> outputs,
                           std::uint8_t adres, const TParamTrans& param);
int ModulZapiszWyjsciaAnalogowe(SetupCommands& cmds, std::span<const setup::TWyjscieAnalogoweProj> outputs,
                                std::uint8_t adres, const TParamTrans& param);

// Layout B (its module read is handed over with ModulCzytajWyjsciaAnalogowe). In a
// build without layout B these send nothing and give ResultInvalidRequest.
int CzytajWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<setup::TWyjscieAnalogoweProj> outputs, int n,
                               std::uint8_t adres, const TParamTrans& param);
int ModulOdbierzWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<setup::TWyjscieAnalogoweProj> outputs, int n,
                                     std::uint8_t adres, const TParamTrans& param);
int ZapiszWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<const setup::TWyjscieAnalogoweProj> outputs,
                               std::uint8_t adres, const TParamTrans& param);
int ModulZapiszWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<const setup::TWyjscieAnalogoweProj> outputs,
                                    std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
