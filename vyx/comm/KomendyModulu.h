#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>

#include "vyx/comm/ControllerPortParams.h"
#include "vyx/comm/KomendyZegara.h"
#include "vyx/core/catalog/TDaneBiezace.h"

class TFkomunikacja;

// An inner command block carried to an HLS-family controller inside an outer
// frame: on the direct link by 'F' 0x08 (answered in the same exchange), on the
// module link by 'G' 0x09 (the communication module acknowledges with 7 bytes and
// hands the block to the panel; the answer is collected with 'F' 0x09 once the
// current values report that the panel has answered).
//
// Inner block: letter, block identifier, its own length (head included, no CRC,
// high byte first), data.

// An inner block with its length field filled in.
QByteArray BlokWewnetrzny(char litera, std::uint8_t identyfikator, const QByteArray& dane = {});

constexpr int kDlugoscPotwierdzeniaModulu = 7;
constexpr int kDlugoscIdentyfikatorowModulu = 203;
// The panel-answer wait in use (ms): identifiers and clock write.
constexpr int kCzekanieNaPanelMs = 6000;

namespace proba {
// A module post: one try. A read post gives 7 unless the reply echoes 'G' 0x09;
// a write post does not look at the reply.
int ModulWyslijBlok(TFkomunikacja& kom, const QByteArray& blok, bool odczyt, std::uint8_t adres,
                    const TParamTrans& param);
// A module collect of `dlugoscOdpowiedzi` bytes: one try.
int ModulOdbierz(TFkomunikacja& kom, QByteArray& odpowiedz, int dlugoscOdpowiedzi, std::uint8_t adres,
                 const TParamTrans& param);
}  // namespace proba

// Posts (retried as the other commands: `timeoutStand`, 3 tries, pause after each failure).
int ModulCzytajIdentyfikatory(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);
// Clock write through the module: inner 'G' 0x06 year, month, day, hour, minute, second.
int ModulZapiszCzas(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param);
int ModulZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param);

// Collects.
// The answer to a write (callers pass 4: an 11-byte reply); 7 when reply byte 1 is not 'F'.
int ModulOdbierzOdpowiedz(TFkomunikacja& kom, int dlugosc, std::uint8_t adres, TParamTrans param);
// The 12 identifiers from reply byte 9 (blocks of 16 bytes) into Identyfikatory.
int ModulOdbierzIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param);

// The wait of a module-link conversation: polls the current values
// (CzytajBiezaceHLS2000 with its own retries) until the panel-answer flag is set or
// `limitMs` has passed since the first poll; a failed poll is simply repeated.
// `przerwa` runs between polls (it keeps the caller's events flowing; default: a
// 10 ms wait that handles events on the GUI thread). True when the panel answered.
bool CzekajNaOdpowiedzPanela(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param, int limitMs,
                             const std::function<void()>& przerwa = {});
