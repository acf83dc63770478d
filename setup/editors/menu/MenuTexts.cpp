/*
 * Converts the controller's menu bytes into editor rows and back. On the structure side an image
 * is cut into group records, from which the block size and the numbered, still textless rows
 * follow. On the text side walkMenuBlock splits a block into groups and entry texts for both block
 * readers, and buildMenuBlock writes the same layout from rows. The codec and descriptor helpers
 * pick the code page handling by layout. The functions keep no state of their own: rows, layout
 * and pages come from the caller.
 */
#include "setup/editors/menu/MenuTexts.h"

#include <optional>

#include "common/bus/ByteToolkit.h"
#include "common/text/CodePages.h"
#include "setup/link/SetupCodePages.h"

namespace setup {

namespace {

constexpr int kStructureRecordStart = 2;
constexpr int kStructureRecordBytes = 4;

bool endsList(int count)
{
    return count == 0 || count == kMenuStructureEnd;
}

}  // namespace

QList<MenuGroup> menuStructureGroups(const QByteArray& image)
{
    QList<MenuGroup> groups;
    // The bound asks for a whole 4-byte record, so a tail of one to three bytes is ignored.
    for (int at = kStructureRecordStart; at + kStructureRecordBytes <= image.size(); at += kStructureRecordBytes) {
        const int count = bus::getU8(image, at);
        if (endsList(count))
            break;
        groups.append(MenuGroup{count, bus::getU8(image, at + 1), bus::getU8(image, at + 2)});
    }
    return groups;
}

bool menuStructureTerminated(const QByteArray& image)
{
    for (int at = kStructureRecordStart; at + kStructureRecordBytes <= image.size(); at += kStructureRecordBytes)
        if (endsList(bus::getU8(image, at)))
            return true;
    return false;
}

bool menuStructurePageEnds(const QByteArray& page)
{
    // Looks at bytes, not records: records start at offset 2, so with 264-byte pages the one at
    // 262 runs on into the next page.
    return page.contains(char(kMenuStructureEnd));
}

int menuBlockSize(const QList<MenuGroup>& groups)
{
    // Groups of 3 and 2 entries give 4 + 70 + 48 = 122, three bytes more than the 119
    // buildMenuBlock makes of them.
    int size = 4;
    for (const MenuGroup& g : groups)
        size += kMenuHeaderBytes + kMenuEntryBytes * g.count;
    return size;
}

QList<MenuRow> menuRowsOfGroups(const QList<MenuGroup>& groups)
{
    QList<MenuRow> rows;
    int group = 0;
    for (const MenuGroup& g : groups) {
        ++group;
        for (int k = 0; k < g.count; ++k) {
            MenuRow row;
            row.nr_wew = int(rows.size()) + 1;
            row.nr = group;
            row.znak1 = g.attribute1;
            row.znak2 = g.attribute2;
            rows.append(row);
        }
    }
    return rows;
}

QList<MenuBlockGroup> walkMenuBlock(const QByteArray& block, int size)
{
    QList<MenuBlockGroup> groups;
    // With S = 122 and groups of 3 and 2 entries the headers lie at 1 and 71; the next position,
    // 119, fails 119 + 4 < 122 and ends the walk.
    for (int header = 1; header + 4 < size;) {
        // A header starts with 0x00: the spaces that pad a block up to S are no group.
        const int count = bus::getU8(block, header + 1);
        if (count <= 0 || bus::getU8(block, header) != 0)
            break;
        MenuBlockGroup g;
        g.group = MenuGroup{count, bus::getU8(block, header + 2), bus::getU8(block, header + 3)};
        for (int k = 0; k < count; ++k) {
            // Steps over the 4 header bytes and the entry's leading 0x00: the first text of a
            // block is at 6, the next at 28. A block cut short leaves fewer texts than `count`.
            const int text = header + 5 + kMenuEntryBytes * k;
            if (text >= block.size())
                break;
            g.texts.append(block.mid(text, kMenuTextLength));
        }
        groups.append(g);
        header += kMenuHeaderBytes + kMenuEntryBytes * count;
    }
    return groups;
}

QList<QByteArray> menuBlockTexts(const QByteArray& block, int size)
{
    QList<QByteArray> texts;
    for (const MenuBlockGroup& g : walkMenuBlock(block, size))
        texts.append(g.texts);
    return texts;
}

QList<MenuRow> menuRowsOfBlock(const QByteArray& block, int size)
{
    QList<MenuRow> rows;
    int group = 0;
    for (const MenuBlockGroup& g : walkMenuBlock(block, size)) {
        ++group;
        for (const QByteArray& text : g.texts) {
            MenuRow row;
            row.nr_wew = int(rows.size()) + 1;
            row.nr = group;
            // The device bytes go in unconverted, padding spaces included.
            row.nazwa = text;
            rows.append(row);
        }
    }
    return rows;
}

QByteArray MenuTextCodec::encode(const QByteArray& ansi) const
{
    switch (kind) {
    case Polska:
        return KodujPolska(ansi);
    case ByPage:
        return kodujWgStrony(codePage, ansi);
    case Plain:
        break;
    }
    return ansi;
}

QByteArray MenuTextCodec::decode(const QByteArray& device) const
{
    switch (kind) {
    case Polska:
        return DekodujPolska(device);
    case ByPage:
        return dekodujWgStrony(codePage, device);
    case Plain:
        break;
    }
    return device;
}

MenuTextCodec polishCodec(MenuLayout layout)
{
    return layout == MenuLayout::FourBlock ? MenuTextCodec{MenuTextCodec::Polska, 0} : MenuTextCodec{};
}

MenuTextCodec languageCodec(MenuLayout layout, int codePage)
{
    if (layout == MenuLayout::FourBlock)
        return MenuTextCodec{MenuTextCodec::ByPage, codePage};
    return codePage == Cyrylica ? MenuTextCodec{MenuTextCodec::ByPage, Cyrylica} : MenuTextCodec{};
}

QByteArray buildMenuBlock(const QList<MenuRow>& rows, int field, MenuLayout layout, const MenuTextCodec& codec)
{
    const bool four = layout == MenuLayout::FourBlock;
    QByteArray block(1, char(0xFF));
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype end = first;
        // Neighbouring rows form a group: equal `nr` values with another number between them
        // become two groups. The run's length goes into one byte, so it must not exceed 255.
        while (end < rows.size() && rows.at(end).nr == rows.at(first).nr)
            ++end;
        const int count = int(end - first);
        block.append('\0');
        block.append(char(count));
        block.append(char(four ? rows.at(first).znak1 : 3));
        block.append(char(four ? rows.at(first).znak2 : 1));
        for (qsizetype r = first; r < end; ++r) {
            QByteArray text = rows.at(r).field(field).left(kMenuTextLength);
            if (four)
                text.replace(char(0xA0), ' ');
            block.append('\0');
            // Cutting after the conversion too keeps the entry at 22 bytes even if `codec` changes
            // the length; walkMenuBlock steps by that size.
            block.append(codec.encode(text).left(kMenuTextLength).leftJustified(kMenuTextLength, ' '));
            block.append('\0');
        }
        first = end;
    }
    return block;
}

setuplink::MenuInfoBytes menuDescriptorBytes(MenuLayout layout, int codePage1, int codePage2)
{
    const auto pair = [layout](int page) -> std::pair<std::uint8_t, std::uint8_t> {
        if (page == Cyrylica)
            return {17, 0};
        if (page == PC852 && layout == MenuLayout::FourBlock)
            return {18, 0};
        return {16, 2};
    };
    const auto [a, b] = pair(codePage1);
    const auto [c, d] = pair(codePage2);
    return {a, b, c, d};
}

int menuCodePageOfDescriptor(MenuLayout layout, int codeByte, int current)
{
    const std::optional<int> page = text::stronaJezyka(codeByte);
    // An empty `page` compares unequal to Cyrylica, so an unknown code ends as Standard here.
    if (layout == MenuLayout::ThreeBlock)
        return page == Cyrylica ? Cyrylica : Standard;
    // menuDescriptorBytes writes 16 for Standard and Polska alike, so that code cannot settle the
    // page and `current` stays.
    return page.value_or(current);
}

}  // namespace setup
