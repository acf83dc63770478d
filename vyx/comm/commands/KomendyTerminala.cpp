/*
 * Builds the terminals' 'D' commands as frames and sends them through one shared helper that
 * checks the echo.
 */
#include "vyx/comm/commands/KomendyTerminala.h"

#include <QByteArray>

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/link/RamkaTerminala.h"

namespace vyx {

namespace {

int komenda(TFkomunikacja& kom, std::uint8_t adres, std::uint8_t podfunkcja, const QByteArray& dane)
{
    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, kTerminalKomenda, podfunkcja, dane);
    QByteArray odpowiedz;
    return ZapytanieZEchemCPL(kom, 5, odpowiedz, zapytanie);
}

}  // namespace

int ZapiszWskaznikTerminala(TFkomunikacja& kom, std::uint8_t adres, int strona)
{
    QByteArray dane;
    // The page goes high byte first, so 300 travels as 0x01 0x2C; only its low 16 bits are sent,
    // which limits it to 0-65535.
    bus::appendU16Be(dane, quint16(strona));
    dane.append('\x01');
    return komenda(kom, adres, 2, dane);
}

int KasujRejestracjeTerminala(TFkomunikacja& kom, std::uint8_t adres)
{
    return komenda(kom, adres, 0, {});
}

}  // namespace vyx
