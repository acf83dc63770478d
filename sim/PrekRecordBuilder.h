#pragma once

#include <QByteArray>
#include <QDateTime>

namespace sim {

// Builds the 11-byte log records of a Prek-50 the way the controller stores them:
//   r0      bits 5-7 the kind, bits 0-4 the day
//   r1      year - 2000
//   r2      bits 0-3 the month, bits 4-7 the low four bits of the second
//   r3      bits 0-5 the hour, bits 6-7 the top two bits of the second
//   r4      minute
//   r5-r10  chamber, core and plate temperature, tenths, signed, high byte first
// Kind 0x80 carries no second (its bits stay 0); kind 0xA0 is no sample.
struct PrekRecordBuilder {
    static constexpr int kRecordSize = 11;
    static constexpr int kNoReading = -3000;
    static constexpr quint8 kKindWithSeconds = 0x20;
    static constexpr quint8 kKindWithoutSeconds = 0x80;
    static constexpr quint8 kKindNotASample = 0xA0;

    quint8 kind = kKindWithSeconds;  // bits 5-7 only
    QDateTime time;
    int chamber = kNoReading;
    int core = kNoReading;
    int plate = kNoReading;

    QByteArray record() const;
};

}  // namespace sim
