#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QTimer>

#include "common/bus/TOdczyty.h"
#include "setup/editors/readings/ReadingsExchange.h"

// The readings window's cycle: a 2000 ms timer that runs from the window's activation
// until it closes. A tick shows the activity, stops the timer, reads the current
// readings, hands them on when the read succeeded (a failed read leaves the shown
// values silently), ends the activity and restarts the timer. Every exchange (a tick,
// the clock, the version read at opening) runs alone: the timer is stopped around it and
// a clock asked for during a tick goes out right after it. The exchanges run through
// the runner (by default on a worker thread while the window's events keep running).
namespace setup {

class ReadingsPoller {
public:
    static constexpr int kIntervalMs = 2000;
    using Runner = std::function<void(const std::function<void()>&)>;

    explicit ReadingsPoller(ReadingsExchange& exchange, Runner runner = {});
    ~ReadingsPoller();

    // Activity on (true, the lime panel) and off.
    std::function<void(bool)> activityChanged;
    std::function<void(const bus::TOdczyty&)> readingsArrived;
    // After every exchange (a window waiting to close closes then).
    std::function<void()> exchangeEnded;
    // After the clock went out: the clock and the command's result code (0: set).
    std::function<void(const QDateTime& when, int result)> clockSent;

    void start();
    void stop();
    bool running() const { return running_; }
    bool busy() const { return busy_; }
    QTimer& timer() { return timer_; }

    void tick();
    // "Ustaw w sterowniku": the clock with 0 seconds already in `when`; clockSent tells how
    // it went.
    void setClock(const QDateTime& when);
    // Other work on the line, with the connection values taken just before.
    void runExchange(const std::function<void(const setuplink::SetupConnection&)>& work);

private:
    void exchange(const std::function<void(const setuplink::SetupConnection&)>& work);
    void sendClock(const QDateTime& when);
    void resume();

    ReadingsExchange& exchange_;
    Runner runner_;
    QTimer timer_;
    bool running_ = false;
    bool busy_ = false;
    std::optional<QDateTime> pendingClock_;
};

}  // namespace setup
