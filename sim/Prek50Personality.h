#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"

namespace sim {

// A Prek-50 controller.
// Answers:
//   'F' 0x37  current values, 100 bytes
//   'F' 0x84  identification, 266 bytes (byte 5 = '2')
//   'D' 0x03  bytes of stored registrations (32 bits, low byte first), 11 bytes
//   'D' 0x02  deletes the stored registrations, 7 bytes
//   'D' 0x01  a page of 24 records of 11 bytes (from byte 9; unused places 0xFF), 275 bytes
// The records are built by PrekRecordBuilder (also from a scenario's "records").
class Prek50Personality final : public Personality {
public:
    QString family() const override { return QStringLiteral("prek-50"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    struct State {
        DeviceClock clock;
        int stateByte = 0;
        std::int32_t counter1 = 0;
        QByteArray program = "P01";   // three characters
        std::array<int, 3> values{};  // tenths; -3000 = no value
        int flagWord = 0;             // sent low byte first
        int byteA = 0;
        int setHours = 0;
        int setMinutes = 0;
        std::int32_t counter2 = 0;
        std::int32_t cycleSeconds = 0;   // counter 3
        std::array<int, 3> setValues{};  // tenths
        int status = 0;                  // 4 while a process runs
        std::int32_t counter4 = 0;
        std::vector<QByteArray> records;  // 11 bytes each
        int extraBytes = 0;               // bytes beyond whole records in the size answer
    };
    State& state() { return state_; }
    int deletes() const { return deletes_; }

private:
    State state_;
    int deletes_ = 0;
};

}  // namespace sim
