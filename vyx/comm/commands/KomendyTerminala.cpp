#include "vyx/comm/commands/KomendyTerminala.h"

#include <QByteArray>

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/link/RamkaTerminala.h"

namespace {

int komenda(TFkomunikacja& kom, std::uint8_t adres, std::uint8_t podfunkcja, const QByteArray& dane)
{
    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, kTerminalKomenda, podfunkcja, dane);
    QByteArray odpowiedz;
    const int wynik = ZapytanieCPL(kom, 5, odpowiedz, zapytanie);
    if (wynik == 0 && !PorownajNaglowek(odpowiedz, zapytanie))
        return 320;
    return wynik;
}

}  // namespace

int ZapiszWskaznikTerminala(TFkomunikacja& kom, std::uint8_t adres, int strona)
{
    QByteArray dane;
    bus::appendU16Be(dane, quint16(strona));
    dane.append('\x01');
    return komenda(kom, adres, 2, dane);
}

int KasujRejestracjeTerminala(TFkomunikacja& kom, std::uint8_t adres)
{
    return komenda(kom, adres, 0, {});
}
