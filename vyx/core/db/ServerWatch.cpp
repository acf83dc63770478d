#include "vyx/core/db/ServerWatch.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/db/ServerProbe.h"

namespace db {

namespace {

// StartUp scopes open on this thread.
thread_local int startUpDepth = 0;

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

int ServerWatch::boundMs() const
{
    return boundOf(limitMs_.load(), boundByWindow(), ending_.load());
}

ServerWatch::Wait::Wait(const std::shared_ptr<WatchedAttachment>& a) noexcept
{
    if (!a)
        return;
    qint64 none = 0;
    // A call inside another call on the same attachment keeps the outer one's start.
    if (!a->waitingSince.compare_exchange_strong(none, nowMs()))
        return;
    const bool onWindow = boundByWindow();
    a->waitingOnWindow.store(onWindow);
    attachment_ = a;
    ServerWatch& watch = instance();
    if (watch.troubled_.load() == 0 || a->aborted.load())
        return;
    bool refused = false;
    {
        std::lock_guard lock(watch.mutex_);
        refused = watch.refusedLocked(a->server, onWindow);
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
    if (attachment_) {
        attachment_->waitingOnWindow.store(false);
        attachment_->waitingSince.store(0);
    }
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
        std::vector<std::shared_ptr<WatchedAttachment>> toAbort;
        std::set<QString> silentNow;
        for (const auto& [server, a] : attachments_) {
            const qint64 since = a->waitingSince.load();
            if (since == 0 || a->aborted.load())
                continue;
            const bool onWindow = a->waitingOnWindow.load();
            // A call that began on an attachment the server's silence did not reach yet.
            if (refusedLocked(server, onWindow)) {
                toAbort.push_back(a);
                continue;
            }
            const int bound = boundOf(limit, onWindow, ending);
            if (bound <= 0)
                continue;
            const qint64 from = std::max(since, servers_[server].answeredAt);
            if (now - from >= bound) {
                // No answer within the call's bound. A window call gives up its own attachment
                // and the server counts as silent for the window; a worker's call gives the
                // server up for everybody.
                toAbort.push_back(a);
                if (onWindow || ending) {
                    servers_[server].windowSilent = true;
                } else {
                    servers_[server].silent = true;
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
        for (const auto& a : toAbort)
            abort(*a);
        for (const QString& server : silentNow)
            abortAll(server);
        lock.lock();
    }
}

void ServerWatch::abort(WatchedAttachment& a)
{
    std::lock_guard lock(a.mutex);
    if (!a.handle || a.aborted.exchange(true))
        return;
    // Closes the attachment's socket: a call waiting on it ends with a network error, and so
    // does every later one.
    ISC_STATUS_ARRAY status;
    isc_db_handle h = a.handle;
    fb_cancel_operation(status, &h, fb_cancel_abort);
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
