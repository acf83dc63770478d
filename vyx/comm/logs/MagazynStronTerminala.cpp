/*
 * Keeps a terminal page's changes in a transaction owned here and lent to the process store by
 * pointer. zacznij opens it, and zatwierdz reports failure by its return value, having already
 * rolled back, so the caller needs no cleanup of its own.
 */
#include "vyx/comm/logs/MagazynStronTerminala.h"

#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

MagazynStronTerminala::MagazynStronTerminala(db::Connection& polaczenie, ProcessStore store)
    : polaczenie_(polaczenie)
    , store_(std::move(store))
{
}

MagazynStronTerminala::MagazynStronTerminala(TDataModule1& modul)
    : MagazynStronTerminala(modul.IBDatabaseVyx, ProcessStore(modul))
{
}

MagazynStronTerminala::~MagazynStronTerminala()
{
    wycofaj();
}

void MagazynStronTerminala::zacznij()
{
    // A page still open is rolled back first, so pages never share a transaction.
    wycofaj();
    strona_ = std::make_unique<db::Transaction>(polaczenie_, db::TransactionKind::ReadCommittedWrite);
    strona_->start();
    store_.setTransaction(strona_.get());
}

bool MagazynStronTerminala::zatwierdz() noexcept
{
    // Without a zacznij there is nothing to commit, and that counts as failure.
    if (!strona_)
        return false;
    if (store_.failed()) {
        wycofaj();
        return false;
    }
    try {
        strona_->commit();
    } catch (...) {
        wycofaj();
        return false;
    }
    store_.setTransaction(nullptr);
    strona_.reset();
    return true;
}

void MagazynStronTerminala::wycofaj() noexcept
{
    store_.setTransaction(nullptr);
    if (strona_)
        strona_->rollbackQuietly();
    strona_.reset();
}
