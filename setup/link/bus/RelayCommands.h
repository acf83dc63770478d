#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "setup/link/SideRecords.h"
#include "common/records/WireCheck.h"
#include "setup/link/bus/SetupCommands.h"

// The relay table in blocks of six relays (both links, every build) and the
// relay icon numbers (plain commands, first build only).
//
// The reads clear records 0..n and fill the six positions of the block, but
// never touch a record beyond the span they are given, whatever n is; the
// writes send six items, an empty relay for each position the span lacks.
namespace setuplink {

constexpr int kRelaysPerBlock = 6;

// Inner 'F' 0x0C 0x00 0x05 + block index.
QByteArray relayReadInner(int blok);
// Inner 'G' 0x0C, length 245: block index, six 40-byte items; names through the
// device code page `strona`.
QByteArray relayWriteInner(std::span<const setup::TPrzekaznikProj> relays, int blok, int strona,
                           setup::wire::WireCheck* check = nullptr);

// Direct read of block `blok` (reply 252); 7 when the answer carries another block
// index (the records stay cleared). Numbers become 6 x blok + position + 1.
int CzytajPrzekazniki(SetupCommands& cmds, std::span<setup::TPrzekaznikProj> relays, int n, int blok,
                      std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajPrzekazniki(SetupCommands& cmds, int blok, std::uint8_t adres, const TParamTrans& param);
// Module collect of the block (reply 252), decoded as the direct read.
int ModulOdbierzPrzekazniki(SetupCommands& cmds, std::span<setup::TPrzekaznikProj> relays, int n, int blok,
                            std::uint8_t adres, const TParamTrans& param);
// Direct write of block `blok` (reply 11).
int ZapiszPrzekazniki(SetupCommands& cmds, std::span<const setup::TPrzekaznikProj> relays, int blok, std::uint8_t adres,
                      const TParamTrans& param);
// Module hand-over of the write (7-byte reply, unchecked).
int ModulZapiszPrzekazniki(SetupCommands& cmds, std::span<const setup::TPrzekaznikProj> relays, int blok,
                           std::uint8_t adres, const TParamTrans& param);

// Plain 'F' 0x03 (reply 39): the 32 icon numbers from reply byte 5. `icons` is
// changed only on success. Builds without the icon commands send nothing and
// get ResultInvalidRequest.
int CzytajIkonyPrzekaznikow(SetupCommands& cmds, setup::RelayIcons& icons, std::uint8_t adres,
                            const TParamTrans& param);
// Plain 'G' 0x03, length 39, the 32 icon numbers (reply 39).
int ZapiszIkonyPrzekaznikow(SetupCommands& cmds, const setup::RelayIcons& icons, std::uint8_t adres,
                            const TParamTrans& param);
QByteArray relayIconReadFrame(std::uint8_t adres);
QByteArray relayIconWriteFrame(std::uint8_t adres, const setup::RelayIcons& icons);

}  // namespace setuplink
