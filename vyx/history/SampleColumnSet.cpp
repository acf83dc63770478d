/*
 * Builds the column list of the samples grid and adapts it to a device profile.
 * domyslneKolumnyProbek creates the columns in a fixed order, and UstawKolumnyProbek then changes
 * captions, visibility and two field bindings in place. The two are tied by position: the indices
 * used here, and those in the profile's sampleColumns, count entries of the created list. The same
 * list can be adapted again for another process, because whatever one profile changes is set anew
 * on each call.
 */
#include "vyx/history/SampleColumnSet.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

// Each entry gives field, caption and width, then optionally the flags widoczna, wysrodkowana,
// tytulZadanej and szaryTekst in that order. Inserting or moving an entry shifts the indices
// UstawKolumnyProbek works with. Empty captions are filled there from the channel names.
QList<KolumnaProbek> domyslneKolumnyProbek()
{
    const int d = kDomyslnaSzerokoscKolumny;
    QList<KolumnaProbek> k{
        {QStringLiteral("SAMPLE_DT"), QCoreApplication::translate("TFormProbki", "Дата записи"), 113},
        {QStringLiteral("CYCLE"), QCoreApplication::translate("TFormProbki", "Шаг"), 50},
        {QStringLiteral("CycleHM"), QCoreApplication::translate("TFormProbki", "Время шага"), 65, true, true},
        {QStringLiteral("TemperatureF"), QString(), 80},
        {QStringLiteral("TEMP_BARF"), QString(), 80},
        {QStringLiteral("HUMIDITY"), QString(), 75},
        {QStringLiteral("SET_CYCL_HM"), QCoreApplication::translate("TFormProbki", "З.вре.Шаг"), 65, true, false, true,
         true},
        {QStringLiteral("SET_TEMPERATURE"), QString(), 67, true, false, true, true},
        {QStringLiteral("SET_TEMP_BAR"), QString(), d, true, false, true, false},
        {QStringLiteral("SET_HUMIDITY"), QString(), d, true, false, true, true},
        {QStringLiteral("PHASETIME1"), QCoreApplication::translate("TFormProbki", "Фаза 1"), 50, true, false, true},
        {QStringLiteral("PHASETIME2"), QCoreApplication::translate("TFormProbki", "Фаза 2"), 50, true, false, true},
        {QStringLiteral("_nazwa_kroku"), QCoreApplication::translate("TFormProbki", "Шаг"), 97, true, false, true},
        {QStringLiteral("ALARM_STR"), QCoreApplication::translate("TFormProbki", "Тревога"), 250},
        {QStringLiteral("_temp_dymu"), QString(), d},
        {QStringLiteral("_temp_plyty"), QString(), d},
        {QStringLiteral("_temp_mokry"), QString(), d},
        {QStringLiteral("_tempk6"), QString(), d},
        {QStringLiteral("_k7"), QString(), d},
        {QStringLiteral("_k8"), QString(), d},
        {QStringLiteral("_k9"), QString(), d},
        {QStringLiteral("_k10"), QString(), d},
        {QStringLiteral("_k11"), QString(), d},
        {QStringLiteral("_k12"), QString(), d},
        {QStringLiteral("ALARM_HLS"), QCoreApplication::translate("TFormProbki", "ТревогаHLS"), 109},
        {QStringLiteral("PHASE"), QCoreApplication::translate("TFormProbki", "Licznik wody"), d, false},
        {QStringLiteral("LICZNIK1"), QStringLiteral("LICZNIK1"), d, false},
        {QStringLiteral("LICZNIK2"), QStringLiteral("LICZNIK2"), d, false},
        {QStringLiteral("F_P"), QCoreApplication::translate("TFormProbki", "F0/P0"), d},
        {QStringLiteral("Dodatki"), QCoreApplication::translate("TFormProbki", "Дополнения"), 200},
    };
    return k;
}

void UstawKolumnyProbek(QList<KolumnaProbek>& k, const DeviceProfile& profil, const UstawieniaKolumnProbek& u)
{
    // The indices below reach up to 29, so a shorter list would be read out of range; the
    // assertion checks this in debug builds only.
    Q_ASSERT(k.size() == kLiczbaKolumnProbek);
    const auto& ch = u.kanaly;
    const QString zadane = QCoreApplication::translate("TFormProbki", "Заданное ");

    // The phase columns' captions go back to how they were created (the tkr023 names them
    // its own way below).
    const QList<KolumnaProbek> utworzone = domyslneKolumnyProbek();
    // Without this reset, columns 10 to 12 would keep the captions, the width of 90 and the
    // centring from an earlier profile with phaseColumns.
    for (int i : {10, 11, 12}) {
        k[i].tytul = utworzone[i].tytul;
        k[i].szerokosc = utworzone[i].szerokosc;
        k[i].wysrodkowana = utworzone[i].wysrodkowana;
    }

    // Captions from the channel names.
    for (int i = 0; i < 3; ++i) {
        // Columns 3 to 5 show the measured values of the first three channels and 7 to 9 their set
        // values, so ch[0] names column 3 and, with the prefix, column 7.
        k[3 + i].tytul = ch[i];
        k[7 + i].tytul = zadane + ch[i];
    }
    k[14].tytul = ch[3];
    k[15].tytul = ch[size_t(profil.plateChannel)];
    k[16].tytul = ch[size_t(profil.wetBulbChannel)];
    // The array index is the column less 11: column 17 takes ch[6] and column 23 takes ch[12], the
    // last name.
    for (int i = 17; i <= 23; ++i)
        k[i].tytul = ch[size_t(i - 11)];
    k[29].tytul = QCoreApplication::translate("TFormProbki", "Дополнения");

    // The smoke and wet-bulb columns, swapped where the profile's controller swaps them.
    const bool zamiana = profil.swapsChannels && u.zamiana;
    // Only the fields change places; the captions set above stay with their columns. Both branches
    // assign, so a swap made for an earlier process is undone.
    k[14].pole = zamiana ? QStringLiteral("_temp_mokry") : QStringLiteral("_temp_dymu");
    k[16].pole = zamiana ? QStringLiteral("_temp_dymu") : QStringLiteral("_temp_mokry");

    for (KolumnaProbek& c : k)
        c.widoczna = false;
    // Everything was hidden just before, so the profile's list alone decides here. Its entries
    // must be valid indices of `k`.
    for (int i : profil.sampleColumns)
        k[i].widoczna = true;
    // Set after the profile's list and overriding it: column 28 shows only if both the option and
    // the profile allow it.
    k[28].widoczna = u.jestPaster && profil.pasteurisationColumn;

    if (profil.phaseColumns) {
        static const char* const tytuly[]
            = {QT_TRANSLATE_NOOP("TFormProbki", "Заданное Фаза 1 "),
               QT_TRANSLATE_NOOP("TFormProbki", "Заданное Фаза 2"), QT_TRANSLATE_NOOP("TFormProbki", "Фаза №")};
        for (int i = 0; i < 3; ++i) {
            // The table only marks the texts for translation; the lookup happens here, at run
            // time, in the language then installed.
            k[10 + i].tytul = QCoreApplication::translate("TFormProbki", tytuly[i]);
            k[10 + i].szerokosc = 90;
            k[10 + i].wysrodkowana = true;
        }
    }
}

}  // namespace vyx
