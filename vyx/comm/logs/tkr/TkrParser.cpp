/*
 * Steps the ring position and decodes a page's bytes into a TkrRecord. All field reads go through
 * RecordBytes, which cuts the page to one record, so a short or long page decodes without a length
 * check.
 */
#include "vyx/comm/logs/tkr/TkrParser.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"

namespace vyx::tkrlog {

namespace {

// Field access by record offset; bytes beyond the record read as erased (0xFF).
class RecordBytes {
public:
    explicit RecordBytes(const QByteArray& b)
        : b_(b.left(kRecordSize))
    {
    }
    int u8(int pos) const { return bus::getU8(b_, pos, bus::kErased); }
    int s16(int pos) const { return bus::getI16Le(b_, pos, bus::kErased); }
    int u16(int pos) const { return bus::getU16Le(b_, pos, bus::kErased); }
    qint32 s32(int pos) const { return bus::getI32Le(b_, pos, bus::kErased); }

private:
    const QByteArray b_;
};

}  // namespace

// Position 3071 gives 3072 and 3072 gives 0; a negative position or 0xFFFF gives 0 too.
int nextTkrPage(int readPosition)
{
    return readPosition >= 0 && readPosition < kRingEnd ? readPosition + 1 : 0;
}

TkrRecord parseTkrRecord(const QByteArray& page)
{
    const RecordBytes b(page);
    TkrRecord r;
    r.kind = b.u8(0);
    // An erased record gives month 255 here, so the date is invalid and r.time stays a null
    // QDateTime, which the reader tests.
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
