#pragma once

#include <cstdint>

#include <QByteArray>

#include "common/bus/Frame.h"

namespace bus {
class Port;
}
namespace platform {
class Timing;
}

namespace vyx {

class TFkomunikacja;

// Result codes of the MODBUS and terminal exchanges, besides 0 and 300: no reply in time,
// head too long or any other failure; BreakTransmit set while waiting; an exception reply,
// or a reply that does not echo the request.
inline constexpr int kCplBrakOdpowiedzi = bus::ResultNoAnswer;
inline constexpr int kCplPrzerwano = bus::ResultBrokenOff;
inline constexpr int kCplZlyNaglowek = bus::ResultBadHead;
inline constexpr int kCplZlaSumaRejestrow = 2;  // CRC mismatch of a function-4 or terminal reply
inline constexpr int kCplZlaSumaKomendy = 5;    // CRC mismatch of an 'A', 'C', 'D' or 'F' reply
inline constexpr int kCplNieznanaFunkcja = -1;  // nothing sent

// The MODBUS functions of the TKS-type controllers: 4 reads input registers; the
// maker's 'A' (clock write), 'C' (a 128-byte block write), 'D' (commands and the
// 4096-byte block read of register 0x01xx) and 'F' (identification).
inline constexpr std::uint8_t kFunkcjaCzytajRejestry = 4;
inline constexpr std::uint8_t kFunkcjaA = 'A';
inline constexpr std::uint8_t kFunkcjaC = 'C';
inline constexpr std::uint8_t kFunkcjaD = 'D';
inline constexpr std::uint8_t kFunkcjaF = 'F';

// Largest request data and reply of one exchange.
inline constexpr int kBuforCPL = 8192;

// True when at least `ile` bytes wait in the port: looks every 20 ms (events of the
// calling thread are handled between the looks) until they have come, `czasMs` has
// passed or BreakTransmit is set; then waits 100 ms more and looks again.
bool CzekajNaBajty(bus::Port& port, platform::Timing& timing, int ile, int czasMs);

// One MODBUS exchange on the bus port, set up with UstawPortCPL for `numerCom` and
// `predkosc` (bit/s); `czas` is the extra time-out in ms. What is sent and awaited
// depends on the function:
//   4    the 6-byte head (read `ile` input registers from `rejestr`); the reply's
//        2 * ile data bytes go to the start of `odpowiedz`: 0, or 2 on a CRC mismatch
//   'A'  address, 'A', then `ile` bytes of `dane`; 5 bytes back: 0, or 5
//   'C'  address, 'C', register, count high byte, then 128 bytes of `dane`; 5 back: 0, or 5
//   'D'  address, 'D', register, count high byte; 5 bytes back (4103 when the register's
//        high byte is 1), left as received: 0, or 5
//   'F'  the 6-byte head; a 5-byte head back, then its length field - 1 bytes (CRC last);
//        the bytes after the head go to the start of `odpowiedz`: 0, 5, or 320 for an
//        exception reply
// 300 when the port cannot be set up or opened, 200 when a reply does not come in time,
// 201 when BreakTransmit ended the wait, -1 for another function (nothing is sent).
// A function-4 reply with a good CRC whose address or function does not echo the
// request gives 320: it is not this controller's answer.
// `odpowiedz` is kBuforCPL bytes long afterwards.
int TransakcjaCPL(TFkomunikacja& kom, int numerCom, int predkosc, int czas, std::uint8_t adres, std::uint8_t funkcja,
                  int rejestr, int ile, const QByteArray& dane, QByteArray& odpowiedz);

}  // namespace vyx
