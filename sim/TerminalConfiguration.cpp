/*
 * Keeps a terminal's setup block and its nine lists as raw bytes and serves them in blocks of ten
 * entries. read() and write() check the sub-function, sizes and block number before touching
 * anything, and report through `answered` whether there is a reply at all, because an accepted
 * write also returns empty data. configure() fills the same bytes from a scenario.
 */
#include "sim/TerminalConfiguration.h"

#include "sim/FrameBytes.h"

#include <QJsonArray>

#include "common/text/Charsets.h"

namespace sim {

using frame_bytes::byteAt;

TerminalConfiguration::TerminalConfiguration()
{
    for (int list = 0; list < 9; ++list)
        lists[static_cast<size_t>(list)] = QByteArray(entries(list) * entrySize(list), '\0');
}

namespace {

constexpr int kBlockEntries = 10;

// The entries' place of [list][block], or -1.
int blockAt(int list, int block)
{
    // The list is checked first because entries() gives 100 for every number but 1. Lists of 100
    // entries have blocks 0 to 9, list 1 has 0 to 99. Block 3 of list 0 starts at 3 * 10 * 27 =
    // byte 810.
    if (list < 0 || list > 8 || block < 0 || block >= TerminalConfiguration::entries(list) / kBlockEntries)
        return -1;
    return block * kBlockEntries * TerminalConfiguration::entrySize(list);
}

}  // namespace

QByteArray TerminalConfiguration::read(int sub, const QByteArray& data, bool& answered) const
{
    answered = false;
    if (sub == 1) {
        answered = true;
        return setup;
    }
    if (sub != 2 || data.size() != 2)
        return {};
    const int list = byteAt(data, 0);
    const int at = blockAt(list, byteAt(data, 1));
    if (at < 0)
        return {};
    answered = true;
    return data + lists[static_cast<size_t>(list)].mid(at, kBlockEntries * entrySize(list));
}

QByteArray TerminalConfiguration::write(int sub, const QByteArray& data, bool& answered)
{
    answered = false;
    if (sub == 1) {
        if (data.size() != kWrittenSize)
            return {};
        // Source and target positions are the same, since the written block also starts at byte 0.
        setup.replace(4, 186, data.mid(4, 186));
        answered = true;
        return {};
    }
    if (sub != 2 || data.size() < 2)
        return {};
    const int list = byteAt(data, 0);
    const int at = blockAt(list, byteAt(data, 1));
    // A block is 270 bytes for list 0 and 240 for the others, so the data must be 272 or 242
    // bytes. The exact size keeps the replace below from shifting later entries.
    const int size = list >= 0 && list <= 8 ? kBlockEntries * entrySize(list) : -1;
    if (at < 0 || data.size() != 2 + size)
        return {};
    lists[static_cast<size_t>(list)].replace(at, size, data.mid(2));
    answered = true;
    return {};
}

void TerminalConfiguration::configure(const QJsonObject& state)
{
    if (state.contains("setupHex"))
        setup = QByteArray::fromHex(state.value("setupHex").toString().toLatin1());
    // Names as the terminal keeps them: the PC's Windows-1251 bytes, blank-filled to their
    // fields.
    const auto bytes = [](const QJsonValue& v, int size) {
        // Longer texts are cut as well, so a name always fills its field exactly and the replace
        // keeps the bytes behind it in place.
        return text::encode(text::CodePage::Windows1251, v.toString()).leftJustified(size, ' ', true);
    };
    const auto name = [&](const char* key, int at, int size) {
        if (state.contains(QLatin1String(key)))
            setup.replace(at, size, bytes(state.value(QLatin1String(key)), size));
    };
    name("terminalName", kNameAt, kNameSize);
    name("secondName", kSecondNameAt, kSecondNameSize);
    const QJsonArray listNames = state.value("listNames").toArray();
    // The array counts from 0 and the lists from 1: listNames[0] goes to list 1, at 54 + 17 = byte
    // 71. The flags byte after each name is left alone.
    for (int n = 1; n <= 8 && n <= listNames.size(); ++n)
        setup.replace(kListNameAt + kListStep * n, kListNameSize, bytes(listNames[n - 1], kListNameSize));
    const QJsonObject l = state.value("listsHex").toObject();
    for (auto it = l.begin(); it != l.end(); ++it) {
        const int list = it.key().toInt();
        if (list < 0 || list > 8)
            continue;
        const QByteArray bytes = QByteArray::fromHex(it.value().toString().toLatin1());
        QByteArray& target = lists[static_cast<size_t>(list)];
        // Only as many bytes as given are overwritten and any excess is cut, so the list keeps its
        // size: 24 bytes for list 2 set entry 0 alone.
        target.replace(0, qMin(bytes.size(), target.size()), bytes.left(target.size()));
    }
}

}  // namespace sim
