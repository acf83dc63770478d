#pragma once

#include <cstdint>

#include <QByteArray>

#include "common/bus/FrameTrace.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/SetupCommands.h"

// The access-level password table on the wire: 37 entries of exactly 6 bytes.
// The controller needs them in clear; the frame trace hides them (SetupFrames.h).
namespace setuplink {

constexpr std::uint8_t kPasswordBlockId = 0x11;
constexpr int kPasswordEntries = 37;
constexpr int kPasswordWireSize = 6;
constexpr int kPasswordReadReplyLength = 233;

QByteArray passwordReadInner();
// Inner 'G' 0x11, length 226: each entry's first 6 bytes, a shorter entry
// followed by zero bytes.
QByteArray passwordWriteInner(const setup::THaslaProj& table);

// The password bytes of a transaction, for the frame trace to hide: the data of
// a password write, and of the answer to a password read (direct, or collected
// from the module: known by the inner header it carries).
bus::TraceMask passwordTraceMask(const QByteArray& request, const QByteArray& reply);

// Direct read (reply 233): the record is cleared, then entry k takes the 6
// answer bytes as they are (zero bytes included).
int CzytajHasla(SetupCommands& cmds, setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajHasla(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
// Module collect of the table (reply 233).
int ModulOdbierzHasla(SetupCommands& cmds, setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param);
// Direct write (reply 11).
int ZapiszHasla(SetupCommands& cmds, const setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the write (7-byte reply, unchecked).
int ModulZapiszHasla(SetupCommands& cmds, const setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
