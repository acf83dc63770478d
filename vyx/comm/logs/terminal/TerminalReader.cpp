/*
 * Reads the log pages between a terminal's read and write pointers, dumps each to a text file and
 * hands it to the writer. The log is a ring, so the loop runs over an unrolled index and converts
 * it to a page number for each request. The terminal's own pointer is written back only after the
 * loop ends without error or interruption; otherwise the same pages are read again next time. The
 * outcome is left in rekord.WynikOdczytu.
 */
#include "vyx/comm/logs/terminal/TerminalReader.h"

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/commands/KomendyTerminala.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/terminal/TerminalWriter.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/terminal/TerminalPageProcessing.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

// Result of a read stopped through BreakTransmit.
constexpr int kPrzerwano = 201;

}  // namespace

// Asks for one page, its number sent as 16 bits, high byte first. The reply is left whole in
// `odpowiedz`, for stronaZOdpowiedzi to cut the page out.
int CzytajStroneTerminala(TFkomunikacja& kom, std::uint8_t adres, int strona, QByteArray& odpowiedz)
{
    QByteArray dane;
    bus::appendU16Be(dane, quint16(strona));
    dane.append('\x01');
    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, kTerminalKomenda, 1, dane);
    return ZapytanieZEchemCPL(kom, 4, odpowiedz, zapytanie);
}

QByteArray stronaZOdpowiedzi(const QByteArray& odpowiedz)
{
    // The page starts at byte 8 of the reply. Unless the length field at bytes 3 and 4 exceeds
    // 273, only 263 page bytes are taken and the last is filled with 0xFF. Both ways return
    // exactly 264 bytes, short replies being padded.
    if (bus::getU16Be(odpowiedz, 3) > 273)
        return odpowiedz.mid(8, kTerminalPageSize).leftJustified(kTerminalPageSize, char(0xFF));
    QByteArray strona = odpowiedz.mid(8, kTerminalPageSize - 1).leftJustified(kTerminalPageSize - 1, char(0xFF));
    strona.append(char(0xFF));
    return strona;
}

void CzytajStronyTerminala(TerminalFamily rodzina, TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc,
                           const QString& typ, TRekordOdczytu& rekord, bool stopPoStronieProcesu,
                           TerminalWriter& magazyn, const PostepStronTerminala& postep)
{
    vyx::clearBreakTransmit();
    int licznik = 0;
    // Called twice per page, before the request (phase 0) and after a good reply (phase 1), so the
    // counter grows by 1000 for each page read.
    const auto zglos = [&](int faza) {
        licznik += 500;
        if (postep)
            postep(licznik, faza);
    };
    StanStronTerminala stan;
    int i = rekord.WskaznikOdczytu == 65535 ? 0 : rekord.WskaznikOdczytu;
    int last = rekord.WskaznikZapisu;

    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, kTerminalCzytaj, 1, {});
    QByteArray odpowiedz;
    int wynik = ZapytanieTerminala(kom, numerCom, predkosc, 3, odpowiedz, zapytanie);
    if (vyx::BreakTransmit)
        wynik = kPrzerwano;
    if (wynik != 0) {
        rekord.WynikOdczytu = wynik;
        return;
    }
    // This is the highest page number, so the ring holds one page more than it says.
    stan.rozmiarPierscienia = bus::getU16Be(odpowiedz, 7);
    // Unrolls a range that wraps. With size 3920, read pointer 3918 and write pointer 2, last
    // becomes 3923 and the loop reads pages 3918, 3919, 3920, 0 and 1.
    if (i > last)
        last += stan.rozmiarPierscienia + 1;

    bool stop = false;
    while (i < last && !stop) {
        stan.numerStrony = i > stan.rozmiarPierscienia ? i - stan.rozmiarPierscienia - 1 : i;
        zglos(0);
        wynik = CzytajStroneTerminala(kom, adres, stan.numerStrony, odpowiedz);
        if (wynik == 0) {
            zglos(1);
            stan.strona = stronaZOdpowiedzi(odpowiedz);
            // Dumped before parsing, so a page that fails to parse is still in the file, under the
            // name the import expects.
            vyx::DopiszHexDoPliku(stan.strona,
                                  QStringLiteral("%1_%2.txt").arg(rekord.IdSterownika).arg(stan.numerStrony));
            wynik = magazyn.zapiszStrone(rodzina, stan, typ, rekord, logread::pauzaPortu(kom));
            stop = stopPoStronieProcesu && stan.stronaProcesu;
        }
        // Tested before the page's own result, so an interruption is reported as 201 even if the
        // page failed as well.
        if (vyx::BreakTransmit) {
            wynik = kPrzerwano;
            break;
        }
        if (wynik != 0)
            break;
        ++i;
    }

    if (wynik == 0) {
        // Identifier pages with no process page after them exist only in `stan`, which ends with
        // this call, so the pointer steps back to have them read again. If pages 3920 and 0 were
        // such pages, the next page is 1, and 1 - 2 = -1 wraps to 3920.
        int wskaznik = (i > stan.rozmiarPierscienia ? i - stan.rozmiarPierscienia - 1 : i) - stan.stronyIdentyfikatorow;
        if (wskaznik < 0)
            wskaznik += stan.rozmiarPierscienia + 1;
        // Holds the port until the pointer is written; a failure here becomes the result of the
        // whole read.
        auto blokada = kom.zablokujPort();
        wynik = ZapiszWskaznikTerminala(kom, adres, wskaznik);
    }
    rekord.WynikOdczytu = wynik;
}

void CzytajStronyKEV120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stop, TerminalWriter& magazyn)
{
    CzytajStronyTerminala(TerminalFamily::Kev120, kom, numerCom, adres, predkosc, typ, rekord, stop, magazyn);
}

void CzytajStronyRAV120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stop, TerminalWriter& magazyn)
{
    CzytajStronyTerminala(TerminalFamily::Rav120, kom, numerCom, adres, predkosc, typ, rekord, stop, magazyn);
}

void CzytajStronyFYN120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stop, TerminalWriter& magazyn)
{
    CzytajStronyTerminala(TerminalFamily::Fyn120, kom, numerCom, adres, predkosc, typ, rekord, stop, magazyn);
}

// Each run ends after the first process page at the latest, since the stop argument is true. Only
// a page failure (301) leaves an error trace, because its text comes from the writer; other codes
// are just returned.
int TerminalReader::czytaj(vyx::logread::LogReadRun& run)
{
    TerminalWriter magazyn(run.magazyny.modul());
    CzytajStronyTerminala(rodzina_, run.port, run.numerCom, run.adresRS, run.predkosc, vyx::kTypeKev120, run.rekord,
                          true, magazyn, run.postep);
    if (run.rekord.WynikOdczytu == kWynikBladStrony)
        sladBledu(run, QStringLiteral("terminal page"), magazyn.blad());
    return run.rekord.WynikOdczytu;
}

}  // namespace vyx
