#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QDateTime>

namespace vyx::qvexlog {

// The Qvex 700 process log: a ring of 32-byte event records at addresses 0 to 0x1FFFF,
// read 32 records (1024 bytes) at a time. Multi-byte values are little-endian.
constexpr int kRecordSize = 32;
constexpr int kRecordsPerPage = 32;
constexpr int kPageSize = kRecordSize * kRecordsPerPage;
constexpr int kLastAddress = 0x1FFFF;

enum RecordType : quint16 {
    kSample = 0x0001,
    kProcessStart = 0x0201,
    kProgramStart = 0x0208,
    kProcessEnd = 0x020A,
    kStagedProgramStart = 0x0215,
    kAllSetValues = 0x0216,
    kStepAdditions = 0x0217,
    kIdentifier1 = 0x021E,
    kIdentifier12 = 0x0229,
    kAlarmStart = 0x0213,
    kAlarmEnd = 0x022A,
    kSetCycleTime = 0x0301,
    kSetCoreTemperature = 0x0304,
    kEvent75 = 0x0305,
    kProgramName = 0x5100,
    kStepName = 0x5101,
};

// "No process" in a record's process number.
constexpr quint16 kNoProcess = 0xFFFF;

// A record whose content cannot be handled (for example a name half that is neither 0
// nor 1): the page goes on without it.
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One record with the fields every type has.
struct Qvex700Record {
    QByteArray bytes;           // the 32 bytes as read
    quint16 type = 0;           // bytes 0-1
    quint16 word2 = 0;          // bytes 2-3 (samples: the device's minute word)
    QDateTime time;             // bytes 4-9 as a wall-clock time; invalid when no valid date
    quint16 processNumber = 0;  // bytes 28-29

    bool hasProcess() const { return processNumber != 0 && processNumber != kNoProcess; }
};

}  // namespace vyx::qvexlog
