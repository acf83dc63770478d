/*
 * Writes log records as process samples inside one transaction that the caller opens and ends.
 * Each record goes through a duplicate check, the search for its process and the insert, all on
 * the same store. A false result from dodajProbke does not by itself mean an error, so the run's
 * state is read from failed() and checked again at the commit.
 */
#include "vyx/comm/logs/MagazynRejestracjiPrek.h"

#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/store/StoreValues.h"

using vyx::preklog::PrekRecord;

MagazynRejestracjiPrek::MagazynRejestracjiPrek(TDataModule1& modul)
    : modul_(modul)
    , store_(modul)
{
}

MagazynRejestracjiPrek::~MagazynRejestracjiPrek()
{
    wycofaj();
}

void MagazynRejestracjiPrek::zacznij()
{
    przebieg_ = std::make_unique<db::Transaction>(modul_.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    przebieg_->start();
    store_.setTransaction(przebieg_.get());
}

bool MagazynRejestracjiPrek::dodajProbke(int idSterownika, const PrekRecord& r)
{
    const double czas = store::serialOf(r.time);
    // A failed lookup must stop here too, since its answer cannot show that the sample is new.
    if (store_.JestProbkaSterownika(0, idSterownika, czas) || store_.failed())
        return false;
    int minuty = 0;
    const int idProcesu = store_.ZnajdzLubDodajProcesPrek(idSterownika, czas, minuty);
    // Without a positive key there is no process to attach the sample to.
    if (idProcesu <= 0)
        return false;
    store::PlainSample s;
    s.idProces = idProcesu;
    s.time = czas;
    s.temperature = r.chamber;  // kNoReading is out of range and stored empty
    s.coreTemperature = r.core;
    s.humidity = r.plate;  // the Prek layout stores this value as the plate temperature
    s.cycleMinute = minuty;
    return store_.DodajProbkePrek(s);
}

void MagazynRejestracjiPrek::zatwierdz()
{
    if (store_.failed())
        throw StoreFailure("process store: a statement of the Prek-50 log failed");
    przebieg_->commit();
    store_.setTransaction(nullptr);
    przebieg_.reset();
}

void MagazynRejestracjiPrek::wycofaj() noexcept
{
    // The store lets go of the transaction before it is destroyed; with none open, nothing is
    // rolled back.
    store_.setTransaction(nullptr);
    if (przebieg_)
        przebieg_->rollbackQuietly();
    przebieg_.reset();
}
