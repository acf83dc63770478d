/*
 * Decodes one log record at a time and keeps no state between calls. parseQvex700Record cuts the
 * record out of the page and fills the fields common to all types; the other functions take that
 * record, or its type, and read the bytes whose meaning depends on the type. The caller must
 * therefore choose the function by r.type, since none of the decoders tests it.
 */
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "common/text/Utf16Name.h"
#include "vyx/core/store/ProcessRules.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx::qvexlog {

Qvex700Record parseQvex700Record(const QByteArray& page, int index)
{
    Qvex700Record r;
    // A page that ends early gives a short or empty slice. Padding it with 0xFF keeps the fixed
    // offsets inside 32 bytes and makes a wholly absent record harmless: type 0xFFFF, month 255
    // and so no valid time, process number kNoProcess.
    r.bytes = page.mid(index * kRecordSize, kRecordSize).leftJustified(kRecordSize, '\xFF', true);
    const QByteArray& b = r.bytes;
    r.type = bus::getU16Le(b, 0);
    r.word2 = bus::getU16Le(b, 2);
    const QDate date(2000 + bus::getU8(b, 9), bus::getU8(b, 8), bus::getU8(b, 7));
    const QTime clock(bus::getU8(b, 6), bus::getU8(b, 5), bus::getU8(b, 4));
    if (date.isValid() && clock.isValid())
        r.time = text::wallClock(date, clock);
    r.processNumber = bus::getU16Le(b, 28);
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
    p.wilgotnosc = bus::getU8(b, 12);
    p.tempKomory = bus::getI16Le(b, 16);
    p.tempBatonu = bus::getI16Le(b, 20);
    p.tempPlyty = bus::getI16Le(b, 22);
    p.tempK6 = bus::getI16Le(b, 26);
    if (k2k5NotSwapped == 1) {
        p.tempDymu = bus::getI16Le(b, 18);
        p.tempMokra = bus::getI16Le(b, 24);
    } else {
        p.tempMokra = bus::getI16Le(b, 18);
        p.tempDymu = bus::getI16Le(b, 24);
    }
    return p;
}

quint32 alarmValueOf(const Qvex700Record& r)
{
    // The low half wraps without a carry into the high half. With 2 in bytes 12-13, a low word of
    // 4 gives 0x00020005, and 0xFFFF gives 0x00020000.
    return (quint32(bus::getU16Le(r.bytes, 12)) << 16) + ((quint32(bus::getU16Le(r.bytes, 16)) + 1) % 65536);
}

int nameHalfOf(const Qvex700Record& r)
{
    const int half = bus::getU8(r.bytes, 10);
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
    for (int i = 0; i < 8; ++i)
        d[size_t(i)] = bus::getI16Le(r.bytes, 12 + 2 * i);
    return d;
}

}  // namespace vyx::qvexlog
