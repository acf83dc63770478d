/*
 * Ties a process store to one transaction at a time. zacznij() creates the transaction and points
 * the store at it, the statements of the run go through the store, and zatwierdz() or wycofaj()
 * detaches the store and drops the transaction. Failed statements surface at the commit, not where
 * they ran.
 */
#include "vyx/comm/logs/LogStore.h"

#include <string>

#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

namespace vyx {

LogStore::LogStore(db::Connection& polaczenie, ProcessStore store, const char* co)
    : polaczenie_(polaczenie)
    , store_(std::move(store))
    , co_(co)
{
}

LogStore::LogStore(TDataModule1& modul, const char* co)
    : LogStore(modul.IBDatabaseVyx, ProcessStore(modul), co)
{
}

LogStore::~LogStore()
{
    // A run left open is rolled back while store_ and the transaction still exist.
    wycofaj();
}

void LogStore::zacznij()
{
    wycofaj();
    przebieg_ = std::make_unique<db::Transaction>(polaczenie_, db::TransactionKind::ReadCommittedWrite);
    przebieg_->start();
    store_.setTransaction(przebieg_.get());
}

void LogStore::zatwierdz()
{
    // The one place a failed statement of the run is looked at: none is kept.
    if (store_.failed()) {
        std::string tekst = std::string("process store: a statement of ") + co_ + " failed";
        if (!store_.failureText().isEmpty())
            tekst += ": " + store_.failureText().toStdString();
        throw LogStoreFailure(tekst, store_.failureTransient());
    }
    if (!przebieg_)
        throw LogStoreFailure(std::string("process store: no transaction for ") + co_);
    // If the commit throws, the two lines below are skipped and przebieg_ is kept, so wycofaj()
    // can still roll it back.
    przebieg_->commit();
    store_.setTransaction(nullptr);
    przebieg_.reset();
}

void LogStore::wycofaj() noexcept
{
    // Detached before the reset, or the store would keep a pointer to a destroyed transaction.
    store_.setTransaction(nullptr);
    if (przebieg_)
        przebieg_->rollbackQuietly();
    przebieg_.reset();
}

void LogStore::zapiszWskaznik(qint32 wskaznik, qint32 idSterownika)
{
    vyx::ZapiszWskaznikRejestracji(store_.pageStatementFor(vyx::ZapisWskaznikaRejestracjiSql()), wskaznik,
                                   idSterownika);
}

}  // namespace vyx
