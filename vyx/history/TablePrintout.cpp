#include "vyx/history/TablePrintout.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "vyx/core/catalog/DeviceCatalogue.h"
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
        const bool operatorWidoczny = !d.operatorStr.isEmpty() && d.typ != kTypePrek50;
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

        report::Pasmo naglowek;
        naglowek.wysokosc = 48;
        const QFont podpis = report::czcionka(8, true);
        for (const KolumnaWydruku& c : uklad.kolumny) {
            if (!c.wlaczona)
                continue;
            // A title ends before the next title starts (a moved column may sit closer than
            // its width), with a small gap.
            double w = c.podpisW;
            for (const KolumnaWydruku& n : uklad.kolumny)
                if (n.wlaczona && n.podpisX > c.podpisX)
                    w = std::min(w, n.podpisX - c.podpisX);
            report::Tekst t{c.podpisX, 2, w - 3, c.podpis, podpis};
            t.zawijaj = true;
            naglowek.teksty << t;
            if (c.maJednostke)
                naglowek.teksty << report::Tekst{c.jednostkaX > 0 ? c.jednostkaX : c.podpisX, 32, 0, c.jednostka,
                                                 report::czcionka(8)};
        }
        naglowek.prostokaty << report::Prostokat{QRectF(0, 46, szerokosc, 0), QColor(), Qt::black};
        r.naglowekKolumn << naglowek;

        const QFont f = report::czcionka(8);
        for (const QStringList& k : komorki) {
            report::Pasmo p;
            p.wysokosc = 14;
            for (int i = 0; i < uklad.kolumny.size(); ++i)
                if (uklad.kolumny.at(i).wlaczona)
                    p.teksty << report::Tekst{uklad.kolumny.at(i).daneX, 1, uklad.kolumny.at(i).daneW, k.value(i), f};
            r.wiersze << p;
        }
        r.podsumowanie << podsumowanieUwag(d.uwagi) << pasmoTekstu(d.stopka);
        r.stopkaStrony = [stopka, szerokosc](int s, int n) { return stopkaStrony(stopka, szerokosc, s, n); };
    };
    return r;
}

}  // namespace vyx
