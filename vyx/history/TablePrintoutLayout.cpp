/*
 * Builds the column layout of the process table printout: which columns print, where they stand,
 * which sample field each reads, and their captions and units. UstawKolumnyWydruku starts from a
 * fixed narrow set, replaces its positions with the wide ones when the channel setting asks for
 * them, and then adapts the columns to the device's printout kind. The finished layout goes to
 * raportTabeliProcesu, which reads the cells by the field names and the header by the positions.
 * There przesunKolumne serves again, to spread columns whose titles need more room.
 */
#include "vyx/history/TablePrintoutLayout.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/history/ChartLayout.h"

namespace vyx {

namespace {

// The context string is part of the key of every translation, as is the source text: after a
// change to either, Qt finds no entry and returns the source text itself.
QString tr(const char* s)
{
    return QCoreApplication::translate("vyx::WydrukTabeli", s);
}

// Positions come in the order caption x and width, data x and width, unit x. A unit x of 0 means
// the unit has no place of its own, and the header then sets it at the caption's x.
KolumnaWydruku kol(const char* nazwa, const QString& podpis, const char* pole, bool jednostka, double pX, double pW,
                   double dX, double dW, double jX)
{
    KolumnaWydruku k;
    k.nazwa = QLatin1String(nazwa);
    k.podpis = podpis;
    k.pole = QLatin1String(pole);
    k.maJednostke = jednostka;
    k.podpisX = pX;
    k.podpisW = pW;
    k.daneX = dX;
    k.daneW = dW;
    k.jednostkaX = jX;
    return k;
}

// The columns as created, in the narrow placement.
QList<KolumnaWydruku> kolumnyPoczatkowe()
{
    QList<KolumnaWydruku> k{
        kol("date", tr("Дата записи"), "SAMPLE_DT", false, 4, 111, 3, 114, 0),
        kol("step", tr("Шаг"), "CYCLE", false, 118, 48, 120, 41, 0),
        kol("stepTime", tr("Время шага"), "CycleHM", true, 167, 80, 170, 65, 185),
        kol("temperature", tr("Температура"), "TemperatureF", true, 248, 88, 248, 79, 278),
        kol("humidity", tr("Влажность"), "HUMIDITY", true, 335, 90, 335, 90, 364),
        kol("setStepTime", tr("З.вре.Шаг"), "SET_CYCL_HM", false, 426, 85, 424, 88, 0),
        kol("setTemperature", tr("Заданная температура в камере"), "SET_TEMPERATURE", true, 513, 86, 520, 64, 540),
        kol("setHumidity", tr("Заданная влажность"), "SET_HUMIDITY", true, 599, 82, 603, 63, 620),
        kol("setCore", tr("Zad. t. batonu"), "SET_TEMP_BAR", true, 416, 63, 426, 50, 428),
        kol("core", tr("Temp. batonu"), "TEMP_BARF", true, 480, 66, 482, 64, 493),
    };
    // Indexes 8 and 9 are setCore and core, so the order of the list above matters here. In the
    // narrow placement they would lie over the set-value columns: setCore starts at 416,
    // setStepTime at 426.
    k[8].wlaczona = false;
    k[9].wlaczona = false;
    return k;
}

// The wide placement: caption, unit and data left; the widths stay as created, the wide ones.
void szeroko(QList<KolumnaWydruku>& k)
{
    // The order differs from kol: caption, unit and data positions first, then the caption and
    // data widths.
    struct W {
        const char* n;
        double p, j, d, pw, dw;
    };
    static const W w[] = {
        {"date", 4, 0, 3, 111, 114},
        {"step", 118, 0, 120, 35, 34},
        {"stepTime", 213, 222, 219, 62, 59},
        {"temperature", 341, 356, 347, 74, 67},
        {"humidity", 614, 629, 613, 66, 57},
        {"setStepTime", 155, 0, 161, 57, 55},
        {"setTemperature", 277, 287, 281, 64, 54},
        {"setHumidity", 548, 563, 550, 66, 54},
        {"setCore", 416, 428, 426, 63, 50},
        {"core", 480, 493, 482, 66, 64},
    };
    // Rows are matched by name, so the table needs no particular order; a column without a row
    // would keep its narrow place.
    for (KolumnaWydruku& c : k)
        for (const W& x : w)
            if (c.nazwa == QLatin1String(x.n)) {
                c.podpisX = x.p;
                c.jednostkaX = x.j;
                c.daneX = x.d;
                c.podpisW = x.pw;
                c.daneW = x.dw;
            }
}

// The name must be in the list, since reaching the end is undefined behaviour. The reference
// points into the list, so the list must not grow or shrink while it is in use.
KolumnaWydruku& znajdz(QList<KolumnaWydruku>& k, const char* nazwa)
{
    for (KolumnaWydruku& c : k)
        if (c.nazwa == QLatin1String(nazwa))
            return c;
    Q_UNREACHABLE();
}

}  // namespace

// Caption, data and unit move by the same distance, which keeps their offsets. Moving temperature
// from 248 to 250 takes its data from 248 to 250 and its unit from 278 to 280. A unit x of 0 stays
// 0, because it marks a missing position.
void przesunKolumne(KolumnaWydruku& c, double x)
{
    const double d = x - c.podpisX;
    c.podpisX += d;
    c.daneX += d;
    if (c.jednostkaX > 0)
        c.jednostkaX += d;
}

// Decides whether drukowaneProbki also keeps the rows at "00:00". It follows the field, not the
// column's name: once stepTime has been given TEMP_BARF or PHASE, the answer is false.
bool UkladWydrukuTabeli::krokCycleHM() const
{
    const KolumnaWydruku* c = kolumna(QStringLiteral("stepTime"));
    return c && c->pole.compare(QLatin1String("CycleHM"), Qt::CaseInsensitive) == 0;
}

// Finds switched-off columns too, and gives null for an unknown name. The pointer is into this
// layout's own list.
const KolumnaWydruku* UkladWydrukuTabeli::kolumna(const QString& nazwa) const
{
    for (const KolumnaWydruku& c : kolumny)
        if (c.nazwa == nazwa)
            return &c;
    return nullptr;
}

// Whole units only, so the columns together never exceed the band: 718.5 shared by 4 gives 718 / 4
// = 179. No columns give 0 instead of a division by zero.
double szerokoscKolumnyId(double szerokoscPasma, int liczba)
{
    return liczba > 0 ? double(int(szerokoscPasma) / liczba) : 0;
}

UkladWydrukuTabeli UstawKolumnyWydruku(const WejscieUkladuTabeli& we)
{
    UkladWydrukuTabeli u;
    // A reference into the result: each change made through k, or through the column references
    // below, lands in the returned layout.
    QList<KolumnaWydruku>& k = u.kolumny = kolumnyPoczatkowe();
    const QString& K = we.kanalWykres;
    const QString& typ = we.typ;
    const PrintoutColumns rodzaj = deviceProfile(typ).printoutColumns;
    const bool tks = rodzaj == PrintoutColumns::Tks050 || rodzaj == PrintoutColumns::Tks051;
    const bool terminal
        = rodzaj == PrintoutColumns::Kev120 || rodzaj == PrintoutColumns::Rav120 || rodzaj == PrintoutColumns::Fyn120;
    // Channel settings "0" and "1" stay narrow, and so do the two tks kinds whatever their
    // setting. Only the wide placement has room for the core pair, which is switched on here.
    u.szeroki = K != QLatin1String("0") && K != QLatin1String("1") && !tks;
    if (u.szeroki) {
        szeroko(k);
        znajdz(k, "core").wlaczona = true;
        znajdz(k, "setCore").wlaczona = true;
    }
    const QString jt = QStringLiteral("[ ") + jednostkaTemperatury(we.formatTemperatury) + QLatin1Char(']');
    const QString procent = QStringLiteral("[ % ]");
    const QString zadane = tr("Заданное ");
    // Channels are numbered from 1 and the array from 0, so kanal(3) reads kanaly[2].
    const auto kanal = [&](int n) { return we.kanaly[size_t(n - 1)]; };
    KolumnaWydruku& krok = znajdz(k, "step");
    KolumnaWydruku& czas = znajdz(k, "stepTime");
    KolumnaWydruku& temp = znajdz(k, "temperature");
    KolumnaWydruku& wilg = znajdz(k, "humidity");
    KolumnaWydruku& zCzas = znajdz(k, "setStepTime");
    KolumnaWydruku& zTemp = znajdz(k, "setTemperature");
    KolumnaWydruku& zWilg = znajdz(k, "setHumidity");
    KolumnaWydruku& rdzen = znajdz(k, "core");
    KolumnaWydruku& zRdzen = znajdz(k, "setCore");
    wilg.pole = QStringLiteral("HUMIDITY");

    // This kind is never wide, so the core columns are off and the humidity pair carries the core
    // temperature and its set point, with temperature units instead of percent.
    if (tks) {
        krok.wlaczona = rodzaj != PrintoutColumns::Tks051;
        przesunKolumne(temp, 250);
        przesunKolumne(czas, 170);
        czas.pole = QStringLiteral("CycleHM");
        czas.podpis = tr("Время шага");
        czas.jednostka.clear();
        zCzas.wlaczona = zTemp.wlaczona = true;
        wilg.pole = QStringLiteral("TEMP_BARF");
        wilg.podpis = tr("Т.батона");
        zWilg.pole = QStringLiteral("SET_TEMP_BAR");
        zWilg.podpis = tr("Зад.т.батона");
        temp.jednostka = zTemp.jednostka = wilg.jednostka = zWilg.jednostka = jt;
        u.blokIdentyfikacji = true;
    } else if (terminal) {
        krok.wlaczona = false;
        // In the narrow placement the two columns trade places: temperature goes to 170 and
        // stepTime, which shows the core temperature here, to 250. The wide positions are left
        // alone.
        if (!u.szeroki) {
            przesunKolumne(temp, 170);
            przesunKolumne(czas, 250);
        }
        czas.pole = QStringLiteral("TEMP_BARF");
        czas.podpis = tr("Температура батона");
        zCzas.wlaczona = zTemp.wlaczona = zWilg.wlaczona = false;
        // Set before the kinds are told apart, so that a branch below can replace a unit; Fyn120
        // does so for its three channels.
        czas.jednostka = temp.jednostka = rdzen.jednostka = zRdzen.jednostka = jt;
        zTemp.jednostka.clear();
        zWilg.jednostka.clear();
        if (rodzaj == PrintoutColumns::Rav120) {
            wilg.pole = QStringLiteral("_temp_plyty");
            wilg.jednostka.clear();
            // The set step time column is reused for the fourth channel. It was created without a
            // unit, so none prints under it.
            zCzas.wlaczona = true;
            zCzas.pole = QStringLiteral("_temp_mokry");
            temp.podpis = kanal(1);
            czas.podpis = kanal(2);
            wilg.podpis = kanal(3);
            zCzas.podpis = kanal(4);
        } else if (rodzaj == PrintoutColumns::Fyn120) {
            wilg.pole = QStringLiteral("_temp_plyty");
            temp.podpis = kanal(1);
            czas.podpis = kanal(2);
            wilg.podpis = kanal(3);
            temp.jednostka = we.jednostki[0];
            czas.jednostka = we.jednostki[1];
            wilg.jednostka = we.jednostki[2];
        } else {
            wilg.jednostka = procent;
        }
        u.siatkaId = we.maska != 0;
    } else if (rodzaj == PrintoutColumns::Prek50) {
        krok.wlaczona = false;
        zRdzen.wlaczona = false;
        wilg.pole = QStringLiteral("_temp_plyty");
        zCzas.wlaczona = zTemp.wlaczona = zWilg.wlaczona = false;
        czas.jednostka = temp.jednostka = wilg.jednostka = rdzen.jednostka = jt;
        temp.podpis = kanal(1);
        rdzen.podpis = kanal(2);
        rdzen.wlaczona = true;
        // Set one by one because the unit does not keep its offset: przesunKolumne from 480 to 360
        // would put it at 373, not 376. The place is the same in both placements, while the widths
        // stay those of the placement chosen.
        rdzen.podpisX = 360;
        rdzen.jednostkaX = 376;
        rdzen.daneX = 362;
        wilg.podpis = kanal(3);
        u.siatkaId = we.maska != 0;
    } else {
        krok.wlaczona = true;
        if (!u.szeroki) {
            przesunKolumne(temp, 250);
            przesunKolumne(czas, 170);
        }
        czas.pole = QStringLiteral("CycleHM");
        czas.podpis = tr("Время шага");
        czas.jednostka.clear();
        zCzas.wlaczona = zTemp.wlaczona = zWilg.wlaczona = true;
        temp.jednostka = rdzen.jednostka = zRdzen.jednostka = jt;
        // With setting "1" the layout is narrow and the core columns are off, so the humidity pair
        // shows the core instead. The same flag picks the field, the unit and, further down,
        // channel 2 rather than 3 for the caption.
        const bool rdzenWWilg = K == QLatin1String("1") && rodzaj != PrintoutColumns::Tks026;
        if (rdzenWWilg) {
            wilg.pole = QStringLiteral("TEMP_BARF");
            zWilg.pole = QStringLiteral("SET_TEMP_BAR");
            wilg.jednostka = jt;
        } else {
            wilg.pole = QStringLiteral("HUMIDITY");
            zWilg.pole = QStringLiteral("SET_HUMIDITY");
            wilg.jednostka = procent;
        }
        if (rodzaj == PrintoutColumns::Hlsmas)
            wilg.jednostka.clear();
        // The stepTime column shows the phase here, so krokCycleHM turns false and "00:00" no
        // longer adds rows in the interval mode.
        if (rodzaj == PrintoutColumns::Tkr023) {
            czas.pole = QStringLiteral("PHASE");
            czas.podpis = tr("Фаза");
            czas.maJednostke = false;
            wilg.wlaczona = false;
            wilg.jednostka.clear();
            rdzen.jednostka.clear();
        }
        temp.podpis = kanal(1);
        zTemp.podpis = zadane + kanal(1);
        const int kw = rdzenWWilg ? 2 : 3;
        wilg.podpis = kanal(kw);
        zWilg.podpis = zadane + kanal(kw);
        rdzen.podpis = kanal(2);
        zRdzen.podpis = zadane + kanal(2);
        // Copied only after the device exceptions above, so a unit cleared for the measured column
        // is cleared for its set point as well.
        zWilg.jednostka = wilg.jednostka;
        zTemp.jednostka = temp.jednostka;
        if (K == QLatin1String("3")) {
            zWilg.pole = QStringLiteral("F_P");
            zWilg.podpis = tr("F0 / P0");
            // The percent or other unit copied just above would still print under F0 / P0 without
            // this.
            zWilg.maJednostke = false;
        }
        u.blokIdentyfikacji = true;
    }

    // Bit n - 1 of the mask stands for identifier n: mask 5 (binary 101) gives columns 1 and 3
    // with the names at indexes 0 and 2. Both lists grow together, so equal positions belong to
    // the same identifier. Without the grid they stay empty, whatever the mask.
    for (int n = 1; n <= 8; ++n)
        if (u.siatkaId && (we.maska & (1 << (n - 1)))) {
            u.kolumnyId << n;
            u.naglowkiId << we.nazwyId[size_t(n - 1)];
        }
    return u;
}

}  // namespace vyx
