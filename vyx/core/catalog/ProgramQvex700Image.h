#pragma once

#include <QByteArray>

#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

// The stored form of a Qvex 700 program: the fixed little-endian image a "*.q7pog" file
// and the column NAZWY_PROGRAMOW.PRG_BLB hold.
//
//   0      name: 50 characters of 16 bits
//   100    100 step entries of 168 bytes; entry k (1..50) holds step k, 51..100 are zero
//   16900  nr_prog (int32), then the name's form (int32) and two int32 that are always 0
//
// The name's form: 0 (a name Windows-1251 holds whole) keeps the Windows-1251 byte of
// each character in the low half, as every earlier image does; kNazwaUtf16 keeps each
// character's own 16-bit code, as the controller sends it, so a name with letters outside
// Windows-1251 (Polish and Russian in one name, "PARÓWKI") is stored whole too.
//
// A step entry: nazwa_kroku, ai1_1, ai1_3, wilgotnosc, delta, godziny, minuty (int32
// each), the eight additions (int32), the eight reserved bytes as 16-bit values, then 92
// zero bytes.
inline constexpr int kRozmiarObrazuProgramuQvex700 = 16916;
inline constexpr int kPozycjaFormyNazwy = 16904;
inline constexpr qint32 kNazwaUtf16 = 1;

// Packs a program into its image (kRozmiarObrazuProgramuQvex700 bytes). Only the name
// (at most 50 characters), nr_prog and steps 1 to 50 go in.
QByteArray ProgramQvex700NaObraz(const TProgramQvex700& program);

// Unpacks an image into an existing program: the name (positions whose value is 0 are
// skipped; in the Windows-1251 form also those whose low byte is 0, see KodZnakuNaAnsi),
// nr_prog and steps 1 to 50. Everything else the record holds (steps 51 to 200, the unused
// bytes, both step-name lists) keeps its value. A shorter image reads as if padded with
// zeros; bytes past the image's size are ignored.
void ObrazNaProgramQvex700(const QByteArray& obraz, TProgramQvex700& program);

// The Windows-1251 byte a 16-bit name character of an image in the Windows-1251 form
// stands for: its low byte, except 419, which is '?'.
quint8 KodZnakuNaAnsi(quint16 kod);

}  // namespace vyx
