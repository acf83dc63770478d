#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "common/records/ProgramRecord.h"
#include "common/records/ProgramStepWire.h"
#include "vyx/comm/link/ControllerPortParams.h"

namespace vyx {

class TFkomunikacja;

// A washing program of an HLS-family controller (setup::TProgramProj in its
// 200-step form) moved in 2, 3 or 5 pages over the direct link or the module, and
// the operator list (30 names) posted to the module in two pages of 15.
//
// Page layout (inner block 0x0B): 'G'/'F', 0x0B, inner length, page (from 0),
// program number - 1, then for a write 14 name bytes and the page's steps. The program's
// name travels as `name` holds it: the bytes in the controller's code page, which the
// callers convert the name to and from (text::nazwaDoUrzadzenia, text::nazwaZUrzadzenia). The
// answer to a read has the write layout without the inner head. The steps go as the step
// codec shared with the setup tool writes them; `rodzina` gives the number a step without a
// process goes out as.

// Steps per page and wire bytes per step for a number of pages.
int krokiNaStrone(int strony);
int bajtyKroku(int strony);
// The reply length of a page read: steps x size + 27.
int dlugoscOdpowiedziStrony(int strony);

// Inner blocks. The steps' values go through `check` (when given): a page with a value
// its field cannot carry is not sent by the commands below (setup::wire::kRefused).
QByteArray BlokZapiszProgram(const setup::TProgramProj& program, int strona, int strony,
                             setup::stepwire::StepFamily rodzina, setup::wire::WireCheck* check = nullptr);
// Every page of the program in `strony` pages written through `check` (the pages dropped).
void SprawdzProgramNaLinii(const setup::TProgramProj& program, int strony, setup::stepwire::StepFamily rodzina,
                           setup::wire::WireCheck& check);
QByteArray BlokCzytajProgram(int numerMinus1, int strona);
// Page 0 or 1 of the operator list: 15 fields of 16 bytes (the name in the
// controller's code page `stronaKodowa`, a 0x00 after a name shorter than 16, zero-filled).
QByteArray BlokOperatorow(int strona, const std::array<QString, 30>& operatorzy, int stronaKodowa);

// Decodes the answer of a page read (`odpowiedz`: the whole reply, answer from byte
// 9) into `program` (the name's bytes as they came, without 0x00, 0xFF and the blanks
// around them); 7 (nothing stored) when its page byte is not `strona`.
int DekodujStroneProgramu(const QByteArray& odpowiedz, setup::TProgramProj& program, int strona, int strony);

// Direct link, retried. A read of page 0 clears the whole record first.
int ZapiszKomProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int strona, std::uint8_t adres,
                     TParamTrans param, int strony, setup::stepwire::StepFamily rodzina);
int CzytajKomProgram(TFkomunikacja& kom, setup::TProgramProj& program, int numerMinus1, int strona, std::uint8_t adres,
                     TParamTrans param, int strony);
// Module posts (a read post checks the echo) and the page collect.
int ModulZapiszProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int strona, std::uint8_t adres,
                       TParamTrans param, int strony, setup::stepwire::StepFamily rodzina);
int ModulCzytajProgram(TFkomunikacja& kom, int numerMinus1, int strona, std::uint8_t adres, TParamTrans param);
int ModulOdbierzProgram(TFkomunikacja& kom, setup::TProgramProj& program, int strona, std::uint8_t adres,
                        TParamTrans param, int strony);
int ModulZapiszOperatorow(TFkomunikacja& kom, int strona, const std::array<QString, 30>& operatorzy, int stronaKodowa,
                          std::uint8_t adres, TParamTrans param);

}  // namespace vyx
