/*
 * Watches calls and attaches that wait for a database server, so that a silent server does not
 * hold them for long. One watch thread goes over the registered waits, lets CallBound decide the
 * next step of a call, and marks servers silent. Later calls to such a server are refused until a
 * try on a separate thread gets an answer. The maps and server states are guarded by mutex_;
 * cancelling and aborting happen after it is released.
 */
#include "vyx/core/db/ServerLiveness.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/platform/ProgramEnd.h"
#include "vyx/core/DatabaseName.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/ServerProbe.h"
#include "vyx/core/db/ServerWork.h"

namespace db {

// Walks the status vector argument by argument and compares the codes of isc_arg_gds entries
// alone, so a number or pointer in another entry is not mistaken for an error code.
bool ServerLiveness::noAnswer(const ISC_STATUS* status)
{
    for (int i = 0; i + 1 < ISC_STATUS_LENGTH && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        const ISC_STATUS code = status[i + 1];
        // A counted string takes three slots (kind, length, pointer), the other kinds two; a wrong
        // step would read a value as a kind.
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

ServerLiveness& ServerLiveness::instance()
{
    // Never destroyed: connections may detach during the program's exit, and a try of a
    // server may still run then.
    static ServerLiveness* liveness = [] {
        auto* made = new ServerLiveness;
        // The end's bound is shorter: the watch takes it from the moment the end begins.
        platform::whenProgramEnds([made] { made->wake(); });
        return made;
    }();
    return *liveness;
}

ServerLiveness::~ServerLiveness()
{
    stop();
}

// The part before the first colon: "srv:/data/a.fdb" gives "srv". Names that are not server names
// give an empty string.
QString ServerLiveness::serverOf(const QString& databaseName)
{
    if (!vyx::isServerDatabaseName(databaseName))
        return {};
    return databaseName.left(databaseName.indexOf(QLatin1Char(':')));
}

// Registers an attach under way for the lifetime of this object. There is no handle to abort yet,
// so the watch only starts tries of the server for it.
ServerLiveness::AttachWait::AttachWait(const QString& server, int boundMs)
{
    if (server.isEmpty() || boundMs <= 0)
        return;
    ServerLiveness& liveness = instance();
    std::lock_guard lock(liveness.mutex_);
    id_ = liveness.nextAttachId_++;
    liveness.attaches_[id_] = PendingAttach{server, CallBound::nowMs(), boundMs};
    liveness.ensureThread();
}

ServerLiveness::AttachWait::~AttachWait()
{
    if (id_ == 0)
        return;
    ServerLiveness& liveness = instance();
    std::lock_guard lock(liveness.mutex_);
    liveness.attaches_.erase(id_);
}

// The record is filled before it enters the map, so the watch never meets a half-set one.
std::shared_ptr<WatchedAttachment> ServerLiveness::enter(const ConnectionParams& params, AttachmentRole role,
                                                         isc_db_handle handle, qint64 serverId)
{
    auto a = std::make_shared<WatchedAttachment>();
    a->server = serverOf(params.databaseName);
    a->role = role;
    a->params = params;
    a->serverId = serverId;
    a->handle = handle;
    std::lock_guard lock(mutex_);
    attachments_.emplace(a->server, a);
    ensureThread();
    return a;
}

void ServerLiveness::leave(const std::shared_ptr<WatchedAttachment>& a)
{
    if (!a)
        return;
    {
        // The handle is cleared under the attachment's own lock, since the watch may still hold a
        // shared pointer to it after the removal below.
        std::lock_guard lock(a->mutex);
        a->handle = 0;
    }
    std::lock_guard lock(mutex_);
    for (auto it = attachments_.begin(); it != attachments_.end(); ++it) {
        // Several attachments can share a server, so the entry is found by identity and not by
        // key.
        if (it->second == a) {
            attachments_.erase(it);
            break;
        }
    }
}

// Silence has two degrees: silent refuses every caller, windowSilent only those on the window's
// shorter bound.
bool ServerLiveness::refusedLocked(const QString& server, bool onWindow) const
{
    const auto it = servers_.find(server);
    return it != servers_.end() && (it->second.silent || (onWindow && it->second.windowSilent));
}

void ServerLiveness::wantTry(const QString& server)
{
    // Called with mutex_ held.
    tryWanted_.insert(server);
    ensureThread();
    wake_.notify_all();
}

// A refusal also asks for a new try; its success is what clears the silence and lets callers in
// again.
bool ServerLiveness::refuses(const QString& server, AttachmentRole role)
{
    std::lock_guard lock(mutex_);
    if (!refusedLocked(server, CallBound::windowBound(role)))
        return false;
    wantTry(server);
    return true;
}

bool ServerLiveness::refusesCall(const QString& server, bool onWindow)
{
    std::lock_guard lock(mutex_);
    if (!refusedLocked(server, onWindow))
        return false;
    wantTry(server);
    return true;
}

void ServerLiveness::markSilent(const QString& server)
{
    {
        std::lock_guard lock(mutex_);
        servers_[server].silent = true;
        updateTroubled();
    }
    // abortAll() locks mutex_ itself, so the block above has to release it first.
    abortAll(server);
}

// Calls off the window may wait longer, so nothing running is aborted here.
void ServerLiveness::markWindowSilent(const QString& server)
{
    std::lock_guard lock(mutex_);
    servers_[server].windowSilent = true;
    updateTroubled();
}

qint64 ServerLiveness::answeredAt(const QString& server)
{
    std::lock_guard lock(mutex_);
    const auto it = servers_.find(server);
    return it == servers_.end() ? 0 : it->second.answeredAt;
}

bool ServerLiveness::isSilent(const QString& server)
{
    std::lock_guard lock(mutex_);
    const auto it = servers_.find(server);
    return it != servers_.end() && (it->second.silent || it->second.windowSilent);
}

// Recounts all servers, so one that is silent in both degrees counts once.
void ServerLiveness::updateTroubled()
{
    // Called with mutex_ held.
    int n = 0;
    for (const auto& [server, state] : servers_)
        n += state.silent || state.windowSilent ? 1 : 0;
    troubled_.store(n);
}

void ServerLiveness::ensureThread()
{
    // Called with mutex_ held.
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([this] { run(); });
}

void ServerLiveness::stop()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the watch cannot miss it between its test of the flag and
        // its wait.
        stopping_ = true;
    }
    wake_.notify_all();
    // A thread that joined itself would fail, so a call from the watch only sets the flag.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

// Runs at most one try per server at a time. The work is on its own thread because it may block
// for the whole budget while the watch goes on timing other calls.
void ServerLiveness::startTry(const QString& server, int budgetMs)
{
    // Called with mutex_ held.
    ServerState& state = servers_[server];
    if (state.tryRunning)
        return;
    state.tryRunning = true;
    state.triedAt = CallBound::nowMs();
    triesRunning_.fetch_add(1);
    // A second at least: a server at work answers its port within that.
    const int budget = std::max(budgetMs, 1000);
    std::thread([this, server, budget] {
        const bool answered = serverAtWork(server, budget);
        {
            std::lock_guard lock(mutex_);
            ServerState& s = servers_[server];
            s.tryRunning = false;
            // An answer clears both degrees of silence. A failed try changes neither; whether the
            // server counts as silent is decided by the watch from the times kept here.
            if (answered) {
                s.answeredAt = CallBound::nowMs();
                s.silent = false;
                s.windowSilent = false;
                updateTroubled();
            }
        }
        triesRunning_.fetch_sub(1);
        // Wakes the watch so that it works out its next step from the new answer time.
        wake_.notify_all();
    }).detach();
}

void ServerLiveness::run()
{
    const CallBound& bounds = CallBound::instance();
    std::unique_lock lock(mutex_);
    // When a waiting call or attach reaches its next step (a try at half its bound, the
    // give-up at its bound); 0: none known. The watch wakes then rather than at its next
    // round, so a window call ends at its bound, not up to a round after it.
    qint64 nextDue = 0;
    while (!stopping_) {
        const int shortest = CallBound::boundOf(bounds.limitMs(), true, bounds.ending());
        // A tenth of the shortest bound, within limits: 3000 ms gives rounds of 300 ms, 8000 ms
        // gives 500 ms.
        const qint64 round = std::clamp(shortest / 10, 50, 500);
        // A step due in 120 ms shortens a round of 300 ms to 120; one already overdue waits 1 ms.
        const qint64 wait = nextDue > 0 ? std::clamp<qint64>(nextDue - CallBound::nowMs(), 1, round) : round;
        wake_.wait_for(lock, std::chrono::milliseconds(wait));
        if (stopping_)
            continue;
        nextDue = 0;
        const auto dueAt = [&nextDue](qint64 at) { nextDue = nextDue > 0 ? std::min(nextDue, at) : at; };
        const qint64 now = CallBound::nowMs();
        const int limit = bounds.limitMs();
        const bool ending = bounds.ending();
        // Work is collected here and done after the unlock. The shared pointers keep the
        // attachments alive until then, and the call number tells which call was meant, as it may
        // have ended meanwhile.
        std::vector<std::pair<std::shared_ptr<WatchedAttachment>, quint64>> toAbort;
        std::vector<std::pair<std::shared_ptr<WatchedAttachment>, quint64>> toCancel;
        std::vector<std::pair<std::shared_ptr<WatchedAttachment>, quint64>> toLookAt;
        std::set<QString> silentNow;
        for (const auto& [server, a] : attachments_) {
            const quint64 call = a->call.load();
            const qint64 since = a->waitingSince.load();
            if (call == 0 || since == 0 || a->aborted.load())
                continue;
            // A call that began on an attachment the server's silence did not reach yet.
            if (refusedLocked(server, a->waitingOnWindow.load())) {
                toAbort.emplace_back(a, 0);
                continue;
            }
            ServerState& state = servers_[server];
            const CallBound::Step step = bounds.stepOf(*a, now, state.answeredAt, state.triedAt);
            if (step.cut)
                toAbort.emplace_back(a, call);
            if (step.silence == CallBound::Step::Silence::ForWindow) {
                state.windowSilent = true;
            } else if (step.silence == CallBound::Step::Silence::ForAll) {
                // Attachments of this server that come later in the loop are now refused above;
                // abortAll() below reaches those already passed.
                state.silent = true;
                silentNow.insert(server);
            }
            if (step.cancel)
                toCancel.emplace_back(a, call);
            if (step.tryBudgetMs >= 0)
                startTry(server, step.tryBudgetMs);
            if (step.lookOnServer && !step.cut)
                toLookAt.emplace_back(a, call);
            if (step.dueAt > 0)
                dueAt(step.dueAt);
        }
        for (const auto& [id, attach] : attaches_) {
            // The wait counts from the later of the attach's start and the server's last answer.
            // With a bound of 10000 ms a try starts after 5000 ms with 5000 ms left; an answer at
            // 6000 moves the next try to 11000.
            const qint64 from = std::max(attach.since, servers_[attach.server].answeredAt);
            const int bound = ending ? std::min(attach.boundMs, CallBound::kEndingLimitMs) : attach.boundMs;
            if (now - from >= bound / 2)
                startTry(attach.server, int(std::max<qint64>(from + bound - now, 0)));
            else
                dueAt(from + bound / 2);
        }
        for (const QString& server : tryWanted_)
            startTry(server, limit - limit / 2);
        tryWanted_.clear();
        updateTroubled();
        // abortAll() takes the mutex, and threads that enter, leave or ask for a refusal should
        // not wait behind the aborts.
        lock.unlock();
        for (const auto& [a, call] : toCancel)
            WatchedAttachment::cancel(a, call);
        for (const auto& [a, call] : toAbort)
            a->abort(call);
        for (const auto& [a, call] : toLookAt)
            lookAtAttachment(a, call);
        for (const QString& server : silentNow)
            abortAll(server);
        lock.lock();
    }
}

// Asks the server, from a helper thread, whether it still works on this call. Only the answer
// Nothing aborts the call; with another result it goes on waiting.
void ServerLiveness::lookAtAttachment(const std::shared_ptr<WatchedAttachment>& a, quint64 call)
{
    // The exchange lets one look at a time run for an attachment; further requests are dropped.
    if (a->looking.exchange(true))
        return;
    a->lookedAt.store(CallBound::nowMs());
    attachHelperStarted();
    std::thread([this, a, call] {
        // Called off once the call has ended (or was given up) or the program ends.
        const auto stop = [&] { return a->call.load() != call || a->aborted.load() || CallBound::instance().ending(); };
        const bool statement = a->statementCall.load();
        if (!stop() && serverWorkFor(a->params, a->serverId, statement, 1000, stop) == ServerWork::Nothing) {
            // Stored before the abort, so the mark is in place when the call gives up.
            a->lostCall.store(call);
            a->abort(call);
        }
        // The time is renewed before the flag is released, so the next look finds the end of this
        // one.
        a->lookedAt.store(CallBound::nowMs());
        a->looking.store(false);
        attachHelperEnded();
        wake_.notify_all();
    }).detach();
}

// The list is copied under the lock and aborted without it, so an abort that takes time does not
// hold up the watch or other callers.
void ServerLiveness::abortAll(const QString& server)
{
    std::vector<std::shared_ptr<WatchedAttachment>> list;
    {
        std::lock_guard lock(mutex_);
        const auto range = attachments_.equal_range(server);
        for (auto it = range.first; it != range.second; ++it)
            list.push_back(it->second);
    }
    for (const auto& a : list)
        a->abort();
}

}  // namespace db
