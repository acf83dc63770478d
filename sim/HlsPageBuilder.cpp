/*
 * Assembles a page by appending records to one byte string; the record calls return the builder,
 * so they can be chained, and page() pads or cuts the result to kPageSize. Records of variable
 * length are built in a buffer large enough for their known fields and cut to the requested length
 * afterwards, so a short variant simply loses its last fields.
 */
#include "sim/HlsPageBuilder.h"

namespace sim {

namespace {

// A position past the end is ignored, and only the low eight bits of the value are kept.
void put8(QByteArray& b, int pos, int v)
{
    if (pos < b.size())
        b[pos] = char(quint8(v));
}

void put16(QByteArray& b, int pos, int v)
{
    put8(b, pos, (v >> 8) & 0xFF);
    put8(b, pos + 1, v & 0xFF);
}

void putTime(QByteArray& b, int pos, const QDateTime& t)
{
    // An invalid time is written as six zero bytes.
    if (!t.isValid()) {
        for (int i = 0; i < 6; ++i)
            put8(b, pos + i, 0);
        return;
    }
    put8(b, pos, t.date().year() - 2000);
    put8(b, pos + 1, t.date().month());
    put8(b, pos + 2, t.date().day());
    put8(b, pos + 3, t.time().hour());
    put8(b, pos + 4, t.time().minute());
    put8(b, pos + 5, t.time().second());
}

}  // namespace

HlsPageBuilder& HlsPageBuilder::start(const Start& s)
{
    QByteArray r(qMax(s.length, 15), '\0');
    put8(r, 0, 0x0F);
    put8(r, 1, s.length);
    putTime(r, 2, s.time);
    // The top bit gives the unit: interval 10 is stored as 0x8A in seconds, otherwise as 0x0A.
    put8(r, 8, (s.interval & 0x7F) | (s.inSeconds ? 0x80 : 0));
    put8(r, 10, s.storedProgram);
    put16(r, 11, s.processNumber);
    put8(r, 13, s.measurementLength);
    put8(r, 14, s.operatorNumber);
    r.truncate(s.length);
    bytes_ += r;
    return *this;
}

HlsPageBuilder& HlsPageBuilder::status(const Status& s)
{
    QByteArray r(qMax(s.length, 20 + int(s.tail.size())), '\0');
    put8(r, 0, 0x11);
    put8(r, 1, s.length);
    put8(r, 2, s.storedCycle);
    put8(r, 3, s.storedStep);
    put8(r, 4, s.setHours);
    put8(r, 5, s.setMinutes);
    put16(r, 6, s.setTemperature);
    put16(r, 8, s.setCore);
    put8(r, 10, s.setHumidity);
    putTime(r, 12, s.time);
    put8(r, 18, s.flags);
    put8(r, 19, s.operatorNumber);
    // The tail shows only as far as s.length reaches: length 22 keeps two bytes of it.
    for (int i = 0; i < s.tail.size(); ++i)
        put8(r, 20 + i, quint8(s.tail[i]));
    r.truncate(s.length);
    bytes_ += r;
    return *this;
}

HlsPageBuilder& HlsPageBuilder::operatorAction(const QDateTime& time, int menuEntry, int operatorNumber, int length)
{
    QByteArray r(qMax(length, 10), '\0');
    put8(r, 0, 0x14);
    put8(r, 1, length);
    putTime(r, 2, time);
    put8(r, 8, menuEntry);
    put8(r, 9, operatorNumber);
    r.truncate(length);
    bytes_ += r;
    return *this;
}

HlsPageBuilder& HlsPageBuilder::identifiers(const std::array<QByteArray, 12>& fields)
{
    QByteArray r(195, '\0');
    put8(r, 0, 0x0B);
    put8(r, 1, 195);
    for (int n = 1; n <= 12; ++n) {
        const QByteArray& f = fields[size_t(n - 1)];
        // Field 1 starts at byte 3 and field 12 fills bytes 179 to 194, the end of the record.
        // Longer fields are cut at 16 bytes, shorter ones end in zeros.
        for (int i = 0; i < 16 && i < f.size(); ++i)
            put8(r, 16 * n - 13 + i, quint8(f[i]));
    }
    bytes_ += r;
    return *this;
}

HlsPageBuilder& HlsPageBuilder::digitIdentifier(const std::array<std::uint8_t, 8>& digits)
{
    QByteArray r(10, '\0');
    put8(r, 0, 0x0B);
    put8(r, 1, 10);
    for (int i = 0; i < 8; ++i)
        put8(r, 2 + i, digits[size_t(i)]);
    bytes_ += r;
    return *this;
}

// Returns at least 27 bytes whatever m is, enough for the last pair at 25 and 26. The callers cut
// to m only after overwriting the fields in which their variant differs.
QByteArray HlsPageBuilder::sampleBytes(const Sample& s, int m) const
{
    QByteArray r(qMax(m, 27), '\0');
    // The high bit tells a measurement from the typed records above, whose first bytes are all
    // below 0x80; alarm code 5 gives 0x85.
    put8(r, 0, 0x80 | (s.alarmCode & 0x7F));
    put16(r, 1, s.chamber);
    put16(r, 3, s.core);
    put8(r, 5, s.humidity);
    put8(r, 6, s.flags);
    put16(r, 7, s.plate);
    put16(r, 9, s.wetBulb);
    put16(r, 11, s.smoke);
    put16(r, 13, s.sixth);
    for (int k = 0; k < 6; ++k)
        put16(r, 15 + 2 * k, s.k7to12[size_t(k)]);
    return r;
}

HlsPageBuilder& HlsPageBuilder::measurement(const Sample& s, int m)
{
    bytes_ += sampleBytes(s, m).left(m);
    return *this;
}

HlsPageBuilder& HlsPageBuilder::measurementHls500(const Sample& s, int counter1, int counter2, int m)
{
    QByteArray r = sampleBytes(s, m);
    // The counters take the places of smoke and sixth, and smoke moves to 15, over the first of
    // k7to12.
    put16(r, 11, counter1);
    put16(r, 13, counter2);
    put16(r, 15, s.smoke);
    bytes_ += r.left(m);
    return *this;
}

HlsPageBuilder& HlsPageBuilder::measurementVrl500(const Sample& s, std::uint8_t smoke, std::uint8_t k7, int m)
{
    QByteArray r = sampleBytes(s, m);
    // Bytes not overwritten here keep what the common layout put there.
    put8(r, 7, smoke);
    put8(r, 8, k7);
    put16(r, 10, s.sixth);
    bytes_ += r.left(m);
    return *this;
}

HlsPageBuilder& HlsPageBuilder::measurementVq026(const Sample& s, int setHumidity, int phaseTime, int phase, int m)
{
    QByteArray r = sampleBytes(s, m);
    put8(r, 8, setHumidity);
    put8(r, 13, phaseTime);
    put8(r, 15, phase);
    bytes_ += r.left(m);
    return *this;
}

HlsPageBuilder& HlsPageBuilder::raw(const QByteArray& bytes)
{
    bytes_ += bytes;
    return *this;
}

QByteArray HlsPageBuilder::page() const
{
    // The last argument allows cutting; without it an overlong page would keep its length. bytes_
    // itself is unchanged, so more records can still be added.
    return bytes_.leftJustified(kPageSize, char(0xFF), true);
}

}  // namespace sim
