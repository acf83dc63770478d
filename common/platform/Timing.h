#pragma once

#include <functional>
#include <mutex>

#include <QList>
#include <QtGlobal>

namespace platform {

// The waits and the clock of the bus code and of whatever polls a device: one
// interface, so a test can give a clock that moves its own time instead of
// sleeping. Timing::real() is the one the programs use.
class Timing {
public:
    virtual ~Timing() = default;
    // Plain sleep of the calling thread.
    virtual void sleepMs(int ms) = 0;
    // Exact wait: busy-polls the high-resolution clock; no sleep, no events (the
    // pause between the tries of a bus command).
    virtual void waitExactMs(int ms) = 0;
    // Waits more than `ms` in steps of 10 ms; on the GUI thread pending events are
    // handled between the steps, so windows stay alive; on a worker it only sleeps. The
    // program's end (ProgramEnd.h) ends the wait at the next step.
    virtual void waitMs(int ms) = 0;
    // Monotonic milliseconds.
    virtual qint64 nowMs() = 0;
    // Lets pending events run (on the GUI thread; nothing elsewhere).
    virtual void processEvents() = 0;

    static Timing& real();
};

// A clock for tests: every wait moves its time forward at once, nothing sleeps,
// and each wait is recorded. Safe to share between threads.
class ManualTiming : public Timing {
public:
    struct Wait {
        enum Kind { Sleep, Exact, WithEvents } kind;
        int ms;
    };

    ManualTiming() = default;
    ManualTiming(const ManualTiming& other);
    ManualTiming& operator=(const ManualTiming& other);

    void sleepMs(int ms) override { record(Wait::Sleep, ms); }
    void waitExactMs(int ms) override { record(Wait::Exact, ms); }
    void waitMs(int ms) override { record(Wait::WithEvents, ms); }
    qint64 nowMs() override;
    void processEvents() override { }

    void advance(qint64 ms);
    QList<Wait> waits() const;
    void clearWaits();

    // Called after each wait is recorded, on the waiting thread.
    std::function<void(const Wait&)> onWait;

private:
    void record(Wait::Kind kind, int ms);

    mutable std::mutex mutex_;
    qint64 now_ = 0;
    QList<Wait> waits_;
};

}  // namespace platform
