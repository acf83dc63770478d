/*
 * Carries out one MODBUS-style exchange on the port that TFkomunikacja owns. TransakcjaCPL takes
 * the port lock, builds the request with zapytanieCPL and lets bus::runTransaction call back into
 * otworzLinie to prepare the line and into OdpowiedzCPL to read the reply. The reader first waits
 * for the expected number of bytes, then reads them, checks the CRC and compares the echoed head.
 * Bad replies come back as codes, while waits that run out and short reads are thrown as
 * BladWymiany and turned into a code at the end of TransakcjaCPL.
 */
#include "vyx/comm/link/TransakcjaCPL.h"

#include <stdexcept>

#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/Port.h"
#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/TextLogs.h"

namespace vyx {

namespace {

// A wait that ran out or a read that came short: ends the exchange.
struct BladWymiany : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void debug(const QString& tekst)
{
    vyx::ZapiszLogTrDebug(text::DataCzasTekst(QDateTime::currentDateTime()) + tekst);
}

// Turns a wait that failed into BladWymiany, with the stage name as its text for the debug log.
void czekajLubZglos(bus::Port& port, platform::Timing& t, int ile, int czasMs, const char* etap)
{
    if (!CzekajNaBajty(port, t, ile, czasMs))
        throw BladWymiany(etap);
}

QByteArray czytajLubZglos(bus::Port& port, int ile, const char* etap)
{
    const QByteArray b = port.read(ile);
    if (b.size() != ile)
        throw BladWymiany(etap);
    return b;
}

// Checks the CRC of the first n bytes against the two that follow, low byte first: for 0x1234 it
// expects 0x34 at n and 0x12 at n + 1. The array must hold n + 2 bytes.
bool sumaZgodna(const QByteArray& b, int n)
{
    const std::uint16_t crc = bus::CRC16(b, n);
    return bus::getU8(b, n) == (crc & 0xFF) && bus::getU8(b, n + 1) == (crc >> 8);
}

}  // namespace

bool CzekajNaBajty(bus::Port& port, platform::Timing& timing, int ile, int czasMs)
{
    const qint64 start = timing.nowMs();
    // The user's cancel (of the whole transfer, or of the work on this thread) ends the wait.
    while (port.bytesAvailable() < ile && timing.nowMs() - start < czasMs && !vyx::BreakTransmit
           && !TFkomunikacja::przerwanoWatek())
        timing.waitMs(20);
    timing.waitMs(100);
    // The byte count alone decides, so a reply that is complete counts even when a cancel ended
    // the wait.
    return port.bytesAvailable() >= ile;
}

namespace {

QByteArray zapytanieCPL(std::uint8_t adres, std::uint8_t funkcja, int rejestr, int ile, const QByteArray& lokalne)
{
    QByteArray zapytanie;
    zapytanie.append(char(adres));
    zapytanie.append(char(funkcja));
    switch (funkcja) {
    case kFunkcjaA:
        // The count is held within 0 to kBuforCPL, the size of the padded data.
        zapytanie.append(lokalne.left(qBound(0, ile, kBuforCPL)));
        break;
    case kFunkcjaC:
        bus::appendU16Be(zapytanie, quint16(rejestr));
        // Only the high byte of the count is sent: 4096 is 0x1000 and goes out as 0x10, while a
        // count below 256 goes out as 0.
        zapytanie.append(char((ile >> 8) & 0xFF));
        // The caller has padded the data with zeros, so this block has its full 128 bytes even for
        // shorter input.
        zapytanie.append(lokalne.left(128));
        break;
    case kFunkcjaD:
        bus::appendU16Be(zapytanie, quint16(rejestr));
        zapytanie.append(char((ile >> 8) & 0xFF));
        break;
    default:  // 4 and 'F'
        bus::appendU16Be(zapytanie, quint16(rejestr));
        bus::appendU16Be(zapytanie, quint16(ile));
        break;
    }
    // Added last because it covers the whole request from the address on.
    bus::appendCrc(zapytanie);
    return zapytanie;
}

// Sets the port up and opens it, then lets the line settle: pending input is purged.
int otworzLinie(bus::Port& port, platform::Timing& t, int numerCom, int predkosc)
{
    try {
        UstawPortCPL(port, numerCom, predkosc);
        if (!port.isOpen())
            port.open();
        t.waitMs(300);
    } catch (const std::exception& e) {
        debug(QStringLiteral(" :SetCPLComPort: ") + QString::fromLocal8Bit(e.what()));
        return bus::ResultPortMissing;
    }
    if (!port.isOpen()) {
        debug(QStringLiteral(" :A_CplComPort.Connected=false"));
        return bus::ResultPortMissing;
    }
    // Bytes left from before would count towards the awaited length and shift the start of the
    // reply.
    if (port.bytesAvailable() > 0) {
        port.purge();
        t.waitMs(20);
    }
    // The pauses add up to 400 ms, or 420 ms when input was purged.
    t.waitMs(100);
    return bus::ResultOk;
}

// The reply of each function, read as it comes (see TransakcjaCPL); `r` gets what was read.
struct OdpowiedzCPL {
    bus::Port& port;
    platform::Timing& t;
    std::uint8_t adres;
    std::uint8_t funkcja;
    int rejestr;
    int ile;
    int czas;
    QByteArray& odpowiedz;

    int czytaj(QByteArray& r) const
    {
        // A reply of another device, or to another command, is no answer to this request,
        // whatever its CRC says.
        const auto echo = [&](const QByteArray& b) { return quint8(b[0]) == adres && quint8(b[1]) == funkcja; };
        if (funkcja == kFunkcjaCzytajRejestry) {
            // Address, function, byte count and two CRC bytes surround the data: 10 registers give
            // 25 bytes, and the wait is then czas + 25 ms.
            const int n = 2 * ile + 5;
            czekajLubZglos(port, t, n, n + czas, " :waitforbuffer 4 ");
            r = czytajLubZglos(port, n, " :waitforbuffer 4 ");
            // The CRC goes first, so a damaged head is reported as a CRC mismatch and not as
            // another device's answer.
            if (!sumaZgodna(r, n - 2))
                return kCplZlaSumaRejestrow;
            if (!echo(r))
                return kCplZlyNaglowek;
            // The data starts after the three head bytes. Replacing equally many bytes keeps the
            // buffer at its full length.
            odpowiedz.replace(0, 2 * ile, r.mid(3, 2 * ile));
            return bus::ResultOk;
        }
        if (funkcja == kFunkcjaA || funkcja == kFunkcjaC) {
            czekajLubZglos(port, t, 5, czas + 5, " :waitforbuffer 65,67 ");
            r = czytajLubZglos(port, 5, " :waitforbuffer 65,67 ");
            // Stored before the checks, so the caller finds the received bytes in the buffer even
            // when a code other than 0 is returned.
            odpowiedz.replace(0, 5, r);
            if (!sumaZgodna(r, 3))
                return kCplZlaSumaKomendy;
            return echo(r) ? bus::ResultOk : kCplZlyNaglowek;
        }
        if (funkcja == kFunkcjaD) {
            // Register 0x0100, for example, has the high byte 1 and brings 4103 bytes: the
            // 4096-byte block and 7 around it, the last two being the CRC.
            const int n = ((rejestr >> 8) & 0xFF) == 1 ? 4103 : 5;
            czekajLubZglos(port, t, n, n + czas, " :waitforbuffer 68 ");
            r = czytajLubZglos(port, n, " :.read 68 ");
            odpowiedz.replace(0, n, r);
            if (!sumaZgodna(r, n - 2))
                return kCplZlaSumaKomendy;
            return echo(r) ? bus::ResultOk : kCplZlyNaglowek;
        }
        // 'F'
        czekajLubZglos(port, t, 5, czas, " :waitforbuffer 70 ");
        r = czytajLubZglos(port, 5, " :waitforbuffer 70 ");
        // An exception reply sets the top bit of the function, so 'F' (0x46) comes back as 0xC6.
        // This is tested before the length, which such a reply does not carry.
        if (quint8(r[1]) > 0x80 || !echo(r))
            return kCplZlyNaglowek;
        // A length field of 21 gives n = 20: 25 bytes in all, with the CRC taken over the first
        // 23. The 20 bytes copied out include the CRC.
        const int n = bus::getU16Be(r, 3) - 1;
        // A length that leaves no room for the CRC, or a reply longer than the buffer,
        // cannot be a reply of these devices.
        if (n < 2 || n + 5 > kBuforCPL)
            throw BladWymiany(" :waitforbuffer 70 ");
        czekajLubZglos(port, t, n, n + czas, " :waitforbuffer 70 ");
        r += czytajLubZglos(port, n, " :waitforbuffer 70 ");
        if (!sumaZgodna(r, n + 3))
            return kCplZlaSumaKomendy;
        odpowiedz.replace(0, n, r.mid(5, n));
        return bus::ResultOk;
    }
};

}  // namespace

int TransakcjaCPL(TFkomunikacja& kom, int numerCom, int predkosc, int czas, std::uint8_t adres, std::uint8_t funkcja,
                  int rejestr, int ile, const QByteArray& dane, QByteArray& odpowiedz)
{
    // Done before any return, so the buffer has its full length, filled with zeros, on early
    // failures too.
    odpowiedz = QByteArray(kBuforCPL, '\0');
    if (funkcja != kFunkcjaCzytajRejestry && funkcja != kFunkcjaA && funkcja != kFunkcjaC && funkcja != kFunkcjaD
        && funkcja != kFunkcjaF)
        return kCplNieznanaFunkcja;
    // Asked before the lock, so cancelled work does not queue for the port.
    if (TFkomunikacja::przerwanoWatek())
        return bus::ResultWorkEnding;
    QByteArray lokalne = dane.left(kBuforCPL);
    lokalne.resize(kBuforCPL, '\0');

    // Held until the function returns, covering the line setup, the request and the whole reply.
    auto blokada = kom.zablokujPort();
    bus::Port& port = kom.ComPort1();
    platform::Timing& t = kom.timing();
    const OdpowiedzCPL odczyt{port, t, adres, funkcja, rejestr, ile, czas, odpowiedz};
    bool wyslano = false;
    bus::TransactionOptions o;
    o.openLine = [&] { return otworzLinie(port, t, numerCom, predkosc); };
    o.lineCheck = bus::LineCheck::Untouched;
    o.reopenOnWriteFailure = false;
    o.readReply = [&](QByteArray& r) {
        // The reader runs only after the request has gone out, which tells a failed write from a
        // code of the reader with the same number.
        wyslano = true;
        return odczyt.czytaj(r);
    };
    try {
        QByteArray r;
        int odebrane = 0;
        const int wynik = bus::runTransaction(port, t, o, zapytanieCPL(adres, funkcja, rejestr, ile, lokalne), r, 0,
                                              odebrane, false);
        // A failed write joins the other failures below, so it is logged and gives the same codes
        // as a missing reply.
        if (wynik == bus::ResultShortWrite && !wyslano)
            throw BladWymiany("write");
        return wynik;
    } catch (const std::exception& e) {
        debug(QString::fromLatin1(e.what()));
        // The thread's own cancel or the program's end takes precedence over BreakTransmit;
        // without either, the failure counts as no answer.
        if (TFkomunikacja::przerwanoWatek())
            return bus::ResultWorkEnding;
        return vyx::BreakTransmit ? kCplPrzerwano : kCplBrakOdpowiedzi;
    }
}

}  // namespace vyx
