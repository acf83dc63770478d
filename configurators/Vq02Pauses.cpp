#include "configurators/Vq02Pauses.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace vq02 {

void SystemPauses::czekajMs(int milliseconds)
{
    // Pending events are processed at least once, also for a zero wait.
    QDeadlineTimer deadline(milliseconds);
    do {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 5)));
    } while (!deadline.hasExpired());
}

void SystemPauses::czekajDokladnie(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Sleep most of the time, then finish on the clock.
    if (milliseconds > 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds - 2));
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

}  // namespace vq02
