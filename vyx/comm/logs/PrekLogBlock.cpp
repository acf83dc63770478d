/*
 * Turns raw block replies into records and works out how many records and blocks a log holds. The
 * byte readers tolerate short replies by supplying 0xFF for missing bytes, so decoding never reads
 * outside the buffer and a record cut in its date gets an invalid time.
 */
#include "vyx/comm/logs/PrekLogBlock.h"

#include <algorithm>

#include "common/text/DelphiTime.h"

namespace vyx::preklog {

namespace {

int u8(const QByteArray& b, int pos)
{
    return pos >= 0 && pos < b.size() ? quint8(b[pos]) : 0xFF;
}

int s16Be(const QByteArray& b, int pos)
{
    // The cast to 16 bits restores the sign: bytes F4 48 give 62536, which becomes -3000, the
    // kNoReading value.
    return qint16(quint16(u8(b, pos) << 8 | u8(b, pos + 1)));
}

}  // namespace

int prekRecordCount(quint32 sizeBytes)
{
    // Whole records only: 100 bytes give 9, and the last byte is ignored.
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
    const int r0 = u8(b, o), r2 = u8(b, o + 2), r3 = u8(b, o + 3);
    r.kind = quint8(r0 & 0xE0);
    // Seconds are split over two bytes, the upper two bits in r3 and the lower four in r2. With r3
    // = 0x8E and r2 = 0x53 they are 2 * 16 + 5 = 37, leaving hour 14 and month 3.
    const int second = r.kind == kKindWithoutSeconds ? 0 : (r3 >> 6) * 16 + (r2 >> 4);
    const QDate date(2000 + u8(b, o + 1), r2 & 0x0F, r0 & 0x1F);
    const QTime clock(r3 & 0x3F, u8(b, o + 4), second);
    if (date.isValid() && clock.isValid())
        r.time = text::wallClock(date, clock);
    r.chamber = s16Be(b, o + 5);
    r.core = s16Be(b, o + 7);
    r.plate = s16Be(b, o + 9);
    return r;
}

bool prekBlockLengthMatches(const QByteArray& reply)
{
    return reply.size() >= 5 && (u8(reply, 3) << 8 | u8(reply, 4)) == reply.size();
}

bool prekBlockEmpty(const QByteArray& reply)
{
    const int first = u8(reply, kFirstRecordByte);
    return first == 0x00 || first == 0xFF;
}

std::vector<PrekRecord> prekBlockRecords(const QByteArray& reply, int block, int recordCount)
{
    std::vector<PrekRecord> out;
    const int left = recordCount - block * kRecordsPerBlock;
    // For 50 records, block 2 yields 50 - 48 = 2 and block 3 is clamped from -22 to 0.
    const int n = std::clamp(left, 0, kRecordsPerBlock);
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        out.push_back(decodePrekRecord(reply, kFirstRecordByte + i * kRecordSize));
    return out;
}

}  // namespace vyx::preklog
