/*
 * Carries inner command blocks to a controller over two links and decodes what comes back. On the
 * direct link one exchange brings the answer; on the module link a post is followed by
 * CzekajNaOdpowiedzPanela and, once that returns true, by the collect of the same kind. The
 * functions of namespace proba make one try, and the public ones wrap them in WykonajStandardowo,
 * except the two restarts, which use jedenRestart. Both links share the block builders and
 * decoders of sectionwire, so a layout change there reaches both.
 */
#include "vyx/comm/commands/KomendyModulu.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/bus/InnerBlock.h"
#include "common/platform/Timing.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

namespace {

namespace sw = setup::sectionwire;

// Spaces the polls of CzekajNaOdpowiedzPanela when the caller gives no callback; without it one
// exchange would follow straight on another.
constexpr int kPrzerwaMiedzyOdczytamiMs = 10;

// Replaces the records with n + 1 blank ones: n = 12 gives 13, n = -1 or less gives none. The
// lower bound matters because a negative count cast to size_t would become a huge size.
template <typename Rekord>
void wyczysc(std::vector<Rekord>& rekordy, int n)
{
    rekordy.assign(static_cast<std::size_t>(std::max(n + 1, 0)), Rekord{});
}

// Runs a restart once, outside WykonajStandardowo: a repeat after a lost reply would restart the
// controller again. As that procedure is bypassed, the read time-out has to be set here.
int jedenRestart(TFkomunikacja& kom, const std::function<int()>& proba)
{
    kom.UstawStalaOdczytu(kom.opcje().timeoutStand);
    const int wynik = proba();
    // The pause follows success as well as failure, so the next command cannot come right behind a
    // restart; the result returned is still that of the try.
    kom.timing().waitExactMs(kPauzaPonowieniaMs);
    return wynik;
}

}  // namespace

// The outer letter stays 'F' for writes too: ZapiszKomSetup sends its block this way, and only the
// inner letter tells a read from a write.
QByteArray RamkaBezposrednia(std::uint8_t adres, const QByteArray& blok)
{
    return Zapytanie(adres, 'F', 0x08, blok);
}

// proba::ModulWyslijBlok builds the same frame with its own Zapytanie call, so a change of letter
// or identifier belongs in both places.
QByteArray RamkaPostuModulu(std::uint8_t adres, const QByteArray& blok)
{
    return Zapytanie(adres, 'G', 0x09, blok);
}

QByteArray BlokCzytajInfoMenu()
{
    return bus::innerBlock('D', 0x20);
}

QByteArray BlokResetujBezposrednio()
{
    return bus::innerBlock('G', 0xE6);
}

// Same letter and identifier as the direct restart, but with two zero data bytes, so the two
// blocks are not interchangeable.
QByteArray BlokResetujModul()
{
    return bus::innerBlock('G', 0xE6, QByteArray(2, '\0'));
}

namespace proba {

// A result of 0 means the post was acknowledged, not that the panel has carried it out; the
// panel's answer is fetched by a separate collect.
int ModulWyslijBlok(TFkomunikacja& kom, const QByteArray& blok, bool odczyt, std::uint8_t adres,
                    const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'G', 0x09, blok), odp, kDlugoscPotwierdzeniaModulu, param);
    // A transaction code goes out unchanged, so the echo is examined only in a reply that arrived
    // correctly.
    if (wynik != 0 || !odczyt)
        return wynik;
    return bus::getU8(odp, 1) == 'G' && bus::getU8(odp, 2) == 0x09 ? 0 : 7;
}

// The request has no inner block and so does not say which answer is wanted. The caller must ask
// for the length that fits the last post.
int ModulOdbierz(TFkomunikacja& kom, QByteArray& odpowiedz, int dlugoscOdpowiedzi, std::uint8_t adres,
                 const TParamTrans& param)
{
    return Wymiana(kom, Zapytanie(adres, 'F', 0x09), odpowiedz, dlugoscOdpowiedzi, param);
}

// Reports the transaction only; whether the answer belongs to the request is for the callers to
// check, as CzytajAlarmy does with the block byte.
int WymianaBezposrednia(TFkomunikacja& kom, const QByteArray& blok, QByteArray& odpowiedz, int dlugoscOdpowiedzi,
                        std::uint8_t adres, const TParamTrans& param)
{
    return Wymiana(kom, RamkaBezposrednia(adres, blok), odpowiedz, dlugoscOdpowiedzi, param);
}

}  // namespace proba

int ModulCzytajIdentyfikatory(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = bus::innerBlock('F', 0x1D);
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, true, adres, param); });
}

// The clock block is built once before the tries, so a retry sends the same time and not a newer
// one.
int ModulZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = bus::innerBlock('G', 0x06, ZegarNajpierwRok(czas));
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, false, adres, param); });
}

int ModulZapiszCzas(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return ModulZapiszCzas(kom, PolaCzasuZ(czas), adres, param);
}

// `dlugosc` counts the inner block with its head; the 7 added are the outer head and the CRC. For
// 4 the expected reply is 4 + 7 = 11 bytes.
int ModulOdbierzOdpowiedz(TFkomunikacja& kom, int dlugosc, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, dlugosc + 7, adres, param);
        if (wynik != 0)
            return wynik;
        return bus::getU8(odp, 1) == 'F' ? 0 : 7;
    });
}

// The expected length is 9 bytes before the data, 12 x 16 = 192 of identifiers and 2 of CRC, 203
// in all. `d` is written only after a successful collect.
int ModulOdbierzIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, kDlugoscIdentyfikatorowModulu, adres, param);
        if (wynik == 0)
            DekodujIdentyfikatory(odp, 9, d);
        return wynik;
    });
}

// The table is zeroed once before the tries, so after a failure the caller holds zeros and not the
// previous setup.
int CzytajKomSetup(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param)
{
    setup.fill(0);
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik
            = proba::WymianaBezposrednia(kom, sw::setupReadInner(), odp, sw::kSetupReadReplyLength, adres, param);
        if (wynik == 0)
            sw::decodeSetupAnswer(odp, setup);
        return wynik;
    });
}

// Success means the exchange went through; the contents of the 11-byte answer are not examined.
int ZapiszKomSetup(TFkomunikacja& kom, const TablicaSetup& setup, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = sw::setupWriteInner(setup, kSlowaZapisuSetup);
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        return proba::WymianaBezposrednia(kom, blok, odp, kDlugoscOdpowiedziZapisu, adres, param);
    });
}

// The records are cleared inside each try, so a failed call leaves them blank.
int CzytajAlarmy(TFkomunikacja& kom, std::vector<setup::TAlarmProj>& alarmy, int n, int blok, std::uint8_t adres,
                 TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        wyczysc(alarmy, n);
        QByteArray odp;
        const int wynik
            = proba::WymianaBezposrednia(kom, sw::alarmReadInner(blok), odp, sw::kAlarmReadReplyLength, adres, param);
        if (wynik != 0)
            return wynik;
        // Compared before decoding, because positions 0..11 do not show which block they came
        // from. With `blok` 2 the caller expects alarms 25..36; an answer marked 1 gives 7 and the
        // records stay blank.
        if (bus::getU8(odp, kPoczatekOdpowiedzi) != blok)
            return 7;
        sw::decodeAlarmPart(odp, alarmy, {});
        return 0;
    });
}

// `mycie` goes into the request only; the answer is matched by its part number. Part 1 stands for
// processes 9..16.
int CzytajProcesyNazwy(TFkomunikacja& kom, std::vector<setup::TProcesProj>& procesy, int n, bool mycie, int czesc,
                       std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        wyczysc(procesy, n);
        QByteArray odp;
        const int wynik = proba::WymianaBezposrednia(kom, sw::processNamesReadInner(mycie, czesc), odp,
                                                     sw::kProcessNamesReplyLength, adres, param);
        if (wynik != 0)
            return wynik;
        if (bus::getU8(odp, kPoczatekOdpowiedzi) != czesc)
            return 7;
        sw::decodeProcessNames(odp, procesy, {});
        return 0;
    });
}

int ResetujSterownik(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    return jedenRestart(kom, [&] {
        QByteArray odp;
        return proba::WymianaBezposrednia(kom, BlokResetujBezposrednio(), odp, kDlugoscOdpowiedziZapisu, adres, param);
    });
}

int ModulCzytajSetup(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom,
                              [&] { return proba::ModulWyslijBlok(kom, sw::setupReadInner(), true, adres, param); });
}

// The answer to this write is collected with ModulOdbierzOdpowiedz.
int ModulZapiszSetup(TFkomunikacja& kom, const TablicaSetup& setup, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = sw::setupWriteInner(setup, kSlowaZapisuSetup);
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, false, adres, param); });
}

int ModulCzytajAlarmy(TFkomunikacja& kom, int blok, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(
        kom, [&] { return proba::ModulWyslijBlok(kom, sw::alarmReadInner(blok), true, adres, param); });
}

// `czesc` comes before `mycie` here, the reverse of CzytajProcesyNazwy. int and bool convert
// silently, so swapped arguments still compile.
int ModulCzytajProcesyNazwy(TFkomunikacja& kom, int czesc, bool mycie, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(
        kom, [&] { return proba::ModulWyslijBlok(kom, sw::processNamesReadInner(mycie, czesc), true, adres, param); });
}

int ModulCzytajInfoMenu(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom,
                              [&] { return proba::ModulWyslijBlok(kom, BlokCzytajInfoMenu(), true, adres, param); });
}

// Posted as a write, so the echo is not checked, and sent once only.
int ModulResetujSterownik(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    return jedenRestart(kom, [&] { return proba::ModulWyslijBlok(kom, BlokResetujModul(), false, adres, param); });
}

int ModulOdbierzSetup(TFkomunikacja& kom, TablicaSetup& setup, std::uint8_t adres, TParamTrans param)
{
    setup.fill(0);
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, sw::kSetupReadReplyLength, adres, param);
        if (wynik == 0)
            sw::decodeSetupAnswer(odp, setup);
        return wynik;
    });
}

// No expected block is passed in, so none is compared, unlike in CzytajAlarmy; the caller has to
// keep track of what it posted.
int ModulOdbierzAlarmy(TFkomunikacja& kom, std::vector<setup::TAlarmProj>& alarmy, int n, std::uint8_t adres,
                       TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        wyczysc(alarmy, n);
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, sw::kAlarmReadReplyLength, adres, param);
        if (wynik == 0)
            sw::decodeAlarmPart(odp, alarmy, {});
        return wynik;
    });
}

int ModulOdbierzProcesyNazwy(TFkomunikacja& kom, std::vector<setup::TProcesProj>& procesy, int n, std::uint8_t adres,
                             TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        wyczysc(procesy, n);
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, sw::kProcessNamesReplyLength, adres, param);
        if (wynik == 0)
            sw::decodeProcessNames(odp, procesy, {});
        return wynik;
    });
}

// `menu` is filled only after a successful collect and otherwise keeps its earlier contents.
int ModulOdbierzInfoMenu(TFkomunikacja& kom, InfoMenu& menu, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, kDlugoscInfoMenu, adres, param);
        if (wynik == 0) {
            // The size takes two bytes, high byte first, which is why the language bytes start at
            // offset 2 and end at offset 5.
            menu.rozmiar = bus::getU16Be(odp, kPoczatekOdpowiedzi);
            for (int i = 0; i < 4; ++i)
                menu.jezyki[static_cast<std::size_t>(i)] = bus::getU8(odp, kPoczatekOdpowiedzi + 2 + i);
        }
        return wynik;
    });
}

// The limit is looked at only after a poll, so at least one poll is made even with `limitMs` 0,
// and the wait can run past the limit by the length of a poll with its retries.
bool CzekajNaOdpowiedzPanela(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param, int limitMs,
                             const std::function<void()>& przerwa, const std::atomic<bool>* anuluj)
{
    platform::Timing& czas = kom.timing();
    const qint64 poczatek = czas.nowMs();
    while (true) {
        bus::TOdczyty o;
        // A fresh record each round keeps an old flag from counting. The answer is tested before
        // the time, so one that arrives in the last poll is still accepted.
        if (CzytajBiezaceHLS2000(kom, o, adres, param) == 0 && o.JestOdpowiedzPanela)
            return true;
        if (czas.nowMs() - poczatek >= limitMs)
            return false;
        // A given callback replaces the 10 ms wait, so any pause between polls is then up to the
        // callback.
        if (przerwa)
            przerwa();
        else
            czas.waitMs(kPrzerwaMiedzyOdczytamiMs);
        // Tested after the pause, so a cancel set from within `przerwa` stops the loop before
        // another exchange starts.
        if ((anuluj && anuluj->load()) || TFkomunikacja::przerwanoWatek())
            return false;
    }
}

}  // namespace vyx
