#pragma once

#include <functional>

#include <QtGlobal>

#include "common/bus/Frame.h"
#include "common/bus/TOdczyty.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;
class TFormLan;

// Tries and read time-out of the reads behind the registration counter (the status of a
// Qvex 700, the counter of a TKR 023, the pages of the date search).
constexpr int kProbyOdczytuLicznika = 2;
constexpr int kCzasOdczytuLicznikaMs = 1200;

// Runs one of those reads on the worker (the window's events keep running); the bus's
// exceptions end as bus::ResultNoAnswer.
int CzytajNaWatkuRoboczym(const std::function<int()>& odczyt);

// The shared progress window of those reads: "Жди ..." at `pozycja` of 100.
void PokazPostepLicznika(int pozycja);

// The end of those reads: the progress window hidden; for a failed read (`wynik` not 0)
// the warning "Предупреждение" with the result's text for the record's device type.
// True when `wynik` is 0.
bool ZakonczOdczytLicznika(int wynik, const TSterownikUstawienia& u);

// The record of those reads: the caller's COM, baud rate, RS-485 address and LAN values
// with 2 tries and 1,200 ms; any connection kind other than LAN is the serial line.
TSterownikUstawienia UstawieniaOdczytuLicznika(const TSterownikUstawienia& u);

// The Qvex 700 status read on the worker (the window's events keep running): serially at
// the record's RS-485 address or over the LAN (2 tries) by the record's connection kind.
// The bus's exceptions end as 200 (no connection).
int CzytajStatusLicznika(bus::TOdczyty& o, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan);

// Reads a Qvex 700's current registration address (AdresOstRej of its status) with the
// shared progress window ("Жди ...", 0, 1 and 10 of 100). 0: `adres` holds it; -1: the read
// failed, the warning "Предупреждение" with the result's text for the record's device type
// has been shown and `adres` is untouched. The progress window is hidden in both cases.
int CzytajAdresRejestracji(qint32& adres, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan);

}  // namespace vyx
