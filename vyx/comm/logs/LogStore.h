#pragma once

#include <memory>
#include <stdexcept>

#include "vyx/core/store/ProcessStore.h"

class TDataModule1;
namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace vyx {

// What every log store throws when a run's rows cannot be kept: a statement of the
// run failed (the commit is refused) or a row the run needs was not given. `transient`:
// every statement that failed met a row another writer held or had just changed, so the
// run's rows written again in a new transaction may go through.
struct LogStoreFailure : std::runtime_error {
    explicit LogStoreFailure(const std::string& what, bool transient = false)
        : std::runtime_error(what)
        , transient(transient)
    {
    }
    bool transient = false;
};

// The rows of one log run (a page, a record, a whole log) in one transaction of a
// worker's process store: zacznij() starts it, zatwierdz() commits it and wycofaj()
// rolls it back. A statement that fails is noted by the process store and the run goes
// on; zatwierdz() then throws LogStoreFailure instead of committing, and the reader
// rolls the run back. The family writers add their rows on top.
class LogStore {
public:
    // `co`: what one run stores, for the failure's text ("the page", "the Prek-50 log").
    LogStore(db::Connection& polaczenie, ProcessStore store, const char* co);
    LogStore(TDataModule1& modul, const char* co);
    virtual ~LogStore();
    LogStore(const LogStore&) = delete;
    LogStore& operator=(const LogStore&) = delete;

    ProcessStore& store() { return store_; }

    // A writer kept for the next job forgets what the last one left, as a new writer would;
    // its statements stay prepared.
    virtual void startJob() { }

    // Starts the run's transaction (one still open is rolled back); throws db::Error.
    void zacznij();
    // A statement of the run failed: the run must be rolled back.
    bool failed() const { return store_.failed(); }
    // Commits the run; throws LogStoreFailure (nothing committed, the statement's message in
    // its text) when a statement failed or no run was started, db::Error when the commit
    // failed.
    void zatwierdz();
    void wycofaj() noexcept;

    // The controller's read position (LOGGERS.READ_ADDRESSPREVREG) in the run's
    // transaction; throws db::Error.
    void zapiszWskaznik(qint32 wskaznik, qint32 idSterownika);

private:
    db::Connection& polaczenie_;
    ProcessStore store_;
    const char* co_;
    std::unique_ptr<db::Transaction> przebieg_;
};

}  // namespace vyx
