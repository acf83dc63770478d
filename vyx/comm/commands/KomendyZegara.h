#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>

#include "vyx/comm/link/ControllerPortParams.h"

namespace vyx {

class TFkomunikacja;

// The clock commands (HLS family and converters, Qvex 700, TKR 023), the page
// pointers of a controller behind a VQ-02 converter, and the Prek-50 current
// values, registration size and delete. Each is a one-try function in namespace
// proba and a procedure of the same name (read time-out and tries per command,
// retry pause after each failed try). Outputs are written only on success.

// A controller clock as its frames carry it: one byte per field, the year as two digits.
struct PolaCzasu {
    int rok = 0;  // 0..99
    int miesiac = 0;
    int dzien = 0;
    int godzina = 0;
    int minuta = 0;
    int sekunda = 0;
};
// The fields of a date-time, milliseconds dropped, the year as its last two digits.
PolaCzasu PolaCzasuZ(const QDateTime& czas);
// The six clock bytes year first (year, month, day, hour, minute, second), as the
// TKR 023 clock write and the communication module's clock block carry them.
QByteArray ZegarNajpierwRok(const PolaCzasu& czas);

namespace proba {
int ZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, const TParamTrans& param);
int CzytajCzasQvex700(TFkomunikacja& kom, QDateTime& czas, std::uint8_t adres, const TParamTrans& param);
int ZapiszCzasQvex700(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, const TParamTrans& param);
int ZapiszCzasTKR023(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, const TParamTrans& param);
int CzytajWskaznikiStron(TFkomunikacja& kom, int& stronaZapisu, int& stronaOdczytu, std::uint8_t adres,
                         const TParamTrans& param);
int CzytajOdczytyPREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, const TParamTrans& param);
int CzytajRozmiarRejestracjiPREK50(TFkomunikacja& kom, std::uint32_t& rozmiar, std::uint8_t adres,
                                   const TParamTrans& param);
int UsunRejestracjePREK50(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param);
}  // namespace proba

// HLS family and converters: 'G' 0x01 hour, minute, second, day, month, year; reply
// 13 bytes with letter 'G' (else 7). `timeoutStand`, 3 tries.
int ZapiszCzas(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param);
int ZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param);
// Qvex 700 clock: reply bytes 5-10 hour, minute, second, day, month, year - 2000. An
// impossible date leaves `czas` unchanged with result 0. 500 ms, 2 tries.
int CzytajCzasQvex700(TFkomunikacja& kom, QDateTime& czas, std::uint8_t adres, TParamTrans param);
// Qvex 700 clock write: 'G' 0x04, the order of ZapiszCzas; reply 7 bytes, letter 'G'.
int ZapiszCzasQvex700(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param);
int ZapiszCzasQvex700(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param);
// TKR 023 clock write: 'G' 0x06 year, month, day, hour, minute, second; reply 13
// bytes, letter 'G'. `timeoutStand`, 2 tries.
int ZapiszCzasTKR023(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param);
int ZapiszCzasTKR023(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param);
// Page pointers: write page = reply bytes 10-11, read page = bytes 12-13 (0xFFFF -> 4095).
int CzytajWskaznikiStron(TFkomunikacja& kom, int& stronaZapisu, int& stronaOdczytu, std::uint8_t adres,
                         TParamTrans param);
// Prek-50 current values: the whole 100-byte reply (letter 'F', else 3); decode it
// with DekodujBiezacePrek.
int CzytajOdczytyPREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, TParamTrans param);
// Prek-50 bytes of stored registrations: reply bytes 5-8, low byte first (letter 'D', else 3).
int CzytajRozmiarRejestracjiPREK50(TFkomunikacja& kom, std::uint32_t& rozmiar, std::uint8_t adres, TParamTrans param);
// Prek-50: deletes the stored registrations (reply 7 bytes, letter 'D', else 7).
int UsunRejestracjePREK50(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);

constexpr int kRozmiarRekorduPREK50 = 11;

}  // namespace vyx
