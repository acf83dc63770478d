#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

#include "setup/link/bus/SetupCommands.h"

// The controller's data flash, on both links: the menu descriptor (read, and
// written as four bytes), the pages of the two menu areas (read by a selector: 6
// the text area 0x21, anything else the structure area 0x22; written to the text
// area 0x24), the pages of the two picture files, and any 264-byte page by 32-bit
// byte address (the data-flash dump). Menu and picture pages are addressed by a
// 16-bit byte offset; a page written shorter than 264 bytes is padded with
// spaces, a longer one cut.
namespace setuplink {

constexpr std::uint8_t kMenuInfoReadId = 0x20;
constexpr std::uint8_t kFlashPageReadId = 0x25;
constexpr int kMenuInfoReplyLength = 17;
constexpr int kFlashPageReplyLength = 275;
constexpr int kFlashPageSize = 264;
constexpr std::uint8_t kMenuTextAreaId = 0x21;
constexpr std::uint8_t kMenuStructureAreaId = 0x22;
constexpr std::uint8_t kMenuInfoWriteId = 0x23;
constexpr std::uint8_t kMenuPageWriteId = 0x24;
constexpr std::uint8_t kPictureMgwId = 0x1E;  // "tmpfile.mgw"
constexpr std::uint8_t kPictureMgkId = 0x1F;  // "tmpfile.mgk"
constexpr int kMenuTextSelector = 6;
constexpr int kMenuPageReplyLength = 277;  // 2 bytes before the page
constexpr int kMenuPageDataOffset = 11;
constexpr int kPageWriteReplyLength = 13;

using MenuInfoBytes = std::array<std::uint8_t, 4>;

struct MenuInfo {
    std::uint16_t value = 0;  // reply bytes 9 (high) and 10
    std::array<int, 4> d{};   // reply bytes 11..14, each 0..255
};

// Inner blocks: 'D' 0x20 (length 4); 'D' 0x25 + big-endian address (length 8).
QByteArray menuInfoReadInner();
QByteArray flashPageReadInner(std::uint32_t address);
// 'D' 0x21 (selector 6) or 0x22 (any other) + offset (length 6).
QByteArray menuPageReadInner(std::uint16_t offset, int selector);
// 'D' id + offset + the page padded or cut to 264 bytes (length 270): menu 0x24, pictures 0x1E / 0x1F.
QByteArray pageWriteInner(std::uint8_t id, std::uint16_t offset, const QByteArray& page);
// 'D' 0x23 + the four descriptor bytes (length 8).
QByteArray menuInfoWriteInner(const MenuInfoBytes& bytes);

// Direct read of the menu descriptor (reply 17).
int CzytajInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param);
// Module hand-over of the descriptor read and its collect (reply 17).
int ModulCzytajInfoMenu(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param);
int ModulOdbierzInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param);
// Descriptor write: direct (reply 11) and module hand-over (collect with 4).
int ZapiszInfoMenu(SetupCommands& cmds, const MenuInfoBytes& bytes, std::uint8_t adres, const TParamTrans& param);
int ModulZapiszInfoMenu(SetupCommands& cmds, const MenuInfoBytes& bytes, std::uint8_t adres, const TParamTrans& param);

// Menu page read: direct (reply 277, the page at reply bytes 11..274), module
// hand-over and collect; `page` is empty after a failure.
int CzytajStroneMenu(SetupCommands& cmds, QByteArray& page, std::uint16_t offset, int selector, std::uint8_t adres,
                     const TParamTrans& param);
int ModulCzytajStroneMenu(SetupCommands& cmds, std::uint16_t offset, int selector, std::uint8_t adres,
                          const TParamTrans& param);
int ModulOdbierzStroneMenu(SetupCommands& cmds, QByteArray& page, std::uint8_t adres, const TParamTrans& param);
// Menu page write: direct (reply 13) and module hand-over (collect with 6).
int ZapiszStroneMenu(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                     const TParamTrans& param);
int ModulZapiszStroneMenu(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                          const TParamTrans& param);

// Picture file pages: direct (reply 13; 7 unless reply byte 1 is 'G') and
// module hand-over (collect with 6).
int ZapiszStroneMgw(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                    const TParamTrans& param);
int ZapiszStroneMgk(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                    const TParamTrans& param);
int ModulZapiszStroneMgw(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                         const TParamTrans& param);
int ModulZapiszStroneMgk(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                         const TParamTrans& param);

// Direct read of one flash page (reply 275; the page is reply bytes 9..272).
int CzytajStroneDF(SetupCommands& cmds, QByteArray& page, std::uint32_t address, std::uint8_t adres,
                   const TParamTrans& param);
// Module hand-over of the same read (7-byte reply, 'G' 0x09 checked).
int ModulCzytajStroneDF(SetupCommands& cmds, std::uint32_t address, std::uint8_t adres, const TParamTrans& param);
// Module collect of the page (reply 275).
int ModulOdbierzStroneDF(SetupCommands& cmds, QByteArray& page, std::uint8_t adres, const TParamTrans& param);

}  // namespace setuplink
