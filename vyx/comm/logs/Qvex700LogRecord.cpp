/*
 * Decodes single 32-byte records of a log page. parseQvex700Record cuts one out and fills the
 * common fields; the other functions then read type-specific bytes from its copy. They do not
 * check the record type, so the caller chooses the one that fits.
 */
#include "vyx/comm/logs/Qvex700LogRecord.h"

#include "common/text/DelphiTime.h"
#include "common/text/Utf16Name.h"
#include "vyx/core/store/ProcessRules.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx::qvexlog {

namespace {

quint16 u16(const QByteArray& b, int o)
{
    return quint16(quint8(b.at(o)) | quint8(b.at(o + 1)) << 8);
}

qint16 i16(const QByteArray& b, int o)
{
    return qint16(u16(b, o));
}

}  // namespace

Qvex700Record parseQvex700Record(const QByteArray& page, int index)
{
    Qvex700Record r;
    // Padding to the full 32 bytes keeps the fixed offsets used throughout valid even on a short
    // page. A record that is missing altogether becomes all 0xFF: type 0xFFFF, no valid time and
    // kNoProcess as its process number.
    r.bytes = page.mid(index * kRecordSize, kRecordSize).leftJustified(kRecordSize, '\xFF', true);
    const QByteArray& b = r.bytes;
    r.type = u16(b, 0);
    r.word2 = u16(b, 2);
    // Date and time are stored from the smallest unit up, seconds in byte 4 to year in byte 9,
    // where 24 means 2024.
    const QDate date(2000 + quint8(b.at(9)), quint8(b.at(8)), quint8(b.at(7)));
    const QTime clock(quint8(b.at(6)), quint8(b.at(5)), quint8(b.at(4)));
    if (date.isValid() && clock.isValid())
        r.time = text::wallClock(date, clock);
    r.processNumber = u16(b, 28);
    return r;
}

int eventOfType(quint16 type)
{
    switch (type) {
    case kProgramStart:
    case kStagedProgramStart:
        return 73;
    case 0x020B:
        return 74;
    case 0x020E:
        return 9;
    case 0x0211:
        return 4;
    case kAlarmStart:
    case kAlarmEnd:
        // 0 is a real result here, so callers must compare with -1 to detect a type that is no
        // event.
        return 0;
    case kEvent75:
        return 75;
    default:
        return -1;
    }
}

TPomiarHls measurementOf(const Qvex700Record& r, int k2k5NotSwapped)
{
    const QByteArray& b = r.bytes;
    TPomiarHls p;
    p.czas = store::serialOf(r.time);
    p.minutaUrzadzenia = r.word2;
    p.wilgotnosc = quint8(b.at(12));
    p.tempKomory = i16(b, 16);
    p.tempBatonu = i16(b, 20);
    p.tempPlyty = i16(b, 22);
    p.tempK6 = i16(b, 26);
    // Only the words at bytes 18 and 24 trade places; the other channels have fixed positions.
    if (k2k5NotSwapped == 1) {
        p.tempDymu = i16(b, 18);
        p.tempMokra = i16(b, 24);
    } else {
        p.tempMokra = i16(b, 18);
        p.tempDymu = i16(b, 24);
    }
    return p;
}

quint32 alarmValueOf(const Qvex700Record& r)
{
    // The low half wraps on its own and never carries into the high half: words 1 and 4 give 65536
    // + 5 = 65541, words 2 and 0xFFFF give 131072.
    return (quint32(u16(r.bytes, 12)) << 16) + ((quint32(u16(r.bytes, 16)) + 1) % 65536);
}

int nameHalfOf(const Qvex700Record& r)
{
    const int half = quint8(r.bytes.at(10));
    if (half != 0 && half != 1)
        throw BadRecord("name record with half byte " + std::to_string(half));
    return half;
}

QString nameTextOf(const Qvex700Record& r)
{
    return text::NazwaZUtf16(r.bytes, 12, 8);
}

QString identifierTextOf(const Qvex700Record& r)
{
    QString t;
    store::NazwaZBajtow(r.bytes.mid(12, 16), t);
    return t;
}

std::array<qint16, 8> stepAdditionsOf(const Qvex700Record& r)
{
    std::array<qint16, 8> d{};
    // Eight signed words from byte 12, the last at bytes 26-27, just before the process number.
    for (int i = 0; i < 8; ++i)
        d[size_t(i)] = i16(r.bytes, 12 + 2 * i);
    return d;
}

}  // namespace vyx::qvexlog
