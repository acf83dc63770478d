#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "vyx/core/store/PageRowsFollower.h"
#include "vyx/core/store/ProcessRecords.h"
#include "vyx/core/store/ProcessRules.h"

namespace db {
class Query;
class Statement;
class Transaction;
}  // namespace db
class TDataModule1;
class Tdm1;

// The process store: process headers (PROCES_MAIN), their samples (PROCES_DATA_026), the
// current set values (AKTUALNE_ZADANE), operator actions (DZIALANIA_OPER) and step names
// (NAZWY_KROKOW), written for the log readers.
//
// A store works on a connection's read and write transactions: a worker thread's process
// store (TDataModule1, thread rules, failed statements reported to "RaportSystem.txt") or
// the main database module (Tdm1, the main-thread twins: same routines, the open-process
// window of 5 days instead of 15, nothing logged). The store does the row work every log
// family shares: header inserts, sample inserts by layout, the look-ups, the page's prepared
// statements and the failure state; each family's writer (vyx/comm/logs) keeps its own
// header and sample rules on top and follows the caller's transaction (PageRowsFollower).
//
// Transactions. By default each change runs in a short transaction of its own on the write
// transaction (started, executed, committed; rolled back on an error) and reads run on the
// shared read-committed read transaction. A caller that must store a whole log page
// atomically hands its own active transaction to setTransaction(): from then on every read
// and every change of the store runs in that transaction and nothing is committed or
// rolled back by the store, so the page's own rows are visible to the duplicate tests and a
// page written twice stores each sample once. A statement that fails there is undone alone
// (the rest of the transaction stays) and failed() turns true: the caller then rolls the
// whole page back and does not acknowledge it. The store keeps each statement it prepared
// in a caller's transaction (one per statement text) and runs it again with new values in
// that transaction and in the next ones given on the same connection, instead of preparing
// it anew. Inside a caller's transaction the duplicate test of the event-record writers
// reads the times and alarms of a process once (from the first time tested on) and then
// answers from them and from the rows the store inserted since; any other change of the
// samples in that transaction makes it read them again. For example
//     ProcessStore store(module);
//     db::Transaction page(module.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
//     page.start();
//     store.setTransaction(&page);
//     ... DodajNaglowekProcesu / DodajProbke for every record of the page ...
//     if (store.failed()) page.rollback(); else { page.commit(); acknowledge the page; }
//     store.setTransaction(nullptr);
//
// The writers never throw: a failed change is reported as the routine's result (-1, false)
// or, where the routine has none, only through failed() and the log.
class ProcessStore {
public:
    using ReportWriter = std::function<void(const QString&)>;

    ProcessStore(db::Transaction& read, db::Transaction& write, store::StoreSide side, ReportWriter report = {});
    // A worker thread's process store: thread rules, failures logged to "RaportSystem.txt".
    explicit ProcessStore(TDataModule1& module);
    // The main database module: the main-thread twins.
    explicit ProcessStore(Tdm1& module);
    ~ProcessStore();
    ProcessStore(ProcessStore&&) noexcept;

    store::StoreSide side() const { return side_; }

    // Runs every read and change in the caller's active transaction (nullptr: back to the
    // store's own short transactions). Clears failed().
    void setTransaction(db::Transaction* transaction);
    db::Transaction* transaction() const { return page_; }
    // A writer's knowledge of the caller's transaction, told of its changes until unfollow().
    void follow(store::PageRowsFollower* follower);
    void unfollow(store::PageRowsFollower* follower);
    // True when a statement failed since the last setTransaction() or clearFailed().
    bool failed() const { return failed_; }
    void clearFailed();
    // The database's message of the first statement that failed since then (empty when none),
    // and whether every one that failed met a row another writer held or had just changed
    // (db::Error::isRowConflict): the same rows written again in a new transaction may go
    // through.
    const QString& failureText() const { return failureText_; }
    bool failureTransient() const { return failed_ && failureTransient_; }

    // The clock the 7-day limits are measured against (day serial); tests move it. Inside a
    // caller's transaction the time it was set is used.
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    double now() const;

    // --- Headers -----------------------------------------------------------------------
    // New header; its key (taken from the insert itself) or -1 when the insert failed.
    // A negative program number or operator stores NULL.
    int DodajNaglowekProcesu(int idLogger, double start, int programNr, int controllerProcNr, int alarmStat,
                             int operatorNr, const QStringList& ids1to8);
    // END_DT and ALARM_STAT, only for an end time above 100 and not after now + 7 days.
    void ZamknijProces(int idProces, int alarmStat, double end);
    int ZnajdzOtwartyProces(int idLogger, int controllerProcNr, const QString& deviceType, double time);
    int ZnajdzProcesPoNumerze(int idLogger, int controllerProcNr, double time);
    // SAMPLE_DT of the process's sample with the greatest ID_DATA; 0 without samples.
    double CzasOstatniejProbki(int idProces);
    // The key of the controller's process that started exactly at the time; idProces is left
    // unchanged when there is none.
    void ZnajdzProcesPoStarcie(int idLogger, double start, int& idProces);
    // The event record's process ends: END_DT := record.czasBiezacy; its last sample with a
    // cycle minute gets alarm 7.
    void ZamknijProcesRekordu(const TwartZadaneHls& record);
    // Identifiers 1..n (n at most 12) of a process, each cut to 128 characters; false when
    // nothing was stored.
    bool ZapiszIdentyfikatoryProcesu(int idProces, const TwartZadaneHls& record, int n);

    // --- Samples -----------------------------------------------------------------------
    // The plain writer, by column layout; false when nothing was stored (future time or
    // failure).
    bool DodajProbke(store::PlainLayout layout, const store::PlainSample& sample);
    bool DodajProbke(const store::PlainSample& sample) { return DodajProbke(store::PlainLayout::Standard, sample); }
    // Overwrites the process's sample with the greatest ID_DATA (alarm number unused).
    bool PoprawOstatniaProbke(const store::PlainSample& sample);
    // ID_DATA of the latest sample strictly before the time (samples without a cycle minute
    // only when includeEmpty); 0 when none.
    int OstatniaProbkaPrzed(int idProces, bool includeEmpty, double time);
    bool JestProbkaOAlarmie(int idProces, int alarm, double time);
    // SAMPLE_DT of one sample; false when it could not be stored.
    bool UstawCzasProbki(qint64 idData, double time);
    // Whether the process has a sample at the time, whatever its alarm (false when the
    // look-up fails).
    bool JestProbkaWCzasie(int idProces, double time);
    // A sample of the controller at the time with the alarm as the plain writers store it
    // (code 13 with its alarm number: 13 x 256 + number).
    bool JestProbkaSterownika(int alarm, int idLogger, double time, int alarmNumber = 0);

    // --- Operator actions, step names ---------------------------------------------------
    // The NR of the new row, -1 when it could not be stored.
    int DodajDzialanieOperatora(int idLogger, int menuEntry, double time, int operatorNr);
    // The step number of the name in the controller's global list, a new number for a new
    // name; -1 when a new name could not be stored.
    int NumerKrokuPoNazwie(const QString& name, int idLogger);

    // Rows of a select in the store's read transaction (columns by upper-case name); throws
    // db::Error.
    QList<QVariantMap> select(const QString& sql, const QVariantList& params = {});
    // The statement for the text in the caller's transaction, prepared on its first use and
    // kept with the store's own for the next pages on the same connection (a page's writer
    // outside the store runs its statements through it instead of preparing them each
    // time); throws db::Error, also when no caller's transaction is set.
    db::Statement& pageStatementFor(const QString& sql);
    // A writer's duplicate test reads a process's samples once per caller's transaction:
    // `cache`'s entry for the process, read first when there is none. The read takes the
    // samples at whole milliseconds (a stored time finer than a millisecond never equals a
    // time the store binds) from `time` on, SAMPLE_DT followed by `columns`, narrowed by
    // `condition` ("" or "and ... "); the entry's `from` is the key of `time` and
    // keep(entry, key, row) takes each row with its time as a key (store::sampleKeyTime).
    // The caller's transaction must be set; throws db::Error.
    template <typename Entry, typename Keep>
    const Entry& pageSamples(std::map<int, Entry>& cache, int idProces, const QVariant& time, const QString& columns,
                             const QString& condition, Keep keep);

    // --- The row work the family writers build on ----------------------------------------
    // The first row of a select (see select()); throws db::Error.
    std::optional<QVariantMap> selectFirst(const QString& sql, const QVariantList& params = {});
    // The process's latest sample with a cycle minute (by time, then key), before `before`
    // when that is valid: ID_DATA, SAMPLE_DT, ALARM_HLS, CYCL_MIN, CYCLE, PHASE and the set
    // values; throws db::Error.
    std::optional<QVariantMap> lastSample(int idProces, const QDateTime& before = {});
    // The rows of a look-up of stored starts (its last parameter, added here, the lower bound
    // of START_DT) in the first of ever wider windows before the time that holds any: the
    // newest start lies there; throws db::Error.
    QList<QVariantMap> selectInStartWindows(const QString& sql, const QVariantList& params, double time);
    // Continues the newest stored start the rule accepts (continued gets its row) or stores a
    // new header of the record (adding may add columns first); false when the look-up or the
    // insert failed (idProcesu is then -1).
    bool continueOrAddHeader(TwartZadaneHls& record, bool (*continues)(double, double),
                             const std::function<void(const QVariantMap&)>& continued,
                             const std::function<void(QVariantMap&)>& adding = {});
    // The greatest ID_PROCES of the controller's processes that meet the condition (an SQL
    // condition of the store's own, its parameters given), 0 for none; throws db::Error.
    int newestProcessKey(int idLogger, const QString& condition = {}, const QVariantList& params = {});
    // A new header (its key, -1 when the insert failed) and a new sample by its columns or
    // its event-record values (false when nothing was stored).
    int insertHeader(const QVariantMap& columns);
    bool insertSample(const QVariantMap& columns);
    bool insertEventSample(const store::EventSampleValues& values);
    // Whether the process has a sample at the time with one of the alarms; throws db::Error.
    bool sampleStored(int idProces, const QVariant& time, const std::array<int, 3>& alarms);
    // Runs one change; *returning gets the RETURNING row, *retryable whether it failed on a
    // conflict with another writer (a conflict is logged only with logFailure).
    bool change(const QString& sql, const QVariantList& params, QVariantMap* returning = nullptr,
                bool* retryable = nullptr, bool logFailure = true);
    // The same with the parameters bound by `bind` and the RETURNING row handed to `returned`.
    bool change(const QString& sql, const std::function<void(db::Statement&)>& bind,
                const std::function<void(const db::Statement&)>& returned, bool* retryable = nullptr,
                bool logFailure = true);
    // Marks the page failed (inside a caller's transaction) and logs the statement;
    // `rowConflict`: it met a row another writer held (db::Error::isRowConflict).
    void statementFailed(const QString& sql, const QString& message, bool rowConflict = false);

private:
    // The newest stored start of the record's controller, program and process number when
    // the rule lets the record continue it (kontynuacja, czasStartu and idProcesu are then
    // set); throws db::Error.
    std::optional<QVariantMap> continueStoredStart(TwartZadaneHls& record, bool (*continues)(double, double));
    // The controller's newest row with the process number; throws db::Error.
    std::optional<store::StoredProcess> newestByNumber(int idLogger, int controllerProcNr, bool withLastSample);
    // Inside a caller's transaction: ID_DATA of the process's latest sample with a cycle
    // minute (before `before` when that is valid; null when none), read from the newest
    // sample back, so that the keys of the samples read on the way serve the duplicate
    // test; throws db::Error.
    QVariant lastSampleKeyKeepingKeys(int idProces, const QDateTime& before);
    void followInsertedSample(const store::InsertedSample& row);
    int insertNextNumber(const QString& maxSql, const QVariantList& maxParams, const QString& insertSql,
                         const std::function<QVariantList(int)>& insertParams,
                         const std::function<int()>& existing = {});
    db::Transaction& readTransaction();
    // The prepared statement for the text in the caller's transaction, prepared on first use
    // (page_ must be set); throws db::Error.
    db::Statement& pageStatement(const QString& sql);
    void readPageSamples(int idProces, const QVariant& time, const QString& columns, const QString& condition,
                         const std::function<void(qint64 key, const db::Statement& row)>& keep);

    db::Transaction& read_;
    db::Transaction& write_;
    db::Transaction* page_ = nullptr;
    std::map<QString, std::unique_ptr<db::Statement>> pageStatements_;
    // Sample keys (wall-clock milliseconds, alarm) per process, read in the caller's
    // transaction from `from` on; and, when lastKnown, the process's latest sample with a
    // cycle minute (ID_DATA, null for none; its time in tenths of a millisecond, none for
    // a NULL time), kept up to date by the inserts that follow.
    struct PageSamples {
        qint64 from = 0;
        std::set<std::pair<qint64, int>> keys;
        bool lastKnown = false;
        QVariant lastKey;
        std::optional<qint64> lastTenths;
    };
    std::map<int, PageSamples> pageSamples_;
    std::vector<store::PageRowsFollower*> followers_;
    // The controller-wide duplicate test (JestProbkaSterownika): per controller and alarm
    // code, the controller's processes and the times (wall-clock milliseconds) of their
    // samples with the code, read in the caller's transaction from `from` on and kept up
    // to date by the inserts of samples and headers that follow; any other change of the
    // samples or headers drops them.
    struct PageLoggerTimes {
        qint64 from = 0;
        std::set<int> processes;
        std::set<qint64> keys;
    };
    std::map<std::pair<int, int>, PageLoggerTimes> pageLoggerTimes_;
    bool trackedInsert_ = false;  // the change running is an insert the page caches follow
    QStringList sampleInsertColumns_;
    QString sampleInsertSql_;
    store::StoreSide side_;
    ReportWriter report_;
    std::function<double()> now_;
    double pageNow_ = 0;
    bool failed_ = false;
    QString failureText_;
    bool failureTransient_ = false;
};

template <typename Entry, typename Keep>
const Entry& ProcessStore::pageSamples(std::map<int, Entry>& cache, int idProces, const QVariant& time,
                                       const QString& columns, const QString& condition, Keep keep)
{
    auto it = cache.find(idProces);
    if (it == cache.end()) {
        Entry read;
        read.from = store::sampleKeyTime(time.toDateTime());
        readPageSamples(idProces, time, columns, condition,
                        [&read, &keep](qint64 key, const db::Statement& row) { keep(read, key, row); });
        it = cache.emplace(idProces, std::move(read)).first;
    }
    return it->second;
}

// On the main database module, as the windows call it.
bool ZapiszIdentyfikatoryProcesu(Tdm1& dm, int idProces, const TwartZadaneHls& record, int n);

// Opens a sample query for one process ("Select * From PROCES_DATA_026 where ID_PROCES=
// :ID_PROCES order by SAMPLE_DT,ID_DATA") and then calls the chart refresh when given.
void OtworzProbkiProcesu(db::Query& query, int idProces, const std::function<void()>& odswiezWykres = {});
// The same samples left on the query's cursor, for a reader that keeps them in its own form
// (query.statement().next()).
void OtworzKursorProbekProcesu(db::Query& query, int idProces);
// The number of samples of a process.
int LiczbaProbekProcesu(db::Transaction& transaction, int idProces);
