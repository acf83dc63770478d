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

// A title wraps over at most this many lines of whole words; when even the smallest font
// needs more, its words break, over one line more.
constexpr int kLiniiTytulu = 4;

// The titles' font: the largest from 8 points down to 6 at which every title fits its width
// in whole words (a title that does so at no size: broken inside words, uncut); the smallest
// when none does.
QFont czcionkaTytulow(const QList<report::Tekst>& tytuly)
{
    const auto calymiSlowami = [](const report::Tekst& t, const QFont& f) {
        return report::linieWSzerokosci(t.tekst, f, t.szerokosc, kLiniiTytulu).join(QLatin1Char(' ')) == t.tekst;
    };
    const auto bezSkrotu = [](const report::Tekst& t, const QFont& f) {
        return !report::linieWSzerokosci(t.tekst, f, t.szerokosc, kLiniiTytulu).join(QString()).contains(QChar(0x2026));
    };
    QFont f = report::czcionka(8, true);
    const QFont najmniejsza = report::czcionka(6, true);
    QList<bool> dadzaSie;
    for (const report::Tekst& t : tytuly)
        dadzaSie << calymiSlowami(t, najmniejsza);
    for (; f.pixelSize() > najmniejsza.pixelSize(); f.setPixelSize(f.pixelSize() - 1)) {
        bool mieszcza = true;
        for (int i = 0; i < tytuly.size() && mieszcza; ++i)
            mieszcza = dadzaSie.at(i) ? calymiSlowami(tytuly.at(i), f) : bezSkrotu(tytuly.at(i), f);
        if (mieszcza)
            break;
    }
    return f;
}

// The column header band: every title inside its column (up to the next title and the
// band's right edge), the units on a line below the longest title, the rule under them.
report::Pasmo naglowekKolumn(const UkladWydrukuTabeli& uklad, double szerokoscPasma)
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
        return std::max(1.0, std::min(w, szerokoscPasma - x) - 3);
    };

    report::Pasmo naglowek;
    for (const KolumnaWydruku& c : uklad.kolumny)
        if (c.wlaczona)
            naglowek.teksty << report::Tekst{c.podpisX, 2, miejsce(c.podpisX, c.podpisW, tytuly), c.podpis.simplified(),
                                             report::czcionka(8, true)};
    const QFont tytul = czcionkaTytulow(naglowek.teksty);
    double dolTytulow = 2;
    for (report::Tekst& t : naglowek.teksty) {
        t.czcionka = tytul;
        t.zawijaj = true;
        t.maksLinii = int(report::linieWSzerokosci(t.tekst, tytul, t.szerokosc, kLiniiTytulu + 1).size());
        dolTytulow = std::max(dolTytulow, t.y + t.maksLinii * QFontMetricsF(tytul).lineSpacing());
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
            naglowkiId(proces, y, uklad.naglowkiId, szerokosc);
            y += kWysokoscKomorkiId;
        }
        proces.wysokosc = y;
        r.tytulowe << proces;
        if (uklad.siatkaId)
            r.tytulowe << siatkaId(d, uklad.kolumnyId, szerokosc);
        if (uklad.blokIdentyfikacji && !d.identyfikatory.isEmpty())
            r.tytulowe << blokIdentyfikacji(d, szerokosc);

        r.naglowekKolumn << naglowekKolumn(uklad, szerokosc);

        const QFont f = report::czcionka(8);
        for (const QStringList& k : komorki) {
            report::Pasmo p;
            p.wysokosc = 14;
            for (int i = 0; i < uklad.kolumny.size(); ++i)
                if (uklad.kolumny.at(i).wlaczona)
                    p.teksty << komorka(uklad, i, k.value(i), f, szerokosc);
            r.wiersze << p;
        }
        r.podsumowanie << podsumowanieUwag(d.uwagi) << pasmoTekstu(d.stopka);
        r.stopkaStrony = [stopka, szerokosc](int s, int n) { return stopkaStrony(stopka, szerokosc, s, n); };
    };
    return r;
}

}  // namespace vyx
