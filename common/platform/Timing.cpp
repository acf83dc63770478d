#include "common/platform/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "common/platform/Waits.h"

namespace platform {

namespace {

bool onGuiThread()
{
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
    void waitExactMs(int ms) override { CzekajDokladnie(ms); }
    void waitMs(int ms) override { CzekajMs(ms); }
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
    static RealTiming timing;
    return timing;
}

void ManualTiming::sleepMs(int ms)
{
    waits_.append({Wait::Sleep, ms});
    now_ += qMax(0, ms);
}

void ManualTiming::waitExactMs(int ms)
{
    waits_.append({Wait::Exact, ms});
    now_ += qMax(0, ms);
}

void ManualTiming::waitMs(int ms)
{
    waits_.append({Wait::WithEvents, ms});
    now_ += qMax(0, ms);
}

}  // namespace platform
