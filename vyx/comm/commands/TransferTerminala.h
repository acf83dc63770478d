#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "vyx/comm/commands/DaneTerminala.h"

namespace vyx {

class TFkomunikacja;
class Tdm1Kev;

// Reading and writing an identification terminal's configuration over the terminal
// frame ('F'/'G' sub-function 1: the setup block, 2: a list block), 3 tries each.
//
// The terminal's texts travel as the bytes of `strona` (kStronaTerminali in this program).
//
// Results: 0; 300 not a terminal type (nothing sent); 200 PROTOCOL 0, an exception or a
// failed database mirror; 201 cancelled (BreakTransmit set, checked after each block);
// 320 a reply that does not echo the request's head; otherwise the exchange's code.
// The first failure stops the transfer; what was read or written before stays.

// Where a transfer shows its progress (the two-bar window's update, from any thread): a
// negative position or a text not given leaves that part as it is.
using TerminalProgress = std::function<void(int overall, int item, const std::optional<QString>& overallText,
                                            const std::optional<QString>& itemText)>;

// Clears `dane`, then reads the setup block, list 1 when it has a name, the operators and
// the other named lists up to list 7; list 8, whose name the block does not carry, is not
// read and stays empty in `dane`. Once every block has been read, the identifier lists are
// mirrored into KEV120_ID1_ID8 in one transaction: every entry's row is deleted and, when
// its code is not sixteen zeros, the code cut to the list's code length is stored with its
// name as active (a code that moved to another position included). A read that stops early
// leaves the mirror as it was; a database failure rolls it back whole and gives 200.
int CzytajDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, const TerminalProgress& postep,
                        TDaneTerminala& dane, const QString& typ, int protokol, int predkosc, vyx::Tdm1Kev& kev,
                        text::CodePage strona);

// The same without a progress window: the setup block only (the device test of the
// controller settings window); no list is read and nothing is mirrored.
int CzytajDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, TDaneTerminala& dane, const QString& typ,
                        int protokol, int predkosc, text::CodePage strona);

// Writes what `dane`'s write selection chooses: the setup block (bit 0, without list 8's
// name and code length), list 1 when it has a name (bit 2), the operators (bit 1), the named
// lists 2 to 8 of the mask (list 8's entries included).
int ZapiszDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, const TerminalProgress& postep,
                        const TDaneTerminala& dane, const QString& typ, int protokol, int predkosc,
                        text::CodePage strona);

}  // namespace vyx
