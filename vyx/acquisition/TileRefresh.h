#pragma once

#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/events/ProcessAlarmSettings.h"

namespace vyx {

class TileModel;

// Identifier completion of a poll's record (direct mode, before it is copied and
// stored): kon-vq takes its product identifier from the first 8 characters of
// identifier 1; with PODZIEL_ID_WYROBU the product identifier is split into identifiers
// 1..8 by the lengths DLUGOSC_PODZIAL_1..8 (a length of 0 keeps that identifier);
// otherwise it becomes identifier 1 (at most 128 characters). The HLS family and the
// terminals, whose identifiers come from the controller, are left as they are.
void UzupelnijIdentyfikatory(TDaneBiezace& rekord, const TSterownikUstawienia& ust);

// One step of the process-deviation alarm for one value: starts, keeps or clears the
// time the excess began, and returns true when the alarm is due.
bool KrokAlarmuProcesu(double& poczatek, double biezaca, double zadana, int stan, int tolerancja, double czasTrwania,
                       bool aktywny, double teraz);

// The tile refresh after a measurement: completes the main window's record (identifiers,
// direct mode only; the live-state write that follows stores them), copies it into the
// tile, sets the tile's properties, product, time and state lines, runs the
// process-deviation alarm and the alarm events (direct mode only) and redraws the tile.
// A null tile (a controller without a tile) does nothing.
void OdswiezKafelek(TileModel* kafelek, TDaneBiezace& rekord, const UstawieniaAlarmuProcesu& alarmProcesu,
                    bool trybSieciowy);

}  // namespace vyx
