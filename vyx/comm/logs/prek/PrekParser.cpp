/*
 * Works out how many records and blocks a stored log has, checks a block reply and decodes its
 * 11-byte records. The record count limits how many are taken from each block, so bytes behind the
 * log's last record are not decoded.
 */
#include "vyx/comm/logs/prek/PrekParser.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"

namespace vyx::preklog {

int prekRecordCount(quint32 sizeBytes)
{
    // A partial record at the end is not counted, and the limit is applied before the conversion
    // to int.
    return int(std::min<quint32>(sizeBytes / kRecordSize, quint32(kMaxBlocks) * kRecordsPerBlock));
}

int prekBlockCount(quint32 sizeBytes)
{
    const int records = prekRecordCount(sizeBytes);
    return records / kRecordsPerBlock + (records % kRecordsPerBlock ? 1 : 0);
}

PrekRecord decodePrekRecord(const QByteArray& b, int o)
{
    PrekRecord r;
    const int r0 = bus::getU8(b, o, bus::kErased);
    const int r2 = bus::getU8(b, o + 2, bus::kErased);
    const int r3 = bus::getU8(b, o + 3, bus::kErased);
    r.kind = quint8(r0 & 0xE0);
    // The seconds are split over two bytes: 2 in the top bits of r3 and 5 in the high half of r2
    // give 2 * 16 + 5 = 37.
    const int second = r.kind == kKindWithoutSeconds ? 0 : (r3 >> 6) * 16 + (r2 >> 4);
    const QDate date(2000 + bus::getU8(b, o + 1, bus::kErased), r2 & 0x0F, r0 & 0x1F);
    const QTime clock(r3 & 0x3F, bus::getU8(b, o + 4, bus::kErased), second);
    if (date.isValid() && clock.isValid())
        r.time = text::wallClock(date, clock);
    r.chamber = bus::getI16Be(b, o + 5, bus::kErased);
    r.core = bus::getI16Be(b, o + 7, bus::kErased);
    r.plate = bus::getI16Be(b, o + 9, bus::kErased);
    return r;
}

bool prekBlockLengthMatches(const QByteArray& reply)
{
    return reply.size() >= 5 && bus::getU16Be(reply, 3) == reply.size();
}

bool prekBlockEmpty(const QByteArray& reply)
{
    const int first = bus::getU8(reply, kFirstRecordByte, bus::kErased);
    return first == 0x00 || first == 0xFF;
}

std::vector<PrekRecord> prekBlockRecords(const QByteArray& reply, int block, int recordCount)
{
    std::vector<PrekRecord> out;
    const int left = recordCount - block * kRecordsPerBlock;
    // For 50 records, block 2 has 2 left, and block 3 would have -22, which becomes 0.
    const int n = std::clamp(left, 0, kRecordsPerBlock);
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        out.push_back(decodePrekRecord(reply, kFirstRecordByte + i * kRecordSize));
    return out;
}

}  // namespace vyx::preklog
