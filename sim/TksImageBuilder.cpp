/*
 * Assembles a controller's memory image and records the rows an import of it should yield. The
 * writing methods all go through put(), which moves one shared position round the ring. Order
 * matters: sample() takes its time, process number and scale from the last header and block, and
 * event() marks the next sample. Rows stay listed even when later words overwrite their samples in
 * the image.
 */
#include "sim/TksImageBuilder.h"

namespace sim {

namespace {

// Writes `width` bits of `value` from bit `first` on (bit 0: the top bit of byte 0).
void putBits(QByteArray& b, int first, int width, int value)
{
    // Only ones are written, so the target bits must still be 0; bits of value above width are
    // dropped. Year 26 in 7 bits from bit 21 is 0011010: byte 2 ends in 001 and byte 3 begins with
    // 1010.
    for (int i = 0; i < width; ++i) {
        const int bit = value >> (width - 1 - i) & 1;
        const int at = first + i;
        if (bit)
            b[at / 8] = char(quint8(b[at / 8]) | (0x80 >> (at % 8)));
    }
}

}  // namespace

QDateTime TksImageBuilder::Header::start() const
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

TksImageBuilder::TksImageBuilder()
    : image_(kImageSize, '\0')
{
}

TksImageBuilder& TksImageBuilder::at(int word)
{
    position_ = word;
    return *this;
}

void TksImageBuilder::put(const QByteArray& bytes)
{
    // Bytes after the last whole word are dropped. A header started at word 8190 fills 8190 and
    // 8191, then 2048 and 2049.
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        image_.replace(4 * position_, 4, bytes.mid(i, 4));
        position_ = position_ >= kLastRingWord ? kFirstRingWord : position_ + 1;
    }
}

QByteArray TksImageBuilder::headerBytes(const Header& h)
{
    QByteArray b(16, '\0');
    b[0] = char(0x80);
    putBits(b, 3, 5, h.phase);
    putBits(b, 8, 7, h.cycleHours);
    putBits(b, 15, 6, h.cycleMinutes);
    putBits(b, 21, 7, h.year - 2000);
    putBits(b, 28, 5, h.month);
    putBits(b, 33, 5, h.day);
    putBits(b, 38, 5, h.hour);
    putBits(b, 43, 6, h.minute);
    putBits(b, 49, 6, h.program);
    putBits(b, 55, 5, h.storedCycle);
    putBits(b, 74, 8, h.interval);
    putBits(b, 82, 8, h.phaseTime1);
    putBits(b, 90, 7, h.setHumidity);
    putBits(b, 97, 9, h.setCore);
    putBits(b, 106, 9, h.setTemperature);
    putBits(b, 115, 7, h.setCycleHours);
    putBits(b, 122, 6, h.setCycleMinutes);
    return b;
}

TksImageBuilder& TksImageBuilder::block(const Block& blk)
{
    QByteArray b(16, '\0');
    b[0] = char(0xA0);
    b[5] = char(blk.halfDegrees ? 1 : 0);
    b[6] = char(blk.processNumber >> 8 & 0xFF);
    b[7] = char(blk.processNumber & 0xFF);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = char(blk.digits[size_t(i)]);
    put(b);
    // These last until the next block, so a later header() on its own continues the same process
    // and scale.
    processNumber_ = blk.processNumber;
    halfDegrees_ = blk.halfDegrees;
    return header(blk.header);
}

TksImageBuilder& TksImageBuilder::header(const Header& h)
{
    put(headerBytes(h));
    current_ = h;
    samplesOfHeader_ = 0;
    return *this;
}

TksImageBuilder& TksImageBuilder::sample(int humidity, int core, int chamber)
{
    QByteArray b(4, '\0');
    b[0] = char(0x40);
    putBits(b, 3, 7, humidity);
    putBits(b, 10, 11, core);
    putBits(b, 21, 11, chamber);
    put(b);
    ExpectedRow r;
    r.processNumber = processNumber_;
    // The first sample falls on the header's start; with interval 5 the third is 10 minutes later.
    r.time = current_.start().addSecs(qint64(60) * current_.interval * samplesOfHeader_++);
    // A raw 45 is 225 tenths in half degrees and 450 in whole ones.
    r.chamber = chamber * (halfDegrees_ ? 5 : 10);
    r.core = core * (halfDegrees_ ? 5 : 10);
    r.humidity = humidity;
    r.code = pendingCode_;
    r.alarm = pendingAlarm_;
    pendingCode_ = pendingAlarm_ = 0;
    rows_ << r;
    return *this;
}

TksImageBuilder& TksImageBuilder::event(int code, int alarm)
{
    QByteArray b(4, '\0');
    b[0] = char(0xC0 | (code & 0x1F));
    b[3] = char(alarm);
    put(b);
    // Held until the next sample() takes and clears them. A second event before it replaces these
    // in the row, though both words are in the image.
    pendingCode_ = code;
    pendingAlarm_ = alarm;
    return *this;
}

TksImageBuilder& TksImageBuilder::empty(int words)
{
    for (int i = 0; i < words; ++i)
        put(QByteArray(4, '\0'));
    return *this;
}

TksImageBuilder& TksImageBuilder::word(const QByteArray& fourBytes)
{
    put(fourBytes.left(4).leftJustified(4, '\0'));
    return *this;
}

}  // namespace sim
