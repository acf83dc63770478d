#pragma once

#include "common/records/WireCheck.h"
#include "common/text/Utf16Name.h"

#include <QByteArray>
#include <QString>

#include "vyx/core/catalog/TProgramQvex700.h"

namespace vyx {

// The wire layout of a Qvex 700 program part: a program travels in five parts of ten
// steps, each 412 data bytes, the same layout written and read:
//   0 program index (low byte of nr_prog), 1 part number 0..4, 2-3 zero,
//   4-33 the name, 15 UTF-16LE characters padded with 0x0000, 34-51 zero,
//   52 + 36 (j - 1) step part * 10 + j (j = 1..10), 36 bytes each, the Qvex 700 step of
//     common/records/Qvex700StepWire.h (the one config_vq02 writes too).

constexpr int kDlugoscCzesciProgramu = 412;
constexpr int kLiczbaCzesciProgramu = 5;
constexpr int kKrokiWCzesci = 10;
constexpr int kDlugoscKrokuNaLinii = 36;
constexpr int kZnakiNazwyWCzesci = 15;
// A name read from the controller: at most this many UTF-16LE characters.
constexpr int kZnakiNazwyOdczytu = 16;

// The data bytes of part `czesc` (0..4) of the program; the name's first 15 characters.
// Every step value goes through `check` (when given), named by the editor grid's column
// (setup::qvex700step::StepField: 1 step name, 2 hours, 3 minutes, 4 AI1.1, 5 AI1.3,
// 6 humidity, 7 delta, 8..15 the additions) and by its step.
QByteArray SpakujCzescProgramu(const vyx::TProgramQvex700& program, int czesc, setup::wire::WireCheck* check = nullptr);
// The values of the five parts that their fields cannot carry; the senders refuse such a
// program (kWynikPozaLinia) before their first frame.
setup::wire::Faults ProgramQvex700PozaLinia(const vyx::TProgramQvex700& program);
constexpr int kWynikPozaLinia = 338;

// Fills steps czesc * 10 + 1 .. + 10 of the program from the data bytes of a part
// (starting at `poczatek` of `bajty`), each step as setup::qvex700step::decodeStep reads it.
void RozpakujKrokiCzesci(const QByteArray& bajty, int poczatek, int czesc, vyx::TProgramQvex700& program);

// NazwaZUtf16 (common/text/Utf16Name.h) decodes the names the controller sends.
using text::NazwaZUtf16;

}  // namespace vyx
