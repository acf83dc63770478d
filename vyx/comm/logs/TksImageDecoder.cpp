/*
 * Decodes the image of a log made of four-byte words, where the first byte of a word tells its
 * kind. A block start takes four words and its header the next four; samples and events take one
 * word each. Header and sample fields are packed across byte borders, so they are cut out of
 * 16-bit windows by shift and mask. The device type decides how the cycle number is counted and
 * whether humidity exists. Reads outside the image give 0.
 */
#include "vyx/comm/logs/TksImageDecoder.h"

#include <limits>

#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx::tkslog {

namespace {

// The big-endian 16-bit window of bytes n and n + 1.
int window(const QByteArray& b, int n)
{
    const auto at = [&b](int i) { return i < b.size() ? int(quint8(b[i])) : 0; };
    return at(n) << 8 | at(n + 1);
}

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

WordKind wordKind(quint8 b)
{
    // The top two bits separate empty, sample and event words; within 0x80 to 0xBF the next bit
    // tells a header from a block start. The remaining low bits are free for data.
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

TksImageDecoder::TksImageDecoder(QByteArray image, QString deviceType)
    : image_(std::move(image))
    , deviceType_(std::move(deviceType))
{
}

quint8 TksImageDecoder::byteAt(int index) const
{
    return index >= 0 && index < image_.size() ? quint8(image_[index]) : 0;
}

QByteArray TksImageDecoder::bytes(int word, int count) const
{
    QByteArray b(4 * count, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(byteAt(4 * word + i));
    return b;
}

int TksImageDecoder::ringWord(int word, int offset)
{
    // Wraps at the upper end only, so offsets must not lead below the first ring word.
    int w = word + offset;
    while (w > kLastRingWord)
        w -= kRingWords;
    return w;
}

TksHeader TksImageDecoder::header(const QByteArray& h) const
{
    TksHeader r;
    const auto u8 = [&h](int i) { return i < h.size() ? int(quint8(h[i])) : 0; };
    r.phase = u8(0) & 0x1F;
    // Hours and minutes are packed together: bytes 0x04 0x50 form 0x0450, which gives 2 hours and
    // 10 minutes, so 130.
    r.cycleMinute = (window(h, 1) >> 9 & 0x7F) * 60 + (window(h, 1) >> 3 & 0x3F);
    r.year = 2000 + (window(h, 2) >> 4 & 0x7F);
    r.month = window(h, 3) >> 7 & 0x1F;
    r.day = window(h, 4) >> 10 & 0x1F;
    r.hour = window(h, 4) >> 5 & 0x1F;
    r.minute = window(h, 5) >> 7 & 0x3F;
    r.program = window(h, 6) >> 9 & 0x3F;
    // Every type ends up counting from 1; those that store it from 0 get one added.
    r.cycle = (window(h, 6) >> 4 & 0x1F) + (countsCyclesFromOne(deviceType_) ? 0 : 1);
    r.interval = window(h, 9) >> 6 & 0xFF;
    r.phaseTime1 = window(h, 10) >> 6 & 0xFF;
    r.setHumidity = window(h, 11) >> 7 & 0x7F;
    r.setCore = window(h, 12) >> 6 & 0x1FF;
    r.setTemperature = window(h, 13) >> 5 & 0x1FF;
    r.setCycleMinutes = (window(h, 14) >> 6 & 0x7F) * 60 + (u8(15) & 0x3F);

    int month = r.month;
    int day = r.day;
    // A 29 February in an odd year is taken as 1 March, so 2023-02-29 still gives a valid date.
    if (month == 2 && day == 29 && r.year % 2 == 1) {
        month = 3;
        day = 1;
    }
    const QDate date(r.year, month, day);
    const QTime time(r.hour, r.minute, 0);
    r.valid = date.isValid() && time.isValid();
    // A bad date or time yields the start of 2000 with valid false; the raw fields stay as read.
    r.start = r.valid ? text::wallClock(date, time) : text::wallClock(QDate(2000, 1, 1), QTime(0, 0));
    return r;
}

TksBlockStart TksImageDecoder::blockStart(const QByteArray& b) const
{
    TksBlockStart r;
    const auto u8 = [&b](int i) { return i < b.size() ? int(quint8(b[i])) : 0; };
    r.halfDegrees = (u8(5) & 0x01) != 0;
    r.processNumber = window(b, 6);
    for (int i = 0; i < 8; ++i) {
        const int d = u8(8 + i);
        // A byte above 9 becomes 0, which keeps each entry a single decimal digit for digitText.
        r.digits[size_t(i)] = d <= 9 ? d : 0;
    }
    return r;
}

TksSample TksImageDecoder::sample(int word) const
{
    const QByteArray w = bytes(word, 1);
    TksSample s;
    // Humidity spans the first two bytes: 0x4C 0x80 gives 0x4C80, shifted by 6 and masked 50. Core
    // and chamber are 11 bits each and share the third byte.
    s.humidity = withoutHumidity(deviceType_) ? 0 : window(w, 0) >> 6 & 0x7F;
    s.core = window(w, 1) >> 3 & 0x7FF;
    s.chamber = window(w, 2) & 0x7FF;
    return s;
}

TksEvent TksImageDecoder::event(int word) const
{
    return {firstByte(word) & 0x1F, byteAt(4 * word + 3)};
}

// Walks the ring once and returns the block start whose header has the earliest start. With no
// complete block the first ring word is returned; on equal starts the lower word wins.
int TksImageDecoder::oldestBlock() const
{
    int oldest = kFirstRingWord;
    QDateTime earliest;
    int w = kFirstRingWord;
    while (w <= kLastRingWord) {
        if (kind(w) != WordKind::BlockStart) {
            ++w;
            continue;
        }
        // The header may lie past the ring's end, so its position, and below each of its words, is
        // wrapped separately.
        const int h = ringWord(w, 4);
        if (kind(h) != WordKind::Header) {
            // Without a header only the block start's four words are skipped, so a block beginning
            // right behind it is still found.
            w += 4;
            continue;
        }
        QByteArray sixteen;
        for (int i = 0; i < 4; ++i)
            sixteen += bytes(ringWord(h, i), 1);
        const QDateTime start = header(sixteen).start;
        if (!earliest.isValid() || start < earliest) {
            earliest = start;
            oldest = w;
        }
        w += 8;
    }
    return oldest;
}

}  // namespace vyx::tkslog
