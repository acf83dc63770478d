/*
 * Runs the SQL of a process store and decides in which transaction it runs, what a failure means
 * and how long a prepared statement lives. Reads pass through select() and changes through
 * change(); both use the caller's transaction when setTransaction() has given one, and the store's
 * own read or write transaction otherwise. Within a caller's transaction statements are reused by
 * their text, and a failure is recorded in the state behind failed() instead of being rolled back
 * here. change() also drops the cached sample times that a statement may have made wrong, so a
 * change run past it would leave them stale.
 */
#include "vyx/core/store/ProcessStore.h"

#include <ibase.h>

#include <algorithm>

#include <QDateTime>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"

using store::StoreSide;

namespace {

// Copies the row into a map, so it outlives the next fetch. Of two columns with the same name only
// the later one remains, so joined selects need aliases.
QVariantMap currentRow(const db::Statement& st)
{
    // The engine gives the names of unquoted columns and aliases in upper case already.
    QVariantMap row;
    for (int c = 0; c < st.columnCount(); ++c) {
        const QString name = st.columnName(c);
        row.insert(name.isUpper() ? name : name.toUpper(), st.value(c));
    }
    return row;
}

}  // namespace

// The store holds references to both transactions, so they must outlive it.
ProcessStore::ProcessStore(db::Transaction& read, db::Transaction& write, StoreSide side, ReportWriter report)
    : read_(read)
    , write_(write)
    , side_(side)
    , report_(std::move(report))
{
}

// The report callback keeps a reference to the module, which therefore has to live as long as the
// store does.
ProcessStore::ProcessStore(TDataModule1& module)
    : ProcessStore(module.IBTransactionGet, module.IBTransactionSet, StoreSide::Thread,
                   [&module](const QString& line) { module.ZapiszRaportSystem(line); })
{
}

ProcessStore::ProcessStore(Tdm1& module)
    : ProcessStore(module.IBTransactionGet, module.IBTransactionSet, StoreSide::MainThread)
{
}

// The destructor and the move constructor are defined here because the header only declares
// db::Statement, and destroying the owned statements needs the full type.
ProcessStore::~ProcessStore() = default;
ProcessStore::ProcessStore(ProcessStore&&) noexcept = default;

void ProcessStore::setTransaction(db::Transaction* transaction)
{
    // The cached rows are what the previous transaction saw, its uncommitted inserts included;
    // after a rollback or a new start they may no longer be in the table.
    pageSamples_.clear();
    pageLoggerTimes_.clear();
    for (store::PageRowsFollower* follower : followers_)
        follower->pageStarted();
    // With nullptr the prepared statements stay, so the next page on the same connection can take
    // them over.
    if (transaction) {
        // Statements prepared in an earlier transaction of the same connection run in this
        // one; those of another connection are dropped.
        for (auto it = pageStatements_.begin(); it != pageStatements_.end();) {
            if (&it->second->connection() == &transaction->connection()) {
                it->second->setTransaction(*transaction);
                ++it;
            } else {
                it = pageStatements_.erase(it);
            }
        }
    }
    page_ = transaction;
    // Fixed once per page, so that a time limit does not shift between the records of one page.
    pageNow_ = transaction ? text::toDelphiDate(QDateTime::currentDateTime()) : 0;
    clearFailed();
}

void ProcessStore::clearFailed()
{
    failed_ = false;
    failureText_.clear();
    failureTransient_ = false;
}

void ProcessStore::follow(store::PageRowsFollower* follower)
{
    followers_.push_back(follower);
}

// Removes the follower wherever it is registered. The store keeps plain pointers, so a follower
// has to be taken out before it is destroyed.
void ProcessStore::unfollow(store::PageRowsFollower* follower)
{
    followers_.erase(std::remove(followers_.begin(), followers_.end(), follower), followers_.end());
}

// A clock given by setClock() goes before the page's fixed time, which goes before the current
// time.
double ProcessStore::now() const
{
    if (now_)
        return now_();
    return page_ ? pageNow_ : text::toDelphiDate(QDateTime::currentDateTime());
}

// The store's own read transaction is started on first need and left open for later reads.
db::Transaction& ProcessStore::readTransaction()
{
    if (page_)
        return *page_;
    if (!read_.isActive())
        read_.start();
    return read_;
}

// Equal texts share one statement, so running a text again while its rows are still being read
// would restart that read. The reference stays valid as other texts are added, since the map holds
// pointers.
db::Statement& ProcessStore::pageStatement(const QString& sql)
{
    auto it = pageStatements_.find(sql);
    if (it == pageStatements_.end()) {
        auto st = std::make_unique<db::Statement>(*page_);
        st->prepare(sql);  // a text that does not prepare is not kept
        it = pageStatements_.emplace(sql, std::move(st)).first;
    } else if (!it->second->isPrepared()) {
        it->second->prepare(sql);  // the connection was attached again
    }
    return *it->second;
}

// `condition` is placed directly before the closing "and", so it has to be empty or end with a
// space. SAMPLE_DT is column 0 of the row handed to keep, and the first of `columns` is column 1.
void ProcessStore::readPageSamples(int idProces, const QVariant& time, const QString& columns, const QString& condition,
                                   const std::function<void(qint64 key, const db::Statement& row)>& keep)
{
    db::Statement& st = pageStatementFor(
        QStringLiteral("select SAMPLE_DT, %1 from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT >= ? %2"
                       "and extract(millisecond from SAMPLE_DT) = trunc(extract(millisecond from SAMPLE_DT))")
            .arg(columns, condition));
    st.setInt(0, idProces);
    st.setValue(1, time);
    st.execute();
    while (st.next())
        keep(store::sampleKeyTime(st.asDateTime(0)), st);
}

// pageStatement() dereferences page_ without a test; callers who cannot be sure of a page come
// through here and get an error instead.
db::Statement& ProcessStore::pageStatementFor(const QString& sql)
{
    if (!page_)
        throw db::Error(QStringLiteral("process store: no page transaction for \"%1\"").arg(sql));
    return pageStatement(sql);
}

QList<QVariantMap> ProcessStore::select(const QString& sql, const QVariantList& params)
{
    // Holds the statement of a single call outside a page; it has to live until the rows are
    // copied, as `st` only refers to it.
    std::optional<db::Statement> own;
    db::Statement& st = page_ ? pageStatement(sql) : own.emplace(readTransaction(), sql);
    st.setValues(params);
    st.execute();
    QList<QVariantMap> rows;
    while (st.next())
        rows << currentRow(st);
    return rows;
}

// Fetches all rows before keeping the first, so the text itself should limit the result, as the
// look-ups with "first 1" do.
std::optional<QVariantMap> ProcessStore::selectFirst(const QString& sql, const QVariantList& params)
{
    const QList<QVariantMap> rows = select(sql, params);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void ProcessStore::statementFailed(const QString& sql, const QString& message, bool rowConflict)
{
    // A statement that fails inside a page leaves the page undecided: it must not be kept.
    if (page_) {
        // Stays true only while each failure so far was a row conflict: conflict then conflict
        // gives true, conflict then another error gives false for the rest of the page.
        failureTransient_ = (failed_ ? failureTransient_ : true) && rowConflict;
        // Only the first message is kept, since later failures may merely follow from it.
        if (!failed_)
            failureText_ = message.simplified();
        failed_ = true;
    }
    // The main-thread twins log nothing.
    if (report_)
        report_(WpisBleduZapytania(sql.split(QLatin1Char('\n')), message));
}

bool ProcessStore::change(const QString& sql, const QVariantList& params, QVariantMap* returning, bool* retryable,
                          bool logFailure)
{
    // The lambdas may capture by reference because the call finishes before this one returns. A
    // statement without a returned row leaves an empty map.
    return change(
        sql, [&params](db::Statement& st) { st.setValues(params); },
        [returning](const db::Statement& st) {
            if (returning)
                *returning = st.hasRow() ? currentRow(st) : QVariantMap();
        },
        retryable, logFailure);
}

// Binds, runs and hands on the returned row, then commits if the transaction is the store's own.
// Database errors and standard exceptions end as false, after a rollback outside a page.
bool ProcessStore::change(const QString& sql, const std::function<void(db::Statement&)>& bind,
                          const std::function<void(const db::Statement&)>& returned, bool* retryable, bool logFailure)
{
    if (retryable)
        *retryable = false;
    db::Transaction& t = page_ ? *page_ : write_;
    try {
        if (!page_ && !t.isActive())
            t.start();
        std::optional<db::Statement> own;
        db::Statement& st = page_ ? pageStatement(sql) : own.emplace(t, sql);
        // Any change of the samples but an insert leaves the keys read for the duplicate
        // test behind: they are read again.
        if (page_ && !sql.startsWith(QLatin1String("insert")) && sql.contains(QLatin1String("PROCES_DATA_026"))) {
            pageSamples_.clear();
            for (store::PageRowsFollower* follower : followers_)
                follower->samplesChanged();
        }
        // An insert of a sample or header also makes these times incomplete, unless its caller
        // follows the row itself and has set trackedInsert_.
        if (page_ && !trackedInsert_
            && (sql.contains(QLatin1String("PROCES_DATA_026")) || sql.contains(QLatin1String("PROCES_MAIN"))))
            pageLoggerTimes_.clear();
        bind(st);
        st.execute();
        // The returned row is handed over before close(), which ends access to it.
        returned(st);
        st.close();
        if (!page_ && t.isActive())
            t.commit();
        return true;
    } catch (const db::Error& e) {
        if (!page_)
            t.rollbackQuietly();
        // A conflict with another writer is worth another try with a new number.
        const bool conflict = e.isWriteConflict();
        if (retryable)
            *retryable = conflict;
        // A conflict with logFailure off does not mark the page as failed either, so
        // insertNextNumber() can try again without spoiling the page.
        if (logFailure || !conflict)
            statementFailed(sql, e.message(), e.isRowConflict());
        return false;
    } catch (const std::exception& e) {
        if (!page_)
            t.rollbackQuietly();
        statementFailed(sql, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

int ProcessStore::insertNextNumber(const QString& maxSql, const QVariantList& maxParams, const QString& insertSql,
                                   const std::function<QVariantList(int)>& insertParams,
                                   const std::function<int()>& existing)
{
    // The next number is the largest stored one + 1. Another writer may take the same
    // number between the read and the insert: the key then refuses one of the two inserts,
    // and the refused writer reads again and takes the next free number. A number is
    // reported only once its row is stored.
    constexpr int kTries = 50;
    int tried = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        int number = 0;
        try {
            const auto row = selectFirst(maxSql, maxParams);
            // An empty table gives NULL or no row; both count as 0, so the first number is 1.
            number = row ? row->value(QStringLiteral("MAKS")).toInt() : 0;
        } catch (const db::Error& e) {
            statementFailed(maxSql, e.message());
            return -1;
        }
        // The largest number read may not show the other writer's row yet. With 7 stored and 8
        // just refused, a second read of 7 gives max(7, 8) + 1 = 9 instead of trying 8 again.
        number = std::max(number, tried) + 1;
        bool retryable = false;
        if (change(insertSql, insertParams(number), nullptr, &retryable, false))
            return number;
        if (!retryable)
            return -1;
        tried = number;
        // The writer that won may have stored the very row wanted here; its number is then
        // returned and no second row is made.
        if (existing) {
            const int found = existing();
            if (found > 0)
                return found;
        }
    }
    statementFailed(insertSql, QStringLiteral("no free number after %1 tries").arg(kTries));
    return -1;
}

// --- Main-thread twins ---------------------------------------------------------------

bool ZapiszIdentyfikatoryProcesu(Tdm1& dm, int idProces, const TwartZadaneHls& record, int n)
{
    // The store lives for this one call and has no page and no report callback, so the result is
    // the only sign of a failure.
    return ProcessStore(dm).ZapiszIdentyfikatoryProcesu(idProces, record, n);
}
