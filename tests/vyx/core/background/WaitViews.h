#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include "common/platform/MainThreadWait.h"
#include "common/platform/ProgramEnd.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/core/background/DatabaseWorker.h"

namespace vyx::testing {

// The view of the waits while a test runs: it counts the waits that showed and, when asked
// to, presses its cancel, or begins the program's end, as soon as it shows.
struct WaitViews {
    int shown = 0;
    bool cancelWhenShown = false;
    bool endProgramWhenShown = false;

    WaitViews()
    {
        platform::setWaitViewFactory([this](const QString&, std::function<void()> c) {
            ++shown;
            if (cancelWhenShown)
                QTimer::singleShot(0, c);
            if (endProgramWhenShown)
                QTimer::singleShot(0, [] { platform::beginProgramEnd(); });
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
// Made once the job runs (a job still queued would go with the queue a new reading drops).
struct BusyWorker {
    std::shared_ptr<std::atomic<bool>> hold = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<bool>> runs = std::make_shared<std::atomic<bool>>(false);
    explicit BusyWorker(DatabaseWorker& w)
    {
        w.post([hold = hold, runs = runs](Tdm1&, const JobControl&) {
            *runs = true;
            while (hold->load())
                QThread::msleep(10);
        });
        QElapsedTimer waited;
        waited.start();
        while (!runs->load() && waited.elapsed() < helpers::testLimitMs())
            QThread::msleep(5);
    }
    ~BusyWorker() { *hold = false; }
};

}  // namespace vyx::testing
