#include "vyx/history/SampleColumnSet.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

void pokaz(QList<KolumnaProbek>& k, int od, int doo, bool widoczna)
{
    for (int i = od; i <= doo; ++i)
        k[i].widoczna = widoczna;
}

void pokaz(QList<KolumnaProbek>& k, std::initializer_list<int> numery, bool widoczna)
{
    for (int i : numery)
        k[i].widoczna = widoczna;
}

}  // namespace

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

void UstawKolumnyProbek(QList<KolumnaProbek>& k, const QString& typ, const UstawieniaKolumnProbek& u)
{
    Q_ASSERT(k.size() == kLiczbaKolumnProbek);
    const auto& ch = u.kanaly;
    const QString zadane = QCoreApplication::translate("TFormProbki", "Заданное ");

    // Columns that only some types show go back to how they were created, so a process of
    // another type does not keep them (the phase captions of tkr023, the counters of hls-500).
    const QList<KolumnaProbek> utworzone = domyslneKolumnyProbek();
    for (int i : {10, 11, 12}) {
        k[i].tytul = utworzone[i].tytul;
        k[i].szerokosc = utworzone[i].szerokosc;
        k[i].wysrodkowana = utworzone[i].wysrodkowana;
    }
    pokaz(k, {26, 27}, false);

    // 1.
    k[14].pole = QStringLiteral("_temp_dymu");
    k[16].pole = QStringLiteral("_temp_mokry");
    // 2.
    k[28].widoczna = u.jestPaster;
    k[29].widoczna = false;
    k[29].tytul = QCoreApplication::translate("TFormProbki", "Дополнения");
    k[24].widoczna = false;
    for (int i = 0; i < 3; ++i) {
        k[3 + i].tytul = ch[i];
        k[7 + i].tytul = zadane + ch[i];
    }
    k[13].widoczna = true;
    k[14].tytul = ch[3];
    k[25].widoczna = false;
    // 3.
    const bool rav = typ == kTypeRav120;
    k[15].tytul = isOneOf(typ, {kTypeRav120, kTypeFyn120, kTypePrek50}) ? ch[2] : ch[4];
    k[16].tytul = rav ? ch[3] : ch[5];
    for (int i = 17; i <= 23; ++i)
        k[i].tytul = ch[i - 11];
    k[25].widoczna = rav;
    // 4.
    const bool krok = isOneOf(typ, {kTypeTks026, kTypeVq026});
    pokaz(k, {1, 2, 6, 7, 9, 10, 11}, krok);
    k[3].widoczna = true;
    k[4].widoczna = isOneOf(typ, {kTypeKev120, kTypeRav120, kTypeFyn120});
    pokaz(k, {8, 12, 14}, false);
    pokaz(k, 17, 23, false);
    pokaz(k, {15, 16}, rav);
    k[5].widoczna = !rav;
    // 5.
    if (isOneOf(typ, {kTypeFyn120, kTypePrek50})) {
        pokaz(k, {2, 3, 4, 15}, true);
        pokaz(k, {1}, false);
        pokaz(k, 5, 14, false);
        pokaz(k, 16, 23, false);
    }
    if (typ == kTypeVrl500) {
        pokaz(k, 1, 9, true);
        pokaz(k, 13, 18, true);
        pokaz(k, 10, 12, false);
        pokaz(k, 19, 23, false);
    }
    if (isOneOf(typ, {kTypeZiz500, kTypeQvex700, kTypeHls500, kTypeQvx1000, kTypeHls2000, kTypeHlsmas, kTypeBelora})) {
        pokaz(k, 1, 9, true);
        k[12].widoczna = true;
        pokaz(k, 14, 23, true);
        pokaz(k, {10, 11}, false);
        k[24].widoczna = typ != kTypeBelora;
        if (typ == kTypeQvex700) {
            k[29].widoczna = true;
            if (u.zamiana) {
                k[14].pole = QStringLiteral("_temp_mokry");
                k[16].pole = QStringLiteral("_temp_dymu");
            }
        }
    }
    if (typ == kTypeTks150 || (typ == kTypeKonVq && u.eraseBuffer == 1)) {
        pokaz(k, 1, 9, true);
        pokaz(k, 10, 12, false);
        pokaz(k, 14, 23, false);
    }
    if (isOneOf(typ, {kTypeTks051n, kTypeTks050n, kTypeTks106n})) {
        pokaz(k, {2, 3, 4, 6, 7, 8}, true);
        pokaz(k, {1, 5}, false);
        pokaz(k, 9, 12, false);
        pokaz(k, 14, 23, false);
        if (typ != kTypeTks051n)
            k[1].widoczna = true;
        if (typ == kTypeTks106n)
            k[9].widoczna = true;
    }
    if (isOneOf(typ, {kTypeTks2100, kTypeKonVqQ500}) || (typ == kTypeKonVq && u.eraseBuffer == 0)) {
        pokaz(k, 1, 9, true);
        k[12].widoczna = true;
        pokaz(k, {10, 11}, false);
        pokaz(k, 14, 23, false);
    }
    if (typ == kTypeHls500)
        pokaz(k, {26, 27}, true);
    if (typ == kTypeTkr023) {
        pokaz(k, {0, 1, 3, 4}, true);
        pokaz(k, 6, 12, true);
        pokaz(k, {2, 5}, false);
        static const char* const tytuly[]
            = {QT_TRANSLATE_NOOP("TFormProbki", "Заданное Фаза 1 "),
               QT_TRANSLATE_NOOP("TFormProbki", "Заданное Фаза 2"), QT_TRANSLATE_NOOP("TFormProbki", "Фаза №")};
        for (int i = 0; i < 3; ++i) {
            k[10 + i].tytul = QCoreApplication::translate("TFormProbki", tytuly[i]);
            k[10 + i].szerokosc = 90;
            k[10 + i].wysrodkowana = true;
        }
        pokaz(k, 14, 28, false);
    }
}

}  // namespace vyx
