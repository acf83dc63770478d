#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QThread>
#include <QTimer>

#include "common/platform/MainThreadWait.h"
#include "vyx/core/background/DatabaseWorker.h"

namespace vyx::testing {

// The view of the waits while a test runs: it counts the waits that showed and, when asked
// to, presses its cancel as soon as it shows.
struct WaitViews {
    int shown = 0;
    bool cancelWhenShown = false;

    WaitViews()
    {
        platform::setWaitViewFactory([this](const QString&, std::function<void()> c) {
            ++shown;
            if (cancelWhenShown)
                QTimer::singleShot(0, c);
            struct View : platform::WaitView {
                void setProgress(int, int) override { }
                void setText(const QString&) override { }
            };
            return std::make_unique<View>();
        });
    }
    ~WaitViews() { platform::setWaitViewFactory({}); }
};

// Holds a worker with a job of its own until let go: what is asked of it meanwhile waits.
struct BusyWorker {
    std::shared_ptr<std::atomic<bool>> hold = std::make_shared<std::atomic<bool>>(true);
    explicit BusyWorker(DatabaseWorker& w)
    {
        w.post([hold = hold](Tdm1&, const JobControl&) {
            while (hold->load())
                QThread::msleep(10);
        });
    }
    ~BusyWorker() { *hold = false; }
};

}  // namespace vyx::testing
