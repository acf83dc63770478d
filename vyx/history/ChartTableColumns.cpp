#include "vyx/history/ChartTableColumns.h"

#include <vector>

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

// Columns by number: "0-9, 12-24" as {{0, 9}, {12, 24}}.
using Zakresy = std::vector<std::pair<int, int>>;

Zakresy widoczneKolumny(const QString& typ, int eraseBuffer)
{
    if (isOneOf(typ, {kTypeQvex700, kTypeQvx1000, kTypeHls2000, kTypeHlsmas, kTypeZiz500}))
        return {{0, 9}, {12, 24}};
    if (typ == kTypeHls500)
        return {{0, 9}, {12, 26}};
    if (typ == kTypeBelora)
        return {{0, 9}, {12, 23}};
    if (typ == kTypeVrl500)
        return {{0, 9}, {13, 18}};
    if (isOneOf(typ, {kTypeTks2100, kTypeKonVqQ500}) || (typ == kTypeKonVq && eraseBuffer == 0))
        return {{0, 9}, {12, 13}};
    if (typ == kTypeTks150 || (typ == kTypeKonVq && eraseBuffer == 1))
        return {{0, 9}, {13, 13}};
    if (typ == kTypeTks106n)
        return {{0, 4}, {6, 9}, {13, 13}};
    if (typ == kTypeTks050n)
        return {{0, 4}, {6, 8}, {13, 13}};
    if (typ == kTypeTks051n)
        return {{0, 0}, {2, 4}, {6, 8}, {13, 13}};
    if (isOneOf(typ, {kTypeTks026, kTypeVq026}))
        return {{0, 3}, {5, 7}, {9, 11}, {13, 13}};
    if (typ == kTypeTkr023)
        return {{0, 1}, {3, 4}, {6, 13}};
    if (typ == kTypeKev120)
        return {{0, 0}, {3, 5}, {13, 13}};
    if (typ == kTypeRav120)
        return {{0, 0}, {3, 4}, {13, 13}, {15, 16}};
    if (typ == kTypeFyn120)
        return {{0, 0}, {3, 4}, {15, 15}};
    if (typ == kTypePrek50)
        return {{0, 0}, {2, 4}, {15, 15}};
    return {{0, 0}, {3, 3}, {5, 5}, {13, 13}};
}

}  // namespace

QList<KolumnaProbek> kolumnyTabeliWykresu(const QString& typ, const TSterownikUstawienia& s, bool zamiana, bool paster)
{
    const auto& k = s.KANAL_NAZWA;
    const QString zadane = QCoreApplication::translate("vyx::TFormWykres", "Заданное ");
    const bool tkr = typ == kTypeTkr023;
    const int d = kDomyslnaSzerokoscKolumny;
    QList<KolumnaProbek> c{
        {QStringLiteral("SAMPLE_DT"), QCoreApplication::translate("vyx::TFormWykres", "Дата записи"), 113},
        {QStringLiteral("CYCLE"), QCoreApplication::translate("vyx::TFormWykres", "Шаг"), 50},
        {QStringLiteral("CycleHM"), QCoreApplication::translate("vyx::TFormWykres", "Время шага"), 65, true, true},
        {QStringLiteral("TemperatureF"), k[0], 80},
        {QStringLiteral("TEMP_BARF"), k[1], 80},
        {QStringLiteral("HUMIDITY"), k[2], 75},
        {QStringLiteral("SET_CYCL_HM"), QCoreApplication::translate("vyx::TFormWykres", "З.вре.Шаг"), 65, true, false,
         true, true},
        {QStringLiteral("SET_TEMPERATURE"), zadane + k[0], 67, true, false, true, true},
        {QStringLiteral("SET_TEMP_BAR"), zadane + k[1], d, true, false, true, false},
        {QStringLiteral("SET_HUMIDITY"), zadane + k[2], d, true, false, true, true},
        {QStringLiteral("PHASETIME1"),
         tkr ? QCoreApplication::translate("vyx::TFormWykres", "Заданное Фаза 1 ")
             : QCoreApplication::translate("vyx::TFormWykres", "Фаза 1"),
         tkr ? 90 : 50, true, tkr, true},
        {QStringLiteral("PHASETIME2"),
         tkr ? QCoreApplication::translate("vyx::TFormWykres", "Заданное Фаза 2")
             : QCoreApplication::translate("vyx::TFormWykres", "Фаза 2"),
         tkr ? 90 : 50, true, tkr, true},
        {QStringLiteral("_nazwa_kroku"),
         tkr ? QCoreApplication::translate("vyx::TFormWykres", "Фаза №")
             : QCoreApplication::translate("vyx::TFormWykres", "Шаг"),
         tkr ? 90 : 97, true, tkr, true},
        {QStringLiteral("ALARM_STR"), QCoreApplication::translate("vyx::TFormWykres", "Тревога"), 250},
        {zamiana ? QStringLiteral("_temp_mokry") : QStringLiteral("_temp_dymu"), k[3], d},
        {QStringLiteral("_temp_plyty"), isOneOf(typ, {kTypeRav120, kTypeFyn120, kTypePrek50}) ? k[2] : k[4], d},
        {zamiana ? QStringLiteral("_temp_dymu") : QStringLiteral("_temp_mokry"), typ == kTypeRav120 ? k[3] : k[5], d},
        {QStringLiteral("_tempk6"), k[6], d},
    };
    for (int i = 7; i <= 12; ++i)
        c << KolumnaProbek{QStringLiteral("_k%1").arg(i), k[i], d};
    c << KolumnaProbek{QStringLiteral("ALARM_HLS"), QCoreApplication::translate("vyx::TFormWykres", "ТревогаHLS"), 109}
      << KolumnaProbek{QStringLiteral("LICZNIK1"), QStringLiteral("LICZNIK1"), d}
      << KolumnaProbek{QStringLiteral("LICZNIK2"), QStringLiteral("LICZNIK2"), d}
      << KolumnaProbek{QStringLiteral("F_P"), QStringLiteral("F0/P0"), d};
    Q_ASSERT(c.size() == kLiczbaKolumnTabeliWykresu);

    for (KolumnaProbek& kol : c)
        kol.widoczna = false;
    for (const auto& [od, doo] : widoczneKolumny(typ, s.ERASEBUFFER))
        for (int i = od; i <= doo; ++i)
            c[i].widoczna = true;
    c[27].widoczna = paster;
    return c;
}

}  // namespace vyx
