/*
 * Offers a spinning wait and a stepped, event-handling wait as free functions; unlike Timing's
 * real waitMs(), the stepped one does not look at the program's end.
 */
#include "common/platform/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace platform {

void CzekajDokladnie(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = static_cast<qint64>(ms) * 1000000;
    while (timer.nsecsElapsed() < limit) {
    }
}

int CzekajMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    const QCoreApplication* app = QCoreApplication::instance();
    const bool guiThread = app != nullptr && QThread::currentThread() == app->thread();
    // Runs once before the test, so 0 or a negative value still sleeps 10 ms.
    do {
        if (guiThread)
            QCoreApplication::processEvents();
        QThread::msleep(10);
    } while (timer.elapsed() <= ms);
    return 0;
}

}  // namespace platform
