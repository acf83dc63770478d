#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"

namespace sim {

// Simulated lines started from a JSON scenario:
// {
//   "lines": [
//     { "name": "COM3",                 optional label, printed with the path
//       "link": "/tmp/vyx/com3",        optional symbolic link to the pseudo-terminal
//       "devices": [
//         { "address": 1, "family": "controller",
//           "state": { "writePage": 12, "readPage": 10 },
//           "faults": [ { "letter": "F", "sub": 1, "kind": "short", "amount": 2,
//                         "times": 2, "delay": 0, "bytes": "hex for replace" } ] } ] } ] }
// Fault kinds: none, silent, short, long, bad-crc, other-address, wrong-letter,
// leading-byte, replace (see sim/FaultPlan.h).
// Controllers behind a LAN adapter (sim/TcpEndpoint.h) are listed apart, one device each
// at bus address 1 (where the adapter sends every frame):
//   "lan": [ { "name": "LAN1", "host": "127.0.0.2", "port": 9901, "serial": 123456,
//              "family": "qvex700", "closeAtOnce": false,
//              "state": { ... }, "faults": [ ... ] } ]
// The adapter's serial number is also the device's "serial" state. A scenario needs at
// least one line or one LAN adapter.
class Scenario {
public:
    struct Line {
        QString name;
        QString link;
        std::unique_ptr<SimBus> bus;
        std::unique_ptr<PtyEndpoint> endpoint;
    };

    struct Lan {
        QString name;
        std::unique_ptr<SimBus> bus;
        std::unique_ptr<TcpEndpoint> endpoint;
    };

    // Builds the lines and devices; false with a message for bad input.
    bool load(const QByteArray& json, QString* error);

    // The scenario with the times of the devices' logs fixed: each "log" entry without a
    // "start" gets the start its "minutesAgo" counts back from `now` (to the minute), so
    // the scenario serves the same log pages whenever it is started. The top level gains
    // "fixedAt" (`now`). Empty for a text that is no JSON object.
    static QByteArray withFixedTimes(const QByteArray& json, const QDateTime& now);
    // Opens a pseudo-terminal per line and makes the links, and starts the LAN adapters.
    bool start(QString* error);
    void stop();

    std::vector<Line>& lines() { return lines_; }
    std::vector<Lan>& lans() { return lans_; }

private:
    std::vector<Line> lines_;
    std::vector<Lan> lans_;
};

}  // namespace sim
