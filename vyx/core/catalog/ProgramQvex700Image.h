#pragma once

#include <QByteArray>

#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

// The stored form of a Qvex 700 program: the fixed little-endian image a "*.q7pog" file
// and the column NAZWY_PROGRAMOW.PRG_BLB hold.
//
//   0      name: 50 characters of 16 bits, the Windows-1251 byte of each in the low half
//   100    100 step entries of 168 bytes; entry k (1..50) holds step k, 51..100 are zero
//   16900  nr_prog (int32), then three int32 that are always 0
//
// A step entry: nazwa_kroku, ai1_1, ai1_3, wilgotnosc, delta, godziny, minuty (int32
// each), the eight additions (int32), the eight reserved bytes as 16-bit values, then 92
// zero bytes.
inline constexpr int kRozmiarObrazuProgramuQvex700 = 16916;

// Packs a program into its image (kRozmiarObrazuProgramuQvex700 bytes). Only the name
// (at most 50 characters), nr_prog and steps 1 to 50 go in. A name character that
// Windows-1251 lacks is stored as '?'.
QByteArray ProgramQvex700NaObraz(const TProgramQvex700& program);

// Unpacks an image into an existing program: the name (positions whose low byte is 0 are
// skipped, see KodZnakuNaAnsi), nr_prog and steps 1 to 50. Everything else the record
// holds (steps 51 to 200, the unused bytes, both step-name lists) keeps its value. A
// shorter image reads as if padded with zeros; bytes past the image's size are ignored.
void ObrazNaProgramQvex700(const QByteArray& obraz, TProgramQvex700& program);

// The Windows-1251 byte a 16-bit name character of an image stands for: its low byte,
// except 419, which is '?'.
quint8 KodZnakuNaAnsi(quint16 kod);

}  // namespace vyx
