#include "vyx/core/db/Connection.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerProbe.h"
#include "vyx/core/db/ServerWatch.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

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
    // The client's own bound on the connect: as long as the watch lets an attach to a server
    // at work wait. The watch ends waiting on a silent server after its limit; a server whose
    // process answers at its port may take a few rounds of it to answer the connect.
    const int timeoutSec = kSlowAttachRounds * ServerWatch::instance().connectTimeoutSec();
    if (timeoutSec > 0 && !ServerWatch::serverOf(params_.databaseName).isEmpty()) {
        dpb.append(char(isc_dpb_connect_timeout));
        dpb.append(char(4));
        const qint32 v = timeoutSec;
        dpb.append(reinterpret_cast<const char*>(&v), 4);
    }
    return dpb;
}

namespace {

// An attach (or a CREATE DATABASE, which attaches too) run on a helper thread so that its
// caller can stop waiting for it: the client's connect time-out bounds only the connect, and a
// server that stops between its answer to the connect and its answer to the attach would hold
// the caller without end. An attachment that arrives after the caller gave up is detached on
// the helper thread and never handed out.
struct PendingAttach {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool givenUp = false;
    isc_db_handle handle = 0;
    ISC_STATUS_ARRAY status{};
};

using AttachCall = std::function<void(ISC_STATUS* status, isc_db_handle* handle)>;

// Runs `call` within limitMs, or, while `server`'s process answers at its port, within up to
// kSlowAttachRounds rounds of it; false when it gave no result by then (the attempt is given
// up, its late attachment let go of by the helper).
bool attachWithin(const QString& server, int limitMs, AttachCall call, isc_db_handle& handle, ISC_STATUS* status)
{
    auto pending = std::make_shared<PendingAttach>();
    ServerWatch::instance().attachHelperStarted();
    std::thread([pending, call = std::move(call)] {
        ISC_STATUS_ARRAY s{};
        isc_db_handle h = 0;
        call(s, &h);
        const bool attached = !(s[0] == 1 && s[1]) && h;
        bool keep = false;
        {
            std::lock_guard lock(pending->mutex);
            if (!pending->givenUp) {
                keep = true;
                pending->finished = true;
                pending->handle = attached ? h : 0;
                std::copy(std::begin(s), std::end(s), std::begin(pending->status));
                pending->done.notify_all();
            }
        }
        if (!keep && attached) {
            ISC_STATUS_ARRAY ignored;
            isc_detach_database(ignored, &h);
        }
        ServerWatch::instance().attachHelperEnded();
    }).detach();
    std::unique_lock lock(pending->mutex);
    for (int round = 1;; ++round) {
        if (pending->done.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return pending->finished; }))
            break;
        lock.unlock();
        const bool slow = round < kSlowAttachRounds && serverAtWork(server, std::clamp(limitMs / 2, 1000, 5000));
        lock.lock();
        if (pending->finished)
            break;
        if (!slow) {
            pending->givenUp = true;
            return false;
        }
    }
    handle = pending->handle;
    std::copy(std::begin(pending->status), std::end(pending->status), status);
    return true;
}

// Runs `call` on the caller's thread, or, for a database on a server while the watch has a
// limit, on a helper within that limit: a call given up marks the server silent and ends as a
// network error naming `what`.
void runBounded(const QString& server, int limitMs, const ConnectionParams& params, const AttachCall& call,
                isc_db_handle& handle, ISC_STATUS* status, const QString& what)
{
    if (server.isEmpty() || limitMs <= 0) {
        call(status, &handle);
        return;
    }
    if (!attachWithin(server, limitMs, call, handle, status)) {
        handle = 0;
        ServerWatch::instance().markSilent(server, params);
        throw Error(
            QStringLiteral("The database server %1 did not answer %2 within %3 ms").arg(server, what).arg(limitMs),
            isc_network_error);
    }
}

}  // namespace

void Connection::attach()
{
    detach();
    updateCharset();
    ServerWatch& watch = ServerWatch::instance();
    const QString server = ServerWatch::serverOf(params_.databaseName);
    const int limit = watch.limitMs();
    const bool watched = !server.isEmpty() && limit > 0;
    if (watched && watch.silent(server))
        throw Error(QStringLiteral("The database server %1 does not answer").arg(server), isc_network_error);
    ISC_STATUS_ARRAY status;
    const QByteArray name = params_.databaseName.toLocal8Bit();
    const QByteArray dpb = parameterBlock();
    const auto start = std::chrono::steady_clock::now();
    runBounded(
        server, limit, params_,
        [name, dpb](ISC_STATUS* s, isc_db_handle* h) {
            isc_attach_database(s, short(name.size()), name.constData(), h, short(dpb.size()), dpb.constData());
        },
        handle_, status, QStringLiteral("the attach"));
    if (status[0] == 1 && status[1]) {
        handle_ = 0;
        const auto waited
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (watched && waited >= limit - 200 && ServerWatch::noAnswer(status)) {
            watch.markSilent(server, params_);
            throw Error(QStringLiteral("The database server %1 did not answer within %2 ms").arg(server).arg(waited),
                        isc_network_error);
        }
        throw Error::fromStatus(status);
    }
    if (!server.isEmpty())
        watched_ = watch.enter(params_, handle_);
}

void Connection::createDatabase(const QString& defaultCharset, int pageSize)
{
    detach();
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
    runBounded(ServerWatch::serverOf(params_.databaseName), ServerWatch::instance().limitMs(), params_, create, handle_,
               status, QStringLiteral("the creation"));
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
        ServerWatch::Wait wait(watched_);
        releaseDependents();
        ISC_STATUS_ARRAY status;
        isc_detach_database(status, &handle_);
    }
    handle_ = 0;
    ServerWatch::instance().leave(watched_);
    watched_.reset();
}

void Connection::dropDatabase()
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY status;
    {
        ServerWatch::Wait wait(watched_);
        releaseDependents();
        isc_drop_database(status, &handle_);
    }
    if (status[0] == 1 && status[1]) {
        Error e = Error::fromStatus(status);
        detach();
        throw e;
    }
    handle_ = 0;
    ServerWatch::instance().leave(watched_);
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
