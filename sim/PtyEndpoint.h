#pragma once

#include <atomic>
#include <thread>

#include <QString>

#include "common/bus/Port.h"

namespace sim {

class SimBus;

// Serves one end of a pseudo-terminal pair for a SimBus: the program under test
// opens slavePath() as its serial port (through the COMn map or directly). The
// endpoint keeps its own descriptor of the slave open the whole time, so the
// line survives the program closing and re-opening its port.
// A partial request followed by `gapMs` of silence is dropped, as a device does.
// Requests to a device framed by quiet (MODBUS RTU) end where the line has been quiet
// for kQuietGapMs; the senders pause longer than that before each request. A TKS 2100
// program-list frame ends with its last byte (RequestFramer::lengthWithoutField), and
// a pause inside it is taken as one inside a frame with a length field is.
class PtyEndpoint {
public:
    static constexpr int kQuietGapMs = 20;

    explicit PtyEndpoint(SimBus& bus, int gapMs = 100);
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    // Opens the pair and starts serving; false with errorString() on failure.
    bool start();
    void stop();
    bool isRunning() const { return thread_.joinable(); }

    QString slavePath() const { return slavePath_; }
    // Makes a symbolic link to the slave (replacing a stale one), as socat's link=.
    bool linkTo(const QString& linkPath);
    QString errorString() const { return error_; }

    // Speed, data bits, parity and stop bits the slave side is set to now.
    bool lineSettings(bus::LineSettings& out) const;

    // Replies written to the line so far, a late (delayed) one counted once it is written:
    // a test waits for it instead of for a time.
    int repliesWritten() const { return repliesWritten_; }

private:
    void run();
    void answer(const QByteArray& frame);

    SimBus& bus_;
    int gapMs_;
    int master_ = -1;
    int slave_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString slavePath_;
    QString error_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> repliesWritten_{0};
    std::thread thread_;
};

}  // namespace sim
