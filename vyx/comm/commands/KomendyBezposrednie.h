#pragma once

#include <cstdint>

#include <QByteArray>

#include "common/bus/TOdczyty.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class TFkomunikacja;

// The one-frame commands of the HLS family and its relatives, the TKR 023, the
// Prek-50 and (log and identifiers) the Qvex 700. Each command exists twice:
//   proba::X   one try: builds the frame, runs the transaction, checks and decodes;
//   X          the procedure the callers use: read time-out `timeoutStand`, up to
//              3 tries with the retry pause after each failed one (ProceduraKomendy.h).
// Results: the transaction's codes (Frame.h), 7 for a reply whose letter is not the
// expected one (where stated), 0 on success. Outputs: current-values records are
// cleared before the exchange; texts, pages and counters keep their previous
// values on a failure unless stated.

constexpr int kDlugoscStronyRejestracji = 264;
constexpr int kDlugoscStronyQVEX700 = 1024;
constexpr int kDlugoscStronyTKR023 = 45;
constexpr int kDlugoscStronyPREK50 = 275;
constexpr int kRekordyNaStronePREK50 = 24;

namespace proba {
int CzytajBiezaceHLS2000(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param);
int CzytajBiezaceVRL500(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param);
int CzytajBiezaceTKR023(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param);
int CzytajLicznikTKR023(TFkomunikacja& kom, std::int32_t& licznik, std::uint8_t adres, const TParamTrans& param);
int CzytajOpisTKR023(TFkomunikacja& kom, QByteArray& opis, std::uint8_t adres, const TParamTrans& param);
int CzytajNazweKrokuBELORA(TFkomunikacja& kom, QByteArray& nazwa, std::uint8_t adres, const TParamTrans& param);
int CzytajIdentyfikatorCyfrowy(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param);
int CzytajIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param);
int CzytajStroneRejestracji(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres,
                            const TParamTrans& param);
int ZapiszStroneOdczytu(TFkomunikacja& kom, int numer, std::uint8_t adres, const TParamTrans& param);
int CzytajStroneQVEX700(TFkomunikacja& kom, QByteArray& strona, int adresRekordu, int& pierwszyRekord,
                        std::uint8_t adres, const TParamTrans& param);
int CzytajStroneTKR023(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, const TParamTrans& param);
int CzytajStronePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, int numer, std::uint8_t adres,
                       const TParamTrans& param);
int CzytajIdentyfikacjePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, const TParamTrans& param);
}  // namespace proba

// Current values, decoded by the layouts of common/bus/TOdczyty.h (64, 64 and 62-byte replies).
int CzytajBiezaceHLS2000(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param);
int CzytajBiezaceVRL500(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param);
int CzytajBiezaceTKR023(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param);
// TKR 023 counter: reply bytes 5-6, high byte first.
int CzytajLicznikTKR023(TFkomunikacja& kom, std::int32_t& licznik, std::uint8_t adres, TParamTrans param);
// TKR 023 description: the 42 reply bytes 5..46 (also with result 7: letter not 'F').
int CzytajOpisTKR023(TFkomunikacja& kom, QByteArray& opis, std::uint8_t adres, TParamTrans param);
// Belora step text: reply bytes 5..27 (23 bytes, the last two the CRC; also with result 7).
int CzytajNazweKrokuBELORA(TFkomunikacja& kom, QByteArray& nazwa, std::uint8_t adres, TParamTrans param);
// kTypeKonVq product identifier: identifier 1 := eight digits, reply bytes 5..12 each plus '0'.
int CzytajIdentyfikatorCyfrowy(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param);
// Qvex 700 identifiers: 12 blocks of 16 bytes from reply byte 5 into Identyfikatory.
int CzytajIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param);
// HLS-family log page: the 264 reply bytes 8..271 (also with result 7: letter not 'D').
int CzytajStroneRejestracji(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, TParamTrans param);
// Stores in the controller the number of the last page the PC has read.
int ZapiszStroneOdczytu(TFkomunikacja& kom, int numer, std::uint8_t adres, TParamTrans param);
// Qvex 700 log block of the record address (block = address / 32, sent low byte
// first): 1024 bytes; `pierwszyRekord` := -1 before, block * 32 after a success.
int CzytajStroneQVEX700(TFkomunikacja& kom, QByteArray& strona, int adresRekordu, int& pierwszyRekord,
                        std::uint8_t adres, TParamTrans param);
// TKR 023 log page: the 45 reply bytes 7..51.
int CzytajStroneTKR023(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, TParamTrans param);
// Prek-50 log page: the whole 275-byte reply (records from byte 9, 24 of 11 bytes).
// A reply whose byte 9 is 0x00 or 0xFF (an empty page) counts as a failed try; after
// three such tries the result is 0 with the last reply.
int CzytajStronePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, int numer, std::uint8_t adres, TParamTrans param);
// Prek-50 identification: the whole 266-byte reply (byte 5 = '2' marks a Prek-50).
int CzytajIdentyfikacjePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, TParamTrans param);
// Pushes the first 9 bytes of `dane` to a receiving device: one try, no reply; the
// transaction's code (a port that cannot be opened gives 1 or 300).
int WyslijBiezace(TFkomunikacja& kom, const QByteArray& dane, std::uint8_t adres, TParamTrans param);

// The identifier blocks of a reply: 12 blocks of 16 bytes from `poczatek`; each
// block's bytes without 0x00 and 0xFF, trimmed of blanks, cut to 128 characters,
// into identifiers 1..12.
void DekodujIdentyfikatory(const QByteArray& odpowiedz, int poczatek, vyx::TDaneBiezace& d);

}  // namespace vyx
