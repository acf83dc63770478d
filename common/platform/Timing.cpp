/*
 * Implements the two clocks behind Timing. The real one sleeps, spins or handles events on the
 * calling thread, and its waitMs() also watches for the program's end. The manual one sends its
 * three waits through record(), which logs the wait and moves the time forward under a mutex.
 */
#include "common/platform/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "common/platform/ProgramEnd.h"

namespace platform {

namespace {

bool onGuiThread()
{
    // Without an application object the answer is no, so no events are handled.
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

class RealTiming : public Timing {
public:
    RealTiming() { clock_.start(); }
    void sleepMs(int ms) override
    {
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    void waitExactMs(int ms) override
    {
        if (ms <= 0)
            return;
        QElapsedTimer timer;
        timer.start();
        // Widened before multiplying: as an int the product would overflow from 2148 ms on.
        const qint64 limit = static_cast<qint64>(ms) * 1000000;
        while (timer.nsecsElapsed() < limit) {
        }
    }
    void waitMs(int ms) override
    {
        QElapsedTimer timer;
        timer.start();
        const bool guiThread = onGuiThread();
        // The body runs before the test, so even 0 ms costs one step of 10 ms.
        do {
            if (guiThread)
                QCoreApplication::processEvents();
            QThread::msleep(10);
        } while (timer.elapsed() <= ms && !programEnding());
    }
    qint64 nowMs() override { return clock_.elapsed(); }
    void processEvents() override
    {
        if (onGuiThread())
            QCoreApplication::processEvents();
    }

private:
    QElapsedTimer clock_;
};

}  // namespace

Timing& Timing::real()
{
    // Made at the first call, from which its nowMs() counts.
    static RealTiming timing;
    return timing;
}

ManualTiming::ManualTiming(const ManualTiming& other)
    : Timing(other)
{
    *this = other;
}

ManualTiming& ManualTiming::operator=(const ManualTiming& other)
{
    // Needed because the lock below would otherwise take the same mutex twice.
    if (this == &other)
        return *this;
    // Takes both mutexes without deadlock, even when two threads assign in opposite directions.
    std::scoped_lock lock(mutex_, other.mutex_);
    now_ = other.now_;
    waits_ = other.waits_;
    onWait = other.onWait;
    return *this;
}

qint64 ManualTiming::nowMs()
{
    std::lock_guard lock(mutex_);
    return now_;
}

void ManualTiming::advance(qint64 ms)
{
    std::lock_guard lock(mutex_);
    now_ += ms;
}

QList<ManualTiming::Wait> ManualTiming::waits() const
{
    std::lock_guard lock(mutex_);
    return waits_;
}

void ManualTiming::clearWaits()
{
    std::lock_guard lock(mutex_);
    waits_.clear();
}

void ManualTiming::record(Wait::Kind kind, int ms)
{
    const Wait wait{kind, ms};
    {
        std::lock_guard lock(mutex_);
        waits_.append(wait);
        // A negative wait is recorded as given but does not turn the clock back.
        now_ += qMax(0, ms);
    }
    // Called after the lock is released, so the callback may use nowMs(), advance() or waits().
    if (onWait)
        onWait(wait);
}

}  // namespace platform
