#pragma once

#include <memory>
#include <stdexcept>

#include "vyx/core/store/ProcessStore.h"

class TDataModule1;
namespace db {
class Transaction;
}

// Stores one Qvex 700 log page over a worker's process store: the page's rows and the
// controller's new read address (LOGGERS.READ_ADDRESSPREVREG) go into one transaction
// (zacznij .. zatwierdz), so the address moves exactly when the page is kept.
class MagazynStronyQvex700 {
public:
    struct StoreFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit MagazynStronyQvex700(TDataModule1& modul);
    ~MagazynStronyQvex700();

    ProcessStore& store() { return store_; }

    void zacznij();
    // The read address in the page's transaction; throws db::Error.
    void zapiszWskaznik(qint32 adres, qint32 idSterownika);
    // Commits; throws StoreFailure (nothing committed) when a statement failed.
    void zatwierdz();
    void wycofaj() noexcept;

private:
    TDataModule1& modul_;
    ProcessStore store_;
    std::unique_ptr<db::Transaction> strona_;
};
