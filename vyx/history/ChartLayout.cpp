/*
 * Decides how a process is charted: which channel rows are shown, which series they switch, and
 * the colours, axes and titles that go with them. The device profile and the controller settings
 * feed ukladWykresu, whose result poleSerii reads to pick a sample field. widocznoscSerii works
 * from row flags passed in by the caller, not from the layout. The constant tables are laid out by
 * the WierszKanalu and SeriaWykresu values, so entries and enum values must keep the same order.
 */
#include "vyx/history/ChartLayout.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

const std::array<const char*, kLiczbaWierszyKanalow>& kluczeWierszy()
{
    static const std::array<const char*, kLiczbaWierszyKanalow> k{
        "tempK", "tempB", "wilg", "dym", "plyta", "mokry", "k6", "k7", "k8", "k9", "k10", "k11", "k12", "f0p0"};
    return k;
}

bool domyslneZaznaczenieWiersza(int wiersz)
{
    // The first six rows, chamber to wet bulb, start checked; K6 to K12 and F0/P0 start unchecked.
    return wiersz <= WierszMokry;
}

const std::array<OpisSerii, kLiczbaSerii>& opisySerii()
{
    static const std::array<OpisSerii, kLiczbaSerii> s{{
        {"Series1", "TemperatureF", kCzerwony, false, WierszKomory},
        {"Series2", "HUMIDITY", kZielony, false, WierszWilgotnosci},
        {"Series3", "SET_TEMPERATURE", kCzerwony, true, -1},
        {"Series4", "SET_HUMIDITY", kZielony, true, -1},
        {"Series5", "TEMP_BARF", kCzerwony, false, WierszBatonu},
        {"Series6", "_temp_plyty", 4210816, false, WierszPlyty},
        {"Series7", "_temp_dymu", 12632256, false, WierszDymu},
        {"Series8", "SET_TEMP_BAR", kCzerwony, true, -1},
        {"Series10", "_temp_mokry", 65280, false, WierszMokry},
        {"Series12", "_tempk6", 16711935, false, WierszK6},
        {"Series13", "_k7", 4194368, false, WierszK7},
        {"Series14", "_k8", 10485760, false, WierszK8},
        {"Series15", "_k9", 33023, false, WierszK9},
        {"Series16", "_k10", 16744703, false, WierszK10},
        {"Series17", "_k11", 12972557, false, WierszK11},
        {"Series18", "_k12", 65535, false, WierszK12},
        // F0/P0 takes the width of the first row.
        {"Series20", "F_P", 8388736, false, WierszKomory},
    }};
    return s;
}

// The 0 in the chamber's place is never returned, because that row takes kolorKomory. The index is
// not checked, so wiersz must be 0 to 13.
quint32 kolorWiersza(int wiersz, quint32 kolorKomory)
{
    static const std::array<quint32, kLiczbaWierszyKanalow> k{
        0, kCzerwony, kZielony, 12632256, 128, 65280, 16711935, 0, 8388608, 33023, 16744703, 12972557, 65535, 8388736};
    return wiersz == WierszKomory ? kolorKomory : k[wiersz];
}

QString jednostkaTemperatury(const QString& format)
{
    if (format.isEmpty())
        return QStringLiteral("°C");
    // "0.0°F" gives "F" and "0.0°C" gives "°C". Without a degree sign the last character counts,
    // and with the sign at the very end the unit is empty.
    const qsizetype stopien = format.indexOf(QChar(0x00B0));
    QChar znak = format.back();
    if (stopien >= 0)
        znak = stopien + 1 < format.size() ? format.at(stopien + 1) : QChar();
    if (znak == QLatin1Char('C'))
        return QStringLiteral("°C");
    return znak.isNull() ? QString() : QString(znak);
}

// The profile decides first, so notSwap matters only for a type that can swap: NULL, 0 and 2 swap,
// 1 does not.
bool zamianaKanalow(const QString& typ, const QVariant& notSwap)
{
    return deviceProfile(typ).swapsChannels && (notSwap.isNull() || notSwap.toInt() != 1);
}

UkladWykresu ukladWykresu(const QString& typ, const TSterownikUstawienia& s, bool paster)
{
    UkladWykresu u;
    u.tytulLewej = QCoreApplication::translate("vyx::TFormWykres", "Температура [")
        + jednostkaTemperatury(s.FORMAT_TEMPERATURE) + QLatin1Char(']');
    u.tytulPrawej = QCoreApplication::translate("vyx::TFormWykres", "Влажность [%]");
    if (paster)
        u.tytulPrawej += QStringLiteral(" (F0/P0)");
    const DeviceProfile& profil = deviceProfile(typ);
    u.operatorWidoczny = profil.chartOperator;
    if (isTerminal(typ)) {
        u.czasZSekundami = true;
        u.znacznikiFazICykli = false;
        u.zadaneRysowane = false;
    }
    u.podpisKomory = QCoreApplication::translate("vyx::TFormWykres", "Температура в камере");
    // Humidity, its set point and F0/P0 use the right axis for every type; the cases below only
    // add further series to it.
    u.naPrawejOsi[Series2] = true;
    u.naPrawejOsi[Series4] = true;
    u.naPrawejOsi[Series20] = true;

    auto& w = u.wierszWidoczny;
    const auto pokaz = [&w](std::initializer_list<int> wiersze) {
        for (int i : wiersze)
            w[i] = true;
    };
    switch (profil.chartRows) {
    case ChartRows::AllChannels:
        // Stops before F0/P0, whose flag is set from paster after the switch.
        for (int i = 0; i < WierszF0P0; ++i)
            w[i] = true;
        break;
    case ChartRows::Vorl:
        pokaz({WierszKomory, WierszWilgotnosci, WierszK6});
        u.tytulPrawej = QCoreApplication::translate("vyx::TFormWykres", "Gęstość [%]");
        break;
    case ChartRows::Rav120:
        pokaz({WierszKomory, WierszBatonu, WierszPlyty, WierszMokry});
        u.naPrawejOsi[Series6] = true;
        u.tytulPrawej = QCoreApplication::translate("vyx::TFormWykres", " F0");
        break;
    case ChartRows::Fyn120:
        // Series2 shows the plate field here but is still switched by the humidity row. The right
        // title joins channels 1 and 2: names A and B with units bar and % read "A [bar] B [%] ".
        pokaz({WierszKomory, WierszBatonu, WierszWilgotnosci});
        u.naPrawejOsi[Series5] = true;
        u.series2Plyta = true;
        u.tytulPrawej = s.KANAL_NAZWA[1] + QStringLiteral(" [") + s.KANAL_JEDN[1] + QStringLiteral("] ")
            + s.KANAL_NAZWA[2] + QStringLiteral(" [") + s.KANAL_JEDN[2] + QStringLiteral("] ");
        break;
    case ChartRows::CoreHumidity:
        pokaz({WierszKomory, WierszBatonu, WierszWilgotnosci});
        break;
    case ChartRows::Prek50:
        pokaz({WierszKomory, WierszBatonu, WierszPlyty});
        break;
    case ChartRows::Tks050:
        pokaz({WierszKomory, WierszBatonu});
        break;
    case ChartRows::Tks051:
        pokaz({WierszKomory, WierszBatonu});
        u.podpisKomory = QCoreApplication::translate("vyx::TFormWykres", "Температура");
        break;
    case ChartRows::Tkr023:
        pokaz({WierszKomory, WierszBatonu});
        u.naPrawejOsi[Series5] = true;
        u.naPrawejOsi[Series8] = true;
        u.tytulPrawej = QCoreApplication::translate("vyx::TFormWykres", "Próżnia");
        break;
    case ChartRows::Other:
        pokaz({WierszKomory, WierszWilgotnosci});
        u.kolorKomory = kCzerwony;
        break;
    }
    // Set after the switch, so that paster alone decides this row for every type.
    w[WierszF0P0] = paster;
    return u;
}

QString poleSerii(int seria, const UkladWykresu& u)
{
    if (seria == Series2 && u.series2Plyta)
        return QStringLiteral("_temp_plyty");
    return QString::fromLatin1(opisySerii()[size_t(seria)].pole);
}

std::array<bool, kLiczbaSerii> widocznoscSerii(const std::array<bool, kLiczbaWierszyKanalow>& f, const QString& typ)
{
    std::array<bool, kLiczbaSerii> s{};
    // Set points have no row of their own: each follows the row of its measured channel, and
    // terminals get none.
    const bool zadane = !isTerminal(typ);
    s[Series1] = f[WierszKomory];
    s[Series2] = f[WierszWilgotnosci];
    s[Series3] = zadane && f[WierszKomory];
    s[Series4] = zadane && f[WierszWilgotnosci];
    s[Series8] = zadane && f[WierszBatonu];
    s[Series5] = f[WierszBatonu];
    s[Series6] = f[WierszPlyty];
    s[Series7] = f[WierszDymu];
    s[Series10] = f[WierszMokry];
    // Relies on Series12 to Series18 and WierszK6 to WierszK12 being consecutive: k 0 pairs K6
    // with Series12, k 6 pairs K12 with Series18.
    for (int k = 0; k < 7; ++k)
        s[Series12 + k] = f[WierszK6 + k];
    s[Series20] = f[WierszF0P0];
    return s;
}

std::array<QString, 13> podpisyWierszy(const QString& typ, const TSterownikUstawienia& s)
{
    std::array<QString, 13> p;
    for (int i = 0; i < 13; ++i)
        p[i] = s.KANAL_NAZWA[i];
    // Plate and wet bulb take the name of the channel given by the profile, replacing the one the
    // loop gave them by position.
    const DeviceProfile& profil = deviceProfile(typ);
    p[WierszPlyty] = s.KANAL_NAZWA[size_t(profil.chartPlateChannel)];
    p[WierszMokry] = s.KANAL_NAZWA[size_t(profil.chartWetBulbChannel)];
    return p;
}

}  // namespace vyx
