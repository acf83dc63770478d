#pragma once

#include <array>

#include <QDateTime>
#include <QString>

namespace vyx::tkslog {

// The TKS register image: 32,768 bytes read as 8192 words of 4 bytes (w0..w3). Words 0 to
// 2047 are unused; words 2048 to 8191 form the ring in which the controller writes its
// registrations.
inline constexpr int kImageSize = 32768;
inline constexpr int kWordCount = 8192;
inline constexpr int kFirstRingWord = 2048;
inline constexpr int kLastRingWord = 8191;
inline constexpr int kRingWords = kWordCount - kFirstRingWord;

// The kind of a word, by its first byte.
enum class WordKind {
    Empty,       // 0x00..0x3F
    Sample,      // 0x40..0x7F
    Header,      // 0x80..0x9F
    BlockStart,  // 0xA0..0xBF
    Event,       // 0xC0..0xFF
};

// A process header (16 bytes h0..h15), its bit fields decoded.
struct TksHeader {
    int phase = 0;
    int cycleMinute = 0;  // the cycle minute at the header: hours * 60 + minutes
    int year = 0;         // full year
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int program = 0;
    int cycle = 0;     // with the +1 of the types that count cycles from 0
    int interval = 0;  // minutes between samples
    int phaseTime1 = 0;
    int setHumidity = 0;
    int setCore = 0;
    int setTemperature = 0;
    int setCycleMinutes = 0;  // set cycle time: hours * 60 + minutes
    // The start (seconds 0) as a wall-clock time (UTC, no daylight-saving steps); 1 January
    // 2000 when the date or time is not valid. A 29 February of an odd year is 1 March.
    QDateTime start;
    bool valid = false;
};

// The first four words of a process block.
struct TksBlockStart {
    bool halfDegrees = false;     // byte 5 bit 0
    int processNumber = 0;        // bytes 6-7, big-endian
    std::array<int, 8> digits{};  // bytes 8..15; a value above 9 counts as 0
    // The eight digits as text.
    QString digitText() const;
};

// A sample word's raw values (whole or half degrees, as the block says).
struct TksSample {
    int humidity = 0;
    int core = 0;
    int chamber = 0;
};

// An event word: it applies to the sample word that follows it.
struct TksEvent {
    int code = 0;
    int alarm = 0;
};

}  // namespace vyx::tkslog
