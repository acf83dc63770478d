#pragma once

#include <functional>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;
class TFormLan;

class TLockedTransmissionPrg;

// The firmware from which a Qvex 700 checks the transmission password itself (2.116).
constexpr int kProgHaslaSterownika = 2116;
// Tries and read time-out of the password hand-over.
constexpr int kProbyHasla = 2;
constexpr int kCzasOdczytuHaslaMs = 600;
// The setup value that holds the access code (counted from 1).
constexpr int kWartoscKoduDostepu = 35;

// A device call on a worker while the caller's events run; exceptions of the bus end as -1.
int NaWatkuLacza(const std::function<int()>& wywolanie);

// The password as the controller takes it: the text as an integer, 0 when it is not one.
qint32 HasloJakoLiczba(const QString& haslo);

// The result of a status read that failed, whatever its own code: a transfer into a
// controller whose state is not known does not go ahead, and says "Отсутствие связи".
constexpr int kStanNieodczytany = 200;

// Installs the lock's callbacks of the settings window: the status read (3 when stan1 is
// 3 or 4; kStanNieodczytany when it fails), the password prompt ("Пароль:", through the prompt in use) and the hand-over
// (2 tries, 600 ms). The device calls run on a worker while the window's events run.
void ZainstalujWywolaniaBlokady(TLockedTransmissionPrg& blokada, TFkomunikacja& kom, TFormLan& lan);

// The check before every Qvex 700 program transfer: 0 or 1 go ahead; 2 the controller is
// in a process; another positive value the result code of the failure (11: password
// refused; kStanNieodczytany: the status could not be read); -1 a read failed without a code of its own, or the firmware is below
// `prog` and its setup values could not be read (after a warning); -2 the prompt was
// cancelled. Below `prog` the typed password is compared here with the access code read
// from the controller; from `prog` on it is handed to the controller. The busy warning is
// shown unless `cichy`.
int SprawdzPrzedTransmisja(TLockedTransmissionPrg& blokada, TFkomunikacja& kom, TFormLan& lan,
                           const TSterownikUstawienia& u, bool cichy, int prog = kProgHaslaSterownika);

}  // namespace vyx
