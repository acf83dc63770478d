#include "vyx/history/TablePrintout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>

#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/history/ProcessPrintBands.h"
#include "vyx/history/ProcessSamples.h"

namespace vyx {

QList<int> drukowaneProbki(const ProbkiWydruku& probki, const TrybWydruku& tryb, bool krokCycleHM)
{
    QList<int> r;
    QDateTime ostatni;
    for (int i = 0; i < probki.liczba; ++i) {
        bool drukuj = tryb.PrintMode != 1 || !ostatni.isValid();
        const QDateTime czas = probki.wartosc(i, QStringLiteral("SAMPLE_DT")).toDateTime();
        if (!drukuj) {
            drukuj = czas.addSecs(30) >= ostatni.addSecs(qint64(tryb.PrintFrequency) * 60);
            if (!drukuj && krokCycleHM)
                drukuj = probki.wartosc(i, QStringLiteral("CycleHM")).toString() == QLatin1String("00:00");
        }
        if (drukuj) {
            r << i;
            ostatni = czas;
        }
    }
    return r;
}

QString tekstKomorki(const QVariant& v, const QString& pole, bool temperatura)
{
    if (v.isNull())
        return {};
    const bool liczba = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
    if (temperatura && v.canConvert<double>() && std::abs(v.toDouble() + 300.0) < 1e-9)
        return {};
    if (liczba
        && (pole == QLatin1String("TemperatureF") || pole == QLatin1String("TEMP_BARF")
            || pole.startsWith(QLatin1Char('_'))))
        return QLocale::system().toString(v.toDouble(), 'f', 1);
    return tekstWartosci(v);
}

namespace {

// A title wraps over at most this many lines, broken only between words.
constexpr int kLiniiTytulu = 4;
// The gap left between a title and the next column's.
constexpr double kOdstepTytulow = 3;

// The columns that print, from left to right.
QList<KolumnaWydruku*> wlaczoneOdLewej(UkladWydrukuTabeli& u)
{
    QList<KolumnaWydruku*> k;
    for (KolumnaWydruku& c : u.kolumny)
        if (c.wlaczona)
            k << &c;
    std::stable_sort(k.begin(), k.end(),
                     [](const KolumnaWydruku* a, const KolumnaWydruku* b) { return a->podpisX < b->podpisX; });
    return k;
}

// The columns moved apart at the titles' font so that no title needs more room than it has:
// a column whose title's widest word (or the title on its lines) is wider than the room up
// to the next column moves that column and those after it right by what it lacks, caption,
// unit and data together. Whether the titles then end within the band.
bool rozsunKolumny(UkladWydrukuTabeli& u, const QFont& f, double szerokoscPasma)
{
    const QList<KolumnaWydruku*> k = wlaczoneOdLewej(u);
    for (qsizetype i = 0; i < k.size(); ++i) {
        const double potrzeba = report::szerokoscTytulu(k.at(i)->podpis, f, kLiniiTytulu) + kOdstepTytulow;
        if (i + 1 == k.size())
            return k.at(i)->podpisX + potrzeba <= szerokoscPasma;
        const double brak = k.at(i)->podpisX + potrzeba - k.at(i + 1)->podpisX;
        if (brak > 0)
            for (qsizetype j = i + 1; j < k.size(); ++j)
                przesunKolumne(*k.at(j), k.at(j)->podpisX + brak);
    }
    return true;
}

// The titles' font and the columns laid for it: the largest from 8 points down to 6 at
// which the titles, each given its room, stay within the band; the layout as designed, at 6
// points, when even that does not (a title's word too wide is then cut short).
QFont ulozTytuly(UkladWydrukuTabeli& uklad, double szerokoscPasma)
{
    const QFont najmniejsza = report::czcionka(6, true);
    for (QFont f = report::czcionka(8, true); f.pixelSize() >= najmniejsza.pixelSize();
         f.setPixelSize(f.pixelSize() - 1)) {
        UkladWydrukuTabeli u = uklad;
        if (rozsunKolumny(u, f, szerokoscPasma)) {
            uklad = u;
            return f;
        }
    }
    return najmniejsza;
}

// The column header band: every title inside its column (up to the next title and the
// band's right edge, at least the width it needs), broken between words, the units on a
// line below the longest title, the rule under them.
report::Pasmo naglowekKolumn(const UkladWydrukuTabeli& uklad, const QFont& tytul, double szerokoscPasma)
{
    QList<double> tytuly;     // where the columns' titles start
    QList<double> jednostki;  // and where their units start
    for (const KolumnaWydruku& c : uklad.kolumny)
        if (c.wlaczona) {
            tytuly << c.podpisX;
            if (c.maJednostke && c.jednostkaX > 0)
                jednostki << c.jednostkaX;
        }
    // Room from x to whatever starts after it on its line (or the band's edge), less a gap.
    const auto miejsce = [&](double x, double w, const QList<double>& lewe) {
        for (double l : lewe)
            if (l > x)
                w = std::min(w, l - x);
        return std::max(1.0, std::min(w, szerokoscPasma - x) - kOdstepTytulow);
    };

    report::Pasmo naglowek;
    double dolTytulow = 2;
    for (const KolumnaWydruku& c : uklad.kolumny) {
        if (!c.wlaczona)
            continue;
        const QString podpis = c.podpis.simplified();
        const double potrzeba = report::szerokoscTytulu(podpis, tytul, kLiniiTytulu);
        report::Tekst t{c.podpisX, 2, miejsce(c.podpisX, std::max(c.podpisW, potrzeba + kOdstepTytulow), tytuly),
                        podpis, tytul};
        t.tytulKolumny = true;
        t.maksLinii = kLiniiTytulu;
        const int linie = int(report::tytulWSzerokosci(podpis, tytul, t.szerokosc, kLiniiTytulu).lines.size());
        dolTytulow = std::max(dolTytulow, t.y + linie * QFontMetricsF(tytul).lineSpacing());
        naglowek.teksty << t;
    }
    const QFont jednostka = report::czcionka(8);
    const double yJednostek = std::max(32.0, dolTytulow + 2);
    bool saJednostki = false;
    for (const KolumnaWydruku& c : uklad.kolumny) {
        if (!c.wlaczona || !c.maJednostke || c.jednostka.isEmpty())
            continue;
        const double x = c.jednostkaX > 0 ? c.jednostkaX : c.podpisX;
        report::Tekst t{x, yJednostek, miejsce(x, szerokoscPasma, tytuly + jednostki), c.jednostka, jednostka};
        t.zmniejszaj = true;
        naglowek.teksty << t;
        saJednostki = true;
    }
    const double dol = saJednostki ? yJednostek + QFontMetricsF(jednostka).height() : dolTytulow;
    naglowek.wysokosc = std::max(48.0, dol + 4);
    naglowek.prostokaty << report::Prostokat{QRectF(0, naglowek.wysokosc - 2, szerokoscPasma, 0), QColor(), Qt::black};
    return naglowek;
}

// A cell under its column: within the column's data width and never past the next column's
// data or the band's edge; a wider text is drawn smaller.
report::Tekst komorka(const UkladWydrukuTabeli& uklad, int i, const QString& tekst, const QFont& f,
                      double szerokoscPasma)
{
    const KolumnaWydruku& c = uklad.kolumny.at(i);
    double w = std::min(c.daneW, szerokoscPasma - c.daneX);
    for (const KolumnaWydruku& n : uklad.kolumny)
        if (n.wlaczona && n.daneX > c.daneX)
            w = std::min(w, n.daneX - c.daneX - 2);
    report::Tekst t{c.daneX, 1, std::max(1.0, w), tekst, f};
    t.zmniejszaj = true;
    return t;
}

}  // namespace

report::Raport raportTabeliProcesu(const DaneWydrukuProcesu& d, const ProbkiWydruku& probki, const TrybWydruku& tryb,
                                   int maska)
{
    WejscieUkladuTabeli we;
    we.typ = d.typ;
    we.kanalWykres = d.kanalWykres;
    we.formatTemperatury = d.formatTemperatury;
    we.maska = maska;
    we.kanaly = d.kanaly;
    we.jednostki = d.jednostki;
    we.nazwyId = d.nazwyId;
    const UkladWydrukuTabeli uklad = UstawKolumnyWydruku(we);
    const QList<int> wiersze = drukowaneProbki(probki, tryb, uklad.krokCycleHM());
    const QString stopka = tekstStopki(d.tytulProgramu, d.wersja, d.dzis);

    // The cell texts are read now: the report outlives the samples' query.
    QList<QStringList> komorki;
    for (int w : wiersze) {
        QStringList k;
        for (const KolumnaWydruku& c : uklad.kolumny)
            k << (c.wlaczona ? tekstKomorki(probki.wartosc(w, c.pole), c.pole, c.nazwa == QLatin1String("temperature"))
                             : QString());
        komorki << k;
    }

    report::Raport r;
    r.tytul = QStringLiteral("VYX");
    r.przygotuj = [d, uklad, komorki, stopka](report::Raport& r, double szerokosc) {
        r.tytulowe << pasmoTekstu(d.naglowek);
        report::Pasmo proces;
        const bool operatorWidoczny
            = !d.operatorStr.isEmpty() && deviceProfile(d.typ).printoutColumns != PrintoutColumns::Prek50;
        double y = linieProcesu(proces, 4, d, operatorWidoczny);
        if (uklad.siatkaId) {
            y += naglowkiId(proces, y, uklad.naglowkiId, szerokosc);
        }
        proces.wysokosc = y;
        r.tytulowe << proces;
        if (uklad.siatkaId)
            r.tytulowe << siatkaId(d, uklad.kolumnyId, szerokosc);
        if (uklad.blokIdentyfikacji && !d.identyfikatory.isEmpty())
            r.tytulowe << blokIdentyfikacji(d, szerokosc);

        // The columns as laid for their titles on this band.
        UkladWydrukuTabeli kolumny = uklad;
        const QFont tytul = ulozTytuly(kolumny, szerokosc);
        r.naglowekKolumn << naglowekKolumn(kolumny, tytul, szerokosc);

        const QFont f = report::czcionka(8);
        for (const QStringList& k : komorki) {
            report::Pasmo p;
            p.wysokosc = 14;
            for (int i = 0; i < kolumny.kolumny.size(); ++i)
                if (kolumny.kolumny.at(i).wlaczona)
                    p.teksty << komorka(kolumny, i, k.value(i), f, szerokosc);
            r.wiersze << p;
        }
        r.podsumowanie << podsumowanieUwag(d.uwagi) << pasmoTekstu(d.stopka);
        r.stopkaStrony = [stopka, szerokosc](int s, int n) { return stopkaStrony(stopka, szerokosc, s, n); };
    };
    return r;
}

}  // namespace vyx
