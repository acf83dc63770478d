#pragma once

#include <QDateTime>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;
class TFormLan;

// The clock of the date and time page, on the bus or on the LAN (the record's LAN_ACTIVE
// decides): the device type goes with "kon-vq" and "kon-vq-q500" taken as "hls-500", one
// try, read time-out 400 ms.

// What a clock read gave: the result code, the controller's date and time and whether a
// process runs on it.
struct OdczytZegara {
    int wynik = 200;
    QDateTime czas;
    bool pracuje = false;
};

// The largest difference between the controller's clock and the PC's that is still
// painted black: 0.0034722222222 of a day (300 seconds).
inline constexpr double kTolerancjaZegaraDni = 0.0034722222222;
bool ZegarWTolerancji(const QDateTime& sterownik, const QDateTime& pc);

// Reads the controller's clock. Without a bus master a bus read gives 200. Exceptions of
// the device calls give 200.
OdczytZegara CzytajZegarSterownika(TFkomunikacja* kom, TFormLan& lan, const TSterownikUstawienia& u);

// Sets the controller's clock to `czas`: the result code (200 for an exception, and for a
// type whose clock is not set).
int UstawZegarSterownika(TFkomunikacja* kom, TFormLan& lan, const TSterownikUstawienia& u, const QDateTime& czas);

}  // namespace vyx
