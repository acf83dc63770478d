#pragma once

#include <memory>
#include <stdexcept>

#include "vyx/comm/logs/PrekLogBlock.h"
#include "vyx/core/store/ProcessStore.h"

class TDataModule1;
namespace db {
class Transaction;
}

// Stores the samples of one Prek-50 log read over a worker's process store: every
// sample of the run goes into one transaction (zacznij .. zatwierdz), so a run is kept
// whole or not at all. A sample the controller's processes already hold at its time is
// not stored again: a log whose delete did not reach the controller is read once more
// by the next run without doubling a row.
class MagazynRejestracjiPrek {
public:
    struct StoreFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit MagazynRejestracjiPrek(TDataModule1& modul);
    ~MagazynRejestracjiPrek();

    ProcessStore& store() { return store_; }

    void zacznij();
    // The sample of the record: its process found by time (ZnajdzLubDodajProcesPrek: the
    // controller's last process when its last sample lies at most 2 minutes before, else a
    // new header) and stored with the cycle minute. False when nothing was stored (stored
    // before, dated too far ahead, or a failed statement: see failed()).
    bool dodajProbke(int idSterownika, const vyx::preklog::PrekRecord& r);
    // A statement of the run failed: the run must be rolled back.
    bool failed() const { return store_.failed(); }
    // Commits the run; throws StoreFailure (nothing committed) when a statement failed.
    void zatwierdz();
    void wycofaj() noexcept;

private:
    TDataModule1& modul_;
    ProcessStore store_;
    std::unique_ptr<db::Transaction> przebieg_;
};
