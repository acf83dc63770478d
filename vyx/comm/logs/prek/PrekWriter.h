#pragma once

#include "vyx/comm/logs/LogStore.h"
#include "vyx/comm/logs/prek/PrekParser.h"

// Stores the samples of one Prek-50 log read over a worker's process store: every
// sample of the run goes into one transaction (zacznij .. zatwierdz), so a run is kept
// whole or not at all. A sample the controller's processes already hold at its time is
// not stored again: a log whose delete did not reach the controller is read once more
// by the next run without doubling a row.
class PrekWriter : public LogStore {
public:
    explicit PrekWriter(TDataModule1& modul)
        : LogStore(modul, "the Prek-50 log")
    {
    }

    // The sample of the record: its process found by time (ZnajdzLubDodajProcesPrek: the
    // controller's last process when its last sample lies at most 2 minutes before, else a
    // new header) and stored with the cycle minute. False when nothing was stored (stored
    // before, dated too far ahead, or a failed statement: see failed()).
    bool dodajProbke(int idSterownika, const vyx::preklog::PrekRecord& r);
};
