// The Qvex 700 command set of config_vq02's bus master.
#include <array>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/bus/Qvex700Codec.h"
#include "configurators/Qvex700Wire.h"
#include "configurators/Vq02BusMaster.h"

namespace vq02 {

namespace q = qvex700;

namespace {
std::uint8_t adresBajt(int address)
{
    return static_cast<std::uint8_t>(address & 0xFF);
}

constexpr std::uint8_t kPoczatek = 0x81;
constexpr std::uint8_t kKoniec = 0x82;

// The first failing code of two frames.
int pierwszyBlad(int a, int b)
{
    return a != bus::ResultOk ? a : b;
}

QByteArray wpisy(std::initializer_list<int> bajty)
{
    QByteArray d;
    for (int b : bajty)
        d.append(static_cast<char>(b & 0xFF));
    return d;
}
}  // namespace

int Vq02BusMaster::ramkaSesji(std::uint8_t sub, int address, const TParamTrans& trans)
{
    QByteArray odp;
    return exchange(bus::buildFrame(adresBajt(address), 'I', sub), odp,
                    sub == kPoczatek ? q::kDlugoscPoczatku : q::kDlugoscKonca, trans);
}

int Vq02BusMaster::zapisTabeli(std::uint8_t sub, const QByteArray& dane, int dlugosc, bool seria, int address,
                               const TParamTrans& trans, Koniec koniec)
{
    Q_ASSERT(dane.size() + bus::kFrameOverhead == dlugosc);
    if (!seria) {
        const int poczatek = ramkaSesji(kPoczatek, address, trans);
        if (poczatek != bus::ResultOk)
            return poczatek;
    }
    QByteArray odp;
    const int wynik
        = exchange(bus::buildFrame(adresBajt(address), 'I', sub, dane), odp, q::kDlugoscPotwierdzenia, trans);
    if (seria || (koniec == Koniec::PoUdanychDanych && wynik != bus::ResultOk))
        return wynik;
    return pierwszyBlad(wynik, ramkaSesji(kKoniec, address, trans));
}

int Vq02BusMaster::odczyt(char litera, std::uint8_t sub, const QByteArray& dane, int dlugosc, QByteArray& odp,
                          int address, const TParamTrans& trans)
{
    return exchange(bus::buildFrame(adresBajt(address), static_cast<std::uint8_t>(litera), sub, dane), odp, dlugosc,
                    trans);
}

int Vq02BusMaster::ZapisKomSetupQvex700(const TFunkcjeQvex7& r, int address, const TParamTrans& trans)
{
    QByteArray odp;
    return exchange(bus::buildFrame(adresBajt(address), 'G', 0x06, q::daneSetup(r)), odp, q::kDlugoscPotwierdzenia,
                    trans);
}

int Vq02BusMaster::ZapisKomFunkcjeSpecQvex700(const TFunkcjaSpec& r, int wpis, bool seria, int address,
                                              const TParamTrans& trans)
{
    return zapisTabeli(0x03, q::daneFunkcjiSpec(wpis, r), q::kDlugoscFunkcjiSpec, seria, address, trans);
}

int Vq02BusMaster::ZapisModulyQvex700(const TModulyWejWyKonfig& r, int address, const TParamTrans& trans)
{
    const int poczatek = ramkaSesji(kPoczatek, address, trans);
    if (poczatek != bus::ResultOk)
        return poczatek;
    QByteArray odp;
    const int wynik = exchange(bus::buildFrame(adresBajt(address), 'G', 0x10, q::daneModulow(r)), odp,
                               q::kDlugoscPotwierdzenia, trans);
    return pierwszyBlad(wynik, ramkaSesji(kKoniec, address, trans));
}

int Vq02BusMaster::ZapisKomWejsciaCyfroweQvex700(const TQvex700wejscieDwustanowe& r, bool seria, int address,
                                                 const TParamTrans& trans)
{
    return zapisTabeli(0x07, q::daneWejsciaCyfrowego(r), q::kDlugoscWejsciaCyfrowego, seria, address, trans);
}

int Vq02BusMaster::ZapisKomDodatkiQvex700(const tdanedodatki& r, bool seria, int address, const TParamTrans& trans)
{
    return zapisTabeli(0x0E, q::daneDodatkow(r), q::kDlugoscDodatkow, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWilgotnoscQvex700(const TQvex700wilgotnosc& r, bool seria, int address,
                                             const TParamTrans& trans)
{
    return zapisTabeli(0x0D, q::daneWilgotnosci(r), q::kDlugoscWilgotnosci, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWejsciaaAnalogoweQvex700(const TWejscieAnalogowe& r, int wpis, bool seria, int address,
                                                    const TParamTrans& trans)
{
    return zapisTabeli(0x06, q::daneWejsciaAnalogowego(wpis, r), q::kDlugoscWejsciaAnalogowego, seria, address, trans);
}

int Vq02BusMaster::ZapisKomWejAnalogAlarmWzglednyQvex700(const hls_alarm_konfiguracja_t& r, int wejscie, bool seria,
                                                         int address, const TParamTrans& trans)
{
    return zapisTabeli(0x09, q::daneAlarmuWzglednego(wejscie, r), q::kDlugoscAlarmuWzglednego, seria, address, trans,
                       Koniec::PoUdanychDanych);
}

int Vq02BusMaster::ZapisKomWyjsciaAnalogoweQvex700(const TWyjscieAnalogowe& r, int wpis, bool seria, int address,
                                                   const TParamTrans& trans)
{
    return zapisTabeli(0x05, q::daneWyjsciaAnalogowego(wpis, r), q::kDlugoscWyjsciaAnalogowego, seria, address, trans);
}

int Vq02BusMaster::ZapisKomPrzekaznikiQvex700(const TPrzekaznik& r, int wpis, bool seria, int address,
                                              const TParamTrans& trans)
{
    return zapisTabeli(0x04, q::danePrzekaznika(wpis, r), q::kDlugoscPrzekaznika, seria, address, trans);
}

int Vq02BusMaster::ZapisKomPrzekaznikiAlarmQvex700(const TAlarmyF1F4Array& r, bool seria, int address,
                                                   const TParamTrans& trans)
{
    if (!seria) {
        const int poczatek = ramkaSesji(kPoczatek, address, trans);
        if (poczatek != bus::ResultOk)
            return poczatek;
    }
    for (int alarm = 0; alarm < static_cast<int>(r.size()); ++alarm) {
        QByteArray odp;
        const int wynik = exchange(bus::buildFrame(adresBajt(address), 'I', 0x10,
                                                   q::daneAlarmuPrzekaznikow(alarm, r[static_cast<size_t>(alarm)])),
                                   odp, q::kDlugoscPotwierdzenia, trans);
        if (wynik != bus::ResultOk)
            return wynik;
    }
    return seria ? bus::ResultOk : ramkaSesji(kKoniec, address, trans);
}

int Vq02BusMaster::ZapisZadanaQvex700(const TQvex700zadana& r, int wpis, bool seria, int address,
                                      const TParamTrans& trans)
{
    return zapisTabeli(0x0A, q::daneZadanej(wpis, r), q::kDlugoscZadanej, seria, address, trans);
}

int Vq02BusMaster::ZapisUstawieniaMyciaQvex700(const TProjektDodatkiMycie& r, int address, const TParamTrans& trans)
{
    return zapisTabeli(0x0C, q::daneUstawienMycia(r), q::kDlugoscUstawienMycia, false, address, trans);
}

int Vq02BusMaster::ZapisKomKrokiQvex700(const TKrok& r, int wpis, bool mycie, bool seria, int address,
                                        const TParamTrans& trans)
{
    return zapisTabeli(mycie ? 0x0B : 0x02, q::daneKroku(wpis, r), q::kDlugoscKroku, seria, address, trans);
}

int Vq02BusMaster::ZapisKomProgramuQVEX700(const TProgram& r, int wpis, bool seria, int address,
                                           const TParamTrans& trans)
{
    return zapisTabeli(0x01, q::daneProgramu(wpis, r), q::kDlugoscProgramu, seria, address, trans);
}

// --- reads ---

int Vq02BusMaster::CzytajProgramQVEX700(TProgram& r, int wpis, int address, const TParamTrans& trans)
{
    r = TProgram{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x01, wpisy({wpis}), q::kDlugoscProgramu, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajProgram(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomPrzekaznikiQVEX700(TPrzekaznik& r, int wpis, int address, const TParamTrans& trans)
{
    r = TPrzekaznik{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x04, wpisy({wpis % 32, wpis / 32}), q::kDlugoscPrzekaznika, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajPrzekaznik(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajPrzekaznikiAlarmQVEX700(hls_alarm_konfiguracja_t& r, int alarm, int address,
                                                 const TParamTrans& trans)
{
    r = hls_alarm_konfiguracja_t{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x10, wpisy({alarm - 1}), q::kDlugoscAlarmuPrzekaznikow, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajAlarmPrzekaznikow(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomUstawieniaMyciaQVEX700(TProjektDodatkiMycie& r, int address, const TParamTrans& trans)
{
    r = TProjektDodatkiMycie{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x0C, {}, q::kOdpowiedzUstawienMycia, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajUstawieniaMycia(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomStanyQVEX700(TFunkcjaSpec& r, int wpis, int address, const TParamTrans& trans)
{
    r = TFunkcjaSpec{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x03, wpisy({wpis}), q::kDlugoscFunkcjiSpec, odp, address, trans);
    if (wynik == bus::ResultOk) {
        q::czytajFunkcjeSpec(odp, r);
        r.nr_funkcji = wpis;
    }
    return wynik;
}

int Vq02BusMaster::CzytajKomWyjsciaAnalogoweQVEX700(TWyjscieAnalogowe& r, int wpis, int address,
                                                    const TParamTrans& trans)
{
    r = TWyjscieAnalogowe{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x05, wpisy({wpis, 0}), q::kDlugoscWyjsciaAnalogowego, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajWyjscieAnalogowe(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWejsciaCyfroweQVEX700(TQvex700wejscieDwustanowe& r, int address, const TParamTrans& trans)
{
    const std::uint8_t wejscie = r.nr_wejscia, karta = r.nr_karty;
    r = TQvex700wejscieDwustanowe{};
    r.nr_wejscia = wejscie;
    r.nr_karty = karta;
    QByteArray odp;
    const int wynik = odczyt('H', 0x07, wpisy({wejscie, karta}), q::kOdpowiedzWejsciaCyfrowego, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajWejscieCyfrowe(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajDodatkiQVEX700(tdanedodatki& r, int address, const TParamTrans& trans)
{
    r = tdanedodatki{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x0E, {}, q::kDlugoscDodatkow, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajDodatki(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWilgotnoscQVEX700(TQvex700wilgotnosc& r, int address, const TParamTrans& trans)
{
    r = TQvex700wilgotnosc{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x0D, {}, q::kDlugoscWilgotnosci, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajWilgotnosc(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajModulyQVEX700(TModulyWejWyKonfig& r, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik = odczyt('F', 0x10, {}, q::kDlugoscModulow, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajModuly(odp, r);
    else if (wynik == bus::ResultWrongLength)
        r = TModulyWejWyKonfig{};
    return wynik;
}

int Vq02BusMaster::CzytajWejsciaAnalogoweQVEX700(TWejscieAnalogowe& r, int wejscie, int address,
                                                 const TParamTrans& trans)
{
    r = TWejscieAnalogowe{};
    QByteArray odp;
    const int wynik
        = odczyt('H', 0x06, wpisy({wejscie % 6, wejscie / 6}), q::kDlugoscWejsciaAnalogowego, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajWejscieAnalogowe(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajWejAnalogAlarmWzglednyQVEX700(hls_alarm_konfiguracja_t& r, int wejscie, int address,
                                                       const TParamTrans& trans)
{
    r = hls_alarm_konfiguracja_t{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x09, wpisy({wejscie}), q::kDlugoscAlarmuWzglednego, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajAlarmWzgledny(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajZadaneQVEX700(TQvex700zadana& r, int wpis, int address, const TParamTrans& trans)
{
    r = TQvex700zadana{};
    QByteArray odp;
    const int wynik = odczyt('H', 0x0A, wpisy({wpis}), q::kOdpowiedzZadanej, odp, address, trans);
    if (wynik == bus::ResultOk)
        q::czytajZadana(odp, r);
    return wynik;
}

int Vq02BusMaster::CzytajKomKrokiQVEX700(TKrok& r, int wpis, bool mycie, int address, const TParamTrans& trans)
{
    r = TKrok{};
    QByteArray odp;
    const int wynik = odczyt('H', mycie ? 0x0B : 0x02, wpisy({wpis}), q::kOdpowiedzKroku, odp, address, trans);
    if (wynik == bus::ResultOk) {
        q::czytajKrok(odp, r);
        r.nr_kroku = wpis;
    }
    return wynik;
}

// --- other commands ---

int Vq02BusMaster::set73onOffQVEX700(bool start, const TUstawieniaSterownika& u)
{
    return ramkaSesji(start ? kPoczatek : kKoniec, u.adresRS, u.t);
}

int Vq02BusMaster::zapisStrony(std::uint8_t sub, int strona, int rozmiar, const TParamTrans& trans, int address,
                               const QByteArray& bajty)
{
    QByteArray dane;
    bus::appendU16Le(dane, static_cast<quint16>(strona));
    dane.append(bajty.left(rozmiar));
    if (bajty.size() < rozmiar)
        dane.append(QByteArray(rozmiar - bajty.size(), '\0'));
    QByteArray odp;
    return exchange(bus::buildFrame(adresBajt(address), 'J', sub, dane), odp, q::kOdpowiedzStrony, trans);
}

int Vq02BusMaster::ZapisLogoPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                        const QByteArray& bajty)
{
    return zapisStrony(0x0E, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::ZapisFirmwarePageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                            const QByteArray& bajty)
{
    return zapisStrony(0x08, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::ZapisGrafikaPageQvex700(int strona, int rozmiar, const TParamTrans& trans, int address,
                                           const QByteArray& bajty)
{
    return zapisStrony(0x0F, strona, rozmiar, trans, address, bajty);
}

int Vq02BusMaster::zapisCrc(std::uint8_t sub, std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                            int address)
{
    QByteArray dane;
    bus::appendU16Le(dane, crc);
    bus::appendU32Le(dane, rozmiarPliku);
    QByteArray odp;
    const int wynik = exchange(bus::buildFrame(adresBajt(address), 'J', sub, dane), odp, q::kOdpowiedzCrc, trans);
    if (wynik != bus::ResultOk || !q::crcPrzyjety(odp))
        return kWynikNiePrzyjety;
    return bus::ResultOk;
}

int Vq02BusMaster::ZapisFirmwareCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                                           int address)
{
    return zapisCrc(0x09, crc, rozmiarPliku, trans, address);
}

int Vq02BusMaster::ZapisGrafikaCrcQvex700(std::uint16_t crc, std::uint32_t rozmiarPliku, const TParamTrans& trans,
                                          int address)
{
    return zapisCrc(0x10, crc, rozmiarPliku, trans, address);
}

int Vq02BusMaster::CzytajSoftVersPt100(QString& tekst, int address, const TParamTrans& trans)
{
    tekst.clear();
    QByteArray odp;
    const int wynik = exchange(q::zapytanieWersjiPt100(adresBajt(address)), odp, q::kOdpowiedzWersjiPt100, trans);
    if (wynik == bus::ResultOk)
        tekst = q::tekstWersjiPt100(odp);
    return wynik;
}

int Vq02BusMaster::Zapisz_R_Pt100(int address, const TParamTrans& trans, std::uint32_t rezystancja)
{
    QByteArray odp;
    return exchange(q::zapytanieZapisuRezystancjiPt100(adresBajt(address), rezystancja), odp, q::kOdpowiedzZapisuPt100,
                    trans);
}

// --- the supervision program's reads and clock write ---

int Vq02BusMaster::CzytajKomSetupQvex700(bus::TSetupQvex700& wartosci, int address, const TParamTrans& trans)
{
    wartosci.fill(0);
    QByteArray odp;
    const int wynik = exchange(bus::ZapytanieSetupQvex700(adresBajt(address)), odp, bus::kDlugoscSetupQvex700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujSetupQvex700(odp, wartosci);
    return wynik;
}

int Vq02BusMaster::CzytajStatusQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans)
{
    o = bus::TOdczyty{};
    QByteArray odp;
    const int wynik
        = exchange(bus::ZapytanieStatusuQVEX700(adresBajt(address)), odp, bus::kDlugoscStatusuQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujStatusQVEX700(odp, o);
    return wynik;
}

int Vq02BusMaster::CzytajNumerSeryjnyQVEX700(std::int32_t& numer, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik = exchange(bus::ZapytanieNumeruSeryjnegoQVEX700(adresBajt(address)), odp,
                               bus::kDlugoscNumeruSeryjnegoQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujNumerSeryjnyQVEX700(odp, numer);
    return wynik;
}

int Vq02BusMaster::ZapiszCzasQvex700(const QDateTime& czas, int address, const TParamTrans& trans)
{
    const QDate d = czas.date();
    const QTime t = czas.time();
    QByteArray odp;
    const int wynik = exchange(bus::ZapytanieZapisuCzasuQvex700(adresBajt(address), t.hour(), t.minute(), t.second(),
                                                                d.day(), d.month(), d.year() % 100),
                               odp, bus::kDlugoscZapisuCzasuQvex700, trans);
    if (wynik != bus::ResultOk)
        return wynik;
    return bus::ZapisCzasuQvex700Przyjety(odp) ? bus::ResultOk : kWynikNiePrzyjety;
}

int Vq02BusMaster::CzytajBiezaceQVEX700(bus::TOdczyty& o, int address, const TParamTrans& trans)
{
    QByteArray odp;
    const int wynik
        = exchange(bus::ZapytanieBiezacychQVEX700(adresBajt(address)), odp, bus::kDlugoscBiezacychQVEX700, trans);
    if (wynik == bus::ResultOk)
        bus::DekodujBiezaceQVEX700(odp, o);
    return wynik;
}

}  // namespace vq02
