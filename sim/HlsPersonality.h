#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <QByteArray>
#include <QStringList>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"

namespace sim {

// A chamber controller of the HLS family and its relatives, by model:
// "hls2000", "hls-500", "ziz-500", "qvx1000", "hlsmas", "belora", "kon-vq",
// "kon-vq-q500" share one current-values layout; "vrl-500" has its own.
//
// Answers:
//   'F' 0x00  current values, 64 bytes (layout per model, see reply())
//   'F' 0x01  page pointers, 32 bytes (write page at bytes 10-11, read page at 12-13)
//   'F' 0x0B  the current step text, 28 bytes (21 text bytes)
//   'F' 0x0C  the digital product identifier, 15 bytes (8 digit values)
//   'G' 0x01  clock write (hour, minute, second, day, month, year), echoed in 13 bytes
//   'D' 0x01  log page: 274 bytes, the page (264 bytes) from byte 8; unknown pages are 0xFF
//   'D' 0x02  page-read acknowledgement: the read page becomes the page, 10 bytes
//   'G' 0x09  module post of an inner block: acknowledged with 7 bytes; the panel
//             answers after `panelDelayPolls` current-values reads (byte 61 = 1)
//   'F' 0x09  module collect: the answer to the posted block (identifiers: 203 bytes;
//             clock write: 11 bytes, the clock is set); with nothing posted, the
//             identifiers (as the panels without module link give them)
// Values are held as the device holds them: temperatures in tenths (the "vrl-500"
// keeps its core and set core in whole degrees and its plate, wet-bulb and smoke as
// single bytes).
class HlsPersonality final : public Personality {
public:
    explicit HlsPersonality(const QString& model = QStringLiteral("hls2000"));

    static QStringList models();

    QString family() const override { return model_; }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    struct State {
        DeviceClock clock;
        int chamber = 0;       // tenths
        int core = 0;          // tenths ("vrl-500": degrees)
        int wetBulb = 0;       // tenths ("vrl-500": one byte)
        int plate = 0;         // tenths ("vrl-500": one byte)
        int smoke = 0;         // tenths ("vrl-500": one byte)
        std::array<int, 5> extra{};  // channels K6..K10, tenths
        int humidity = 0;
        int unitCode = 0;
        int frequency = 0;
        int state1 = 0;        // bits 0-5 the state (bit 1 pause, bit 2 running); bit 6 Qvex 1000
        int state2 = 0;        // bit 3 manual
        int alarm = 0;
        int program = 0;       // as the device counts (from 0)
        int cycle = 0;
        int step = 0;
        int setHours = 0;
        int setMinutes = 0;
        int setChamber = 0;    // tenths
        int setCore = 0;       // tenths ("vrl-500": degrees)
        int setHumidity = 0;
        int setDelta = 0;
        int cycleHours = 0;
        int cycleMinutes = 0;  // sent as is (the HLS reader takes it modulo 60)
        int cycleSeconds = 0;
        std::uint32_t relays = 0;
        int operatorNumber = 0;
        int writePage = 0;
        int readPage = 0;
        QByteArray stepText;   // up to 21 bytes
        std::array<int, 8> digitalId{};
        std::array<QByteArray, 12> identifiers;  // up to 16 bytes each
        std::map<int, QByteArray> pages;         // page -> 264 bytes
        int panelDelayPolls = 1;  // current-values reads until the panel answers a post
        bool panelSilent = false; // the panel never answers
    };
    State& state() { return state_; }
    const State& state() const { return state_; }

    // The inner block of the last module post not yet collected (empty when none).
    QByteArray pendingBlock() const { return pending_; }
    int pagesAcknowledged() const { return acknowledged_; }
    int clockWrites() const { return clockWrites_; }

private:
    QByteArray currentValues(std::uint8_t address);
    QByteArray collect(std::uint8_t address);
    void setClockFromFields(int year, int month, int day, int hour, int minute, int second);

    QString model_;
    bool vrl_ = false;
    State state_;
    QByteArray pending_;
    int pollsSincePost_ = 0;
    int acknowledged_ = 0;
    int clockWrites_ = 0;
};

}  // namespace sim
