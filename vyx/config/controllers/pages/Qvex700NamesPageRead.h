#pragma once

#include <atomic>

#include "vyx/config/technology/OdczytNazw.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

class SettingsPageHost;

// The names page's read from a Qvex 700 with the settings window's check before a
// transfer (not silent) and its lock: the programs, then the washing-step and the step
// names. 0 when all was read, else the failing result (the read has shown what it has to
// say).
int CzytajNazwyQvex700(SettingsPageHost& okno, const TSterownikUstawienia& u, TechnologyRecord& rekord,
                       const std::atomic<bool>& stop, ZdarzeniaOdczytuNazw zdarzenia);

}  // namespace vyx
