/*
 * Runs the serial commands of the Qvex 700 in two layers. The functions inside `proba` make one
 * attempt: they build a request, exchange it and decode the reply into the caller's record. The
 * functions of the same names after them hand that attempt to a retry procedure, with tries and
 * time-out taken from constants, the port descriptor or the settings record. A repeated attempt
 * starts from its beginning, so a program transfer goes through its five parts again. A program
 * write also brackets its parts with an open and a close frame unless told not to.
 */
#include "vyx/comm/commands/KomendyQvex700.h"

#include <exception>

#include "common/bus/BaudRates.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/CzescProgramuQvex700.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

namespace {

constexpr int kStalaOdczytuStatusuMs = 1800;
// A 5-byte head, 412 data bytes and a 2-byte CRC.
constexpr int kDlugoscCzesciNaLinii = 419;
constexpr int kDomyslnyKodPredkosci = 6;

// A baud value above 1000 is a rate in bit/s: the transaction wants its code.
TParamTrans zKodemPredkosci(TParamTrans p)
{
    // A rate such as 9600 is replaced by its code; a value such as 6 is taken to be a code already
    // and passes unchanged, so a descriptor may hold either form.
    if (p.predkosc > 1000)
        p.predkosc = WezKodBaudRate(p.predkosc, kDomyslnyKodPredkosci);
    return p;
}

TParamTrans zUstawien(const vyx::TSterownikUstawienia& u)
{
    TParamTrans p;
    UstawParamTrans(p, u.COM, u.BAUDRATE, u.LiczbaProb, u.TimeoutOdczytu);
    return zKodemPredkosci(p);
}

char literaOdczytu(bool litera)
{
    return litera ? 'H' : 'R';
}

char literaZapisu(bool litera)
{
    return litera ? 'I' : 'S';
}

// The tries the settings record gives; none means nothing is sent.
int zProbamiUstawien(TFkomunikacja& kom, const vyx::TSterownikUstawienia& u, const std::function<int()>& proba)
{
    if (u.LiczbaProb <= 0)
        return kWynikBrakProb;
    return WykonajZPonowieniem(kom, u.LiczbaProb, u.TimeoutOdczytu, proba);
}

// One try of each command; the procedures below retry them.
namespace proba {

int CzytajStatusQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param)
{
    // Reset on each attempt, before the exchange, so a failed read leaves defaults and not an
    // older reading.
    o = bus::TOdczyty{};
    QByteArray odp;
    const int wynik
        = Wymiana(kom, bus::ZapytanieStatusuQVEX700(adres), odp, kDlugoscStatusuQVEX700, zKodemPredkosci(param));
    if (wynik == 0)
        DekodujStatusQVEX700(odp, o);
    return wynik;
}

// `o` is not reset here, unlike in the status read: a failed exchange leaves it as it was, and a
// good one adds to what an earlier read stored.
int CzytajBiezaceQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, bus::ZapytanieBiezacychQVEX700(adres), odp, kDlugoscBiezacychQVEX700, param);
    if (wynik == 0)
        DekodujBiezaceQVEX700(odp, o);
    return wynik;
}

int CzytajKomSetupQvex700(TFkomunikacja& kom, TSetupQvex700& wartosci, const vyx::TSterownikUstawienia& u)
{
    // After a failed read the array holds zeros, which only the result code tells apart from
    // settings that really are zero.
    wartosci.fill(0);
    QByteArray odp;
    const int wynik
        = Wymiana(kom, bus::ZapytanieSetupQvex700(u.ADDRESS485), odp, bus::kDlugoscSetupQvex700, zUstawien(u));
    if (wynik == 0)
        bus::DekodujSetupQvex700(odp, wartosci);
    return wynik;
}

int CzytajNumerSeryjnyQVEX700(TFkomunikacja& kom, std::int32_t& numer, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik
        = Wymiana(kom, bus::ZapytanieNumeruSeryjnegoQVEX700(adres), odp, bus::kDlugoscNumeruSeryjnegoQVEX700, param);
    // `numer` is written only after a good exchange, so on failure the caller keeps its old value.
    if (wynik == 0)
        bus::DekodujNumerSeryjnyQVEX700(odp, numer);
    return wynik;
}

int CzytajNazweProgramuQVEX700(TFkomunikacja& kom, int indeks, bool mycie, TNazwaProgramuQvex700& nazwa, bool litera,
                               const vyx::TSterownikUstawienia& u)
{
    nazwa = TNazwaProgramuQvex700{};
    QByteArray odp;
    // The index travels in one byte, so it has to stay within 0-255 for the request and
    // `nazwa.numer` to mean the same program.
    const int wynik = Wymiana(kom,
                              Zapytanie(u.ADDRESS485, literaOdczytu(litera), mycie ? 0x0B : 0x02,
                                        QByteArray(1, static_cast<char>(indeks & 0xFF))),
                              odp, 215, zUstawien(u));
    if (wynik == 0) {
        nazwa.numer = indeks + 1;
        nazwa.nazwa = NazwaZUtf16(odp, 9, kZnakiNazwyOdczytu).left(TNazwaProgramuQvex700::kDlugoscNazwy);
    }
    return wynik;
}

int PobierzProgramQVEX700(TFkomunikacja& kom, int indeks, vyx::TProgramQvex700& program,
                          const vyx::TSterownikUstawienia& u, bool litera)
{
    // Clearing on each attempt keeps steps of an earlier, broken-off attempt out of the record.
    program.Wyczysc();
    // An exception from the exchange or the unpacking becomes code 2, so the retry procedure sees
    // an ordinary failed attempt.
    try {
        const TParamTrans p = zUstawien(u);
        for (int czesc = 0; czesc < kLiczbaCzesciProgramu; ++czesc) {
            QByteArray dane;
            dane.append(static_cast<char>(indeks & 0xFF));
            dane.append(static_cast<char>(czesc));
            // One buffer serves both ways: it holds the request going in and the reply coming out.
            QByteArray bajty = Zapytanie(u.ADDRESS485, literaOdczytu(litera), 0x0F, dane);
            const int wynik = kom.TransakcjaBajtow(bajty, kDlugoscCzesciNaLinii, p);
            // The reply's length decides whether the part is unpacked. A wrong length with code 0
            // is turned into 2, because 0 has to mean that all five parts arrived.
            if (bajty.size() != kDlugoscCzesciNaLinii)
                return wynik == 0 ? 2 : wynik;
            program.nr_prog = indeks;
            if (czesc == 0)
                program.nazwa = NazwaZUtf16(bajty, 9, kZnakiNazwyOdczytu).left(vyx::TProgramQvex700::kDlugoscNazwy);
            // The part number places the steps: part 0 starts at step 1, part 2 at step 21.
            RozpakujKrokiCzesci(bajty, bus::kHeadSize, czesc, program);
        }
    } catch (const std::exception&) {
        return 2;
    }
    return 0;
}

int WyslijProgramQVEX700(TFkomunikacja& kom, vyx::TProgramQvex700& program, int numer,
                         const vyx::TSterownikUstawienia& u, bool bezSesji, bool litera)
{
    // Checked before the session is opened, so a program that does not fit the line format puts
    // nothing on the wire.
    if (!ProgramQvex700PozaLinia(program).isEmpty())
        return kWynikPozaLinia;
    const TParamTrans p = zUstawien(u);
    const char l = literaZapisu(litera);
    if (!bezSesji) {
        QByteArray odp;
        // When the open fails the attempt ends here, with no parts and no close frame sent.
        const int otwarcie = Wymiana(kom, Zapytanie(u.ADDRESS485, l, 0x81), odp, 8, p);
        if (otwarcie != 0)
            return otwarcie;
    }
    int wynikCzesci = 0;
    for (int czesc = 0; czesc < kLiczbaCzesciProgramu; ++czesc) {
        try {
            // Set before packing, so the part is built from a record that already carries the
            // target number; the change stays in the caller's record.
            program.nr_prog = numer;
            QByteArray bajty = Zapytanie(u.ADDRESS485, l, 0x0F, SpakujCzescProgramu(program, czesc));
            kom.TransakcjaBajtow(bajty, 7, p);
            // An accepted part is answered by a bare head and CRC, 7 bytes. The request is much
            // longer, so a buffer still holding it does not pass for an answer.
            if (bajty.size() != 7) {
                // Leaves the loop and not the function, so that control still reaches the close
                // frame below.
                wynikCzesci = kWynikCzescNiePrzyjeta;
                break;
            }
        } catch (const std::exception&) {
            wynikCzesci = kWynikBladWysylania;
            break;
        }
    }
    if (bezSesji)
        return wynikCzesci;
    // The controller leaves its transfer mode only on the close: it goes after a failed part too.
    QByteArray odp;
    const int zamkniecie = Wymiana(kom, Zapytanie(u.ADDRESS485, l, 0x82), odp, 7, p);
    // The first trouble wins: a refused part gives 337 even if the close succeeds, while good
    // parts followed by a close that fails with 2 give 2.
    return wynikCzesci != 0 ? wynikCzesci : zamkniecie;
}

int WyslijHasloTransmisji(TFkomunikacja& kom, std::int32_t haslo, const vyx::TSterownikUstawienia& u)
{
    QByteArray bajtyHasla;
    // The cast keeps the bit pattern, so a negative password is hashed by its four
    // two's-complement bytes. The password itself does not go out, only its CRC.
    bus::appendU32Le(bajtyHasla, static_cast<quint32>(haslo));
    QByteArray dane;
    bus::appendU16Le(dane, bus::CRC16(bajtyHasla, static_cast<int>(bajtyHasla.size())));
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(u.ADDRESS485, 'G', 0x12, dane), odp, 8, zUstawien(u));
    if (wynik != 0)
        return wynik;
    // The 8-byte reply carries one data byte, at offset 5, and it holds the verdict: a good
    // exchange alone does not mean the password was accepted.
    return bus::getU8(odp, 5) == 1 ? 0 : kWynikZleHaslo;
}

int ZakonczTransmisje(TFkomunikacja& kom, const vyx::TSterownikUstawienia& u)
{
    QByteArray odp;
    // The 7-byte reply has no data, so the exchange's code is the whole result.
    return Wymiana(kom, Zapytanie(u.ADDRESS485, 'G', 0x13), odp, 7, zUstawien(u));
}

}  // namespace proba

}  // namespace

int CzytajStatusQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param)
{
    // The lambda captures by reference, so each attempt writes straight into the caller's `o`;
    // after the last failure the caller sees what that attempt left.
    return WykonajZPonowieniem(kom, kProbyStandardowe, kStalaOdczytuStatusuMs,
                               [&] { return proba::CzytajStatusQVEX700(kom, o, adres, param); });
}

int CzytajBiezaceQVEX700(TFkomunikacja& kom, bus::TOdczyty& o, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajBiezaceQVEX700(kom, o, adres, param); });
}

int CzytajKomSetupQvex700(TFkomunikacja& kom, TSetupQvex700& wartosci, const vyx::TSterownikUstawienia& u)
{
    return WykonajZPonowieniem(kom, kProbyStandardowe, kStalaOdczytuStatusuMs,
                               [&] { return proba::CzytajKomSetupQvex700(kom, wartosci, u); });
}

int CzytajNumerSeryjnyQVEX700(TFkomunikacja& kom, std::int32_t& numer, std::uint8_t adres, TParamTrans param)
{
    return WykonajZCzasemOpisu(kom, param, [&] { return proba::CzytajNumerSeryjnyQVEX700(kom, numer, adres, param); });
}

int CzytajNazweProgramuQVEX700(TFkomunikacja& kom, int indeks, bool mycie, TNazwaProgramuQvex700& nazwa, bool litera,
                               const vyx::TSterownikUstawienia& u)
{
    return WykonajStandardowo(kom,
                              [&] { return proba::CzytajNazweProgramuQVEX700(kom, indeks, mycie, nazwa, litera, u); });
}

int PobierzProgramQVEX700(TFkomunikacja& kom, int indeks, vyx::TProgramQvex700& program,
                          const vyx::TSterownikUstawienia& u, bool litera)
{
    return zProbamiUstawien(kom, u, [&] { return proba::PobierzProgramQVEX700(kom, indeks, program, u, litera); });
}

int WyslijProgramQVEX700(TFkomunikacja& kom, vyx::TProgramQvex700& program, int numer,
                         const vyx::TSterownikUstawienia& u, bool bezSesji, bool litera)
{
    // The unit repeated is the entire write: if part 3 is refused, the session is closed and the
    // next attempt opens a new one and starts at part 0.
    return WykonajStandardowo(kom,
                              [&] { return proba::WyslijProgramQVEX700(kom, program, numer, u, bezSesji, litera); });
}

int WyslijHasloTransmisji(TFkomunikacja& kom, std::int32_t haslo, const vyx::TSterownikUstawienia& u)
{
    // With LiczbaProb at 0 this returns 5 without asking the controller, which a caller must keep
    // apart from 11, a password that was refused.
    return zProbamiUstawien(kom, u, [&] { return proba::WyslijHasloTransmisji(kom, haslo, u); });
}

int ZakonczTransmisje(TFkomunikacja& kom, const vyx::TSterownikUstawienia& u)
{
    return zProbamiUstawien(kom, u, [&] { return proba::ZakonczTransmisje(kom, u); });
}

}  // namespace vyx
