#pragma once

#include <QDateTime>

// The records of a Prek-50 log: the controller keeps a list of 11-byte records and hands
// it out in blocks of 24.
namespace vyx::preklog {

constexpr int kRecordSize = 11;
constexpr int kRecordsPerBlock = 24;
constexpr int kBlockReplySize = 275;  // the whole reply of one block read
constexpr int kFirstRecordByte = 9;   // records follow the frame head and the echoed request
constexpr int kNoReading = -3000;     // a temperature the controller did not measure
// Block numbers travel as 16 bits: no block beyond this can be asked for.
constexpr int kMaxBlocks = 65536;

// Record kinds (bits 5-7 of the first byte).
constexpr quint8 kKindNotASample = 0xA0;
constexpr quint8 kKindWithoutSeconds = 0x80;

struct PrekRecord {
    quint8 kind = 0;           // first byte and 0xE0
    QDateTime time;            // wall clock (text::wallClock); invalid when the bytes hold no valid date and time
    int chamber = kNoReading;  // tenths of a degree, kNoReading when absent
    int core = kNoReading;
    int plate = kNoReading;
    // A sample to store: not of the "no sample" kind and with a valid time.
    bool isSample() const { return kind != kKindNotASample && time.isValid(); }
};

}  // namespace vyx::preklog
