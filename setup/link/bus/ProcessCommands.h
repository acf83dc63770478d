#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QList>

#include "common/records/BuildProfile.h"
#include "common/records/SectionRecords.h"
#include "common/records/SectionWire.h"
#include "setup/link/bus/SetupCommands.h"

// The processes and the washing processes (both links, every build; `mycie`
// picks the washing list). Each list travels as name items (name, end condition,
// relay states), eight to a part, and as set-value items (ZK1..ZK5), the whole
// list in one frame: the build's count directly, in halves of 16 through the
// module of the second build. Single processes are written alone.
// Reads never touch a record beyond the span they are given; writes send an
// empty process for each item the span lacks.
namespace setuplink {

// The name items and blocks: common/records/SectionWire.h.
using setup::sectionwire::kProcessesPerPart;

constexpr std::uint8_t kSetValuesId = 0x13;
constexpr std::uint8_t kOneSetValuesId = 0x1A;
constexpr int kSetValueItemSize = 10;
constexpr int kWashingIndexOffset = 100;  // added to the index of a washing process's set values
constexpr int kUpperHalf = 2;             // the second build's module parameter for processes 17..32

// The parts a whole list's set values travel in: 0, and kUpperHalf for the
// technological list through the module of the build that carries halves.
QList<int> setValueHalves(bool moduleLink, bool washing, const setup::BuildProfile& build);
// The part holding process `number` (1..) of that list.
int setValueHalfOf(bool moduleLink, bool washing, const setup::BuildProfile& build, int number);

// Reply length of a set-value read of `items` processes: 9 + 1 + 10 x items + 2.
int setValuesReplyLength(int items);

// Inner 'F' 0x13 0x00 0x05 and the parameter byte.
QByteArray setValuesReadInner(std::uint8_t parameter);
// Inner 'G' 0x13: the parameter byte, then `items` set-value items from the records in order.
QByteArray setValuesWriteInner(std::span<const setup::TProcesProj> processes, std::uint8_t parameter, int items);
// Inner 'G' 0x1A, length 15: index (+100 for the washing list), one set-value item.
QByteArray oneSetValuesInner(const setup::TProcesProj& process, int index, bool mycie);

// Names of part `czesc` (processes 8 x czesc + 1 ..): clears records 0..n, 7
// when the answer carries another part (the records stay cleared).
int CzytajProcesyNazwy(SetupCommands& cmds, std::span<setup::TProcesProj> processes, int n, bool mycie, int czesc,
                       std::uint8_t adres, const TParamTrans& param);
int ModulCzytajProcesyNazwy(SetupCommands& cmds, bool mycie, int czesc, std::uint8_t adres, const TParamTrans& param);
int ModulOdbierzProcesyNazwy(SetupCommands& cmds, std::span<setup::TProcesProj> processes, int n, bool mycie, int czesc,
                             std::uint8_t adres, const TParamTrans& param);
int ZapiszProcesyNazwy(SetupCommands& cmds, std::span<const setup::TProcesProj> processes, bool mycie, int czesc,
                       std::uint8_t adres, const TParamTrans& param);
int ModulZapiszProcesyNazwy(SetupCommands& cmds, std::span<const setup::TProcesProj> processes, bool mycie, int czesc,
                            std::uint8_t adres, const TParamTrans& param);

// Set values of a whole list: only ZK1..ZK5 are filled; a failed read leaves the
// records as they were.
int CzytajProcesyZadane(SetupCommands& cmds, std::span<setup::TProcesProj> processes, bool mycie, std::uint8_t adres,
                        const TParamTrans& param);
// Hand-over of the read; `polowa` (0 or kUpperHalf) picks the half of the
// process list in the build whose module carries halves, and is ignored elsewhere.
int ModulCzytajProcesyZadane(SetupCommands& cmds, bool mycie, int polowa, std::uint8_t adres, const TParamTrans& param);
// Collect: in the build with halves an answer whose first byte is kUpperHalf
// fills processes 17..32, any other 1..16.
int ModulOdbierzProcesyZadane(SetupCommands& cmds, std::span<setup::TProcesProj> processes, std::uint8_t adres,
                              const TParamTrans& param);
int ZapiszProcesyZadane(SetupCommands& cmds, std::span<const setup::TProcesProj> processes, bool mycie,
                        std::uint8_t adres, const TParamTrans& param);
// In the build with halves: the half byte, then 16 items from process 1 or 17.
int ModulZapiszProcesyZadane(SetupCommands& cmds, std::span<const setup::TProcesProj> processes, bool mycie, int polowa,
                             std::uint8_t adres, const TParamTrans& param);

// One process, `index` = its number - 1.
int ZapiszProcesZadane(SetupCommands& cmds, const setup::TProcesProj& process, int index, bool mycie,
                       std::uint8_t adres, const TParamTrans& param);
int ModulZapiszProcesZadane(SetupCommands& cmds, const setup::TProcesProj& process, int index, bool mycie,
                            std::uint8_t adres, const TParamTrans& param);
int ZapiszProcesNazwa(SetupCommands& cmds, const setup::TProcesProj& process, int index, bool mycie, std::uint8_t adres,
                      const TParamTrans& param);
int ModulZapiszProcesNazwa(SetupCommands& cmds, const setup::TProcesProj& process, int index, bool mycie,
                           std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
