/*
 * Turns the raw bytes of one log page into a list of typed records and gives the reason why
 * decoding stopped. parseHlsPage moves a single position through the page; the top bits of the
 * byte found there tell an end mark, a measurement and a record with its own length apart. Records
 * must be decoded in page order, because measurements depend on the length from an earlier start
 * record and, on the vrl-500, on identifiers set before them. The decode functions read at offsets
 * from the record's first byte and vary the layout by device type.
 */
#include "vyx/comm/logs/hls/HlsParser.h"

#include <algorithm>
#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/IdentifierSplit.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx::hlslog {

// A negative page also gives 0, so a pointer outside the ring restarts it at page 0; 17 gives 18
// and 4095 gives 0.
int nextHlsPage(int readPage)
{
    return readPage < kPageCount - 1 && readPage >= 0 ? readPage + 1 : 0;
}

namespace {

// The controller types whose records differ.
bool isKonVq(const QString& t)
{
    return t == kTypeKonVq;
}
bool isVq026(const QString& t)
{
    return t == kTypeVq026;
}
bool isBelora(const QString& t)
{
    return t == kTypeBelora;
}
bool isVrl500(const QString& t)
{
    return t == kTypeVrl500;
}
bool isHls500(const QString& t)
{
    return t == kTypeHls500;
}
// The converters that repeat the last sample after a status record.
bool repeatsLastSample(const QString& t)
{
    return isBelora(t) || isKonVq(t) || isVq026(t);
}

// Field access by page offset; bytes beyond the page read as erased (0xFF).
class PageBytes {
public:
    // An array longer than a page is cut here, so its extra bytes read as erased and not as data.
    explicit PageBytes(const QByteArray& page)
        : page_(page.left(kPageSize))
    {
    }

    int u8(int pos) const { return bus::getU8(page_, pos, bus::kErased); }
    int u16(int pos) const { return bus::getU16Be(page_, pos, bus::kErased); }
    int s16(int pos) const { return bus::getI16Be(page_, pos, bus::kErased); }

    QDateTime time(int pos) const
    {
        // Six erased bytes give month 255, which QDate rejects, so a blank time comes back as an
        // invalid QDateTime.
        const QDate date(2000 + u8(pos), u8(pos + 1), u8(pos + 2));
        const QTime clock(u8(pos + 3), u8(pos + 4), u8(pos + 5));
        if (!date.isValid() || !clock.isValid())
            return {};
        return text::wallClock(date, clock);
    }

    // Bytes first..first+count-1 as text, without 0x00, 0xFF and the given extra byte.
    QString text(int first, int count, int alsoDrop = -1) const
    {
        QString s;
        for (int i = 0; i < count; ++i) {
            const int c = u8(first + i);
            if (c != 0x00 && c != 0xFF && c != alsoDrop)
                s.append(QChar(c));
        }
        return s;
    }

    // True when every byte from pos to the end of the page is 0xFF.
    bool erasedFrom(int pos) const
    {
        for (int i = pos; i < kPageSize; ++i)
            if (u8(i) != 0xFF)
                return false;
        return true;
    }

private:
    const QByteArray page_;
};

// Blanks and control characters removed at both ends.
QString trimmed(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

bool isInteger(const QString& s)
{
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

int wholeDegrees(int tenths)
{
    // In the default rounding mode a half goes to the even degree: 725 tenths give 72, 735 give
    // 74.
    return int(std::nearbyint(tenths / 10.0));
}

HlsStart decodeStart(const PageBytes& b, int o, const HlsParseOptions& opt)
{
    HlsStart s;
    s.time = b.time(o + 2);
    // One byte holds both values: 0x8A is an interval of 10 with the seconds flag set, 0x0A the
    // same interval without it.
    s.interval = b.u8(o + 8) & 0x7F;
    s.inSeconds = b.u8(o + 8) & 0x80;
    s.program = isKonVq(opt.deviceType) || isVq026(opt.deviceType) ? b.u8(o + 10) : b.u8(o + 10) + 1;
    s.controllerProcess = b.u16(o + 11);
    s.measurementLength = b.u8(o + 13);
    s.operatorNumber = b.u8(o + 14);
    return s;
}

HlsStatus decodeStatus(const PageBytes& b, int o, int length, const HlsParseOptions& opt)
{
    const QString& t = opt.deviceType;
    HlsStatus s;
    const bool cycleAsStored = isVq026(t) || (isKonVq(t) && opt.eraseBuffer != 0);
    s.cycle = cycleAsStored ? b.u8(o + 2) : b.u8(o + 2) + 1;
    s.step = b.u8(o + 3) + 1;
    s.setHours = b.u8(o + 4);
    s.setMinutes = b.u8(o + 5);
    s.setTemperature = wholeDegrees(b.s16(o + 6));
    s.setCoreTemperature = isVrl500(t) ? b.s16(o + 8) : wholeDegrees(b.s16(o + 8));
    s.setHumidity = b.u8(o + 10);
    s.time = b.time(o + 12);
    s.flags = quint8(b.u8(o + 18));
    // A shorter record ends before byte 19, and reading on would take the first byte of the next
    // record as the operator.
    if (length >= 20)
        s.operatorNumber = b.u8(o + 19);
    if (isBelora(t) && length >= 40) {
        // Hyphens are dropped before the number is looked for, so "3 Pre-dry" becomes "Predry",
        // while "Hot smoke" stays whole because "Hot" is no number.
        QString name = b.text(o + 20, 20, '-');
        const qsizetype blank = name.indexOf(QLatin1Char(' '));
        if (blank >= 0 && isInteger(name.left(blank)))
            name = name.mid(blank + 1);
        s.stepName = trimmed(name);
    }
    if (isVrl500(t) && length >= 22)
        s.vrlIdentifiers = std::array<QString, 2>{QString::number(b.u8(o + 20)), QString::number(b.u8(o + 21))};
    return s;
}

HlsOperatorAction decodeOperatorAction(const PageBytes& b, int o)
{
    HlsOperatorAction a;
    a.time = b.time(o + 2);
    a.menuEntry = b.u8(o + 8);
    a.operatorNumber = b.u8(o + 9);
    return a;
}

HlsIdentifiers decodeIdentifiers(const PageBytes& b, int o, const HlsParseOptions& opt)
{
    HlsIdentifiers r;
    const bool numeric = isKonVq(opt.deviceType) || isVq026(opt.deviceType);
    QString first;
    if (numeric) {
        for (int i = 0; i < 8; ++i) {
            const int d = b.u8(o + 2 + i);
            // Each byte is one digit, not a character; values above 9, erased bytes among them,
            // are left out, so 1, 2, 0xFF, 3 gives "123".
            if (d <= 9)
                first.append(QChar('0' + d));
        }
    } else {
        first = trimmed(b.text(o + 3, 16));
    }
    // With splitting on, the eight parts of the first text fill identifiers 1 to 8 and 9 to 12
    // stay empty; the record's other texts are not read.
    if (opt.splitIdentifier) {
        const std::array<QString, 8> parts = splitIdentifierText(first, opt.splitLengths);
        std::copy(parts.begin(), parts.end(), r.ids.begin());
        return r;
    }
    r.ids[0] = identifierOnlyZeros(first) ? QString() : first;
    if (!numeric)
        for (int n = 2; n <= 12; ++n)
            r.ids[size_t(n - 1)] = trimmed(b.text(o + 16 * n - 13, 16));
    return r;
}

TPomiarHls decodeMeasurement(const PageBytes& b, int o, int m, const HlsParseOptions& opt,
                             const std::array<QString, 12>& identifiers)
{
    const QString& t = opt.deviceType;
    TPomiarHls v;
    // Bit 7 only marks the byte as a measurement, so it is masked off: type byte 0x85 gives alarm
    // code 5.
    v.kodAlarmu = quint8(b.u8(o) & 0x7F);
    v.flagi = quint8(b.u8(o + 6));
    v.tempKomory = b.s16(o + 1);
    v.tempBatonu = b.s16(o + 3);
    v.wilgotnosc = b.u8(o + 5);
    v.tempPlyty = b.s16(o + 7);
    if (m > 9) {
        v.tempMokra = b.s16(o + 9);
        v.tempDymu = b.s16(o + 11);
        v.tempK6 = b.s16(o + 13);
    }
    // The sixth channel ends at byte 26, so a measurement needs at least 27 bytes to carry all
    // six.
    if (m >= 27)
        for (int k = 0; k < 6; ++k)
            v.k7k12[size_t(k)] = b.s16(o + 15 + 2 * k);

    // Here bytes 11 to 14 are two counters, so the two temperatures decoded from them above must
    // be replaced; the smoke value comes from bytes 15 and 16 when the record is that long.
    if (isHls500(t) && m > 9) {
        v.licznik1 = b.u16(o + 11);
        v.licznik2 = b.u16(o + 13);
        v.tempDymu = m > 16 ? b.s16(o + 15) : kNoTemperature;
        v.tempK6 = kNoTemperature;
    }
    if (isVrl500(t)) {
        v.k7k12[0] = b.u8(o + 8);
        if (m > 9) {
            v.tempDymu = b.u8(o + 7);
            v.tempK6 = b.s16(o + 10);
            // Identifier 2 is tried only when identifier 1 is a number; a text that is no number
            // leaves the value decoded above in place.
            bool ok1 = false;
            const int id1 = identifiers[0].toInt(&ok1);
            if (ok1) {
                v.tempPlyty = qint16(id1);
                bool ok2 = false;
                const int id2 = identifiers[1].toInt(&ok2);
                if (ok2)
                    v.tempMokra = qint16(id2);
            }
        }
    }
    if (isVq026(t)) {
        v.rozszerzony = 1;
        // The phase decides which field byte 13 belongs to; in a phase other than 1 or 2 neither
        // time is set.
        v.faza = b.u8(o + 15);
        if (v.faza == 1)
            v.czasFazy1 = b.u8(o + 13);
        else if (v.faza == 2)
            v.czasFazy2 = b.u8(o + 13);
        v.zadanaWilgotnosc = b.u8(o + 8);
    }
    return v;
}

// Whether the page ends after the measurement: not a first sample and no bit 2, except on
// an hls-500.
bool endsPage(const TPomiarHls& v, const HlsParseOptions& opt)
{
    return !isHls500(opt.deviceType) && !(v.flagi & kFirstSampleFlag) && !(v.flagi & 0x04);
}

}  // namespace

HlsPage parseHlsPage(const QByteArray& page, const HlsParseOptions& opt)
{
    const PageBytes b(page);
    HlsPage out;
    int m = 0;                            // measurement length from the last start record
    std::array<QString, 12> identifiers;  // as the page has set them so far (vrl-500 measurements use 1 and 2)
    int pos = 0;

    // It captures pos by reference, so the offset reported is the one at the call; after a
    // stopping measurement that is the byte behind it.
    auto finish = [&](HlsPageEnd why) {
        out.end = why;
        out.endOffset = pos;
        return out;
    };

    while (pos < kPageSize) {
        const int type = b.u8(pos);
        // This test has to come before the one for bit 7, which these bytes also have set. An
        // erased byte, 0xFF, ends the page here.
        if ((type & 0xC0) == 0xC0)
            return finish(HlsPageEnd::EndMark);

        if (type & 0x80) {
            // A length of 0 would also leave pos where it is and the loop would not end.
            if (m == 0)
                return finish(HlsPageEnd::NoMeasurementLength);
            // With 15-byte measurements, one at 248 reaches 263 and is decoded; one at 249 reaches
            // 264 and is only noted as skipped, which also takes pos off the page.
            if (pos + m > kLastRecordByte) {
                out.records.push_back({pos, HlsSkipped{quint8(type), m}});
                pos += m;
                continue;
            }
            const TPomiarHls v = decodeMeasurement(b, pos, m, opt, identifiers);
            const bool stop = endsPage(v, opt);
            out.records.push_back({pos, v});
            pos += m;
            if (stop)
                return finish(HlsPageEnd::MeasurementStop);
            continue;
        }

        const bool known
            = type == kTypeIdentifiers || type == kTypeStart || type == kTypeStatus || type == kTypeOperatorAction;
        if (pos + 1 > kLastRecordByte)  // the length byte lies outside the page
            return finish(known ? HlsPageEnd::ZeroLength : HlsPageEnd::RecordDoesNotFit);
        const int length = b.u8(pos + 1);
        // Without this exit pos would stay on the same record for ever.
        if (length == 0)
            return finish(HlsPageEnd::ZeroLength);
        const bool fits = pos + length <= kLastRecordByte;
        // These converters' status records are decoded even when they run over the page end; the
        // missing bytes read as 0xFF, and the sample repeat below is then set.
        const bool onlyLengthCheck = type == kTypeStatus && repeatsLastSample(opt.deviceType);

        if (!known) {
            if (!fits)
                return finish(HlsPageEnd::RecordDoesNotFit);
            out.records.push_back({pos, HlsSkipped{quint8(type), length}});
            pos += length;
            continue;
        }
        if (!fits && !onlyLengthCheck) {
            out.records.push_back({pos, HlsSkipped{quint8(type), length}});
            pos += length;
            continue;
        }

        switch (type) {
        case kTypeStart: {
            HlsStart s = decodeStart(b, pos, opt);
            // A start without a valid time is still recorded, but the measurements after it keep
            // the previous length.
            if (s.time.isValid())
                m = s.measurementLength;
            out.records.push_back({pos, s});
            break;
        }
        case kTypeStatus: {
            HlsStatus s = decodeStatus(b, pos, length, opt);
            // Only the first two identifiers change here, and only for the measurements that
            // follow; an identifiers record replaces all twelve.
            if (s.vrlIdentifiers) {
                identifiers[0] = (*s.vrlIdentifiers)[0];
                identifiers[1] = (*s.vrlIdentifiers)[1];
            }
            const int next = pos + length;
            // No measurement can follow when the next one would not fit or the rest of the page is
            // blank.
            s.repeatLastSample
                = repeatsLastSample(opt.deviceType) && (next + m > kLastRecordByte || b.erasedFrom(next));
            out.records.push_back({pos, s});
            break;
        }
        case kTypeOperatorAction:
            out.records.push_back({pos, decodeOperatorAction(b, pos)});
            break;
        case kTypeIdentifiers: {
            HlsIdentifiers ids = decodeIdentifiers(b, pos, opt);
            identifiers = ids.ids;
            out.records.push_back({pos, ids});
            break;
        }
        }
        pos += length;
    }
    return finish(HlsPageEnd::EndOfPage);
}

}  // namespace vyx::hlslog
