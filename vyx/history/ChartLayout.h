#pragma once

#include <array>

#include <QString>
#include <QVariant>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// The channel rows of the chart window's header, in their order: each row is a legend
// entry and a switch at once.
enum WierszKanalu {
    WierszKomory,
    WierszBatonu,
    WierszWilgotnosci,
    WierszDymu,
    WierszPlyty,
    WierszMokry,
    WierszK6,
    WierszK7,
    WierszK8,
    WierszK9,
    WierszK10,
    WierszK11,
    WierszK12,
    WierszF0P0,
    kLiczbaWierszyKanalow
};

// The ini keys of the rows' check boxes and their defaults.
const std::array<const char*, kLiczbaWierszyKanalow>& kluczeWierszy();
bool domyslneZaznaczenieWiersza(int wiersz);

// The line series of the chart, in the chart's order.
enum SeriaWykresu {
    Series1,   // chamber
    Series2,   // humidity (fyn120: plate)
    Series3,   // chamber set point
    Series4,   // humidity set point
    Series5,   // core
    Series6,   // plate
    Series7,   // smoke
    Series8,   // core set point
    Series10,  // wet bulb
    Series12,  // K6
    Series13,
    Series14,
    Series15,
    Series16,
    Series17,
    Series18,  // K12
    Series20,  // F0/P0
    kLiczbaSerii
};

// Colours are Windows colour values (0x00BBGGRR).
inline constexpr quint32 kCzerwony = 255;
inline constexpr quint32 kNiebieski = 16711680;
inline constexpr quint32 kZielony = 32768;

struct OpisSerii {
    const char* nazwa;  // "Series1"
    const char* pole;   // the sample field it shows
    quint32 kolor;      // the chamber series take the chamber colour instead
    bool kropkowana;    // dotted set-point series drawn as stairs, width 1
    int wiersz;         // the channel row whose width it takes (-1: none)
};
const std::array<OpisSerii, kLiczbaSerii>& opisySerii();

// The colour of a channel row (the chamber row takes the chamber colour).
quint32 kolorWiersza(int wiersz, quint32 kolorKomory);

// The unit of the temperature axis from the controller's FORMAT_TEMPERATURE: the character
// after "°" when there is one, else the last character; "C" shows as "°C"; empty gives "°C".
QString jednostkaTemperatury(const QString& formatTemperatury);

// Whether the chart and the samples table swap the smoke and wet-bulb channels: a Qvex 700
// process whose QVEX700_K2K5_NOTSWAP is not 1 (NULL counts as not 1). Other device types
// never swap: their headers leave the column empty.
bool zamianaKanalow(const QString& typ, const QVariant& notSwap);

// What a process of a device type makes of the chart: rows, colours, axes and titles.
struct UkladWykresu {
    std::array<bool, kLiczbaWierszyKanalow> wierszWidoczny{};
    quint32 kolorKomory = kNiebieski;  // Series1, Series3 and the chamber row
    QString podpisKomory;              // until the channel names replace it
    QString tytulLewej;
    QString tytulPrawej;
    std::array<bool, kLiczbaSerii> naPrawejOsi{};
    bool series2Plyta = false;    // Series2 shows _temp_plyty (fyn120)
    bool zadaneRysowane = true;   // the set-point series (not for the terminals)
    bool czasZSekundami = false;  // time axis "hh:mm:ss" (else "hh:mm")
    bool znacznikiFazICykli = true;
    bool operatorWidoczny = false;
};

UkladWykresu ukladWykresu(const QString& typ, const TSterownikUstawienia& sterownik, bool paster);

// The sample field a series shows under the layout.
QString poleSerii(int seria, const UkladWykresu& uklad);

// The series switched on from the row flags (each the row's check box while the row is
// visible, else false).
std::array<bool, kLiczbaSerii> widocznoscSerii(const std::array<bool, kLiczbaWierszyKanalow>& flagi,
                                               const QString& typ);

// The captions of the 13 channel rows from the controller's channel names.
std::array<QString, 13> podpisyWierszy(const QString& typ, const TSterownikUstawienia& sterownik);

}  // namespace vyx
