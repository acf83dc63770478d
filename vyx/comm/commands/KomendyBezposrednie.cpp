/*
 * Carries out direct commands to the controllers, mostly reads, each a request frame with a letter
 * and a subcommand followed by a reply of known length. A function in proba makes one exchange
 * through Wymiana and picks its data out of the reply by fixed offsets. The function of the same
 * name outside proba hands that single try to WykonajStandardowo, or to WykonajZCzasemOpisu for
 * the PREK50 identification. Result 0 means success and other codes are passed up, so outputs are
 * to be used only after a 0. WyslijBiezace stands apart and calls Transakcja itself.
 */
#include "vyx/comm/commands/KomendyBezposrednie.h"

#include <QDateTime>
#include <QElapsedTimer>

#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "common/text/TextUtils.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

// High byte first: 300 becomes 01 2C. Only the low 16 bits are kept, so 65536 would go out as page
// 0.
QByteArray numer16(int n)
{
    QByteArray b;
    bus::appendU16Be(b, static_cast<quint16>(n));
    return b;
}

// The letter stands at byte 1 of the reply; a reply too short to have one counts as a mismatch.
bool litera(const QByteArray& odpowiedz, char l)
{
    return odpowiedz.size() > 1 && odpowiedz[1] == l;
}

// An 'F' read whose reply of `dlugoscOdpowiedzi` bytes carries `dlugosc` bytes from byte 5:
// 0 with them, 7 when the reply's letter is not 'F', otherwise the exchange's code.
int czytajBajtyF(TFkomunikacja& kom, quint8 podkomenda, int dlugoscOdpowiedzi, int dlugosc, QByteArray& bajty,
                 std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', podkomenda), odp, dlugoscOdpowiedzi, param);
    if (wynik != 0)
        return wynik;
    // The bytes are handed over before the letter is checked, so bajty is also overwritten when
    // the result is 7. After a failed exchange it keeps its old content.
    bajty = odp.mid(5, dlugosc);
    return litera(odp, 'F') ? 0 : 7;
}

bool trybDebug()
{
    return vyx::processSettings().debugMode();
}

QString teraz()
{
    return text::DataCzasTekst(QDateTime::currentDateTime());
}

// Shared by the three current-value reads, which differ in reply length and decoder. The code
// returned is that of the exchange alone; what the decoder returns does not enter into it.
int biezace(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param, int dlugosc,
            bool (*dekoder)(const QByteArray&, bus::TOdczyty&), bool sladDebug = false)
{
    // Cleared before the exchange, so a failed read leaves default values and not the previous
    // reading.
    o = bus::TOdczyty{};
    QByteArray odp;
    const QByteArray zapytanie = Zapytanie(adres, 'F', 0x00);
    // Asked once and kept, so the timer is started whenever elapsed() is used later, even if the
    // setting changes during the exchange.
    const bool debug = sladDebug && trybDebug();
    QElapsedTimer czas;
    if (debug) {
        vyx::ZapiszLogStart(teraz() + QStringLiteral(" - r curr st"));
        czas.start();
    }
    const int wynik = Wymiana(kom, zapytanie, odp, dlugosc, param);
    if (debug) {
        vyx::ZapiszLogStart(QStringLiteral("SND\t") + text::TekstHex(zapytanie));
        vyx::ZapiszLogStart(QStringLiteral("RCV\t") + text::TekstHex(odp));
        vyx::ZapiszLogStart(QStringLiteral("time\t") + QString::number(czas.elapsed()));
    }
    if (wynik == 0)
        dekoder(odp, o);
    return wynik;
}

}  // namespace

// Splits the reply into slots of 16 bytes from poczatek on; with poczatek 5, slot 2 covers bytes
// 37 to 52. Every identifier in d is overwritten: a slot past the end of the reply becomes an
// empty text, and one cut off by it keeps the characters that arrived.
void DekodujIdentyfikatory(const QByteArray& odpowiedz, int poczatek, vyx::TDaneBiezace& d)
{
    for (int i = 0; i < vyx::TDaneBiezace::kLiczbaIdentyfikatorow; ++i) {
        QString tekst;
        for (int j = 0; j < 16; ++j) {
            const int k = poczatek + i * 16 + j;
            if (k >= odpowiedz.size())
                break;
            const auto c = static_cast<std::uint8_t>(odpowiedz[k]);
            // 0x00 and 0xFF are skipped wherever they stand, not treated as an end, so characters
            // after them close up: 41 00 42 reads as "AB".
            if (c != 0x00 && c != 0xFF)
                tekst.append(QChar(c));
        }
        // Trimmed before it is cut, so leading blanks do not use up the allowed length.
        d.Identyfikatory[static_cast<size_t>(i)]
            = vyx::trimBlanksAndControls(tekst).left(vyx::TDaneBiezace::kDlugoscIdentyfikatora);
    }
}

namespace proba {

int CzytajBiezaceHLS2000(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param)
{
    // The only current-value read that asks for the debug trace; the request, the reply and the
    // time are logged when debug mode is on.
    return biezace(
        kom, o, adres, param, bus::kDlugoscBiezacychHLS,
        [](const QByteArray& odp, bus::TOdczyty& od) { return bus::DekodujBiezaceHLS2000(odp, od); }, true);
}

int CzytajBiezaceVRL500(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param)
{
    return biezace(kom, o, adres, param, bus::kDlugoscBiezacychHLS, bus::DekodujBiezaceVRL500);
}

int CzytajBiezaceTKR023(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param)
{
    return biezace(kom, o, adres, param, bus::kDlugoscBiezacychTKR023, bus::DekodujBiezaceTKR023);
}

int CzytajLicznikTKR023(TFkomunikacja& kom, std::int32_t& licznik, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x04), odp, 9, param);
    // Bytes 5 and 6, high byte first, so the counter runs from 0 to 65535. On failure licznik
    // keeps its old value.
    if (wynik == 0)
        licznik = bus::getU16Be(odp, 5);
    return wynik;
}

int CzytajOpisTKR023(TFkomunikacja& kom, QByteArray& opis, std::uint8_t adres, const TParamTrans& param)
{
    // Takes bytes 5 to 46 of the 50-byte reply.
    return czytajBajtyF(kom, 0x0A, 50, 42, opis, adres, param);
}

int CzytajNazweKrokuBELORA(TFkomunikacja& kom, QByteArray& nazwa, std::uint8_t adres, const TParamTrans& param)
{
    // Takes bytes 5 to 27 of the 28-byte reply.
    return czytajBajtyF(kom, 0x0B, 28, 23, nazwa, adres, param);
}

int CzytajIdentyfikatorCyfrowy(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x0C), odp, 15, param);
    if (wynik != 0)
        return wynik;
    QString id;
    // The digits are at bytes 5 to 12 as plain numbers, one a byte, and adding '0' makes them
    // characters: 7 becomes "7". The mask keeps the sum within one byte for values that are not
    // digits.
    for (int i = 1; i <= 8; ++i)
        id.append(QChar((bus::getU8(odp, 4 + i) + '0') & 0xFF));
    // Only the first identifier is set; the others stay as they were.
    d.Identyfikatory[0] = id;
    return 0;
}

int CzytajIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x03), odp, 199, param);
    // Decoding starts at byte 5, and only after a good exchange, so a failure leaves the
    // identifiers in d unchanged.
    if (wynik == 0)
        DekodujIdentyfikatory(odp, 5, d);
    return wynik;
}

int CzytajStroneRejestracji(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres,
                            const TParamTrans& param)
{
    QByteArray odp;
    const bool debug = trybDebug();
    QElapsedTimer czas;
    if (debug) {
        vyx::ZapiszLogStart(teraz() + QStringLiteral(" - r page st"));
        czas.start();
    }
    // The data is the page number, high byte first, and a byte of 1: page 300 is asked for with 01
    // 2C 01.
    const int wynik
        = Wymiana(kom, Zapytanie(adres, 'D', 0x01, numer16(numer) + QByteArray(1, '\x01')), odp, 274, param);
    if (debug)
        vyx::ZapiszLogStart(QStringLiteral("time\t") + QString::number(czas.elapsed()));
    if (wynik != 0)
        return wynik;
    // The page begins at byte 8 here, not at byte 5 as in the 'F' reads. It is assigned before the
    // letter check, so strona is also replaced when the result is 7.
    strona = odp.mid(8, kDlugoscStronyRejestracji);
    return litera(odp, 'D') ? 0 : 7;
}

int ZapiszStroneOdczytu(TFkomunikacja& kom, int numer, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    // Sends the same three data bytes as CzytajStroneRejestracji, under subcommand 2. Nothing is
    // taken from the reply; the exchange's code is the whole result.
    return Wymiana(kom, Zapytanie(adres, 'D', 0x02, numer16(numer) + QByteArray(1, '\x01')), odp, 10, param);
}

int CzytajStroneQVEX700(TFkomunikacja& kom, QByteArray& strona, int adresRekordu, int& pierwszyRekord,
                        std::uint8_t adres, const TParamTrans& param)
{
    // Stays -1 unless the page was read, so a caller cannot take an old record number for this
    // page's.
    pierwszyRekord = -1;
    // Pages are addressed in blocks of 32 records, so the wanted record need not be the first one
    // returned. Address 100 gives block 3 and pierwszyRekord 96, which puts the record at position
    // 4 of the page.
    const int blok = adresRekordu / 32;
    QByteArray dane;
    // Low byte first, unlike the page numbers made by numer16: block 3 goes out as 03 00.
    bus::appendU16Le(dane, static_cast<quint16>(blok));
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x05, dane), odp, 1031, param);
    if (wynik != 0)
        return wynik;
    strona = odp.mid(5, kDlugoscStronyQVEX700);
    pierwszyRekord = blok * 32;
    return 0;
}

int CzytajStroneTKR023(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x02, numer16(numer)), odp, 54, param);
    // The page begins at byte 7 of the reply; on failure strona is left alone.
    if (wynik == 0)
        strona = odp.mid(7, kDlugoscStronyTKR023);
    return wynik;
}

int CzytajStronePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, int numer, std::uint8_t adres,
                       const TParamTrans& param)
{
    QByteArray odp;
    // The length 2 has to be given because the literal begins with a zero byte, at which a plain C
    // string would end. Page 300 is asked for with 00 01 01 2C.
    const int wynik = Wymiana(kom, Zapytanie(adres, 'D', 0x01, QByteArray("\x00\x01", 2) + numer16(numer)), odp,
                              kDlugoscStronyPREK50, param);
    // The whole reply is handed over, header included, so offsets used on odpowiedz count from the
    // start of the frame.
    if (wynik == 0)
        odpowiedz = odp;
    return wynik;
}

int CzytajIdentyfikacjePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x84), odp, 266, param);
    // As with the PREK50 page, the caller gets the complete frame and not just its data.
    if (wynik == 0)
        odpowiedz = odp;
    return wynik;
}

}  // namespace proba

int CzytajBiezaceHLS2000(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param)
{
    // param is this function's own copy and the lambda refers to it, as in the wrappers below, so
    // the try must run before this call returns.
    return WykonajStandardowo(kom, [&] { return proba::CzytajBiezaceHLS2000(kom, o, adres, param); });
}

int CzytajBiezaceVRL500(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajBiezaceVRL500(kom, o, adres, param); });
}

int CzytajBiezaceTKR023(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajBiezaceTKR023(kom, o, adres, param); });
}

int CzytajLicznikTKR023(TFkomunikacja& kom, std::int32_t& licznik, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajLicznikTKR023(kom, licznik, adres, param); });
}

int CzytajOpisTKR023(TFkomunikacja& kom, QByteArray& opis, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajOpisTKR023(kom, opis, adres, param); });
}

int CzytajNazweKrokuBELORA(TFkomunikacja& kom, QByteArray& nazwa, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajNazweKrokuBELORA(kom, nazwa, adres, param); });
}

int CzytajIdentyfikatorCyfrowy(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajIdentyfikatorCyfrowy(kom, d, adres, param); });
}

int CzytajIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajIdentyfikatory(kom, d, adres, param); });
}

int CzytajStroneRejestracji(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajStroneRejestracji(kom, strona, numer, adres, param); });
}

int ZapiszStroneOdczytu(TFkomunikacja& kom, int numer, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::ZapiszStroneOdczytu(kom, numer, adres, param); });
}

int CzytajStroneQVEX700(TFkomunikacja& kom, QByteArray& strona, int adresRekordu, int& pierwszyRekord,
                        std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(
        kom, [&] { return proba::CzytajStroneQVEX700(kom, strona, adresRekordu, pierwszyRekord, adres, param); });
}

int CzytajStroneTKR023(TFkomunikacja& kom, QByteArray& strona, int numer, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajStroneTKR023(kom, strona, numer, adres, param); });
}

// Adds a test of the content to the standard procedure: a good exchange whose byte 9 is 0x00 or
// 0xFF is reported as -1, so that it does not count as a success yet. A failed exchange passes its
// own code on and the page is not examined.
int CzytajStronePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, int numer, std::uint8_t adres, TParamTrans param)
{
    int ostatni = 0;
    const int wynik = WykonajStandardowo(kom, [&] {
        ostatni = proba::CzytajStronePREK50(kom, odpowiedz, numer, adres, param);
        if (ostatni != 0)
            return ostatni;
        // An empty first record: the controller has not filled the page yet; ask again.
        const int pierwszy = bus::getU8(odpowiedz, 9);
        return pierwszy == 0x00 || pierwszy == 0xFF ? -1 : 0;
    });
    // A page that is still empty at the end is not an error for the caller: -1 becomes 0 and
    // odpowiedz holds the empty page as received.
    return wynik == -1 ? 0 : wynik;
}

int CzytajIdentyfikacjePREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, TParamTrans param)
{
    // Runs through a different procedure from the other reads, one that is also given param. That
    // is the local copy, so the caller's settings are not touched.
    return WykonajZCzasemOpisu(kom, param,
                               [&] { return proba::CzytajIdentyfikacjePREK50(kom, odpowiedz, adres, param); });
}

int WyslijBiezace(TFkomunikacja& kom, const QByteArray& dane, std::uint8_t adres, TParamTrans param)
{
    // The command carries exactly 9 data bytes, the size BajtyPrzekazaniaBiezacych builds. Longer
    // input is cut and shorter input is filled with zeros: 4 bytes get 5 zeros, empty input gives
    // 9.
    QByteArray dziewiec = dane.left(9);
    dziewiec.append(9 - dziewiec.size(), '\0');
    QByteArray odp;
    int odebrane = 0;
    // Goes straight to Transakcja with an expected reply length of 0, and neither odp nor odebrane
    // is looked at afterwards; only the code is returned.
    return kom.Transakcja(Zapytanie(adres, 'P', 0x0A, dziewiec), odp, 0, odebrane, param, true);
}

}  // namespace vyx
