/*
 * Finds where a given day begins in a circular log, by bisection instead of reading every page.
 * SzukajPozycjiDaty reads the status first, because its AdresOstRej is the start of the ring, then
 * gives size, start and target day to a TRegistFindDt and runs Szukaj. Each probe calls
 * PorownajStroneZData, which reads one page over the serial port or the LAN and compares it with
 * the target. A read code other than 0 travels back through Szukaj to ZakonczOdczytLicznika.
 */
#include "vyx/config/controllers/pages/TRegistFindDt.h"

#include "common/bus/Frame.h"
#include "common/bus/BaudRates.h"
#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/readout/RegistrationAddress.h"

namespace vyx {

namespace {

constexpr int kPozycjaStartowa = 10;
constexpr int kKrokPostepu = 2;
constexpr int kProbyStronyLan = 1;
constexpr int kNajwyzszyKodPredkosci = 1000;
constexpr int kKodNieznanejPredkosci = 6;

// The record's date and time from bytes 4..9 (second, minute, hour, day, month,
// year - 2000); false when they make no valid date and time.
bool czasRekordu(const QByteArray& strona, int i, double& czas)
{
    // Record 2 starts at byte 64, so its second is at byte 68 and its year at byte 73.
    const int r = i * kDlugoscRekorduQvex700;
    const QDate data(2000 + bus::getU8(strona, r + 9), bus::getU8(strona, r + 8), bus::getU8(strona, r + 7));
    const QTime godzina(bus::getU8(strona, r + 6), bus::getU8(strona, r + 5), bus::getU8(strona, r + 4));
    if (!data.isValid() || !godzina.isValid())
        return false;
    czas = text::toDelphiDate(data, godzina);
    return true;
}

}  // namespace

// Narrows the range lo..hi of logical positions, which relies on times rising from the start round
// the ring. With size 8 and start 3 the first probe is position 4, address (3 + 4) mod 8 = 7; if
// the target is later, position 6, address 1, is next. A size of 0 makes no probe and leaves -1
// with return code 0.
int TRegistFindDt::Szukaj()
{
    probki_ = 0;
    if (rozmiar_ < 0 || poczatek_ < 0) {
        wynik_ = -1;
        return 0;
    }
    qint64 lo = 0;
    qint64 hi = rozmiar_;
    while (hi - lo > 0) {
        const qint64 mid = lo + (hi - lo) / 2;
        int kod = 0;
        ++probki_;
        const int r = porownanie ? porownanie(static_cast<int>((poczatek_ + mid) % rozmiar_), param_, cel_, kod) : 1;
        if (kod != 0) {
            // A page that cannot be read ends the search: nothing is found.
            wynik_ = -1;
            return kod;
        }
        if (r == 0) {
            lo = mid;
            break;
        }
        if (r > 0) {
            // With one position left mid equals lo, so lo = mid would change nothing and the loop
            // would not end.
            if (hi - lo == 1)
                hi = lo;
            else
                lo = mid;
        } else {
            hi = mid;
        }
    }
    wynik_ = rozmiar_ > 0 ? static_cast<int>((poczatek_ + lo) % rozmiar_) : -1;
    return 0;
}

int PorownajRekordyZData(const QByteArray& strona, double cel)
{
    int r = 1;
    bool jestPoprzedni = false;
    int poprzedni = 0;
    for (int i = 0; i < kRekordyStronyQvex700 && (i + 1) * kDlugoscRekorduQvex700 <= strona.size(); ++i) {
        double czas = 0.0;
        if (!czasRekordu(strona, i, czas)) {
            // A record without a valid time counts as lying before the target.
            r = 1;
            poprzedni = 1;
            jestPoprzedni = true;
            continue;
        }
        r = cel > czas ? 1 : (cel < czas ? -1 : 0);
        // A change of sign means the target falls between two records of this page: for target
        // 100.0, times 99.5 and 100.2 give 1 and then -1.
        if (jestPoprzedni && poprzedni != r)
            return 0;
        poprzedni = r;
        jestPoprzedni = true;
    }
    return r;
}

int PorownajStroneZData::operator()(int indeks, const TParamTrans& /*param*/, double cel, int& kodOdczytu)
{
    if (postep_)
        postep_(pozycja_);
    pozycja_ += kKrokPostepu;
    QByteArray strona;
    // Rounds down to the page's first record: index 70 reads from address 70 / 32 * 32 = 64.
    kodOdczytu
        = czytaj_ ? czytaj_((indeks / kRekordyStronyQvex700) * kRekordyStronyQvex700, strona) : bus::ResultNoAnswer;
    if (kodOdczytu != 0)
        return 1;
    return PorownajRekordyZData(strona, cel);
}

TParamTrans ParametryOdczytuLicznika(const TSterownikUstawienia& u)
{
    // The direct commands take a baud code: a rate in bit/s is turned into one.
    const int predkosc
        = u.BAUDRATE > kNajwyzszyKodPredkosci ? WezKodBaudRate(u.BAUDRATE, kKodNieznanejPredkosci) : u.BAUDRATE;
    TParamTrans p;
    UstawParamTrans(p, u.COM, predkosc, kProbyOdczytuLicznika, kCzasOdczytuLicznikaMs);
    return p;
}

PorownajStroneZData::CzytnikStrony CzytnikStronyWyszukiwania(TFkomunikacja& kom, TFormLan& lan,
                                                             const TSterownikUstawienia& u, const TParamTrans& param)
{
    // The returned function keeps copies of the settings and `param` but references to `kom` and
    // `lan`, which must outlive it.
    const TSterownikUstawienia kopia = UstawieniaOdczytuLicznika(u);
    return [&kom, &lan, kopia, param](int adresRekordu, QByteArray& strona) {
        return CzytajNaWatkuRoboczym([&] {
            int pierwszy = -1;
            if (kopia.LAN_ACTIVE == 1)
                return lan.CzytajStrone(kopia, kProbyStronyLan, adresRekordu, strona, pierwszy);
            return CzytajStroneQVEX700(kom, strona, adresRekordu, pierwszy, static_cast<std::uint8_t>(kopia.ADDRESS485),
                                       param);
        });
    };
}

int SzukajPozycjiDaty(qint32& licznik, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan,
                      const QDate& dzien, int ostatniAdres)
{
    PokazPostepLicznika(0);
    PokazPostepLicznika(1);
    const TParamTrans param = ParametryOdczytuLicznika(u);
    TRegistFindDt szukanie(param);
    licznik = 0;

    bus::TOdczyty o{};
    int wynik = CzytajStatusLicznika(o, u, kom, lan);
    PokazPostepLicznika(kPozycjaStartowa);
    if (wynik == 0) {
        // Addresses run from 0 to ostatniAdres, so a last address of 1023 gives 1024 records.
        szukanie.UstawRozmiar(ostatniAdres + 1);
        szukanie.UstawPoczatek(o.AdresOstRej);
        szukanie.UstawDate(text::toDelphiDate(dzien));
        szukanie.porownanie = PorownajStroneZData(
            CzytnikStronyWyszukiwania(kom, lan, u, param), [](int pozycja) { PokazPostepLicznika(pozycja); },
            kPozycjaStartowa);
        wynik = szukanie.Szukaj();
    }
    if (!ZakonczOdczytLicznika(wynik, u))
        return -1;
    if (szukanie.wynik() < 0)
        return -1;
    licznik = szukanie.wynik();
    return 0;
}

}  // namespace vyx
