#include "vyx/comm/commands/BuforSterownika.h"

#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "vyx/comm/commands/KomendyTerminala.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kCzasKasowaniaMs = 3000;
constexpr int kCzasZerowaniaMs = 2000;
constexpr int kProbyKomendyD = 5;
constexpr int kProbyOpisuPierscienia = 3;
constexpr int kStronaDomyslna = 3920;
constexpr int kKoniecStronyZapisu = 9;  // the write page is at reply bytes 7-8, the CRC follows

// MODBUS 'D' with register 0 and no data, up to 5 tries.
int KomendaDRejestr0(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int czasMs)
{
    bus::RetryPlan plan;
    plan.tries = kProbyKomendyD;
    plan.pauseMs = 0;
    plan.stopOn = {kCplPrzerwano};
    QByteArray odpowiedz;
    return bus::retry(kom.timing(), plan, [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, czasMs, static_cast<std::uint8_t>(adresRS), kFunkcjaD, 0, 0, {},
                             odpowiedz);
    });
}

int ZerujLicznikTerminala(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc)
{
    auto blokada = kom.zablokujPort();
    UstawPortCPL(kom.ComPort1(), numerCom, predkosc);
    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, kTerminalCzytaj, 1, {});
    QByteArray odpowiedz;
    const int wynik = ZapytanieCPL(kom, kProbyOpisuPierscienia, odpowiedz, zapytanie);
    if (wynik != 0)
        return wynik;
    // Not this request's answer, or one too short to carry the write page: the pointer
    // is left alone.
    if (!PorownajNaglowek(odpowiedz, zapytanie) || odpowiedz.size() < kKoniecStronyZapisu + 2)
        return kCplZlyNaglowek;
    return ZapiszWskaznikTerminala(kom, adres, StronaZapisuZOpisu(bus::getU16Be(odpowiedz, 7)));
}

}  // namespace

int StronaZapisuZOpisu(int strona)
{
    return strona < 1000 || strona > 10000 ? kStronaDomyslna : strona;
}

namespace {

// The frame of the buffer commands: no answer over PROTOCOL 0 or when the command raised,
// the command's result over PROTOCOL 1, -1 over any other.
template <class Komenda>
void WedlugProtokolu(int protokol, int& wynik, Komenda komenda)
{
    wynik = -1;
    try {
        if (protokol == 0)
            wynik = kCplBrakOdpowiedzi;
        else if (protokol == 1)
            wynik = komenda();
    } catch (...) {
        wynik = kCplBrakOdpowiedzi;
    }
}

}  // namespace

void KasujBuforSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, const QString& typ, int predkosc,
                          int protokol)
{
    WedlugProtokolu(protokol, wynik, [&] {
        if (vyx::isTerminal(typ)) {
            auto blokada = kom.zablokujPort();
            UstawPortCPL(kom.ComPort1(), numerCom, predkosc);
            return KasujRejestracjeTerminala(kom, static_cast<std::uint8_t>(adresRS));
        }
        return KomendaDRejestr0(kom, numerCom, adresRS, predkosc, kCzasKasowaniaMs);
    });
}

void ZerujLicznikPC(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, const QString& typ, int predkosc,
                    int protokol)
{
    WedlugProtokolu(protokol, wynik, [&] {
        if (vyx::isTerminal(typ))
            return ZerujLicznikTerminala(kom, numerCom, static_cast<std::uint8_t>(adresRS), predkosc);
        return KomendaDRejestr0(kom, numerCom, adresRS, predkosc, kCzasZerowaniaMs);
    });
}

}  // namespace vyx
