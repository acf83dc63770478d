/*
 * Converts serial port settings between rates, port speed numbers, descriptor codes and display
 * text. The number and code lookups all rest on the order of one speed table, while WezKodBaudRate
 * repeats part of it as constants. Unknown input raises no error: each conversion falls back to a
 * fixed or caller-given value.
 */
#include "common/bus/BaudRates.h"

#include <array>

namespace {

// The order is the numbering: index + 1 is the port speed number and the index itself the baud
// code.
constexpr std::array<int, 13> kPortSpeeds
    = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};
// Only a choice list: positions here are not port speed numbers.
constexpr std::array<int, 13> kListedSpeeds
    = {300, 600, 1200, 1800, 2400, 4800, 7200, 9600, 19200, 38400, 57600, 115200, 128000};

}  // namespace

int predkoscPortu(int numer)
{
    return numer >= 1 && numer <= static_cast<int>(kPortSpeeds.size()) ? kPortSpeeds[static_cast<size_t>(numer - 1)]
                                                                       : 0;
}

int predkoscKodu(int kod)
{
    return predkoscPortu(kod + 1);
}

int WezKodBaudRate(int baudRate, int kodDomyslny)
{
    // These codes must match the indexes in kPortSpeeds, as predkoscKodu reads them back: 19200
    // gives 8, which becomes number 9.
    switch (baudRate) {
    case 9600:
        return 6;
    case 19200:
        return 8;
    case 38400:
        return 9;
    case 56000:
        return 10;
    case 57600:
        return 11;
    case 115200:
        return 12;
    default:
        return kodDomyslny;
    }
}

int wezBaudRate(const QString& tekst)
{
    // The text must match exactly, so " 9600" with a space is found only through the default.
    for (size_t i = 0; i < kPortSpeeds.size(); ++i)
        if (tekst == QString::number(kPortSpeeds[i]))
            return static_cast<int>(i) + 1;
    return 7;
}

QString WezOpisBaudRate(int numer)
{
    const int rate = predkoscPortu(numer);
    // A rate of 0 marks a number outside 1..13.
    return QString::number(rate ? rate : 9600);
}

int wezBityStopu(const QString& tekst)
{
    if (tekst == QLatin1String("1"))
        return 0;
    if (tekst == QLatin1String("1.5"))
        return 1;
    return 2;
}

QString WezOpisBityStopu(int kod)
{
    switch (kod) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("1.5");
    default:
        return QStringLiteral("2");
    }
}

QStringList ListaPortowCOM(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("COM %1").arg(i);
    return list;
}

QStringList ListaPredkosci(int najnizsza, int najwyzsza)
{
    QStringList list;
    for (int rate : kListedSpeeds)
        if (rate >= najnizsza && rate <= najwyzsza)
            list << QString::number(rate);
    return list;
}
