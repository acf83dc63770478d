#pragma once

#include <QDateTime>

namespace vyx {

// The records of the identification terminals' log pages (KEV-120, RAV-120, FYN-120): a
// 264-byte page holds either a process head with its records or a part of the identifier
// lists of a process that has not started yet.

enum class TerminalFamily { Kev120, Rav120, Fyn120 };

inline constexpr int kTerminalPageSize = 264;
inline constexpr int kTerminalRecordsAt = 21;
inline constexpr int kTerminalRecordArea = 243;
inline constexpr int kTerminalPageProcess = 5;
inline constexpr int kTerminalPageIdsFirst = 1;
inline constexpr int kTerminalPageIdsMore = 2;

struct TerminalPageHead {
    QDateTime start;       // bytes 2-7
    double stepDays = 0;   // the sample interval of byte 8 in days
    int operatorNr = -1;   // first two digits of the operator code, -1 without one
    int recordLength = 0;  // byte 19, 0 taken as 255
};

struct TerminalRecord {
    int temperature = 0;  // tenths
    int core = 0;         // TEMP_BAR, tenths
    int fifth = 0;        // FYN-120 TEMP_PLYTY, RAV-120 TEMP_KOM_MOKRY, else 0
    int humidity = 0;
    int flags = 0;
    int phase = 0;  // RAV-120 with records of 11 bytes or more

    bool isSample() const { return flags & 0x04; }
    // The alarm of the flags (RAV-120 leaves bit 0 out), 0x40 added when not 0.
    int alarmCode(TerminalFamily family) const;
    int closingState() const { return flags & 0x78; }
};

}  // namespace vyx
