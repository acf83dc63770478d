/*
 * Waits for SIGTERM, SIGINT and SIGHUP on one thread and passes each on in two steps: atOnce_
 * directly on that thread, then onStop_ queued to the thread this object lives in, which runs it
 * only from its event loop.
 */
#include "vyx/app/StopSignals.h"

#include <atomic>
#include <csignal>
#include <pthread.h>

#include <QMetaObject>

namespace vyxapp {

namespace {

std::atomic<bool> g_ending{false};

sigset_t stopSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void StopSignals::blockStopSignals()
{
    const sigset_t set = stopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<void()> onStop, std::function<void()> atOnce, QObject* parent)
    : QObject(parent)
    , onStop_(std::move(onStop))
    , atOnce_(std::move(atOnce))
{
    blockStopSignals();
    waiter_ = std::thread([this] {
        const sigset_t set = stopSet();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0 || g_ending.load())
                return;
            if (atOnce_)
                atOnce_();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (onStop_)
                        onStop_();
                },
                Qt::QueuedConnection);
        }
    });
}

StopSignals::~StopSignals()
{
    // The flag is raised before the signal is sent, so the woken waiter sees it and returns
    // instead of handling this SIGTERM as a stop; join() relies on that return.
    g_ending.store(true);
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
}

}  // namespace vyxapp
