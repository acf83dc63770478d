#include "vyx/core/db/Connection.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerLiveness.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/db/WindowStandStill.h"

namespace db {

namespace {
constexpr unsigned short kDialect = SQL_DIALECT_V6;

// Rounds of the limit an attach to a server at work may wait (a machine under heavy load).
constexpr int kSlowAttachRounds = 6;

void appendDpbString(QByteArray& dpb, char tag, const QByteArray& value)
{
    dpb.append(tag);
    dpb.append(char(std::min<qsizetype>(value.size(), 255)));
    dpb.append(value.left(255));
}
}  // namespace

Connection::~Connection()
{
    detach();
    abandonPendingAttach();
}

void Connection::updateCharset()
{
    const QString cs = params_.charset.trimmed().toUpper();
    utf8_ = cs.isEmpty() || cs == QLatin1String("UNICODE_FSS") || cs == QLatin1String("UTF8")
        || cs == QLatin1String("UTF-8");
}

QByteArray Connection::parameterBlock() const
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    appendDpbString(dpb, isc_dpb_user_name, params_.user.toUtf8());
    appendDpbString(dpb, isc_dpb_password, params_.password.toUtf8());
    if (!params_.charset.isEmpty())
        appendDpbString(dpb, isc_dpb_lc_ctype, params_.charset.toLatin1());
    dpb.append(char(isc_dpb_sql_dialect));
    dpb.append(char(1));
    dpb.append(char(kDialect));
    if (params_.forcedWrites) {
        dpb.append(char(isc_dpb_force_write));
        dpb.append(char(1));
        dpb.append(char(*params_.forcedWrites ? 1 : 0));
    }
    // The client's own bound on the connect: as long as the watch lets an attach to a server
    // at work wait. The watch ends waiting on a silent server after its limit; a server whose
    // process answers at its port may take a few rounds of it to answer the connect.
    const int timeoutSec = kSlowAttachRounds * CallBound::instance().connectTimeoutSec();
    if (timeoutSec > 0 && !ServerLiveness::serverOf(params_.databaseName).isEmpty()) {
        dpb.append(char(isc_dpb_connect_timeout));
        dpb.append(char(4));
        const qint32 v = timeoutSec;
        dpb.append(reinterpret_cast<const char*>(&v), 4);
    }
    return dpb;
}

// An attach (or a CREATE DATABASE, which attaches too) run on a helper thread so that its
// caller can stop waiting for it: the client's connect time-out bounds only the connect, and a
// server that stops between its answer to the connect and its answer to the attach would hold
// the caller without end. The helper keeps what it got until its connection takes it, or lets
// the attachment go (closes it) when nobody will.
struct AttachUnderWay {
    std::mutex mutex;
    std::condition_variable done;
    ConnectionParams params;
    qint64 startedAt = 0;
    qint64 serverId = 0;  // the server's number of the attachment, when asked for
    bool finished = false;
    bool taken = false;
    bool abandoned = false;
    isc_db_handle handle = 0;
    ISC_STATUS_ARRAY status{};
};

namespace {

using AttachCall = std::function<void(ISC_STATUS* status, isc_db_handle* handle)>;

bool sameParams(const ConnectionParams& a, const ConnectionParams& b)
{
    return a.databaseName == b.databaseName && a.user == b.user && a.password == b.password && a.charset == b.charset
        && a.forcedWrites == b.forcedWrites;
}

// The server's number of the attachment (MON$ATTACHMENT_ID); 0 when it does not say.
qint64 serverIdOf(isc_db_handle h)
{
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char buffer[32] = {};
    ISC_STATUS_ARRAY s{};
    if (isc_database_info(s, &h, short(sizeof items), items, short(sizeof buffer), buffer) != 0
        || buffer[0] != isc_info_attachment_id)
        return 0;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    if (length <= 0 || length > 8)
        return 0;
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(buffer + 3), length);
}

// `askId`: the attachment's number on the server is asked for too (a worker's: the watch looks
// at its calls on the server by it).
std::shared_ptr<AttachUnderWay> startAttach(const ConnectionParams& params, AttachCall call, bool askId = false)
{
    auto pending = std::make_shared<AttachUnderWay>();
    pending->params = params;
    pending->startedAt = CallBound::nowMs();
    ServerLiveness::instance().attachHelperStarted();
    std::thread([pending, askId, call = std::move(call)] {
        ISC_STATUS_ARRAY s{};
        isc_db_handle h = 0;
        call(s, &h);
        const bool attached = !(s[0] == 1 && s[1]) && h;
        const qint64 id = attached && askId ? serverIdOf(h) : 0;
        std::unique_lock lock(pending->mutex);
        pending->finished = true;
        pending->serverId = id;
        pending->handle = attached ? h : 0;
        std::copy(std::begin(s), std::end(s), std::begin(pending->status));
        pending->done.notify_all();
        pending->done.wait(lock, [&] { return pending->taken || pending->abandoned; });
        isc_db_handle late = pending->abandoned ? pending->handle : 0;
        pending->handle = 0;
        lock.unlock();
        if (late) {
            ISC_STATUS_ARRAY ignored;
            isc_detach_database(ignored, &late);
        }
        ServerLiveness::instance().attachHelperEnded();
    }).detach();
    return pending;
}

void abandon(const std::shared_ptr<AttachUnderWay>& pending)
{
    if (!pending)
        return;
    std::lock_guard lock(pending->mutex);
    pending->abandoned = true;
    pending->done.notify_all();
}

enum class AttachWait { Finished, GivenUp, Ending };

// Waits for the attach within `boundMs`; while `extend`, a server that answered a try within the
// bound is waited for on, `maxMs` at most in all.
AttachWait waitForAttach(AttachUnderWay& pending, const QString& server, int boundMs, bool extend, qint64 maxMs)
{
    const CallBound& bounds = CallBound::instance();
    ServerLiveness& liveness = ServerLiveness::instance();
    const qint64 start = CallBound::nowMs();
    // The server is tried while the attach waits.
    const ServerLiveness::AttachWait tried(server, boundMs);
    qint64 deadline = start + boundMs;
    std::unique_lock lock(pending.mutex);
    for (;;) {
        if (pending.finished)
            return AttachWait::Finished;
        if (bounds.ending())
            return AttachWait::Ending;
        const qint64 now = CallBound::nowMs();
        if (now >= deadline) {
            if (!extend)
                return AttachWait::GivenUp;
            lock.unlock();
            const qint64 from = std::max(start, liveness.answeredAt(server));
            lock.lock();
            if (now - from >= boundMs || now - start >= maxMs)
                return pending.finished ? AttachWait::Finished : AttachWait::GivenUp;
            deadline = std::min(from + boundMs, start + maxMs);
            continue;
        }
        // In short steps: the program's end does not wait for the attach.
        pending.done.wait_for(lock, std::chrono::milliseconds(std::min<qint64>(deadline - now, 50)));
    }
}

}  // namespace

qint64 Connection::awaitAttach(const std::shared_ptr<AttachUnderWay>& pending, ISC_STATUS* status, const QString& what,
                               bool keep)
{
    const CallBound& bounds = CallBound::instance();
    ServerLiveness& liveness = ServerLiveness::instance();
    const QString server = ServerLiveness::serverOf(params_.databaseName);
    const int bound = bounds.boundMs(role_);
    const bool onWindow = CallBound::windowBound(role_) || bounds.ending();
    const qint64 maxMs = qint64(kSlowAttachRounds) * bounds.limitMs();
    switch (waitForAttach(*pending, server, bound, !onWindow, maxMs)) {
    case AttachWait::Finished: {
        std::lock_guard lock(pending->mutex);
        pending->taken = true;
        handle_ = pending->handle;
        const qint64 serverId = pending->serverId;
        std::copy(std::begin(pending->status), std::end(pending->status), status);
        pending->done.notify_all();
        // `pending` may be pending_ itself: nothing of it is used after this.
        if (pending_ == pending)
            pending_.reset();
        return serverId;
    }
    case AttachWait::Ending:
        abandon(pending);
        if (pending_ == pending)
            pending_.reset();
        throw Error(QStringLiteral("The program ends: %1 on the database server %2 is given up").arg(what, server),
                    isc_network_error);
    case AttachWait::GivenUp:
        break;
    }
    const bool answered = CallBound::nowMs() - liveness.answeredAt(server) < bound;
    if (onWindow && keep) {
        // Goes on without holding the window; the next attach takes it over.
        pending_ = pending;
        if (!answered)
            liveness.markWindowSilent(server);
    } else {
        abandon(pending);
        if (pending_ == pending)
            pending_.reset();
        if (!answered) {
            if (onWindow)
                liveness.markWindowSilent(server);
            else
                liveness.markSilent(server);
        }
    }
    if (answered)
        throw Error(
            QStringLiteral("The database server %1 has not finished %2 within %3 ms").arg(server, what).arg(bound),
            isc_network_error);
    throw Error(QStringLiteral("The database server %1 did not answer %2 within %3 ms").arg(server, what).arg(bound),
                isc_network_error);
}

void Connection::abandonPendingAttach()
{
    abandon(pending_);
    pending_.reset();
}

bool Connection::givenUp() const
{
    return watched_ && watched_->aborted.load();
}

bool Connection::lostBy(const std::exception& e) const
{
    if (givenUp())
        return true;
    const auto* error = dynamic_cast<const Error*>(&e);
    return error && error->isConnectionLoss();
}

void Connection::attach()
{
    detach();
    updateCharset();
    const CallBound& bounds = CallBound::instance();
    ServerLiveness& liveness = ServerLiveness::instance();
    const QString server = ServerLiveness::serverOf(params_.databaseName);
    // A window whose stand-still has used its time attaches at its next event.
    if (!server.isEmpty() && CallBound::windowBound(role_))
        WindowStandStill::check();
    const int bound = bounds.boundMs(role_);
    const bool watched = !server.isEmpty() && bound > 0;
    ISC_STATUS_ARRAY status;
    qint64 serverId = 0;
    const QByteArray name = params_.databaseName.toLocal8Bit();
    const QByteArray dpb = parameterBlock();
    const auto call = [name, dpb](ISC_STATUS* s, isc_db_handle* h) {
        isc_attach_database(s, short(name.size()), name.constData(), h, short(dpb.size()), dpb.constData());
    };
    if (!watched) {
        abandonPendingAttach();
        call(status, &handle_);
    } else {
        // An attach given up before is taken over while it attaches the same and is young enough
        // to be waited for still (its client's connect time-out has not passed).
        if (pending_) {
            const qint64 age = CallBound::nowMs() - pending_->startedAt;
            if (!sameParams(pending_->params, params_)
                || age >= qint64(kSlowAttachRounds) * std::max(bounds.limitMs(), bound))
                abandonPendingAttach();
        }
        bool done = false;
        if (pending_) {
            std::lock_guard lock(pending_->mutex);
            done = pending_->finished;
        }
        if (!done && liveness.refuses(server, role_))
            throw Error(QStringLiteral("The database server %1 does not answer").arg(server), isc_network_error);
        const auto start = std::chrono::steady_clock::now();
        if (!pending_)
            pending_ = startAttach(params_, call, role_ == AttachmentRole::Worker);
        serverId = awaitAttach(pending_, status, QStringLiteral("the attach"), true);
        if (status[0] == 1 && status[1]) {
            handle_ = 0;
            const auto waited
                = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                      .count();
            // The client's own connect time-out: no answer either.
            if (waited >= bound - 200 && ServerLiveness::noAnswer(status)) {
                if (CallBound::windowBound(role_))
                    liveness.markWindowSilent(server);
                else
                    liveness.markSilent(server);
                throw Error(
                    QStringLiteral("The database server %1 did not answer within %2 ms").arg(server).arg(waited),
                    isc_network_error);
            }
        }
    }
    if (status[0] == 1 && status[1]) {
        handle_ = 0;
        throw Error::fromStatus(status);
    }
    if (!server.isEmpty())
        watched_ = liveness.enter(params_, role_, handle_, serverId);
}

void Connection::createDatabase(const QString& defaultCharset, int pageSize)
{
    detach();
    abandonPendingAttach();
    updateCharset();
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE %4")
                      .arg(sqlStringLiteral(params_.databaseName), sqlStringLiteral(params_.user),
                           sqlStringLiteral(params_.password))
                      .arg(pageSize);
    if (!defaultCharset.isEmpty()) {
        // The character set name is ours, never outside input; still keep it a bare word.
        QString cs = defaultCharset;
        cs.removeIf([](QChar c) { return !(c.isLetterOrNumber() || c == QLatin1Char('_')); });
        sql += QStringLiteral(" DEFAULT CHARACTER SET ") + cs;
    }
    const QByteArray text = sql.toLocal8Bit();
    ISC_STATUS_ARRAY status;
    const auto create = [text](ISC_STATUS* s, isc_db_handle* h) {
        isc_tr_handle tr = 0;
        isc_dsql_execute_immediate(s, h, &tr, 0, text.constData(), kDialect, nullptr);
    };
    // On a server the creation is bounded as an attach is: a server that stops answering
    // does not hold the first start without end.
    const QString server = ServerLiveness::serverOf(params_.databaseName);
    if (server.isEmpty() || CallBound::instance().boundMs(role_) <= 0)
        create(status, &handle_);
    else
        awaitAttach(startAttach(params_, create), status, QStringLiteral("the creation"), false);
    if (status[0] == 1 && status[1]) {
        handle_ = 0;
        throw Error::fromStatus(status);
    }
    // The attachment made by CREATE DATABASE has no connection character set: attach anew.
    detach();
    attach();
}

void Connection::detach()
{
    if (!handle_)
        return;
    {
        // A server that stopped answering holds the detach too, until the watch aborts it.
        CallBound::Wait wait(watched_, CallBound::Call::CleanUp);
        releaseDependents();
        ISC_STATUS_ARRAY status;
        isc_detach_database(status, &handle_);
    }
    handle_ = 0;
    ServerLiveness::instance().leave(watched_);
    watched_.reset();
}

void Connection::dropDatabase()
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY status;
    {
        CallBound::Wait wait(watched_);
        releaseDependents();
        isc_drop_database(status, &handle_);
    }
    if (status[0] == 1 && status[1]) {
        Error e = Error::fromStatus(status);
        detach();
        throw e;
    }
    handle_ = 0;
    ServerLiveness::instance().leave(watched_);
    watched_.reset();
}

void Connection::releaseDependents()
{
    for (Statement* s : statements_)
        s->releaseHandle();
    for (Transaction* t : transactions_)
        t->abandon();
}

QByteArray Connection::encode(const QString& text) const
{
    return utf8_ ? text.toUtf8() : text.toLatin1();
}

QString Connection::decode(const char* data, int length) const
{
    return utf8_ ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
}

void Connection::registerTransaction(Transaction* t)
{
    transactions_.push_back(t);
}

void Connection::unregisterTransaction(Transaction* t)
{
    std::erase(transactions_, t);
}

void Connection::registerStatement(Statement* s)
{
    statements_.push_back(s);
}

void Connection::unregisterStatement(Statement* s)
{
    std::erase(statements_, s);
}

QString sqlStringLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace db
