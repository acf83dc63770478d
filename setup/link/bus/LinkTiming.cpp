/*
 * Supplies the link's real waits and clock from Qt and the platform's exact wait, through one
 * shared object.
 */
#include "setup/link/bus/LinkTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "common/platform/Waits.h"

namespace setuplink {

namespace {

class RealTiming : public LinkTiming {
public:
    // nowMs counts from this start, so only differences between two readings mean anything.
    RealTiming() { clock_.start(); }
    void sleepMs(int ms) override
    {
        // A negative wait cast to unsigned would become an enormous sleep.
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    void waitExactMs(int ms) override
    {
        platform::CzekajDokladnie(ms);
    }
    qint64 nowMs() override { return clock_.elapsed(); }
    void processEvents() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }

private:
    QElapsedTimer clock_;
};

}  // namespace

LinkTiming& LinkTiming::real()
{
    // Built on the first call, then shared by later callers.
    static RealTiming timing;
    return timing;
}

}  // namespace setuplink
