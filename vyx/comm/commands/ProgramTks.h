#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

#include "common/records/WireCheck.h"
#include "vyx/comm/link/ControllerPortParams.h"

namespace vyx {

class TFkomunikacja;

// One program of a TKS 2100's program list: a name of up to 16 characters and 20
// steps of the values k0..k9. Only k0..k6 travel; k7..k9 are neither sent nor
// changed by a read.
struct TksProgram {
    QByteArray nazwa;
    std::array<std::array<std::int32_t, 10>, 20> kroki{};
};

// Program 55 carries its step byte as k0 + 12 and has no name on the controller.
constexpr int kProgramTksBezNazwy = 55;

// The frames (CRC included): steps 1-10 (czesc 0) or 11-20 (czesc 1), the name, and
// the two read requests. They carry no length field.
//
// Every value of a steps frame goes through `check` (when given) as it reads back: the
// program number (kPoleNumeruProgramu), and for each step (the fault's record the program
// number, its step the step) the values k0..k6 named by the editor grid's column k + 1:
// the step kind k0 one byte (program 55: k0 + 12, so 0 or 1..243), k3 and k4 16 bits,
// the others one byte.
QByteArray RamkaKrokowTks(std::uint8_t adres, const TksProgram& program, int numer, int czesc,
                          setup::wire::WireCheck* check = nullptr);
// The values of both steps frames their bytes cannot carry; the upload refuses such a
// program (setup::wire::kRefused) before its first frame.
setup::wire::Faults ProgramTksPozaLinia(const TksProgram& program, int numer);
// The program number's field (a source text of the context "vyx::ProgramTks").
extern const char* const kPoleNumeruProgramu;
QByteArray RamkaNazwyTks(std::uint8_t adres, const TksProgram& program, int numer);
QByteArray RamkaCzytajKrokiTks(std::uint8_t adres, int numer);
QByteArray RamkaCzytajNazweTks(std::uint8_t adres, int numer);

// Upload (two steps frames and, unless 55, the name frame, 200 ms apart; refused before
// the first frame when a value cannot travel) and download (steps, then the name unless
// 55); the retry repeats the whole sequence.
int WyslijProgramSterownika(TFkomunikacja& kom, TksProgram program, int numer, std::uint8_t adres, TParamTrans param);
int CzytajProgramSterownika(TFkomunikacja& kom, TksProgram& program, int numer, std::uint8_t adres, TParamTrans param);

}  // namespace vyx
