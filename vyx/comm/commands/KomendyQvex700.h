#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "common/bus/Qvex700Codec.h"
#include "common/bus/TOdczyty.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

class TFkomunikacja;

// The Qvex 700's own commands: status, current values, its 100 SETUP values, serial
// number, program names, whole programs read and written in five parts, and the
// transmission password the controller asks before program and settings transfers.
// Each command is a procedure that retries one try (ProceduraKomendy.h) with the read
// time-out and tries given below. Commands that take the settings record build their
// port descriptor from it (COM, BAUDRATE, LiczbaProb, TimeoutOdczytu) and use its
// ADDRESS485. The status, SETUP, name, program, password and end-of-transmission
// commands turn a baud value above 1000 into a baud code (WezKodBaudRate, 6 for an
// unknown rate). No command checks the reply's letter.

constexpr int kWynikZleHaslo = 11;
constexpr int kWynikBladWysylania = 334;     // an error while packing or sending a part
constexpr int kWynikCzescNiePrzyjeta = 337;  // a part the controller did not take
// The 100 SETUP values and their count (common/bus/Qvex700Codec.h).
using bus::kLiczbaWartosciSetupQvex700;
using bus::TSetupQvex700;

// The output of the program-name read.
struct TNazwaProgramuQvex700 {
    static constexpr int kDlugoscNazwy = 30;
    std::int32_t numer = 0;  // program index + 1
    QString nazwa;           // at most 30 characters
    bool operator==(const TNazwaProgramuQvex700&) const = default;
};

// Status: 'F' 0x01, reply 171; the record is cleared first and decoded on success
// (DekodujStatusQVEX700). 1800 ms, 3 tries.
int CzytajStatusQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param);
// Current values: 'F' 0x02 0x00, reply 82 (DekodujBiezaceQVEX700; other fields
// untouched). The descriptor as given. `timeoutStand`, 3 tries.
int CzytajBiezaceQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param);
// SETUP values: 'F' 0x06, reply 1031; cleared first, value k = 32-bit little-endian at
// data bytes 4 (k - 1). 1800 ms, 3 tries.
int CzytajKomSetupQvex700(TFkomunikacja& kom, TSetupQvex700& wartosci, const vyx::TSterownikUstawienia& u);
// Serial number: 'F' 0x07, reply 11, 32-bit big-endian at reply bytes 5-8. The
// descriptor as given. `timeoutStand`, 3 tries.
int CzytajNumerSeryjnyQVEX700(TFkomunikacja& kom, std::int32_t& numer, std::uint8_t adres, TParamTrans param);
// Program name: 'H' (`litera`) or 'R', 0x0B (washing program) or 0x02, the program
// index; reply 215. Cleared first; on success number = index + 1 and the name from
// reply byte 9 (NazwaZUtf16, 16 characters, at most 30 kept). `timeoutStand`, 3 tries.
int CzytajNazweProgramuQVEX700(TFkomunikacja& kom, int indeks, bool mycie, TNazwaProgramuQvex700& nazwa, bool litera,
                               const vyx::TSterownikUstawienia& u);
// Program read in five parts ('H'/'R' 0x0F, index, part; 419 bytes each): the record is
// cleared, then per good part nr_prog := index, steps part * 10 + 1.. from the part and,
// from part 0, the name (16 characters, at most 50 kept). A part that does not come
// back whole ends the read with the transaction's code (2 if that was 0), leaving the
// record filled up to that part. The settings' TimeoutOdczytu and LiczbaProb.
int PobierzProgramQVEX700(TFkomunikacja& kom, int indeks, vyx::TProgramQvex700& program,
                          const vyx::TSterownikUstawienia& u, bool litera);
// Program write: session open ('I'/'S' 0x81, reply 8; a failure ends the write with its
// code), five parts ('I'/'S' 0x0F, 412 data bytes of SpakujCzescProgramu, reply 7; a
// part not taken gives 337 and ends the parts, an error while packing or sending 334),
// then the session close ('I'/'S' 0x82, reply 7), also after a failed part. The result
// is the failed part's code, else the close's; with `bezSesji` neither session frame is
// sent and the result is the parts'. nr_prog of `program` := `numer`. The whole
// sequence is tried up to 3 times with `timeoutStand`.
int WyslijProgramQVEX700(TFkomunikacja& kom, vyx::TProgramQvex700& program, int numer,
                         const vyx::TSterownikUstawienia& u, bool bezSesji, bool litera);
// Transmission password: 'G' 0x12 with the CRC-16/MODBUS of the password's four bytes
// (least significant first), low byte first; reply 8; 11 when its byte 5 is not 1.
// The settings' TimeoutOdczytu and LiczbaProb.
int WyslijHasloTransmisji(TFkomunikacja& kom, std::int32_t haslo, const vyx::TSterownikUstawienia& u);
// End of transmission: 'G' 0x13, reply 7. The settings' TimeoutOdczytu and LiczbaProb.
int ZakonczTransmisje(TFkomunikacja& kom, const vyx::TSterownikUstawienia& u);

// The procedures that take their tries from the settings record send nothing when it
// gives none, and return this code.
constexpr int kWynikBrakProb = 5;

}  // namespace vyx
