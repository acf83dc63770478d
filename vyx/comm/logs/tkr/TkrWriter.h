#pragma once

#include "vyx/comm/logs/LogStore.h"

namespace vyx {

// The TKR 023 writer: one log record over a worker's process store. The record's header
// and sample and the controller's new read position (LOGGERS.READ_ADDRESSPREVREG,
// zapiszWskaznik) go into one transaction (zacznij .. zatwierdz), so the position moves
// exactly when the record is kept.
class TkrWriter : public LogStore {
public:
    explicit TkrWriter(TDataModule1& modul)
        : LogStore(modul, "the TKR 023 record")
    {
    }

    // The newest process of the controller, program and controller process number started
    // less than 30 days before (its state from its latest sample), else a new header.
    bool znajdzLubDodajNaglowek(TwartZadaneHls& e);
    // The sample, or the close of the process when the flags end it.
    void dodajProbke(const TwartZadaneHls& e, const TPomiarHls& p);
};

}  // namespace vyx
