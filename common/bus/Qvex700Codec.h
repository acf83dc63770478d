#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

#include "common/bus/TOdczyty.h"

// The Qvex 700's status, current values, SETUP values, serial number and clock write:
// the request frames and the reply decoders, apart from the bus masters that send them.
// The supervision program retries them from its threads; config_vq02 sends them once
// through its own transaction.
namespace bus {

constexpr int kLiczbaWartosciSetupQvex700 = 100;
// The 100 SETUP values: element k (1..100) is value k; element 0 stays 0.
using TSetupQvex700 = std::array<std::int32_t, kLiczbaWartosciSetupQvex700 + 1>;

constexpr int kDlugoscStatusuQVEX700 = 171;
constexpr int kDlugoscBiezacychQVEX700 = 82;
constexpr int kDlugoscSetupQvex700 = 1031;
constexpr int kDlugoscNumeruSeryjnegoQVEX700 = 11;
constexpr int kDlugoscZapisuCzasuQvex700 = 7;

// Status: 'F' 0x01.
QByteArray ZapytanieStatusuQVEX700(std::uint8_t adres);
// Current values: 'F' 0x02 and one zero byte.
QByteArray ZapytanieBiezacychQVEX700(std::uint8_t adres);
// SETUP values: 'F' 0x06.
QByteArray ZapytanieSetupQvex700(std::uint8_t adres);
// Serial number: 'F' 0x07.
QByteArray ZapytanieNumeruSeryjnegoQVEX700(std::uint8_t adres);
// Clock write: 'G' 0x04 hour, minute, second, day, month, year (two digits).
QByteArray ZapytanieZapisuCzasuQvex700(std::uint8_t adres, int godzina, int minuta, int sekunda, int dzien, int miesiac,
                                       int rok);

// Qvex 700 status (171-byte reply; data byte k is reply byte 5 + k, 16-bit values low
// byte first): clears the record, then firmware version, stan1 (stan2 0), program from
// 1, cycle, elapsed and set cycle time (minutes), step, set chamber and core
// temperatures, set humidity (data bytes 23 and 24 added), set delta ((29 + 30) / 10),
// newest log record address and the clock. A reply too short gives false.
bool DekodujStatusQVEX700(const QByteArray& odpowiedz, TOdczyty& o);

// Qvex 700 current values (82-byte reply): the six temperatures, humidity and the relay
// bytes; the other fields of the record are left as they are (the status read fills
// them). The relay bytes 52..55 are stored so that the relay word holds byte 52 as its
// most significant byte. A reply too short gives false and changes nothing.
bool DekodujBiezaceQVEX700(const QByteArray& odpowiedz, TOdczyty& o);

// SETUP values: clears them, then value k = 32-bit little-endian at data bytes 4 (k - 1).
// A reply too short gives false and leaves the values cleared.
bool DekodujSetupQvex700(const QByteArray& odpowiedz, TSetupQvex700& wartosci);

// Serial number: 32-bit big-endian at reply bytes 5-8; false (number untouched) when short.
bool DekodujNumerSeryjnyQVEX700(const QByteArray& odpowiedz, std::int32_t& numer);

// The clock write's reply is taken when its letter is 'G'.
bool ZapisCzasuQvex700Przyjety(const QByteArray& odpowiedz);

}  // namespace bus
