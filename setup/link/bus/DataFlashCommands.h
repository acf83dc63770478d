#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

#include "setup/link/bus/SetupCommands.h"

// The controller's data flash as the main window reads it: the menu
// descriptor (the direct link's connection test) and any 264-byte page by
// 32-bit byte address (the data-flash dump), on both links.
namespace setuplink {

constexpr std::uint8_t kMenuInfoReadId = 0x20;
constexpr std::uint8_t kFlashPageReadId = 0x25;
constexpr int kMenuInfoReplyLength = 17;
constexpr int kFlashPageReplyLength = 275;
constexpr int kFlashPageSize = 264;

struct MenuInfo {
    std::uint16_t value = 0;         // reply bytes 9 (high) and 10
    std::array<int, 4> d{};          // reply bytes 11..14, each 0..255
};

// Inner blocks: 'D' 0x20 (length 4); 'D' 0x25 + big-endian address (length 8).
QByteArray menuInfoReadInner();
QByteArray flashPageReadInner(std::uint32_t address);

// Direct read of the menu descriptor (reply 17).
int CzytajInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param);

// Direct read of one flash page (reply 275; the page is reply bytes 9..272).
int CzytajStroneDF(SetupCommands& cmds, QByteArray& page, std::uint32_t address, std::uint8_t adres,
                   const TParamTrans& param);
// Module hand-over of the same read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajStroneDF(SetupCommands& cmds, std::uint32_t address, std::uint8_t adres, const TParamTrans& param);
// Module collect of the page (reply 275).
int ModulOdbierzStroneDF(SetupCommands& cmds, QByteArray& page, std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
