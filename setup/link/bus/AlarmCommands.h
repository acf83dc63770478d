#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/SectionWire.h"
#include "setup/link/bus/SetupCommands.h"

// The alarm table in two parts of twelve items, and one alarm alone (both
// links, every build). The reads clear records 0..n and fill the twelve places
// of the part, never touching a record beyond the span they are given; the
// part writes send twelve items, an empty alarm for each place the span lacks.
namespace setuplink {

// The items and blocks: common/records/SectionWire.h.
using setup::sectionwire::kAlarmsPerPart;

// Direct read of part `czesc` (reply 276); 7 when the answer carries another part
// index (the records stay cleared). Numbers become 12 x czesc + place + 1.
int CzytajAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                 const TParamTrans& param);
// Module hand-over of the read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajAlarmy(SetupCommands& cmds, int czesc, std::uint8_t adres, const TParamTrans& param);
// Module collect of the part (reply 276), decoded as the direct read.
int ModulOdbierzAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                       const TParamTrans& param);
// Direct write of a part (reply 11) and its module hand-over (7, unchecked).
int ZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                 const TParamTrans& param);
int ModulZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                      const TParamTrans& param);
// One alarm, `index` = its number - 1: direct write (reply 11) and module hand-over.
int ZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                const TParamTrans& param);
int ModulZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                     const TParamTrans& param);

}  // namespace setuplink
