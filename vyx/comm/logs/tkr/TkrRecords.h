#pragma once

#include <QDateTime>

// One process-log record of a TKR 023. The controller keeps a ring of 44-byte records, one
// read per run; multi-byte values little-endian.
namespace vyx::tkrlog {

constexpr int kRecordSize = 44;
// Read positions from this on (0xFFFF among them) start the ring again at 0.
constexpr int kRingEnd = 3072;

// Record kinds (byte 0); other values hold no record.
constexpr int kKindStart = 2;
constexpr int kKindEnd = 6;

struct TkrRecord {
    int kind = 0;
    QDateTime time;   // wall clock (text::wallClock); invalid when the bytes hold no valid date and time
    int program = 0;  // program number (the record holds it minus 1)
    int cycle = 0;    // cycle (minus 1 in the record)
    int step = 0;     // step (minus 1 in the record)
    int setHumidity = 0;
    int chamber = 0;         // tenths of a degree
    int setTemperature = 0;  // tenths of a degree
    int core = 0;            // tenths of a degree
    int setCore = 0;
    qint32 setCycleMinutes = 0;
    qint32 phaseTime1 = 0;
    qint32 phaseTime2 = 0;
    int controllerProcess = 0;  // the controller's own process number
    // Kinds 2 to 6 are records; anything else stores nothing.
    bool isRecord() const { return kind >= kKindStart && kind <= kKindEnd; }
};

}  // namespace vyx::tkrlog
