#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>

namespace vyx {

class TFkomunikacja;

// The identification terminals' frame: address, function, sub-function, the total
// length (head + data + CRC, big-endian), data, CRC low byte first. The terminals read
// with function 'F' and take commands with 'D'; a reply echoes the first three bytes.

inline constexpr std::uint8_t kTerminalCzytaj = 'F';
inline constexpr std::uint8_t kTerminalKomenda = 'D';
inline constexpr std::uint8_t kTerminalZegar = 'G';

// A reply head announcing more than this many bytes after it is refused.
inline constexpr int kTerminalNajwiecejPoGlowie = 3000;

// Puts the frame without its CRC into `bufor` and gives its length (data length + 5).
int ZbudujRamke(QByteArray& bufor, std::uint8_t adres, std::uint8_t funkcja, std::uint8_t podfunkcja,
                const QByteArray& dane);

// Sends a frame built by ZbudujRamke: opens the port when it is closed (300 when it
// stays closed), drops pending input, waits, appends the CRC, waits again and writes
// it. 0, or 200 on any other failure.
int WyslijRamkeCPL(TFkomunikacja& kom, const QByteArray& ramka);

// The terminals' request and reply, up to `proby` tries until one gives 0: sends the
// request, reads the 5-byte head within the port's read time-outs (a read interval of
// 100 ms when the port has none), then the rest its length field announces within the
// settings' timeoutStand. 0, 2 on a CRC mismatch (both buffers cleared), 200 when the
// reply does not come or its head announces more than 3000 bytes, 300 when the port
// cannot be opened, 201 on an exception. `odpowiedz` gets the whole reply frame.
// The caller compares the reply's head with the request's (PorownajNaglowek).
// `ukryte`: byte ranges [from, to) of the request and of the reply that the frame trace
// shows as "**" (secrets the terminal needs in clear).
int ZapytanieCPL(TFkomunikacja& kom, int proby, QByteArray& odpowiedz, const QByteArray& zapytanie,
                 const QList<std::pair<int, int>>& ukryte = {});

// ZapytanieCPL and the check that follows it: a whole reply whose head does not echo
// the request's gives 320 (kCplZlyNaglowek).
int ZapytanieZEchemCPL(TFkomunikacja& kom, int proby, QByteArray& odpowiedz, const QByteArray& zapytanie,
                       const QList<std::pair<int, int>>& ukryte = {});

// The same on the bus port set up for a terminal first (UstawPortCPL for `numerCom` and
// `predkosc`), the port held for both.
int ZapytanieTerminala(TFkomunikacja& kom, int numerCom, int predkosc, int proby, QByteArray& odpowiedz,
                       const QByteArray& zapytanie);

// True when the first three (six) bytes of the two buffers are equal.
bool PorownajNaglowek(const QByteArray& a, const QByteArray& b);
bool PorownajSzesc(const QByteArray& a, const QByteArray& b);

}  // namespace vyx
