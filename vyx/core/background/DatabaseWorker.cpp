#include "vyx/core/background/DatabaseWorker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <QPointer>
#include <QThread>

#include "common/platform/MainThreadWait.h"
#include "common/platform/ProgramEnd.h"
#include "vyx/core/db/AttachmentCancel.h"
#include "vyx/core/db/Error.h"

namespace vyx {

namespace {

std::atomic<int> threadsRunning_{0};

// How long a cancel waits for the server to take it before the attachment is closed.
constexpr auto kCancelTakenWithin = std::chrono::milliseconds(500);

}  // namespace

struct JobControl::State {
    std::atomic<bool> cancelled{false};
    std::function<void(int, int)> progress;
    std::function<void(const QString&)> text;
    std::function<void()> release;
    // Hands a call to the owner's thread (set by the worker for each job).
    std::function<void(std::function<void()>)> deliver;
};

bool JobControl::cancelled() const
{
    return state_->cancelled.load();
}

void JobControl::throwIfCancelled() const
{
    if (cancelled())
        throw JobCancelled();
}

void JobControl::progress(int position, int maximum) const
{
    if (state_->progress)
        state_->progress(position, maximum);
}

void JobControl::setText(const QString& text) const
{
    if (state_->text)
        state_->text(text);
}

void JobControl::deliver(std::function<void()> call) const
{
    if (state_->deliver && !cancelled())
        state_->deliver(std::move(call));
}

void JobControl::release() const
{
    if (state_->release)
        deliver(state_->release);
}

struct DatabaseWorker::Core {
    struct Entry {
        quint64 id = 0;
        Job job;
        std::shared_ptr<JobControl::State> state;
        std::function<void(const QString&)> done;
        std::function<void()> dropped;  // any thread: the job was cancelled (its wait ends)
    };

    explicit Core(Tdm1Config c)
        : config(std::move(c))
    {
    }

    void run();
    void startThread();
    // Cancels what runs on the attachment, off the calling thread: the window never waits on it.
    void cancelUnderWay(quint64 id);
    void dropQueued();
    // Hands a call to the owner's thread unless the job was cancelled by then (mutex held).
    void deliverLocked(const std::shared_ptr<JobControl::State>& state, std::function<void()> call);

    const Tdm1Config config;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Entry> queue;
    std::shared_ptr<JobControl::State> current;
    quint64 currentId = 0;
    // The job a cancel may still send to the attachment: from its start until its end is
    // decided (done, failed or cancelled). A cancel that comes later stays away from the
    // attachment, where it would hit the next job.
    quint64 cancelReaches = 0;
    Seams seams;
    quint64 nextId = 1;
    bool stopping = false;
    bool threadRunning = false;
    DatabaseWorker* owner = nullptr;  // cleared when the worker goes
    db::AttachmentCancel attachment;
    std::weak_ptr<Core> self;
};

namespace {

// The cores of the workers that live, for the program's end.
std::mutex registryMutex;
std::vector<std::weak_ptr<DatabaseWorker::Core>> registry;

}  // namespace

void DatabaseWorker::Core::startThread()
{
    // mutex held
    if (threadRunning)
        return;
    threadRunning = true;
    threadsRunning_.fetch_add(1);
    std::thread([core = self.lock()] {
        core->run();
        threadsRunning_.fetch_sub(1);
    }).detach();
}

void DatabaseWorker::Core::deliverLocked(const std::shared_ptr<JobControl::State>& state, std::function<void()> call)
{
    if (!owner || state->cancelled.load())
        return;
    QMetaObject::invokeMethod(
        owner,
        [state, call = std::move(call)] {
            if (!state->cancelled.load())
                call();
        },
        Qt::QueuedConnection);
}

void DatabaseWorker::Core::run()
{
    // The module lives on this thread: made, attached, used and detached here.
    std::unique_ptr<Tdm1> module;
    // A cancelled job's attachment is closed at once (the server undoes what it had begun), so
    // letting it go does not wait for the server's answers to a rollback and a detach.
    const auto letGo = [&](bool cancelled) {
        if (cancelled)
            attachment.abort();
        attachment.disarm();
        module.reset();
    };
    for (;;) {
        Entry e;
        {
            std::unique_lock lock(mutex);
            wake.wait_for(lock, std::chrono::milliseconds(kIdleMs), [&] { return stopping || !queue.empty(); });
            if (queue.empty()) {
                // Idle for a while, or asked to end: the connection goes, then the thread, which
                // a job posted meanwhile keeps.
                lock.unlock();
                letGo(false);
                lock.lock();
                if (queue.empty()) {
                    threadRunning = false;
                    break;
                }
                continue;
            }
            e = std::move(queue.front());
            queue.pop_front();
            current = e.state;
            currentId = e.id;
            cancelReaches = e.id;
            e.state->deliver = [this, state = std::weak_ptr<JobControl::State>(e.state)](std::function<void()> call) {
                std::lock_guard l(mutex);
                if (auto s = state.lock())
                    deliverLocked(s, std::move(call));
            };
        }
        QString error;
        bool cancelled = e.state->cancelled.load();
        if (!cancelled) {
            try {
                if (!module) {
                    Tdm1Config workers = config;
                    workers.role = db::AttachmentRole::Worker;
                    module = std::make_unique<Tdm1>(workers);
                }
                if (!module->isConnected()) {
                    module->IBDatabaseVyx.attach();
                    attachment.arm(module->IBDatabaseVyx);
                }
                // A cancel that came while attaching found nothing to cancel yet.
                JobControl(e.state).throwIfCancelled();
                if (!module->IBTransactionGet.isActive())
                    module->IBTransactionGet.start();
                e.job(*module, JobControl(e.state));
            } catch (const JobCancelled&) {
                cancelled = true;
            } catch (const std::exception& x) {
                error = db::errorText(x);
                if (error.isEmpty())
                    error = QString::fromLocal8Bit(x.what());
            }
        }
        {
            // Decided in one step with the cancel's reach: a cancel that came before is seen
            // here (and the attachment let go of below), one that comes after sends nothing.
            std::lock_guard lock(mutex);
            cancelled = cancelled || e.state->cancelled.load();
            cancelReaches = 0;
        }
        if (seams.endDecided)
            seams.endDecided(e.id);
        // After a failure or a cancel the attachment may be closed or hold a cancel: the next
        // job attaches again.
        if (cancelled || !error.isEmpty())
            letGo(cancelled);
        if (cancelled && e.dropped)
            e.dropped();
        std::lock_guard lock(mutex);
        current.reset();
        currentId = 0;
        if (!cancelled && e.done)
            deliverLocked(e.state, [done = std::move(e.done), error] { done(error); });
    }
}

void DatabaseWorker::Core::cancelUnderWay(quint64 id)
{
    std::thread([core = self.lock(), id] {
        // Only while the job's end is not decided: the job then sees its cancel and its
        // attachment is let go of. What goes out is bound to the attachment armed while the job
        // ran: the next job's, armed once this one's went, is never reached, however late this
        // thread gets to the client library.
        const auto reaches = [&]() -> quint64 {
            std::lock_guard lock(core->mutex);
            return core->cancelReaches == id ? core->attachment.armedAs() : 0;
        };
        const quint64 armedAs = reaches();
        if (armedAs == 0)
            return;
        if (core->seams.cancelGoingOut)
            core->seams.cancelGoingOut(id);
        core->attachment.cancel(armedAs);
        std::this_thread::sleep_for(kCancelTakenWithin);
        if (reaches() == armedAs)
            core->attachment.abort(armedAs);
    }).detach();
}

void DatabaseWorker::Core::dropQueued()
{
    // mutex held
    for (Entry& e : queue) {
        e.state->cancelled = true;
        if (e.dropped)
            e.dropped();
    }
    queue.clear();
}

DatabaseWorker::DatabaseWorker(const Tdm1Config& database, QObject* parent)
    : QObject(parent)
    , core_(std::make_shared<Core>(database))
{
    core_->self = core_;
    core_->owner = this;
    // The program's end cancels the jobs at once, wherever the window thread is then.
    static const bool endsWithTheProgram = (platform::whenProgramEnds(&DatabaseWorker::endEveryWorker), true);
    Q_UNUSED(endsWithTheProgram);
    std::lock_guard lock(registryMutex);
    registry.erase(std::remove_if(registry.begin(), registry.end(), [](const auto& w) { return w.expired(); }),
                   registry.end());
    registry.push_back(core_);
}

DatabaseWorker::~DatabaseWorker()
{
    {
        std::lock_guard lock(core_->mutex);
        core_->owner = nullptr;
    }
    cancelAll();
    std::lock_guard lock(core_->mutex);
    core_->stopping = true;
    core_->wake.notify_all();
}

quint64 DatabaseWorker::post(Job job, std::function<void(const QString& error)> done)
{
    Core::Entry e;
    e.job = std::move(job);
    e.state = std::make_shared<JobControl::State>();
    e.done = std::move(done);
    std::lock_guard lock(core_->mutex);
    e.id = core_->nextId++;
    const quint64 id = e.id;
    core_->stopping = false;
    core_->queue.push_back(std::move(e));
    core_->startThread();
    core_->wake.notify_all();
    return id;
}

void DatabaseWorker::cancel(quint64 job)
{
    bool underWay = false;
    {
        std::lock_guard lock(core_->mutex);
        for (auto it = core_->queue.begin(); it != core_->queue.end(); ++it) {
            if (it->id == job) {
                it->state->cancelled = true;
                if (it->dropped)
                    it->dropped();
                core_->queue.erase(it);
                return;
            }
        }
        if (core_->currentId == job && core_->current) {
            core_->current->cancelled = true;
            underWay = true;
        }
    }
    if (underWay)
        core_->cancelUnderWay(job);
}

void DatabaseWorker::cancelAll()
{
    quint64 underWay = 0;
    {
        std::lock_guard lock(core_->mutex);
        core_->dropQueued();
        if (core_->current) {
            core_->current->cancelled = true;
            underWay = core_->currentId;
        }
    }
    if (underWay)
        core_->cancelUnderWay(underWay);
}

void DatabaseWorker::dropQueued()
{
    std::lock_guard lock(core_->mutex);
    core_->dropQueued();
}

DatabaseWorker::Outcome DatabaseWorker::runAndWait(Job job, const QString& text, quint64* ticket)
{
    quint64 id = 0;
    QPointer<DatabaseWorker> self(this);
    platform::MainThreadWait wait(text, [self, &id] {
        if (self)
            self->cancel(id);
    });
    auto outcome = std::make_shared<Outcome>();
    Core::Entry e;
    e.job = std::move(job);
    e.state = std::make_shared<JobControl::State>();
    e.state->progress = wait.progressSink();
    e.state->text = wait.textSink();
    e.done = [outcome, finish = wait.finisher()](const QString& error) {
        if (!outcome->done) {
            outcome->done = error.isEmpty();
            outcome->error = error;
        }
        finish();
    };
    e.state->release = [outcome, finish = wait.finisher()] {
        outcome->done = true;
        finish();
    };
    e.dropped = wait.finisher();
    {
        std::lock_guard lock(core_->mutex);
        e.id = id = core_->nextId++;
        if (ticket)
            *ticket = id;
        core_->stopping = false;
        core_->queue.push_back(std::move(e));
        core_->startThread();
        core_->wake.notify_all();
    }
    // The worker going while the window waits (the program's end) ends the wait too.
    const QMetaObject::Connection gone = connect(this, &QObject::destroyed, [&wait] { wait.cancel(); });
    const bool finished = wait.run();
    if (self)
        disconnect(gone);
    if (!finished || (!outcome->done && outcome->error.isEmpty())) {
        Outcome cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    return *outcome;
}

void DatabaseWorker::setSeams(Seams seams)
{
    std::lock_guard lock(core_->mutex);
    core_->seams = std::move(seams);
}

bool DatabaseWorker::busy() const
{
    std::lock_guard lock(core_->mutex);
    return core_->currentId != 0 || !core_->queue.empty();
}

int DatabaseWorker::threadsRunning()
{
    return threadsRunning_.load();
}

void DatabaseWorker::endEveryWorker()
{
    std::vector<std::shared_ptr<Core>> cores;
    {
        std::lock_guard lock(registryMutex);
        for (const auto& w : registry)
            if (auto c = w.lock())
                cores.push_back(std::move(c));
    }
    for (const auto& c : cores) {
        quint64 underWay = 0;
        {
            std::lock_guard lock(c->mutex);
            c->dropQueued();
            if (c->current) {
                c->current->cancelled = true;
                underWay = c->currentId;
            }
            c->stopping = true;
            c->wake.notify_all();
        }
        if (underWay)
            c->cancelUnderWay(underWay);
    }
}

bool DatabaseWorker::endAll(int waitMs)
{
    endEveryWorker();
    for (int waited = 0; threadsRunning_.load() > 0 && waited < waitMs; waited += 20)
        QThread::msleep(20);
    return threadsRunning_.load() == 0;
}

}  // namespace vyx
