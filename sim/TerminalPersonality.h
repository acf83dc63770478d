#pragma once

#include <array>
#include <map>
#include <vector>

#include <QByteArray>
#include <QStringList>

#include "sim/DeviceClock.h"
#include "sim/Personality.h"
#include "sim/TerminalConfiguration.h"

namespace sim {

// An identification terminal: "kev120", "rav120" (autoclave) or "fyn120" (universal).
// Frames: address, function, sub-function, total length (big-endian), data, CRC.
// Answers:
//   'F' 0x00  current values in the model's layout (below)
//   'F' 0x01  the setup block (TerminalConfiguration) with the ring size (last page
//             number) at bytes 7-8
//   'F' 0x02, 'G' 0x01, 'G' 0x02  the configuration (TerminalConfiguration)
//   'D' 0x01  page (high, low), 1: the log page, echoed page number and 1, then the
//             264 bytes from frame byte 8 on (a page never written is all 0xFF)
//   'D' 0x00  clears the registrations (write and read page 0)
//   'D' 0x02  page (high, low), 1: the PC's read page
//   'G' 0x06  clock write (year - 2000, month, day, hour, minute, second)
// every one echoing address, function and sub-function; and, on the "rav120" only,
//   'P' 0x0A  current values pushed to it (16-byte frame, length 0x00 0x10): a leading
//             byte and four signed 16-bit values, high byte first, kept in `received`;
//             never answered.
// Current values, by frame offset:
//   kev120/fyn120: 5-10 clock, 11-12 channel 1 (tenths, signed), 13-14 channel 2 (fyn120:
//     the plate), 15 humidity, 17-18 write page, 19-20 read page, 21 operator byte,
//     22-29 operator code (packed decimal), 30 state, 31 alarm, 32 mask, 33.. the lists;
//     fyn120 ends with the core temperature (tenths, signed) before the CRC.
//   rav120: 5-10 clock, 11-12, 13-14, 15-16 channels 1-3, 17-18 humidity in tenths,
//     20-21 write page, 22-23 read page, 24 operator byte, 25-32 operator code, 33 state,
//     35 mask, 36.. the lists.
// A list: its count, then 8 bytes of packed decimal per identifier.
// configure() also takes "ringSize" and "log": a list of processes, each
// {"minutesAgo", "samples", "interval" (minutes), "temperature", "ends", "ids": [[..], ..]},
// written as identifier pages and process pages from the write page on.
class TerminalPersonality final : public Personality {
public:
    explicit TerminalPersonality(const QString& model);
    static QStringList models();

    QString family() const override { return model_; }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    struct State {
        DeviceClock clock;
        int channel1 = 0;   // tenths of a degree
        int channel2 = 0;   // kev120, rav120: core; fyn120: the core sent at the end
        int channel3 = 0;   // rav120
        int plate = 0;      // fyn120
        int humidity = 0;   // % (rav120: tenths)
        int writePage = 0;  // the next page the terminal writes
        int readPage = 0;   // the PC's read page
        int ringSize = 3920;
        std::map<int, QByteArray> pages;  // the log ring by page number
        int pageReadsLeft = -1;           // page reads answered before it falls silent (-1: all)
        QString operatorCode;             // up to 16 digits
        int state = 0;                    // 1 = running
        int alarm = 0;
        int mask = 0;                      // lists present, bit 0 = list 1
        std::array<QStringList, 8> lists;  // identifiers of up to 16 digits
        TerminalConfiguration configuration;
        // The current values pushed to it ('P' 0x0A), in arrival order.
        struct Pushed {
            int leading = 0;
            std::array<int, 4> values{};
        };
        std::vector<Pushed> received;
    };
    State& state() { return state_; }
    int clockWrites() const { return clockWrites_; }
    int clears() const { return clears_; }

    // Writes a page at the write page and moves it on round the ring.
    void appendPage(const QByteArray& page);

private:
    QByteArray currentValues() const;
    void writeProcess(const QJsonObject& process);
    QByteArray configurationReply(const Request& request);

    QString model_;
    State state_;
    int clockWrites_ = 0;
    int clears_ = 0;
};

}  // namespace sim
