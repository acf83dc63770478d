#include "vyx/core/db/ServerWatch.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerProbe.h"

namespace db {

namespace {

// StartUp scopes open on this thread.
thread_local int startUpDepth = 0;
// StandStill scopes open on this thread, and when the outermost one began.
thread_local int standStillDepth = 0;
thread_local qint64 standStillSince = 0;

// Window thread: the last stand-still's length while the event loop has not yet come back to
// what it had waiting when it ended (-1: it has). Two events handled back to back (a pass of the
// polling cycle, then a measurement's end posted meanwhile) are one stand-still for the window,
// which takes no input between them: the second goes on from the first's time.
qint64 standStillCarried = -1;
qint64 standStillEndedAt = 0;

// Posted, at the lowest priority, when a stand-still ends on the window thread: it comes after
// everything posted before it, so once it arrives the event loop has handled that and goes on
// to input and timers.
class LoopMark : public QObject {
public:
    static bool posted() { return mark_ && standStillCarried >= 0; }
    static void post()
    {
        if (!mark_)
            mark_ = new LoopMark(QCoreApplication::instance());
        QCoreApplication::postEvent(mark_, new QEvent(type()), Qt::LowEventPriority);
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != type())
            return QObject::event(e);
        standStillCarried = -1;
        return true;
    }

private:
    using QObject::QObject;
    static inline QPointer<LoopMark> mark_;
    static QEvent::Type type()
    {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
};

// The bound of a call or attach (0: none): the limit, shortened on the window thread and once
// the program ends; the window's bound holds also without a limit.
int boundOf(int limit, bool onWindow, bool ending)
{
    int bound = std::max(limit, 0);
    if (onWindow)
        bound = bound > 0 ? std::min(bound, ServerWatch::kWindowLimitMs) : ServerWatch::kWindowLimitMs;
    if (ending)
        bound = bound > 0 ? std::min(bound, ServerWatch::kEndingLimitMs) : ServerWatch::kEndingLimitMs;
    return bound;
}

}  // namespace

bool ServerWatch::noAnswer(const ISC_STATUS* status)
{
    for (int i = 0; i + 1 < ISC_STATUS_LENGTH && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        const ISC_STATUS code = status[i + 1];
        i += kind == isc_arg_cstring ? 3 : 2;
        if (kind != isc_arg_gds)
            continue;
        if (code == isc_network_error || code == isc_net_read_err || code == isc_net_write_err
            || code == isc_connect_reject || code == isc_net_connect_err || code == isc_net_connect_listen_err
            || code == isc_lost_db_connection)
            return true;
    }
    return false;
}

ServerWatch& ServerWatch::instance()
{
    // Never destroyed: connections may detach during the program's exit, and a try of a
    // server may still run then.
    static ServerWatch* watch = new ServerWatch;
    return *watch;
}

ServerWatch::~ServerWatch()
{
    stop();
}

qint64 ServerWatch::nowMs()
{
    using namespace std::chrono;
    // Never 0, which means "no call waits".
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

void ServerWatch::setLimitMs(int ms)
{
    limitMs_.store(std::max(0, ms));
    wake_.notify_all();
}

QString ServerWatch::serverOf(const QString& databaseName)
{
    if (!vyx::isServerDatabaseName(databaseName))
        return {};
    return databaseName.left(databaseName.indexOf(QLatin1Char(':')));
}

int ServerWatch::connectTimeoutSec() const
{
    const int ms = limitMs_.load();
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

bool ServerWatch::onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool ServerWatch::boundByWindow()
{
    return startUpDepth == 0 && onWindowThread();
}

int ServerWatch::standStillLeftMs()
{
    if (standStillDepth == 0 || !boundByWindow())
        return kWindowLimitMs;
    return int(std::clamp<qint64>(standStillSince + kWindowLimitMs - nowMs(), 0, kWindowLimitMs));
}

int ServerWatch::boundMs() const
{
    const int bound = boundOf(limitMs_.load(), boundByWindow(), ending_.load());
    if (standStillDepth == 0 || !boundByWindow())
        return bound;
    return std::min(bound, std::max(standStillLeftMs(), int(kMinCallMs)));
}

void ServerWatch::checkStandStill()
{
    if (standStillDepth > 0 && boundByWindow() && standStillUsed())
        throw Error(windowCutText(), isc_cancelled);
}

QString ServerWatch::windowCutText()
{
    return QCoreApplication::translate("db::ServerWatch", "База данных не ответила в течение %1 с")
        .arg(kWindowLimitMs / 1000);
}

ServerWatch::StandStill::StandStill()
{
    if (standStillDepth++ != 0)
        return;
    standStillSince = nowMs();
    // What held the window for longer after the last one was not the database.
    if (boundByWindow() && LoopMark::posted() && standStillSince - standStillEndedAt < kWindowLimitMs)
        standStillSince -= std::min<qint64>(standStillCarried, kWindowLimitMs);
}

ServerWatch::StandStill::~StandStill()
{
    if (--standStillDepth == 0 && boundByWindow()) {
        const bool posted = LoopMark::posted();
        standStillEndedAt = nowMs();
        standStillCarried = standStillEndedAt - standStillSince;
        if (!posted)
            LoopMark::post();
    }
}

ServerWatch::Wait::Wait(const std::shared_ptr<WatchedAttachment>& a, Call kind)
{
    if (!a)
        return;
    attachment_ = a;
    // A call inside another call on the same attachment is part of it: it keeps the outer one's
    // start and bound.
    call_ = a->call.load();
    onWindow_ = a->waitingOnWindow.load();
    if (call_ != 0)
        return;
    ServerWatch& watch = instance();
    onWindow_ = boundByWindow();
    const qint64 now = nowMs();
    qint64 deadline = 0;
    if (onWindow_) {
        // Work is not started with less than kMinCallMs of the stand-still left, and ends
        // within it; letting go of something still runs, briefly, once its time is used.
        const int left = standStillLeftMs();
        if (kind == Call::Work && left < kMinCallMs) {
            attachment_.reset();
            throw Error(windowCutText(), isc_cancelled);
        }
        const int bound = boundOf(watch.limitMs_.load(), true, watch.ending_.load());
        deadline = now + std::min(bound, kind == Call::Work ? left : std::max(left, int(kCleanUpMinMs)));
    }
    {
        const std::lock_guard noCancel(a->cancelling);
        const std::lock_guard lock(a->mutex);
        call_ = watch.nextCall_.fetch_add(1);
        a->waitingSince.store(now);
        a->waitingOnWindow.store(onWindow_);
        a->deadline.store(deadline);
        a->call.store(call_);
    }
    registered_ = true;
    // A bound shorter than the watch's round: the watch learns of it now.
    if (deadline > 0 && deadline - now < kWindowLimitMs)
        watch.wake_.notify_all();
    if (watch.troubled_.load() == 0 || a->aborted.load())
        return;
    bool refused = false;
    {
        std::lock_guard lock(watch.mutex_);
        refused = watch.refusedLocked(a->server, onWindow_);
        if (refused) {
            watch.tryWanted_.insert(a->server);
            watch.wake_.notify_all();
        }
    }
    // The server gave no answer to this thread's calls within their bound: the call would wait
    // as long again. It fails at once instead (a try in the background finds the server back).
    if (refused)
        abort(*a);
}

ServerWatch::Wait::~Wait()
{
    if (!registered_)
        return;
    // A cancel going out for this call has gone out first.
    const std::lock_guard noCancel(attachment_->cancelling);
    isc_db_handle h = 0;
    {
        std::lock_guard lock(attachment_->mutex);
        attachment_->call.store(0);
        attachment_->deadline.store(0);
        attachment_->waitingOnWindow.store(false);
        attachment_->waitingSince.store(0);
        if (attachment_->cancelled.load() == call_ && attachment_->handle && !attachment_->aborted.load())
            h = attachment_->handle;
    }
    // The server may have taken the cancel after its last look at the call, as the call ended:
    // it would fail the attachment's next call. Switching cancels off and on again drops it
    // (neither waits for the server).
    if (h) {
        ISC_STATUS_ARRAY status;
        fb_cancel_operation(status, &h, fb_cancel_disable);
        fb_cancel_operation(status, &h, fb_cancel_enable);
    }
}

void ServerWatch::Wait::check(const ISC_STATUS* status) const
{
    if (!(status[0] == 1 && status[1] != 0))
        return;
    if (attachment_ && onWindow_) {
        // Aborted by the watch: at this call's bound, at an earlier call's, or before the call
        // because the server did not answer the window.
        if (attachment_->aborted.load())
            throw Error(windowCutText(), isc_network_error);
        if (call_ != 0 && attachment_->cancelled.load() == call_)
            throw Error(windowCutText(), isc_cancelled);
    }
    throw Error::fromStatus(status);
}

ServerWatch::AttachWait::AttachWait(const QString& server, int boundMs)
{
    if (server.isEmpty() || boundMs <= 0)
        return;
    ServerWatch& watch = instance();
    std::lock_guard lock(watch.mutex_);
    id_ = watch.nextAttachId_++;
    watch.attaches_[id_] = PendingAttach{server, nowMs(), boundMs};
    watch.ensureThread();
}

ServerWatch::AttachWait::~AttachWait()
{
    if (id_ == 0)
        return;
    ServerWatch& watch = instance();
    std::lock_guard lock(watch.mutex_);
    watch.attaches_.erase(id_);
}

ServerWatch::StartUp::StartUp()
{
    ++startUpDepth;
}

ServerWatch::StartUp::~StartUp()
{
    --startUpDepth;
}

std::shared_ptr<WatchedAttachment> ServerWatch::enter(const ConnectionParams& params, isc_db_handle handle)
{
    auto a = std::make_shared<WatchedAttachment>();
    a->server = serverOf(params.databaseName);
    a->handle = handle;
    std::lock_guard lock(mutex_);
    attachments_.emplace(a->server, a);
    ensureThread();
    return a;
}

void ServerWatch::leave(const std::shared_ptr<WatchedAttachment>& a)
{
    if (!a)
        return;
    {
        std::lock_guard lock(a->mutex);
        a->handle = 0;
    }
    std::lock_guard lock(mutex_);
    for (auto it = attachments_.begin(); it != attachments_.end(); ++it) {
        if (it->second == a) {
            attachments_.erase(it);
            break;
        }
    }
}

bool ServerWatch::refusedLocked(const QString& server, bool onWindow) const
{
    const auto it = servers_.find(server);
    return it != servers_.end() && (it->second.silent || (onWindow && it->second.windowSilent));
}

bool ServerWatch::refuses(const QString& server)
{
    std::lock_guard lock(mutex_);
    if (!refusedLocked(server, boundByWindow()))
        return false;
    tryWanted_.insert(server);
    ensureThread();
    wake_.notify_all();
    return true;
}

void ServerWatch::markSilent(const QString& server)
{
    {
        std::lock_guard lock(mutex_);
        servers_[server].silent = true;
        updateTroubled();
    }
    abortAll(server);
}

void ServerWatch::markWindowSilent(const QString& server)
{
    std::lock_guard lock(mutex_);
    servers_[server].windowSilent = true;
    updateTroubled();
}

qint64 ServerWatch::answeredAt(const QString& server)
{
    std::lock_guard lock(mutex_);
    const auto it = servers_.find(server);
    return it == servers_.end() ? 0 : it->second.answeredAt;
}

void ServerWatch::updateTroubled()
{
    // Called with mutex_ held.
    int n = 0;
    for (const auto& [server, state] : servers_)
        n += state.silent || state.windowSilent ? 1 : 0;
    troubled_.store(n);
}

void ServerWatch::ensureThread()
{
    // Called with mutex_ held.
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([this] { run(); });
}

void ServerWatch::beginEnding()
{
    ending_.store(true);
    wake_.notify_all();
}

void ServerWatch::endEnding()
{
    ending_.store(false);
}

void ServerWatch::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void ServerWatch::startTry(const QString& server, int budgetMs)
{
    // Called with mutex_ held.
    ServerState& state = servers_[server];
    if (state.tryRunning)
        return;
    state.tryRunning = true;
    state.triedAt = nowMs();
    triesRunning_.fetch_add(1);
    // A second at least: a server at work answers its port within that.
    const int budget = std::max(budgetMs, 1000);
    std::thread([this, server, budget] {
        const bool answered = serverAtWork(server, budget);
        {
            std::lock_guard lock(mutex_);
            ServerState& s = servers_[server];
            s.tryRunning = false;
            if (answered) {
                s.answeredAt = nowMs();
                s.silent = false;
                s.windowSilent = false;
                updateTroubled();
            }
        }
        triesRunning_.fetch_sub(1);
        wake_.notify_all();
    }).detach();
}

void ServerWatch::run()
{
    std::unique_lock lock(mutex_);
    // When a waiting call or attach reaches its next step (a try at half its bound, the
    // give-up at its bound); 0: none known. The watch wakes then rather than at its next
    // round, so a window call ends at its bound, not up to a round after it.
    qint64 nextDue = 0;
    while (!stopping_) {
        const int shortest = boundOf(limitMs_.load(), true, ending_.load());
        const qint64 round = std::clamp(shortest / 10, 50, 500);
        const qint64 wait = nextDue > 0 ? std::clamp<qint64>(nextDue - nowMs(), 1, round) : round;
        wake_.wait_for(lock, std::chrono::milliseconds(wait));
        if (stopping_)
            continue;
        nextDue = 0;
        const auto dueAt = [&nextDue](qint64 at) { nextDue = nextDue > 0 ? std::min(nextDue, at) : at; };
        const qint64 now = nowMs();
        const int limit = limitMs_.load();
        const bool ending = ending_.load();
        std::vector<std::pair<std::shared_ptr<WatchedAttachment>, quint64>> toAbort;
        std::vector<std::pair<std::shared_ptr<WatchedAttachment>, quint64>> toCancel;
        std::set<QString> silentNow;
        for (const auto& [server, a] : attachments_) {
            const quint64 call = a->call.load();
            const qint64 since = a->waitingSince.load();
            if (call == 0 || since == 0 || a->aborted.load())
                continue;
            const bool onWindow = a->waitingOnWindow.load();
            // A call that began on an attachment the server's silence did not reach yet.
            if (refusedLocked(server, onWindow)) {
                toAbort.emplace_back(a, 0);
                continue;
            }
            ServerState& state = servers_[server];
            if (const qint64 deadline = a->deadline.load(); deadline > 0) {
                // A window call: bounded from its own start, whatever the server answers.
                const qint64 end = ending ? std::min(deadline, since + kEndingLimitMs) : deadline;
                const qint64 span = std::max<qint64>(end - since, 1);
                const qint64 cancelAt = end - std::min<qint64>(kCancelAheadMs, span / 4);
                const qint64 tryAt = since + span / 2;
                if (now >= end) {
                    // No end even to the cancel. A server that answered no try since the call
                    // began counts as silent for the window; one that answered lost only this
                    // connection.
                    toAbort.emplace_back(a, call);
                    if (state.answeredAt < since)
                        state.windowSilent = true;
                    continue;
                }
                if (now >= cancelAt) {
                    if (a->cancelled.exchange(call) != call)
                        toCancel.emplace_back(a, call);
                    dueAt(end);
                } else {
                    dueAt(cancelAt);
                }
                // One try for the call, unless the server answered one since it began.
                if (now < tryAt)
                    dueAt(tryAt);
                else if (state.answeredAt < since && state.triedAt < since)
                    startTry(server, int(end - now));
                continue;
            }
            const int bound = boundOf(limit, onWindow, ending);
            if (bound <= 0)
                continue;
            const qint64 from = std::max(since, state.answeredAt);
            if (now - from >= bound) {
                // No answer within the worker's limit: the server is given up for everybody
                // (once the program ends, the call's own attachment only).
                toAbort.emplace_back(a, call);
                if (ending) {
                    state.windowSilent = true;
                } else {
                    state.silent = true;
                    silentNow.insert(server);
                }
            } else if (now - from >= bound / 2) {
                startTry(server, int(from + bound - now));
                dueAt(from + bound);
            } else {
                dueAt(from + bound / 2);
            }
        }
        for (const auto& [id, attach] : attaches_) {
            const qint64 from = std::max(attach.since, servers_[attach.server].answeredAt);
            const int bound = ending ? std::min(attach.boundMs, kEndingLimitMs) : attach.boundMs;
            if (now - from >= bound / 2)
                startTry(attach.server, int(std::max<qint64>(from + bound - now, 0)));
            else
                dueAt(from + bound / 2);
        }
        for (const QString& server : tryWanted_)
            startTry(server, limit - limit / 2);
        tryWanted_.clear();
        updateTroubled();
        lock.unlock();
        for (const auto& [a, call] : toCancel)
            cancel(a, call);
        for (const auto& [a, call] : toAbort)
            abort(*a, call);
        for (const QString& server : silentNow)
            abortAll(server);
        lock.lock();
    }
}

void ServerWatch::abort(WatchedAttachment& a, quint64 call)
{
    std::lock_guard lock(a.mutex);
    // A call given up at its bound: only while it still waits.
    if (!a.handle || (call != 0 && a.call.load() != call) || a.aborted.exchange(true))
        return;
    // Closes the attachment's socket: a call waiting on it ends with a network error, and so
    // does every later one.
    ISC_STATUS_ARRAY status;
    isc_db_handle h = a.handle;
    fb_cancel_operation(status, &h, fb_cancel_abort);
}

void ServerWatch::cancel(const std::shared_ptr<WatchedAttachment>& a, quint64 call)
{
    // The request goes out over the attachment's own connection: the watch does not wait on it.
    std::thread([a, call] {
        // No later call starts on the attachment meanwhile (it registers under `cancelling`).
        const std::lock_guard noCall(a->cancelling);
        isc_db_handle h = 0;
        {
            const std::lock_guard lock(a->mutex);
            if (!a->handle || a->aborted.load() || a->call.load() != call)
                return;
            h = a->handle;
        }
        // The server ends the call with isc_cancelled (its statement undone) or, when it does not
        // answer, the call is aborted at its bound. A call that ended meanwhile is not touched:
        // the server has nothing to cancel.
        ISC_STATUS_ARRAY status;
        fb_cancel_operation(status, &h, fb_cancel_raise);
    }).detach();
}

void ServerWatch::abortAll(const QString& server)
{
    std::vector<std::shared_ptr<WatchedAttachment>> list;
    {
        std::lock_guard lock(mutex_);
        const auto range = attachments_.equal_range(server);
        for (auto it = range.first; it != range.second; ++it)
            list.push_back(it->second);
    }
    for (const auto& a : list)
        abort(*a);
}

}  // namespace db
