/*
 * Builds the column list of the samples table from the device profile and the controller's channel
 * names. The profile decides the phase captions, which channel names the plate and wet-bulb
 * columns carry, and which columns show. Positions in the list are a contract: the profile's
 * visibility ranges and the F0/P0 switch address columns by index, so inserting or moving an entry
 * shifts what they show or hide.
 */
#include "vyx/history/ChartTableColumns.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

QList<KolumnaProbek> kolumnyTabeliWykresu(const QString& typ, const TSterownikUstawienia& s, bool zamiana, bool paster)
{
    const DeviceProfile& profil = deviceProfile(typ, eraseBufferOf(s));
    const auto& k = s.KANAL_NAZWA;
    // The trailing space separates this prefix from the channel name joined to it below.
    const QString zadane = QCoreApplication::translate("vyx::TFormWykres", "Заданное ");
    // Switches the captions and widths of columns 10 to 12 between the two phase layouts; their
    // fields stay the same.
    const bool tkr = profil.phaseColumns;
    const int d = kDomyslnaSzerokoscKolumny;
    // Indexes 0 to 17. At 14 and 16 `zamiana` exchanges the fields but not the captions, so column
    // 14 keeps the name of channel 3 while showing _temp_mokry.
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
        {QStringLiteral("_temp_plyty"), k[size_t(profil.plateChannel)], d},
        {zamiana ? QStringLiteral("_temp_dymu") : QStringLiteral("_temp_mokry"), k[size_t(profil.wetBulbChannel)], d},
        {QStringLiteral("_tempk6"), k[6], d},
    };
    // Indexes 18 to 23: the number in the field name is also the index of the channel name, so _k7
    // takes k[7].
    for (int i = 7; i <= 12; ++i)
        c << KolumnaProbek{QStringLiteral("_k%1").arg(i), k[i], d};
    c << KolumnaProbek{QStringLiteral("ALARM_HLS"), QCoreApplication::translate("vyx::TFormWykres", "ТревогаHLS"), 109}
      << KolumnaProbek{QStringLiteral("LICZNIK1"), QStringLiteral("LICZNIK1"), d}
      << KolumnaProbek{QStringLiteral("LICZNIK2"), QStringLiteral("LICZNIK2"), d}
      << KolumnaProbek{QStringLiteral("F_P"), QStringLiteral("F0/P0"), d};
    // Checked in debug builds; a miscount here would also make the fixed index 27 below wrong.
    Q_ASSERT(c.size() == kLiczbaKolumnTabeliWykresu);

    // Visibility is decided from here on, whatever the entries above were given.
    for (KolumnaProbek& kol : c)
        kol.widoczna = false;
    // Ranges are zero-based and include both ends: 3 to 5 shows TemperatureF, TEMP_BARF and
    // HUMIDITY. They must stay within 0 to 27.
    for (const auto& [od, doo] : profil.chartTableColumns)
        for (int i = od; i <= doo; ++i)
            c[i].widoczna = true;
    // Index 27 is F_P. Set after the ranges, so the option overrides what the profile says about
    // it.
    c[27].widoczna = paster;
    return c;
}

}  // namespace vyx
