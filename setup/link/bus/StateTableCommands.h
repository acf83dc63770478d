#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/WireCheck.h"
#include "setup/link/bus/SetupCommands.h"

// The special states (stop, pause, F1 and up) as consecutive 7-byte items with
// no index byte, and one state alone. How many items travel depends on the
// build and the link (BuildProfile: 10 or 6 directly, 6 through the module).
// The reads clear records 0..n and never touch a record beyond the span they
// are given; the writes send an empty state for each item the span lacks.
namespace setuplink {

constexpr std::uint8_t kSpecialStatesId = 0x0E;
constexpr std::uint8_t kSingleStateId = 0x16;
constexpr int kSpecialStateItemSize = 7;

// Reply length of a read of `items` states: 9 + 7 x items + 2.
int specialStatesReplyLength(int items);

QByteArray specialStatesReadInner();
// Inner 'G' 0x0E, length 4 + 7 x items.
QByteArray specialStatesWriteInner(std::span<const setup::TStanSpecProj> states, int items,
                                   setup::wire::WireCheck* check = nullptr);
// Inner 'G' 0x16, length 12: index (number - 1), one item.
QByteArray singleStateInner(const setup::TStanSpecProj& state, int index, setup::wire::WireCheck* check = nullptr);

// Direct read (the build's direct item count; reply 81 or 53). Numbers become k + 1.
int CzytajFunkcjeSpec(SetupCommands& cmds, std::span<setup::TStanSpecProj> states, int n, std::uint8_t adres,
                      const TParamTrans& param);
// Module hand-over of the read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajFunkcjeSpec(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
// Module collect (the module's item count; reply 53).
int ModulOdbierzFunkcjeSpec(SetupCommands& cmds, std::span<setup::TStanSpecProj> states, int n, std::uint8_t adres,
                            const TParamTrans& param);
// Direct write (reply 11) and module hand-over (7, unchecked).
int ZapiszFunkcjeSpec(SetupCommands& cmds, std::span<const setup::TStanSpecProj> states, std::uint8_t adres,
                      const TParamTrans& param);
int ModulZapiszFunkcjeSpec(SetupCommands& cmds, std::span<const setup::TStanSpecProj> states, std::uint8_t adres,
                           const TParamTrans& param);
// One state, `index` = its number - 1.
int ZapiszStanSpec(SetupCommands& cmds, const setup::TStanSpecProj& state, int index, std::uint8_t adres,
                   const TParamTrans& param);
int ModulZapiszStanSpec(SetupCommands& cmds, const setup::TStanSpecProj& state, int index, std::uint8_t adres,
                        const TParamTrans& param);

}  // namespace setuplink
