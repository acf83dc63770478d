#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

#include "setup/link/SideRecords.h"
#include "common/records/WireCheck.h"
#include "setup/link/bus/SetupCommands.h"

// The five PID regulators as one table (both links, every build): a byte 0x00,
// then five 23-byte items. The reads clear records 0..n and fill at most five,
// never past the span they are given; the writes send an empty regulator for
// each item the span lacks.
namespace setuplink {

constexpr std::uint8_t kPidTableId = 0x38;
constexpr int kPidItemSize = 23;
constexpr int kPidCount = 5;
constexpr int kPidReadReplyLength = 257;  // 246 answer bytes, the table and filler

// Inner 'F' 0x38 0x00 0x05 0x00.
QByteArray pidReadInner();
// Inner 'G' 0x38, length 120: 0x00 and five items.
QByteArray pidWriteInner(std::span<const setup::TPIDProj> pids, setup::wire::WireCheck* check = nullptr);

// Direct read (reply 257).
int CzytajPID(SetupCommands& cmds, std::span<setup::TPIDProj> pids, int n, std::uint8_t adres,
              const TParamTrans& param);
// Module hand-over of the read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajPID(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
// Module collect (reply 257), decoded as the direct read.
int ModulOdbierzPID(SetupCommands& cmds, std::span<setup::TPIDProj> pids, int n, std::uint8_t adres,
                    const TParamTrans& param);
// Direct write (reply 11) and module hand-over (7, unchecked).
int ZapiszPID(SetupCommands& cmds, std::span<const setup::TPIDProj> pids, std::uint8_t adres, const TParamTrans& param);
int ModulZapiszPID(SetupCommands& cmds, std::span<const setup::TPIDProj> pids, std::uint8_t adres,
                   const TParamTrans& param);

}  // namespace setuplink
