/*
 * Ties a page's rows and the controller's read address to one transaction: zacznij attaches it to
 * the process store, and zatwierdz or wycofaj detaches and destroys it. Both zapiszWskaznik and
 * zatwierdz expect a preceding zacznij.
 */
#include "vyx/comm/logs/MagazynStronyQvex700.h"

#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

MagazynStronyQvex700::MagazynStronyQvex700(TDataModule1& modul)
    : modul_(modul)
    , store_(modul)
{
}

MagazynStronyQvex700::~MagazynStronyQvex700()
{
    wycofaj();
}

void MagazynStronyQvex700::zacznij()
{
    strona_ = std::make_unique<db::Transaction>(modul_.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    strona_->start();
    store_.setTransaction(strona_.get());
}

void MagazynStronyQvex700::zapiszWskaznik(qint32 adres, qint32 idSterownika)
{
    vyx::ZapiszWskaznikRejestracji(store_.pageStatementFor(vyx::ZapisWskaznikaRejestracjiSql()), adres, idSterownika);
}

void MagazynStronyQvex700::zatwierdz()
{
    // A failed statement is noted by the store, not necessarily thrown, so it is checked here;
    // after the throw the transaction is still open and wycofaj must end it.
    if (store_.failed())
        throw StoreFailure("process store: a statement of the Qvex 700 page failed");
    strona_->commit();
    store_.setTransaction(nullptr);
    strona_.reset();
}

void MagazynStronyQvex700::wycofaj() noexcept
{
    // Detached first so the store never points at a destroyed transaction. With no page open this
    // does no rollback, which lets the destructor call it after a commit.
    store_.setTransaction(nullptr);
    if (strona_)
        strona_->rollbackQuietly();
    strona_.reset();
}
