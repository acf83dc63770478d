/*
 * Decodes the 4-byte words of a register image: the first byte gives a word's kind, and big-endian
 * bit fields give its values. Headers and block starts are decoded from 16 bytes the caller has
 * gathered, samples and events straight from a word number. oldestBlock ties these together,
 * walking the ring by word kind and comparing header start times.
 */
#include "vyx/comm/logs/tks/TksParser.h"

#include <limits>

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx::tkslog {

namespace {

// The types whose cycle number is stored from 1.
bool countsCyclesFromOne(const QString& type)
{
    return isOneOf(type, {kTypeTks150, kTypeTks051n, kTypeTks106n, kTypeTks050n});
}

bool withoutHumidity(const QString& type)
{
    return isOneOf(type, {kTypeTks051n, kTypeTks050n});
}

}  // namespace

// The ranges are tested in rising order, so each test needs only its upper bound: 0x85 fails the
// first two and is a Header, and everything from 0xC0 up is an Event.
WordKind wordKind(quint8 b)
{
    if (b < 0x40)
        return WordKind::Empty;
    if (b < 0x80)
        return WordKind::Sample;
    if (b < 0xA0)
        return WordKind::Header;
    if (b < 0xC0)
        return WordKind::BlockStart;
    return WordKind::Event;
}

QString TksBlockStart::digitText() const
{
    QString t;
    for (int d : digits)
        t.append(QChar('0' + d));
    return t;
}

TksParser::TksParser(QByteArray image, QString deviceType)
    : image_(std::move(image))
    , deviceType_(std::move(deviceType))
{
}

quint8 TksParser::byteAt(int index) const
{
    return bus::getU8(image_, index);
}

QByteArray TksParser::bytes(int word, int count) const
{
    QByteArray b(4 * count, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(byteAt(4 * word + i));
    return b;
}

// Stepping past the last word wraps into the ring and not to word 0: word 8190 with offset 4 gives
// 8194, less the ring's 6144 words is 2050.
int TksParser::ringWord(int word, int offset)
{
    int w = word + offset;
    while (w > kLastRingWord)
        w -= kRingWords;
    return w;
}

TksHeader TksParser::header(const QByteArray& h) const
{
    TksHeader r;
    r.phase = bus::getU8(h, 0) & 0x1F;
    // Hours are the top 7 bits of bytes 1 and 2 and minutes the next 6: 0x0450 gives 2 and 10, so
    // 130 minutes.
    r.cycleMinute = (bus::getU16Be(h, 1) >> 9 & 0x7F) * 60 + (bus::getU16Be(h, 1) >> 3 & 0x3F);
    r.year = 2000 + (bus::getU16Be(h, 2) >> 4 & 0x7F);
    r.month = bus::getU16Be(h, 3) >> 7 & 0x1F;
    r.day = bus::getU16Be(h, 4) >> 10 & 0x1F;
    r.hour = bus::getU16Be(h, 4) >> 5 & 0x1F;
    r.minute = bus::getU16Be(h, 5) >> 7 & 0x3F;
    r.program = bus::getU16Be(h, 6) >> 9 & 0x3F;
    // Types that count from 1 keep the stored number; the others store from 0 and get 1 added.
    r.cycle = (bus::getU16Be(h, 6) >> 4 & 0x1F) + (countsCyclesFromOne(deviceType_) ? 0 : 1);
    r.interval = bus::getU16Be(h, 9) >> 6 & 0xFF;
    r.phaseTime1 = bus::getU16Be(h, 10) >> 6 & 0xFF;
    r.setHumidity = bus::getU16Be(h, 11) >> 7 & 0x7F;
    r.setCore = bus::getU16Be(h, 12) >> 6 & 0x1FF;
    r.setTemperature = bus::getU16Be(h, 13) >> 5 & 0x1FF;
    r.setCycleMinutes = (bus::getU16Be(h, 14) >> 6 & 0x7F) * 60 + (bus::getU8(h, 15) & 0x3F);

    int month = r.month;
    int day = r.day;
    // A 29 February in an odd year is moved to 1 March for the start time only; r.month and r.day
    // keep the decoded values.
    if (month == 2 && day == 29 && r.year % 2 == 1) {
        month = 3;
        day = 1;
    }
    const QDate date(r.year, month, day);
    const QTime time(r.hour, r.minute, 0);
    r.valid = date.isValid() && time.isValid();
    // An undecodable date still gives a usable start, 1 January 2000, so callers must look at
    // r.valid to tell the two apart.
    r.start = r.valid ? text::wallClock(date, time) : text::wallClock(QDate(2000, 1, 1), QTime(0, 0));
    return r;
}

TksBlockStart TksParser::blockStart(const QByteArray& b) const
{
    TksBlockStart r;
    r.halfDegrees = (bus::getU8(b, 5) & 0x01) != 0;
    r.processNumber = bus::getU16Be(b, 6);
    for (int i = 0; i < 8; ++i) {
        const int d = bus::getU8(b, 8 + i);
        // A byte above 9 becomes 0, so digitText always yields eight decimal digits.
        r.digits[size_t(i)] = d <= 9 ? d : 0;
    }
    return r;
}

TksSample TksParser::sample(int word) const
{
    const QByteArray w = bytes(word, 1);
    TksSample s;
    // The three values lie side by side below the kind bits: humidity in bits 22 to 28 of the
    // word, core in 11 to 21, chamber in 0 to 10. The overlapping 16-bit reads only bring each
    // field into reach of one shift.
    s.humidity = withoutHumidity(deviceType_) ? 0 : bus::getU16Be(w, 0) >> 6 & 0x7F;
    s.core = bus::getU16Be(w, 1) >> 3 & 0x7FF;
    s.chamber = bus::getU16Be(w, 2) & 0x7FF;
    return s;
}

TksEvent TksParser::event(int word) const
{
    return {firstByte(word) & 0x1F, byteAt(4 * word + 3)};
}

int TksParser::oldestBlock() const
{
    int oldest = kFirstRingWord;
    QDateTime earliest;
    int w = kFirstRingWord;
    while (w <= kLastRingWord) {
        if (kind(w) != WordKind::BlockStart) {
            ++w;
            continue;
        }
        const int h = ringWord(w, 4);
        if (kind(h) != WordKind::Header) {
            w += 4;
            continue;
        }
        // The header is gathered word by word because it may run over the ring's end: a block
        // start at 8186 has its header in 8190, 8191, 2048 and 2049.
        QByteArray sixteen;
        for (int i = 0; i < 4; ++i)
            sixteen += bytes(ringWord(h, i), 1);
        const QDateTime start = header(sixteen).start;
        // The strict comparison keeps the first block found when two have the same start.
        if (!earliest.isValid() || start < earliest) {
            earliest = start;
            oldest = w;
        }
        // Passes the block start and its header together, so that their data bytes are not taken
        // for word kinds.
        w += 8;
    }
    return oldest;
}

}  // namespace vyx::tkslog
