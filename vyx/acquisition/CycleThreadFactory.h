#pragma once

#include <functional>

#include <QString>

#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

// Starts the worker threads of the polling cycle. Each start returns at once; the
// completion arrives later on the main thread (queued), exactly once per start,
// whatever the outcome.
class CycleThreadFactory {
public:
    virtual ~CycleThreadFactory() = default;

    using KoniecPomiaru = std::function<void(const TDaneBiezace& wynik, int status)>;
    // The end of a read: `zapisano` when the reader stored what it read (it ended
    // with result 0); false for a failed read or write, or no reader at all.
    // `bladZapisu`: what the reader read but could not store, and why (empty when no store
    // failed).
    using KoniecOdczytu = std::function<void(bool zapisano, const QString& bladZapisu)>;
    // Read progress: percent, and > 0 while the reader writes to the database.
    using PostepOdczytu = std::function<void(int procent, int zapis)>;

    // One measurement (TThreadVYXMeasure) of the controller whose connection data
    // `dane` holds.
    virtual void uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec) = 0;
    // One log read by the reader class of the device type `dane.TypUrzadzenia`.
    virtual void uruchomOdczyt(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep,
                               KoniecOdczytu koniec)
        = 0;
};

}  // namespace vyx
