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

void appendDpbString(QByteArray& dpb, char tag, const QByteArray& value)
{
    dpb.append(tag);
    dpb.append(char(std::min<qsizetype>(value.size(), 255)));
    dpb.append(value.left(255));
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

namespace {

// What a try of a server leaves for the watch, which may stop waiting for it before it ends.
struct TryResult {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
    std::atomic<bool> atWork{false};  // the server's process answered at its port
};

}  // namespace

ServerWatch& ServerWatch::instance()
{
    // Never destroyed: connections may detach during the program's exit, and a try of a
    // silent server may still run then.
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

ServerWatch::Wait::Wait(const std::shared_ptr<WatchedAttachment>& a) noexcept
{
    if (!a)
        return;
    qint64 none = 0;
    // A call inside another call on the same attachment keeps the outer one's start.
    if (a->waitingSince.compare_exchange_strong(none, nowMs())) {
        a->waitingOnWindow.store(onWindowThread());
        attachment_ = a;
    }
}

ServerWatch::Wait::~Wait()
{
    if (attachment_) {
        attachment_->waitingOnWindow.store(false);
        attachment_->waitingSince.store(0);
    }
}

bool ServerWatch::onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

std::shared_ptr<WatchedAttachment> ServerWatch::enter(const ConnectionParams& params, isc_db_handle handle)
{
    auto a = std::make_shared<WatchedAttachment>();
    a->server = serverOf(params.databaseName);
    a->params = params;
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

bool ServerWatch::silent(const QString& server)
{
    std::lock_guard lock(mutex_);
    if (!silent_.count(server))
        return false;
    tryWanted_.insert(server);
    ensureThread();
    wake_.notify_all();
    return true;
}

void ServerWatch::markSilent(const QString& server, const ConnectionParams& params)
{
    {
        std::lock_guard lock(mutex_);
        silent_[server] = params;
    }
    abortAll(server);
}

void ServerWatch::ensureThread()
{
    // Called with mutex_ held.
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([this] { run(); });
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

void ServerWatch::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const int limit = limitMs_.load();
        const int tick = limit > 0 ? std::clamp(std::min(limit, kWindowLimitMs) / 10, 50, 500) : 500;
        wake_.wait_for(lock, std::chrono::milliseconds(tick));
        if (stopping_ || limitMs_.load() <= 0)
            continue;
        const qint64 now = nowMs();
        // The servers to try, each with the time its try has (the shortest asked for).
        std::map<QString, std::pair<ConnectionParams, int>> toTry;
        const auto want = [&toTry](const QString& server, const ConnectionParams& params, int budget) {
            const auto it = toTry.find(server);
            if (it == toTry.end())
                toTry.emplace(server, std::make_pair(params, budget));
            else
                it->second.second = std::min(it->second.second, budget);
        };
        for (const auto& [server, a] : attachments_) {
            if (silent_.count(server) || a->aborted.load())
                continue;
            const qint64 since = a->waitingSince.load();
            if (since == 0)
                continue;
            const int bound = a->waitingOnWindow.load() ? std::min(limitMs_.load(), kWindowLimitMs) : limitMs_.load();
            if (now - std::max(since, a->triedAt.load()) >= bound / 2)
                want(server, a->params, bound - bound / 2);
        }
        for (const QString& server : tryWanted_) {
            const auto it = silent_.find(server);
            if (it != silent_.end())
                want(server, it->second, limitMs_.load() - limitMs_.load() / 2);
        }
        tryWanted_.clear();
        for (const auto& [server, what] : toTry) {
            const auto& [params, budget] = what;
            lock.unlock();
            const bool answered = tryServer(params, budget);
            if (!answered)
                abortAll(server);
            lock.lock();
            if (answered) {
                silent_.erase(server);
                // A call that waits on a server that answers is a slow one: it waits on.
                const auto range = attachments_.equal_range(server);
                for (auto it = range.first; it != range.second; ++it)
                    it->second->triedAt.store(nowMs());
            } else {
                silent_[server] = params;
            }
            if (stopping_)
                break;
        }
    }
}

bool ServerWatch::tryServer(const ConnectionParams& params, int budgetMs)
{
    auto result = std::make_shared<TryResult>();
    // The try has the other half of the limit, a second at least (a server that answers at all
    // makes an attachment within that); the connect time-out counts whole seconds.
    const int limit = std::max(budgetMs, 1000);
    const int timeoutSec = (limit + 999) / 1000;
    // In a thread of its own: a server that stops between the connect and the attach
    // would hold it past the connect time-out; the watch then goes on without it.
    triesRunning_.fetch_add(1);
    std::thread([this, result, params, timeoutSec, limit] {
        result->atWork = serverAtWork(serverOf(params.databaseName), limit);
        QByteArray dpb;
        dpb.append(char(isc_dpb_version1));
        appendDpbString(dpb, isc_dpb_user_name, params.user.toUtf8());
        appendDpbString(dpb, isc_dpb_password, params.password.toUtf8());
        if (timeoutSec > 0) {
            dpb.append(char(isc_dpb_connect_timeout));
            dpb.append(char(4));
            const qint32 v = timeoutSec;
            dpb.append(reinterpret_cast<const char*>(&v), 4);
        }
        const QByteArray name = params.databaseName.toLocal8Bit();
        ISC_STATUS_ARRAY status;
        isc_db_handle handle = 0;
        const qint64 start = nowMs();
        isc_attach_database(status, short(name.size()), name.constData(), &handle, short(dpb.size()), dpb.constData());
        const bool failed = status[0] == 1 && status[1];
        const bool answered = (!failed || !noAnswer(status)) && nowMs() - start < qint64(limit);
        if (!failed) {
            ISC_STATUS_ARRAY ignored;
            isc_detach_database(ignored, &handle);
        }
        triesRunning_.fetch_sub(1);
        std::lock_guard lock(result->mutex);
        result->finished = true;
        result->answered = answered;
        result->done.notify_all();
    }).detach();
    std::unique_lock lock(result->mutex);
    result->done.wait_for(lock, std::chrono::milliseconds(limit), [&] { return result->finished; });
    if (result->finished)
        return result->answered;
    // An attach still under way at a server whose process answers at its port is a slow one
    // (a machine under heavy load), not a silent server.
    return result->atWork.load();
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
    for (const auto& a : list) {
        std::lock_guard lock(a->mutex);
        if (!a->handle || a->aborted.exchange(true))
            continue;
        // Closes the attachment's socket: a call waiting on it ends with a network error,
        // and so does every later one.
        ISC_STATUS_ARRAY status;
        isc_db_handle h = a->handle;
        fb_cancel_operation(status, &h, fb_cancel_abort);
    }
}

}  // namespace db
