/*
 * Runs one database transaction over a process store: zacznij opens it and attaches it to the
 * store, zapiszWskaznik and the store's own calls work while it is attached, and zatwierdz or
 * wycofaj ends it and detaches it. The store holds a bare pointer to a transaction owned here, so
 * every ending clears that pointer before the object is destroyed.
 */
#include "vyx/comm/logs/MagazynRejestracjiTKR.h"

#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

MagazynRejestracjiTKR::MagazynRejestracjiTKR(TDataModule1& modul)
    : modul_(modul)
    , store_(modul)
{
}

MagazynRejestracjiTKR::~MagazynRejestracjiTKR()
{
    wycofaj();
}

void MagazynRejestracjiTKR::zacznij()
{
    przebieg_ = std::make_unique<db::Transaction>(modul_.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    przebieg_->start();
    store_.setTransaction(przebieg_.get());
}

void MagazynRejestracjiTKR::zapiszWskaznik(qint32 wskaznik, qint32 idSterownika)
{
    vyx::ZapiszWskaznikRejestracji(store_.pageStatementFor(vyx::ZapisWskaznikaRejestracjiSql()), wskaznik,
                                   idSterownika);
}

void MagazynRejestracjiTKR::zatwierdz()
{
    // Tested before the commit, so a failed statement cannot end in a partial record. The throw
    // leaves the transaction open and attached; the caller ends it with wycofaj, or the destructor
    // does.
    if (store_.failed())
        throw StoreFailure("process store: a statement of the TKR 023 record failed");
    przebieg_->commit();
    store_.setTransaction(nullptr);
    przebieg_.reset();
}

void MagazynRejestracjiTKR::wycofaj() noexcept
{
    store_.setTransaction(nullptr);
    if (przebieg_)
        przebieg_->rollbackQuietly();
    przebieg_.reset();
}
