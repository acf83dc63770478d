#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QByteArray>
#include <QString>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"
#include "sim/Qvex700ConfigTables.h"

namespace sim {

// A Qvex 700 controller. Answers (reply lengths in bytes; 16-bit values low byte first
// unless said otherwise):
//   identification (address, 'F', four zero bytes, CRC): 132 bytes, "qvex700" at byte 65
//   'F' 0x01  status, 171                'F' 0x02  current values, 82
//   'F' 0x03  identifiers (12 x 16), 199 'F' 0x04  clock, 13
//   'F' 0x05  a 1024-byte log page: the 32 records of the block the request names
//             (16 bits, low byte first), 1031
//   'F' 0x06  the 100 SETUP values, 1031 'F' 0x07  serial number (big-endian), 11
//   'R'/'H' 0x02 (program) or 0x0B (washing program) name, 215
//   'R'/'H' 0x0F program part read, 419
//   'S'/'I' 0x81 session open, 8; 0x0F program part write, 7; 0x82 session close, 7
//   'G' 0x04  clock write (hour, minute, second, day, month, year - 2000), 7
//   'G' 0x12  transmission password, 8 (byte 5: 1 accepted, 0 refused)
//   'G' 0x13  end of transmission, 7
//   'G' 0x06  the 100 SETUP values written (1032-byte frame; data 4 (k - 1) value k), 7
//   the configuration tables, modules, pages and page CRCs of Qvex700ConfigTables.h
// Scenario state: "state1", "program", "step", "chamber", "core", "lastRecord", "serial",
// "password", "version", "clock", "log" (see configure()), and the names as the panel shows
// them from number 1 on: "programNames", "stepNames", "washingNames".
class Qvex700Personality final : public Personality {
public:
    static constexpr int kSteps = 50;
    static constexpr int kStepFields = 15;
    static constexpr int kRecordSize = 32;
    static constexpr int kWashingIndex = 100;

    struct Step {
        std::array<int, kStepFields> fields{};  // step fields 1..15 at [0..14]
        bool operator==(const Step&) const = default;
    };
    struct Program {
        QString name;
        std::array<Step, kSteps> steps{};
        bool operator==(const Program&) const = default;
    };

    struct State {
        DeviceClock clock;
        int version = 0;  // data bytes 0-3, low byte first
        int state1 = 0;   // 0 stop, 2 pause, 3 running, ...
        int program = 0;  // 0-based, as the status carries it
        int cycle = 0;
        int cycleMinutes = 0;  // elapsed cycle time in minutes
        int setMinutes = 0;    // set cycle time in minutes
        int step = 0;
        int setChamber = 0;  // tenths, signed
        int setCore = 0;
        int setHumidityA = 0, setHumidityB = 0;  // status data bytes 23 and 24
        int setDeltaA = 0, setDeltaB = 0;        // status data bytes 29 and 30
        int lastRecord = 0;                      // data bytes 92-95: the address of the newest log record
        // Current values, tenths, signed.
        int chamber = 0, wetBulb = 0, core = 0, plate = 0, smoke = 0, k6 = 0;
        int humidity = 0;                        // tenths
        std::array<std::uint8_t, 4> relays{};    // reply bytes 52..55
        std::array<QByteArray, 12> identifiers;  // up to 16 bytes each
        std::array<std::int32_t, 100> setup{};   // values 1..100
        std::uint32_t serial = 0;
        std::map<int, Program> programs;  // by 0-based index; kWashingIndex = washing program
        std::uint32_t password = 0;
        std::vector<QByteArray> log;  // 32-byte records; record n is at address n
        int refusePart = -1;          // a program part write (0..4) that gets no reply
        // A controller whose settings limit a step field: field n (1..15) of a program
        // write is kept at most at this value.
        std::map<int, int> fieldMaximum;
        // Names the name read answers by index where given (0x02 the step names, 0x0B the
        // washing-step names); other indexes answer the program's name.
        std::map<int, QString> stepNames;
        std::map<int, QString> washingStepNames;
    };

    QString family() const override { return QStringLiteral("qvex700"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    State& state() { return state_; }
    int sessionsOpened() const { return sessionsOpened_; }
    int sessionsClosed() const { return sessionsClosed_; }
    int passwordsAccepted() const { return passwordsAccepted_; }
    int transmissionsEnded() const { return transmissionsEnded_; }
    int clockWrites() const { return clockWrites_; }
    Qvex700ConfigTables& tables() { return tables_; }

private:
    QByteArray programPart(int index, int part) const;
    void storePart(const QByteArray& data);

    State state_;
    Qvex700ConfigTables tables_;
    int sessionsOpened_ = 0;
    int sessionsClosed_ = 0;
    int passwordsAccepted_ = 0;
    int transmissionsEnded_ = 0;
    int clockWrites_ = 0;
};

}  // namespace sim
