#pragma once

#include <array>

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace sim {

// Builds the 32,768-byte register image of a TKS-type controller word by word, the way the
// controller writes its registration ring (words 2048 to 8191 of 4 bytes; after 8191 the
// ring goes on at 2048). Every field is given as the device stores it and packed by its
// bit position, counted from the most significant bit of the field's first byte:
//   process header (4 words, first byte 0x80 | phase):
//     phase 3-7, cycle minute at the header: hours 8-14, minutes 15-20, year - 2000 21-27,
//     month 28-32, day 33-37, hour 38-42, minute 43-48, program 49-54, stored cycle 55-59,
//     interval in minutes 74-81, phase time 1 82-89, set humidity 90-96, set core
//     temperature 97-105, set temperature 106-114, set cycle time: hours 115-121,
//     minutes 122-127
//   process block (8 words): 0xA0, byte 5 bit 0 the half-degree flag, bytes 6-7 the
//     controller's process number (big-endian), bytes 8-15 one identifier digit each; then
//     the process header
//   sample (1 word, first bits 01): humidity 3-9, core temperature 10-20, chamber 21-31
//   event (1 word): 0xC0 | code, alarm number in byte 3
//   empty: 0x00
// It also keeps the rows a plain import of what it wrote stores: each sample at the header's
// start plus one interval per sample of that header, temperatures in tenths.
class TksImageBuilder {
public:
    static constexpr int kImageSize = 32768;
    static constexpr int kFirstRingWord = 2048;
    static constexpr int kLastRingWord = 8191;

    struct Header {
        int year = 2026;  // full year
        int month = 3;
        int day = 14;
        int hour = 8;
        int minute = 0;
        int phase = 1;
        int cycleHours = 0;
        int cycleMinutes = 0;
        int program = 1;
        int storedCycle = 0;
        int interval = 1;
        int phaseTime1 = 0;
        int setHumidity = 0;
        int setCore = 0;
        int setTemperature = 0;
        int setCycleHours = 0;
        int setCycleMinutes = 0;
        QDateTime start() const;
    };
    struct Block {
        int processNumber = 1;
        bool halfDegrees = false;
        std::array<int, 8> digits{};
        Header header;
    };
    struct ExpectedRow {
        int processNumber = 0;
        QDateTime time;
        int chamber = 0;  // tenths
        int core = 0;     // tenths
        int humidity = 0;
        int code = 0;  // the event before the sample, if any
        int alarm = 0;
    };

    TksImageBuilder();

    // Moves the writing position to a word of the ring.
    TksImageBuilder& at(int word);
    TksImageBuilder& block(const Block& b);
    TksImageBuilder& header(const Header& h);
    TksImageBuilder& sample(int humidity, int core, int chamber);
    TksImageBuilder& event(int code, int alarm);
    TksImageBuilder& empty(int words = 1);
    // Any word as given.
    TksImageBuilder& word(const QByteArray& fourBytes);

    int position() const { return position_; }
    QByteArray image() const { return image_; }
    QList<ExpectedRow> expectedRows() const { return rows_; }

    static QByteArray headerBytes(const Header& h);

private:
    void put(const QByteArray& bytes);

    QByteArray image_;
    int position_ = kFirstRingWord;
    QList<ExpectedRow> rows_;
    Header current_;
    int processNumber_ = 0;
    bool halfDegrees_ = false;
    int samplesOfHeader_ = 0;
    int pendingCode_ = 0;
    int pendingAlarm_ = 0;
};

}  // namespace sim
