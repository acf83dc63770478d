/*
 * Moves calls between the main thread and a worker, running them in place where no switch is
 * needed.
 */
#include "common/platform/WorkerThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace platform {

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void runOnWorker(const std::function<void()>& work)
{
    // Tested separately because onGuiThread() is also true without an application object.
    if (QCoreApplication::instance() == nullptr || !onGuiThread()) {
        work();
        return;
    }
    QEventLoop loop;
    QThread* worker = QThread::create([&work] { work(); });
    // Queued, so an end that comes just before exec() stays pending and still quits the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    // The loop also ends when the application quits; the work is still waited for.
    if (!worker->isFinished())
        loop.exec();
    // The worker uses `work` by reference, so it must end before this returns.
    worker->wait();
    delete worker;
}

void runOnGuiThread(const std::function<void()>& call)
{
    if (onGuiThread()) {
        call();
        return;
    }
    // Capturing by reference holds because the caller is blocked until the call has run.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&call] { call(); }, Qt::BlockingQueuedConnection);
}

void postToGuiThread(std::function<void()> call)
{
    if (onGuiThread()) {
        call();
        return;
    }
    // The caller does not wait here, so the call is moved into the event.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

}  // namespace platform
