#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QList>

#include "setup/link/bus/DataFlashCommands.h"

// The controller's display menu as the menu editor keeps it: one row per menu entry
// with its Polish text and its texts in the defined languages, and the byte blocks the
// controller keeps in its data flash.
//
// A text block (offsets from its start): 0xFF; per group a header 0x00, entry count n,
// attribute 1, attribute 2 and n entries of 0x00, 20 text bytes, 0x00; spaces up to the
// block size S.
namespace setup {

constexpr int kMenuLanguageCount = 16;  // languages a menu can define
constexpr int kMenuTextLength = 20;     // text bytes of one entry on the controller
constexpr int kMenuFieldLength = 30;    // text bytes a row keeps per language
constexpr int kMenuEntryBytes = 22;
constexpr int kMenuHeaderBytes = 4;
constexpr int kMenuStructureSize = 10102;  // the structure image after a read
constexpr int kMenuStructurePages = 39;
constexpr std::uint8_t kMenuStructureEnd = 254;
constexpr std::uint16_t kFourBlockMark = 0xBA56;  // setup word 98 of the four-block layout

// Four-block: Polish, language 1, "Cust 1", "Cust 2" blocks, the Polish texts by the
// "Polska" page, the structure area describing the groups. Three-block: language 1,
// "Cust 1", "Cust 2" blocks, the Polish block in the structure area.
enum class MenuLayout { FourBlock, ThreeBlock };

// One menu entry. Texts are 8-bit, each in its language's ANSI page (Windows-1251 for a
// Cyrillic language, else Windows-1250).
struct MenuRow {
    int nr_wew = 0;  // running row number from 1
    int nr = 0;      // group number from 1
    QByteArray nazwa;
    std::array<QByteArray, kMenuLanguageCount> nazwaj;  // languages 1..16
    int znak1 = 0;
    int znak2 = 0;

    bool operator==(const MenuRow&) const = default;

    // Field 0 is `nazwa`, field k (1..16) `nazwaj` k.
    QByteArray& field(int k) { return k == 0 ? nazwa : nazwaj[std::size_t(k - 1)]; }
    const QByteArray& field(int k) const { return k == 0 ? nazwa : nazwaj[std::size_t(k - 1)]; }
};

struct MenuGroup {
    int count = 0;
    int attribute1 = 0;
    int attribute2 = 0;
};

// A group of a text block with the 20 text bytes of its entries.
struct MenuBlockGroup {
    MenuGroup group;
    QList<QByteArray> texts;
};

// The group records of a structure image: bytes 0 and 1 skipped, then 4-byte records
// (count, attribute 1, attribute 2, one byte) up to a count of 0 or 254 or the image's end.
QList<MenuGroup> menuStructureGroups(const QByteArray& image);
// True when the image's walk ended on a count of 0 or 254 inside it.
bool menuStructureTerminated(const QByteArray& image);
// A structure page that holds a byte 254 is the last one read.
bool menuStructurePageEnds(const QByteArray& page);
// S = 4 + the sum over the groups of 4 + 22 n.
int menuBlockSize(const QList<MenuGroup>& groups);
// n rows per group: running numbers, group numbers, the attributes, empty texts.
QList<MenuRow> menuRowsOfGroups(const QList<MenuGroup>& groups);

// The groups of a block of size S: from the first header at 1, while the text of a
// group's first entry lies below S + 1; a count of 0 or a header not starting with 0x00
// (the padding) ends the walk. Text bytes beyond
// the block's bytes are left out.
QList<MenuBlockGroup> walkMenuBlock(const QByteArray& block, int size);
// The entry texts of a block in order.
QList<QByteArray> menuBlockTexts(const QByteArray& block, int size);
// One row per entry of a block: running and group numbers and `nazwa`, attributes 0.
QList<MenuRow> menuRowsOfBlock(const QByteArray& block, int size);

// The conversion of one language's texts to and from the controller's page.
struct MenuTextCodec {
    enum Kind { Plain, Polska, ByPage } kind = Plain;
    int codePage = 0;  // for ByPage: 0 Standard, 1 Cyrylica, 2 Polska, 3 PC852

    QByteArray encode(const QByteArray& ansi) const;
    QByteArray decode(const QByteArray& device) const;
};
// Four-block: Polish by "Polska", the languages by their page. Three-block: a language
// converted only when its page is Cyrylica (the Polish block is never converted).
MenuTextCodec polishCodec(MenuLayout layout);
MenuTextCodec languageCodec(MenuLayout layout, int codePage);

// The block of field `field` of the rows: a group wherever `nr` changes, its header with
// the count and (four-block) `znak1` / `znak2` of its first row or (three-block) 3, 1;
// each entry the field's first 20 bytes, four-block with 0xA0 turned into a space,
// converted by `codec` and padded with spaces to 20. Not padded to S.
QByteArray buildMenuBlock(const QList<MenuRow>& rows, int field, MenuLayout layout, const MenuTextCodec& codec);

// The descriptor bytes for the "Cust 1" and "Cust 2" languages' pages. Four-block:
// Standard or Polska 16, 2; Cyrylica 17, 0; PC852 18, 0. Three-block: Cyrylica 17, 0,
// any other 16, 2.
setuplink::MenuInfoBytes menuDescriptorBytes(MenuLayout layout, int codePage1, int codePage2);
// The page a descriptor code byte (d1 or d3) gives a language. Four-block: 17 Cyrylica,
// 18 PC852, otherwise `current`. Three-block: 17 Cyrylica, otherwise Standard.
int menuCodePageOfDescriptor(MenuLayout layout, int codeByte, int current);

}  // namespace setup
