#pragma once

#include "vyx/comm/logs/LogStore.h"

// Stores one Qvex 700 log page over a worker's process store: the page's rows and the
// controller's new read address (LOGGERS.READ_ADDRESSPREVREG, zapiszWskaznik) go into one
// transaction (zacznij .. zatwierdz), so the address moves exactly when the page is kept.
class Qvex700Writer : public LogStore {
public:
    explicit Qvex700Writer(TDataModule1& modul)
        : LogStore(modul, "the Qvex 700 page")
    {
    }
};
