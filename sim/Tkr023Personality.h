#pragma once

#include <cstdint>
#include <map>

#include <QByteArray>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"

namespace sim {

// A TKR 023 controller.
// Answers:
//   'F' 0x00  current values, 62 bytes
//   'F' 0x04  the record counter, 9 bytes (16 bits, high byte first)
//   'F' 0x0A  the 42-byte description, 50 bytes
//   'F' 0x02  a log page (45 bytes from byte 7, the page number echoed at 5-6), 54 bytes
//             (records built by TkrRecordBuilder, also from a scenario's "log")
//   'G' 0x06  clock write (year, month, day, hour, minute, second), echoed in 13 bytes
class Tkr023Personality final : public Personality {
public:
    QString family() const override { return QStringLiteral("tkr023"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    struct State {
        DeviceClock clock;
        int chamber = 0;  // tenths; -3000 = no sensor
        int core = 0;     // whole degrees
        int program = 0;
        int cycle = 0;
        int step = 0;
        bool running = false;  // state byte 8 while running, else 0
        int setHours = 0;
        int setMinutes = 0;
        int cycleMinutes = 0;
        int cycleHours = 0;
        // Set values of step 0 and of the other steps (whole degrees, %).
        int setCoreFirst = 0, setChamberFirst = 0, setHumidityFirst = 0;
        int setCore = 0, setChamber = 0, setHumidity = 0;
        std::uint32_t relays = 0;  // sent least significant byte first
        int counter = 0;
        QByteArray description;           // up to 42 bytes
        std::map<int, QByteArray> pages;  // page -> 45 bytes
    };
    State& state() { return state_; }
    int clockWrites() const { return clockWrites_; }

private:
    State state_;
    int clockWrites_ = 0;
};

}  // namespace sim
