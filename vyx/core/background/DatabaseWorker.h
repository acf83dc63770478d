#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "vyx/core/db/Tdm1.h"

namespace vyx {

// Thrown by a job that stopped at a cancel (JobControl::throwIfCancelled()).
class JobCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// What a job of a database worker can ask besides its module: whether it was cancelled, and
// to tell its progress to the window that waits for it.
class JobControl {
public:
    struct State;
    explicit JobControl(std::shared_ptr<State> state)
        : state_(std::move(state))
    {
    }

    bool cancelled() const;
    // Throws JobCancelled once the job is cancelled: a job calls it between rows.
    void throwIfCancelled() const;
    void progress(int position, int maximum) const;
    void setText(const QString& text) const;
    // Hands `call` to the window's thread, in order (nothing once the job is cancelled or the
    // worker gone): a part of the result while the job runs on.
    void deliver(std::function<void()> call) const;
    // The window's wait for this job (runAndWait) ends now, as done; the job runs on.
    void release() const;

private:
    std::shared_ptr<State> state_;
};

// A thread of a window's with a connection of its own to the program's database, for what
// takes longer than a window may stand still on the database: long lists, charts, printouts,
// exports. Its jobs run one after another on the thread with a database module of their own
// (attached at the first job, on this thread; attached again after a failed or cancelled job),
// so the window's thread never waits on them; a job's end reaches the window's thread as a
// queued call. The worker's calls keep the workers' limit of the server watch.
//
// Cancelling a job cancels what runs on its attachment (fb_cancel_operation), and closes the
// attachment when the server does not take the cancel within a half second; a job also stops
// at its next look at the cancel (JobControl). The window never waits for either: its wait
// ends at once, and what the job still finds is dropped. A cancel reaches the attachment only
// until the job's end is decided: a job whose end saw the cancel lets its attachment go (the
// next job attaches again), and a cancel that comes after it sends nothing, so it never fails
// the next job. The worker goes with its owner; its thread ends by itself once the job under
// way has stopped.
class DatabaseWorker : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(Tdm1& module, const JobControl& control)>;

    // How a job the window waited for ended.
    struct Outcome {
        bool done = false;       // it ran to its end
        bool cancelled = false;  // the wait was cancelled
        QString error;           // the failure's text (neither done nor cancelled)
    };

    // The worker of the program's database as the main module opens it (its name and login).
    explicit DatabaseWorker(const Tdm1Config& database, QObject* parent = nullptr);
    ~DatabaseWorker() override;

    // Queues a job; its number. `done` runs on this object's thread once it ended, with the
    // failure's text (empty when it succeeded); never for a job that was cancelled, nor once
    // the worker is gone.
    quint64 post(Job job, std::function<void(const QString& error)> done = {});
    void cancel(quint64 job);
    void cancelAll();
    // Drops the jobs not started yet; the one under way runs on.
    void dropQueued();
    // A job runs or waits (a cancelled one until it has stopped).
    bool busy() const;

    // Runs a job while the window thread waits for it with the view saying `text`
    // (platform::MainThreadWait): the window keeps answering, and the view's cancel cancels
    // the job and ends the wait at once. `ticket` gets the job's number (a job that released
    // the wait runs on and may be cancelled by it).
    Outcome runAndWait(Job job, const QString& text, quint64* ticket = nullptr);

    // Points a test can hold the worker at, each given the job's number: on the worker's thread
    // once a job's end is decided, and on a cancel's thread right before it goes out to the
    // attachment. Set before the first job.
    struct Seams {
        std::function<void(quint64 job)> endDecided;
        std::function<void(quint64 job)> cancelGoingOut;
    };
    void setSeams(Seams seams);

    // Threads of workers that have not ended yet (those whose worker went included). A worker
    // idle for kIdleMs lets its connection and thread go (the next job makes them again).
    static int threadsRunning();
    static constexpr int kIdleMs = 10000;
    // The program ends: every worker's jobs are cancelled and its thread asked to end (any
    // thread, never waits; the program's end does it as it begins).
    static void endEveryWorker();
    // The same, then waits up to `waitMs` for them. True when none runs any more.
    static bool endAll(int waitMs);

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace vyx
