#pragma once

#include <memory>
#include <stdexcept>

#include "vyx/core/store/ProcessStore.h"

class TDataModule1;
namespace db {
class Transaction;
}

// Stores one TKR 023 log record over a worker's process store: the record's header
// and sample and the controller's new read position (LOGGERS.READ_ADDRESSPREVREG) go
// into one transaction (zacznij .. zatwierdz), so the position moves exactly when the
// record is kept.
class MagazynRejestracjiTKR {
public:
    struct StoreFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit MagazynRejestracjiTKR(TDataModule1& modul);
    ~MagazynRejestracjiTKR();

    ProcessStore& store() { return store_; }

    void zacznij();
    // ZnajdzLubDodajNaglowekHLS: the newest process of the controller, program and
    // controller process number started less than 30 days before, else a new header.
    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) { return store_.ZnajdzLubDodajNaglowekHLS(e); }
    // DodajProbkeTKR: the sample, or the close of the process when the flags end it.
    void dodajProbke(const TwartZadaneHls& e, const TPomiarHls& p) { store_.DodajProbkeTKR(e, p); }
    // The read position in the run's transaction; throws db::Error.
    void zapiszWskaznik(qint32 wskaznik, qint32 idSterownika);
    // Commits; throws StoreFailure (nothing committed) when a statement failed.
    void zatwierdz();
    void wycofaj() noexcept;

private:
    TDataModule1& modul_;
    ProcessStore store_;
    std::unique_ptr<db::Transaction> przebieg_;
};
