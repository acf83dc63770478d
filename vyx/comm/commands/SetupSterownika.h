#pragma once

#include <vector>

#include <QString>

#include "common/records/WireCheck.h"

namespace vyx {

class TFkomunikacja;

// Reading and sending a controller's block of SETUP values (F00..F99), by its family.
// Results: 0 success; 200 no connection, PROTOCOL 0 where MODBUS is needed, an
// exception, or a module answer that did not come; 201 BreakTransmit ended a wait or a
// retry loop; 2 the controller runs a process (send); 1 the send was not accepted;
// the exchanges' codes otherwise.

// The result of a send refused because a value cannot travel in its word: nothing sent.
constexpr int kSetupPozaLinia = 3;

// The panels' wait for a SETUP block handed to the communication module (ms).
constexpr int kCzekanieNaSetupMs = 8000;

// Reads the values into `wartosci` (only indexes up to `ostatniIndeks` that the vector
// holds are written; the others are left as they are). `timeoutMs` goes into the port
// descriptor (the HLS-family commands used here read with the bus master's
// timeoutStand); `predkosc` is the rate in bit/s.
//   kTypeBelora, kTypeQvx1000, kTypeHls2000, kTypeHlsmas: through the communication
//     module (post, up to 8 s for the panel's answer, collect); values 0..97 := the
//     first 98 values of the block (position 0 and the 97 functions at positions 1..97),
//     and value 98 becomes the program-wide information text (InformacjaSetup) in
//     decimal. 200 when it fails.
//   kTypeHls500 (values 0..99), kTypeZiz500, kTypeVrl500 (values 0..97): the direct
//     read. 200 when it fails.
//   Every other type: MODBUS function 4, register 5632, 128 registers, 500 ms extra
//     waiting time, up to 3 tries; values 0..59 := data bytes 0..59 for the TKS 026 and
//     the VQ-02/TKS 026, else the 16-bit little-endian words of the data (unsigned).
//     `protokol` other than 1: 200, nothing sent.
void OdczytajSetup(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, int ostatniIndeks,
                   std::vector<int>& wartosci, const QString& typ, int timeoutMs, int protokol, int predkosc);

// Sends values 0..`ostatniIndeks` of `wartosci` (missing ones go as 0).
//   The module types: the current values first; when they say that a process runs
//     (bit 2 of the state), 2 and nothing is sent; when they cannot be read, 200 and
//     nothing is sent. Then the values a read of the type does not bring
//     (PierwszyNieodczytanySetup) are read from the controller into `wartosci`, so that
//     they go back as it holds them; when that read fails, its code, `*odczytNieudany`
//     set and nothing sent. Otherwise the 100 values through the module (F00 goes as 0),
//     up to 8 s for the panel's answer, the answer collected: 0, else 1.
//   kTypeHls500, kTypeZiz500, kTypeVrl500: the same check (2 or 200) and read, then the
//     direct write: 0, else 1.
//   Every other type: values 0..59 as single bytes for the TKS 026 and the VQ-02/TKS 026
//     (as the read takes them), else as 16-bit little-endian words, in a 128-byte block
//     sent with MODBUS 'C', register 0, 1,000 ms extra waiting time, up to 3 tries.
//     `protokol` other than 1: 200, nothing sent.
void WyslijSetup(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, int ostatniIndeks,
                 std::vector<int>& wartosci, const QString& typ, int timeoutMs, int protokol, int predkosc,
                 bool* odczytNieudany = nullptr);

// The values 0..`ostatniIndeks` a send of the type would carry that their words cannot (the
// field's id is the value's index): for the module and direct types values 1 up to the
// first one the send reads back (value 0 goes as 0) in signed 16-bit words, as the read
// gives them back; for the MODBUS types values 0..59, in single bytes for the TKS 026 and
// the VQ-02/TKS 026, else in unsigned 16-bit words. WyslijSetup refuses such a send with
// kSetupPozaLinia before its first frame.
setup::wire::Faults SetupPozaLinia(const QString& typ, int ostatniIndeks, const std::vector<int>& wartosci);

// The first value a read of the type does not bring: 98 for the module types, "ziz-500"
// and "vrl-500" (positions 98 and 99: the information text and the firmware version); 100
// (none) for every other.
int PierwszyNieodczytanySetup(const QString& typ);

// The program-wide information text of the last module SETUP read (value 98 of the
// block); the controller settings window clears it before a read and shows it beside
// the grid.
QString InformacjaSetup();
void WyczyscInformacjeSetup();

}  // namespace vyx
