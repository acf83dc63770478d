/*
 * Turns one fixed-layout log page into a record and steps the read position round the page ring.
 * Multi-byte values are low byte first. Parsing does not fail on a short page: bytes that are not
 * there read as 0xFF.
 */
#include "vyx/comm/logs/TkrLogRecord.h"

#include "common/text/DelphiTime.h"

namespace vyx::tkrlog {

namespace {

class RecordBytes {
public:
    explicit RecordBytes(const QByteArray& b)
        : b_(b)
    {
    }
    // With this fill a missing 16-bit field comes out as -1 signed or 65535 unsigned.
    int u8(int pos) const { return pos >= 0 && pos < b_.size() && pos < kRecordSize ? quint8(b_[pos]) : 0xFF; }
    int s16(int pos) const { return qint16(quint16(u8(pos) | u8(pos + 1) << 8)); }
    int u16(int pos) const { return u8(pos) | u8(pos + 1) << 8; }
    qint32 s32(int pos) const
    {
        return qint32(quint32(u8(pos)) | quint32(u8(pos + 1)) << 8 | quint32(u8(pos + 2)) << 16
                      | quint32(u8(pos + 3)) << 24);
    }

private:
    // Held by reference, so the page must outlive the reader.
    const QByteArray& b_;
};

}  // namespace

int nextTkrPage(int readPosition)
{
    // The last position, and any position outside the ring, leads back to 0.
    return readPosition >= 0 && readPosition < kRingEnd ? readPosition + 1 : 0;
}

TkrRecord parseTkrRecord(const QByteArray& page)
{
    const RecordBytes b(page);
    TkrRecord r;
    r.kind = b.u8(0);
    // Missing bytes give month 255, which fails the validity test and leaves the time unset.
    const QDate date(2000 + b.u8(6), b.u8(5), b.u8(4));
    const QTime clock(b.u8(3), b.u8(2), b.u8(1));
    if (date.isValid() && clock.isValid())
        r.time = text::wallClock(date, clock);
    r.program = b.u8(7) + 1;
    r.cycle = b.u8(8) + 1;
    r.step = b.u8(9) + 1;
    r.setHumidity = b.u8(10);
    r.chamber = b.s16(12);
    r.setTemperature = b.s16(14);
    r.core = b.s16(16);
    r.setCore = b.s16(18);
    r.setCycleMinutes = b.s32(24);
    r.phaseTime1 = b.s32(28);
    r.phaseTime2 = b.s32(32);
    r.controllerProcess = b.u16(40);
    return r;
}

}  // namespace vyx::tkrlog
