#include "vyx/comm/link/RamkaTerminala.h"

#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/Port.h"
#include "common/platform/Timing.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"

namespace vyx {

namespace {

bool poczatkiRowne(const QByteArray& a, const QByteArray& b, int n)
{
    for (int i = 0; i < n; ++i)
        if (bus::getU8(a, i) != bus::getU8(b, i))
            return false;
    return true;
}

}  // namespace

int ZbudujRamke(QByteArray& bufor, std::uint8_t adres, std::uint8_t funkcja, std::uint8_t podfunkcja,
                const QByteArray& dane)
{
    bufor.clear();
    bufor.append(char(adres));
    bufor.append(char(funkcja));
    bufor.append(char(podfunkcja));
    bus::appendU16Be(bufor, quint16(dane.size() + 7));
    bufor.append(dane);
    return static_cast<int>(bufor.size());
}

namespace {

// The terminals' way of sending: the port opened when it is closed (300 when it stays
// closed), pending input dropped (200 when the purge fails), then a pause before the write;
// a frame not written whole gives 200.
bus::TransactionOptions opcjeTerminala(TFkomunikacja& kom)
{
    bus::TransactionOptions o;
    o.openLine = [&kom] {
        bus::Port& port = kom.ComPort1();
        platform::Timing& t = kom.timing();
        if (!port.isOpen())
            port.open();
        if (!port.isOpen())
            return int(bus::ResultPortMissing);
        if (!port.purge())
            return int(bus::ResultNoAnswer);
        t.waitMs(20);
        t.waitMs(100);
        t.waitMs(50);
        return int(bus::ResultOk);
    };
    o.lineCheck = bus::LineCheck::Untouched;
    o.reopenOnWriteFailure = false;
    return o;
}

int wynikWysylki(int wynik)
{
    return wynik == bus::ResultShortWrite ? int(bus::ResultNoAnswer) : wynik;
}

// The reply: the 5-byte head within the port's read time-outs (a read interval of 100 ms
// when the port has none), then the rest its length field announces within the settings'
// timeoutStand, each part in the frame trace.
int czytajOdpowiedz(TFkomunikacja& kom, QByteArray& odpowiedz, const QList<std::pair<int, int>>& ukryte)
{
    bus::Port& port = kom.ComPort1();
    odpowiedz.clear();
    bus::ReadTimeouts czasy = port.readTimeouts();
    if (czasy.intervalMs <= 0)
        czasy.intervalMs = 100;
    port.setReadTimeouts(czasy);
    // The program's end does not wait out the head of a terminal that does not answer.
    if (!bus::awaitReply(port, kom.timing(), {}))
        return bus::ResultWorkEnding;
    const QByteArray glowa = port.read(5);
    port.setReadTimeouts(czasy);
    if (glowa.size() != 5)
        return bus::ResultNoAnswer;
    const int reszta = bus::getU16Be(glowa, 3) - 5;
    // A frame shorter than its head and CRC is no reply either.
    if (reszta > kTerminalNajwiecejPoGlowie || reszta < 2) {
        kom.ZapiszBlok(glowa, QStringLiteral("Odbior 5: NOK count > 3000 : %1").arg(reszta), 5);
        return bus::ResultNoAnswer;
    }
    kom.ZapiszBlok(glowa, QStringLiteral("Odbior 5: OK count:%1").arg(reszta), 5);

    czasy.constantMs = kom.opcje().timeoutStand;
    port.setReadTimeouts(czasy);
    const QByteArray dalej = port.read(reszta);
    odpowiedz = glowa + dalej;
    int wynik = bus::ResultNoAnswer;
    if (dalej.size() == reszta)
        wynik = bus::crcMatches(odpowiedz) ? 0 : 2;
    kom.ZapiszBlok(
        odpowiedz,
        QStringLiteral("Odbior block: status:%1 odebral: %2 powinien: %3").arg(wynik).arg(dalej.size()).arg(reszta),
        static_cast<int>(odpowiedz.size()), ukryte);
    if (wynik == 2)
        port.purge();
    return wynik;
}

}  // namespace

int WyslijRamkeCPL(TFkomunikacja& kom, const QByteArray& ramka)
{
    auto blokada = kom.zablokujPort();
    QByteArray wysylka = ramka;
    bus::appendCrc(wysylka);
    QByteArray odpowiedz;
    int odebrane = 0;
    return wynikWysylki(
        bus::runTransaction(kom.ComPort1(), kom.timing(), opcjeTerminala(kom), wysylka, odpowiedz, 0, odebrane, true));
}

int ZapytanieCPL(TFkomunikacja& kom, int proby, QByteArray& odpowiedz, const QByteArray& zapytanie,
                 const QList<std::pair<int, int>>& ukryte)
{
    auto blokada = kom.zablokujPort();
    QByteArray wysylka = zapytanie;
    bus::appendCrc(wysylka);
    int wynik = bus::ResultNoAnswer;
    try {
        for (int proba = 0; wynik != 0 && proba < proby; ++proba) {
            if (TFkomunikacja::przerwanoWatek())
                return bus::ResultWorkEnding;
            kom.ZapiszBlok(zapytanie, QStringLiteral("Wysylka MOdbus"), static_cast<int>(zapytanie.size()), ukryte);
            // A send that fails ends the tries; a reply that fails is asked for again.
            bool wyslano = false;
            bus::TransactionOptions o = opcjeTerminala(kom);
            o.readReply = [&](QByteArray& r) {
                wyslano = true;
                const int odczyt = czytajOdpowiedz(kom, odpowiedz, ukryte);
                r = odpowiedz;
                return odczyt;
            };
            QByteArray odebrana;
            int odebrane = 0;
            wynik = bus::runTransaction(kom.ComPort1(), kom.timing(), o, wysylka, odebrana, 0, odebrane, false);
            if (!wyslano)
                return wynikWysylki(wynik);
        }
    } catch (...) {
        return bus::ResultBrokenOff;
    }
    return wynik;
}

int ZapytanieZEchemCPL(TFkomunikacja& kom, int proby, QByteArray& odpowiedz, const QByteArray& zapytanie,
                       const QList<std::pair<int, int>>& ukryte)
{
    const int wynik = ZapytanieCPL(kom, proby, odpowiedz, zapytanie, ukryte);
    if (wynik == 0 && !PorownajNaglowek(odpowiedz, zapytanie))
        return kCplZlyNaglowek;
    return wynik;
}

int ZapytanieTerminala(TFkomunikacja& kom, int numerCom, int predkosc, int proby, QByteArray& odpowiedz,
                       const QByteArray& zapytanie)
{
    auto blokada = kom.zablokujPort();
    UstawPortCPL(kom.ComPort1(), numerCom, predkosc);
    return ZapytanieZEchemCPL(kom, proby, odpowiedz, zapytanie);
}

bool PorownajNaglowek(const QByteArray& a, const QByteArray& b)
{
    return poczatkiRowne(a, b, 3);
}

bool PorownajSzesc(const QByteArray& a, const QByteArray& b)
{
    return poczatkiRowne(a, b, 6);
}

}  // namespace vyx
