#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/SectionWire.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class TFkomunikacja;

// An inner command block carried to an HLS-family controller inside an outer
// frame: on the direct link by 'F' 0x08 (answered in the same exchange), on the
// module link by 'G' 0x09 (the communication module acknowledges with 7 bytes and
// hands the block to the panel; the answer is collected with 'F' 0x09 once the
// current values report that the panel has answered).
//
// Inner block: letter, block identifier, its own length (head included, no CRC,
// high byte first), data.

// The inner blocks are built with bus::innerBlock (common/bus/InnerBlock.h); those of the
// SETUP table, the alarms and the process names, and their answers, are the setup tool's
// too (common/records/SectionWire.h). The alarm and process names come as the controller's
// bytes: the callers convert them by the controller's code page.

// The controller's SETUP table F00..F100: a read fills 0..99 and clears 100; a
// write sends F01..F99 (F00 goes as 0, 100 is never sent).
using TablicaSetup = setup::sectionwire::SetupWords;
constexpr int kSlowaZapisuSetup = 100;

// The menu descriptor: the menu size and the four language bytes.
struct InfoMenu {
    int rozmiar = 0;
    std::array<int, 4> jezyki{};
};

constexpr int kDlugoscPotwierdzeniaModulu = 7;
constexpr int kDlugoscIdentyfikatorowModulu = 203;
constexpr int kDlugoscInfoMenu = 17;
constexpr int kDlugoscOdpowiedziZapisu = 11;                          // the heads and the CRC of a write's answer
constexpr int kPoczatekOdpowiedzi = setup::sectionwire::kAnswerData;  // answer data of a direct reply or a collect
constexpr int kAlarmyWBloku = setup::sectionwire::kAlarmsPerPart;
constexpr int kProcesyWCzesci = setup::sectionwire::kProcessesPerPart;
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
// The direct link ('F' 0x08): the block and the controller's answer in one exchange; one try.
int WymianaBezposrednia(TFkomunikacja& kom, const QByteArray& blok, QByteArray& odpowiedz, int dlugoscOdpowiedzi,
                        std::uint8_t adres, const TParamTrans& param);
}  // namespace proba

// The frames of the two links around an inner block (CRC included).
QByteArray RamkaBezposrednia(std::uint8_t adres, const QByteArray& blok);
QByteArray RamkaPostuModulu(std::uint8_t adres, const QByteArray& blok);

// Inner blocks of this command set.
QByteArray BlokCzytajInfoMenu();
QByteArray BlokResetujBezposrednio();
QByteArray BlokResetujModul();

// Direct link (retried; the restart makes one try and then waits 100 ms).
int CzytajKomSetup(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param);
int ZapiszKomSetup(TFkomunikacja& kom, const TablicaSetup& setup, std::uint8_t adres, TParamTrans param);
// Alarms 12 x block + 1.. into positions 0..11; `n + 1` records cleared first; 7 when
// the answer's block byte is not `blok`.
int CzytajAlarmy(TFkomunikacja& kom, std::vector<setup::TAlarmProj>& alarmy, int n, int blok, std::uint8_t adres,
                 TParamTrans param);
// Processes 8 x part + 1.. into positions 0..7; 7 when the answer's part byte differs.
int CzytajProcesyNazwy(TFkomunikacja& kom, std::vector<setup::TProcesProj>& procesy, int n, bool mycie, int czesc,
                       std::uint8_t adres, TParamTrans param);
int ResetujSterownik(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);

// Module posts.
int ModulCzytajSetup(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);
int ModulZapiszSetup(TFkomunikacja& kom, const TablicaSetup& setup, std::uint8_t adres, TParamTrans param);
int ModulCzytajAlarmy(TFkomunikacja& kom, int blok, std::uint8_t adres, TParamTrans param);
int ModulCzytajProcesyNazwy(TFkomunikacja& kom, int czesc, bool mycie, std::uint8_t adres, TParamTrans param);
int ModulCzytajInfoMenu(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);
int ModulResetujSterownik(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param);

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
int ModulOdbierzSetup(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param);
// The block (part) number comes from the answer.
int ModulOdbierzAlarmy(TFkomunikacja& kom, std::vector<setup::TAlarmProj>& alarmy, int n, std::uint8_t adres,
                       TParamTrans param);
int ModulOdbierzProcesyNazwy(TFkomunikacja& kom, std::vector<setup::TProcesProj>& procesy, int n, std::uint8_t adres,
                             TParamTrans param);
int ModulOdbierzInfoMenu(TFkomunikacja& kom, InfoMenu& menu, std::uint8_t adres, TParamTrans param);

// The wait of a module-link conversation: polls the current values
// (CzytajBiezaceHLS2000 with its own retries) until the panel-answer flag is set or
// `limitMs` has passed since the first poll (measured on the bus master's timing,
// so a test's manual clock decides it); a failed poll is simply repeated.
// `przerwa` runs between polls (it keeps the caller's events flowing; default: a
// 10 ms wait on the bus master's timing that handles events on the GUI thread). True when the panel answered;
// false also when `anuluj` is set or the work on this thread is broken off
// (TFkomunikacja::przerwanoWatek(), the program's end included), looked at between polls.
bool CzekajNaOdpowiedzPanela(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param, int limitMs,
                             const std::function<void()>& przerwa = {}, const std::atomic<bool>* anuluj = nullptr);

}  // namespace vyx
