/*
 * Stores the configuration data written to a simulated Qvex 700 and answers reads from it.
 * answer() routes by letter: table writes are kept whole under sub-command, entry and second byte,
 * and reads copy or rearrange that data; pages and module bytes are kept apart from the tables.
 * Results come in three kinds: no value means the request is not for the tables, a silent reply
 * means it is theirs but goes unanswered, and otherwise the data, possibly empty, is the reply.
 */
#include "sim/Qvex700ConfigTables.h"

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "sim/FrameBytes.h"

namespace sim {

namespace {

using frame_bytes::byteAt;

// Data bytes of each table's write frame, by sub-command.
int writeSize(int sub)
{
    switch (sub) {
    case 0x01:
        return 1852;
    case 0x02:
    case 0x0B:
    case 0x03:
        return 200;
    case 0x04:
        return 232;
    case 0x05:
        return 97;
    case 0x06:
        return 348;
    case 0x07:
        return 208;
    case 0x09:
    case 0x10:
        return 176;
    case 0x0A:
        return 40;
    case 0x0C:
        return 22;
    case 0x0D:
        return 144;
    case 0x0E:
        return 37;
    default:
        // Marks a sub-command that is no table, which write() passes on as not its own.
        return -1;
    }
}

// Tables whose read repeats the write data. Each also needs a size in writeSize(), because read()
// builds an unwritten entry from it.
bool mirrored(int sub)
{
    switch (sub) {
    case 0x01:
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x09:
    case 0x0D:
    case 0x0E:
    case 0x10:
        return true;
    default:
        return false;
    }
}

// Pads with zeros or cuts: a 200-byte step becomes 208 bytes, a 40-byte set value 72.
QByteArray sized(QByteArray b, int n)
{
    b.resize(n, '\0');
    return b;
}

}  // namespace

// An empty result can only mean never written, since write() takes no empty data.
QByteArray Qvex700ConfigTables::stored(int sub, int entry, int second) const
{
    const auto found = tables_.find({sub, {entry, second}});
    return found == tables_.end() ? QByteArray() : found->second;
}

std::optional<TableReply> Qvex700ConfigTables::write(int sub, const QByteArray& data)
{
    if (writeSize(sub) < 0)
        return std::nullopt;
    if (data.size() != writeSize(sub))
        return TableReply{true, {}};  // not taken: no reply
    // Writing the same entry again replaces it whole. The size check above is what lets read() use
    // fixed offsets into stored data.
    tables_[{sub, {byteAt(data, 0), byteAt(data, 1)}}] = data;
    ++writes;
    return TableReply{};
}

std::optional<TableReply> Qvex700ConfigTables::read(int sub, const QByteArray& request) const
{
    const int entry = byteAt(request, 0), second = byteAt(request, 1);
    const QByteArray w = stored(sub, entry, second);
    if (mirrored(sub)) {
        if (!w.isEmpty())
            return TableReply{false, w};
        // An unwritten entry still carries its own two key bytes; the rest is zeros.
        QByteArray d(writeSize(sub), '\0');
        d[0] = static_cast<char>(entry);
        d[1] = static_cast<char>(second);
        return TableReply{false, d};
    }
    switch (sub) {
    case 0x02:
    case 0x0B:
        if (w.isEmpty())
            return std::nullopt;  // the program-name read answers
        return TableReply{false, sized(w, 208)};
    case 0x07: {
        QByteArray d(212, '\0');
        if (w.isEmpty())
            return TableReply{false, d};
        // The reply packs the write data closer: 4-35 move to 1-32, 36 and 37 to 33 and 34, 40-43
        // to 35-38, 44-171 to 39-166 and 172-175 to 167-170. Bytes 0-3, 38 and 39 are left out.
        d.replace(1, 32, w.mid(4, 32));
        d[33] = w[36];
        d[34] = w[37];
        d.replace(35, 4, w.mid(40, 4));
        d.replace(39, 128, w.mid(44, 128));
        d.replace(167, 4, w.mid(172, 4));
        return TableReply{false, d};
    }
    case 0x0A:
        return TableReply{false, sized(w.isEmpty() ? QByteArray(4, '\0') : w, 72)};
    case 0x0C: {
        QByteArray d(30, '\0');
        if (!w.isEmpty())
            d.replace(4, 6, w.mid(4, 6));
        return TableReply{false, d};
    }
    default:
        return std::nullopt;
    }
}

TableReply Qvex700ConfigTables::pageCrcReply(int pageCommand, const QByteArray& data) const
{
    // The map is sorted by sub-command and then page, so the file comes out in page order however
    // the pages arrived. A page not received leaves no gap.
    QByteArray file;
    for (const auto& [key, bytes] : pages)
        if (key.first == pageCommand)
            file.append(bytes);
    const int size = static_cast<int>(bus::getU32Le(data, 2));
    // Only the announced size is checked: for 1000 bytes in two pages of 512, the last 24 do not
    // count.
    const bool ok = data.size() >= 6 && size <= file.size() && bus::CRC16(file, size) == bus::getU16Le(data, 0);
    return TableReply{false, QByteArray(ok ? "OK" : "ER")};
}

std::optional<TableReply> Qvex700ConfigTables::answer(int letter, int sub, const QByteArray& data)
{
    if (letter == 'I')
        return write(sub, data);
    if (letter == 'H')
        return read(sub, data);
    if (letter == 'G' && sub == 0x10) {
        if (data.size() != 4)
            return TableReply{true, {}};
        for (int i = 0; i < 4; ++i)
            modules[static_cast<size_t>(i)] = static_cast<std::uint8_t>(byteAt(data, i));
        return TableReply{};
    }
    if (letter == 'F' && sub == 0x10)
        return TableReply{false, QByteArray(reinterpret_cast<const char*>(modules.data()), 4)};
    if (letter == 'J') {
        if (sub == 0x0E || sub == 0x08 || sub == 0x0F) {
            if (data.size() < 2)
                return TableReply{true, {}};
            const int page = bus::getU16Le(data, 0);
            // A page sent again replaces the earlier one.
            pages[{sub, page}] = data.mid(2);
            QByteArray d(4, '\0');
            bus::putU16Le(d, 0, static_cast<quint16>(page));
            return TableReply{false, d};
        }
        // Each CRC command checks the pages of another sub-command: 0x09 those of 0x08, and 0x10
        // those of 0x0F.
        if (sub == 0x09)
            return pageCrcReply(0x08, data);
        if (sub == 0x10)
            return pageCrcReply(0x0F, data);
    }
    return std::nullopt;
}

}  // namespace sim
