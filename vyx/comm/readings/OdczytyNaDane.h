#pragma once

#include <QByteArray>
#include <QString>

#include "common/bus/TOdczyty.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// How each family's decoded readings become the family-independent live state.
// Only the measured fields are written; the caller clears the record first.

// HLS family and kTypeVrl500 (by device-type code): program, cycle and step from 1,
// state and working flag, channels, set values, clock, relays (little-endian word for
// kTypeKonVq), alarm, log pointers, operator (not for kTypeVrl500).
void PrzepiszOdczytyHls(const bus::TOdczyty& o, const QString& typ, vyx::TDaneBiezace& d);
// Qvex 700: program and step as the controller counts them, cycle from 1, its state
// (stan1 0 or 1 -> 0, 2 -> 2 paused, 3 -> 10 running, any other -> 0), relays as a
// big-endian word, the newest log record address and, as the read pointer, the
// settings' READ_ADDRESSPREVREG (`wskaznikOdczytu`). Alarm and operator come from fields
// the Qvex 700 reads do not fill, so they stay 0.
void PrzepiszOdczytyQvex700(const bus::TOdczyty& o, qint32 wskaznikOdczytu, vyx::TDaneBiezace& d);
// The state code of a Qvex 700 for its stan1.
qint32 StanQvex700(std::uint8_t stan1);
// TKR 023: its own state value (10 running, 0 stopped), no set delta, no cycle seconds.
void PrzepiszOdczytyTkr(const bus::TOdczyty& o, vyx::TDaneBiezace& d);
// Prek-50: the decoded values; `liczbaRekordow` is the stored registrations' byte count
// divided by 11, or 0 when that read failed.
void PrzepiszDanePrek(const TDanePrek& p, int liczbaRekordow, vyx::TDaneBiezace& d);

// The state code and working flag of an HLS-family controller: stan1 0 -> 0; else bit
// 1 -> 2 (pause); else bit 2 -> 10 (running); else stan2 bit 3 -> 11 (manual, not
// working); else 0. Working is stan1 != 0 except in the manual case.
void StanHls(std::uint8_t stan1, std::uint8_t stan2, qint32& stan, bool& pracuje);

// Splits the product identifier into identifiers 1..12 by the split lengths
// DLUGOSC_PODZIAL_1..8 of the settings: each piece with a length takes that many
// characters; a piece made only of '0' becomes empty; pieces 9..12 are empty.
void PodzielIdentyfikator(const QString& identyfikator, const vyx::TSterownikUstawienia& u, vyx::TDaneBiezace& d);

// The step name in a Belora's step text (the 23 bytes of CzytajNazweKrokuBELORA):
// characters 1..20 without '_', '-', 0x00 and 0xFF; when it holds a blank and the text
// before the first blank is an integer, the text after that blank, else the whole text.
QString NazwaKrokuBelora(const QByteArray& tekst);

}  // namespace vyx
