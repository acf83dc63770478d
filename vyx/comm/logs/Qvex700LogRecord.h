#pragma once

#include <array>
#include <stdexcept>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "vyx/core/store/ProcessRecords.h"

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

// Record `index` (0 to 31) of a page.
Qvex700Record parseQvex700Record(const QByteArray& page, int index);

// The event a record type stands for (4, 9, 73, 74, 75, or 0 for an alarm start or end);
// -1 for a type that is no event.
int eventOfType(quint16 type);

// The measurement values of a sample or process-start record. The second and fifth
// channels are the smoke and wet-bulb temperatures when `k2k5NotSwapped` is 1, the other
// way round otherwise.
TPomiarHls measurementOf(const Qvex700Record& r, int k2k5NotSwapped);

// The alarm number of an event record: (bytes 12-13 << 16) + ((bytes 16-17 + 1) mod 65536).
quint32 alarmValueOf(const Qvex700Record& r);

// Which half (0 first, 1 second) of a 16-character name a name record carries; throws
// BadRecord for any other byte 10.
int nameHalfOf(const Qvex700Record& r);
// The 8 UTF-16LE characters of a name record.
QString nameTextOf(const Qvex700Record& r);
// The identifier text of bytes 12-27 (0x00 and 0xFF dropped).
QString identifierTextOf(const Qvex700Record& r);
// D1 to D8 of a step-additions record.
std::array<qint16, 8> stepAdditionsOf(const Qvex700Record& r);

}  // namespace vyx::qvexlog
