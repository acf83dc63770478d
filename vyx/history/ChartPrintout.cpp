/*
 * Builds the legend of a process chart and the report that prints the chart. The legend is a fixed
 * list of 14 entries whose captions and visibility depend on the device profile, and the report
 * places them by their position in that list. The report itself is only described here: a layout
 * callback, given the page width, stacks the process lines, the picture, the legend and the
 * identification part into bands, with a running `y` that each part moves down.
 */
#include "vyx/history/ChartPrintout.h"

#include <QCoreApplication>
#include <QPainter>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/history/ChartDrawing.h"
#include "vyx/history/ProcessPrintBands.h"
#include "vyx/history/TablePrintoutLayout.h"

namespace vyx {

namespace {

QString tr(const char* s)
{
    return QCoreApplication::translate("vyx::WydrukTabeli", s);
}

// Windows colour values (0x00BBGGRR) of the legend.
constexpr quint32 clBlue = 0xFF0000, clRed = 0x0000FF, clGreen = 0x008000, clMaroon = 0x000080, clSilver = 0xC0C0C0,
                  clLime = 0x00FF00, clFuchsia = 0xFF00FF, clBlack = 0x000000, clNavy = 0x800000, clYellow = 0x00FFFF,
                  clPurple = 0x800080;

}  // namespace

QList<WpisLegendy> UstawLegendeWykresu(const QString& typ, const std::array<QString, 13>& kanaly, bool jestPaster,
                                       quint32 kolorKomory)
{
    // Channel numbers count from 1, so k(1) is kanaly[0] and k(13) is the last caption.
    const auto k = [&](int n) { return kanaly[size_t(n - 1)]; };
    WpisLegendy rdzen{QStringLiteral("core"), clRed, k(2), true};
    WpisLegendy komora{QStringLiteral("chamber"), kolorKomory, k(1), true};
    WpisLegendy wilg{QStringLiteral("humidity"), clGreen, k(3), true};
    WpisLegendy plyta{QStringLiteral("plate"), clMaroon, k(5)};
    WpisLegendy dym{QStringLiteral("smoke"), clSilver, k(4)};
    WpisLegendy mokry{QStringLiteral("wetBulb"), clLime, k(6)};
    const quint32 kolory[7] = {clFuchsia, clBlack, clNavy, 33023, 16744703, 12972557, clYellow};
    std::array<WpisLegendy, 7> kk;
    // Entry names run one behind the channel numbers: i = 0 gives "k6" with caption k(7), i = 6
    // gives "k12" with k(13).
    for (int i = 0; i < 7; ++i)
        kk[size_t(i)] = WpisLegendy{QStringLiteral("k%1").arg(i + 6), kolory[i], k(i + 7)};
    WpisLegendy f0{QStringLiteral("f0"), clPurple, tr("F0 / P0")};

    if (jestPaster)
        f0.widoczny = true;
    const DeviceProfile& profil = deviceProfile(typ);
    if (profil.legendAllChannels) {
        mokry.widoczny = true;
        for (WpisLegendy& w : kk)
            w.widoczny = true;
    }
    if (profil.legendPlateSmoke)
        plyta.widoczny = dym.widoczny = true;
    // Runs after the profile's flags, so a layout chosen here overrides what they made visible.
    switch (profil.chartLegend) {
    case ChartLegend::Tks050:
        wilg.widoczny = false;
        komora.podpis = tr("Температура");
        break;
    case ChartLegend::Tks026:
        komora.kwadrat = false;
        komora.widoczny = false;
        komora.podpis.clear();
        // The chamber entry disappears and its channel's caption moves to the core entry, which
        // keeps its own colour.
        rdzen.podpis = k(1);
        break;
    case ChartLegend::Rav120:
        plyta.widoczny = true;
        plyta.podpis = k(3);
        wilg.podpis = k(4);
        break;
    case ChartLegend::Tkr023:
        wilg.widoczny = false;
        break;
    case ChartLegend::Standard:
        break;
    }
    // Hidden entries stay in the list and F0/P0 sits at index 9, between K8 and K9. The printout's
    // row table relies on these positions, so a change of order here must be made there too.
    return {rdzen, komora, wilg, plyta, dym, mokry, kk[0], kk[1], kk[2], f0, kk[3], kk[4], kk[5], kk[6]};
}

report::Raport raportWykresuProcesu(const DaneWydrukuProcesu& d, std::function<void(QPainter&)> obraz,
                                    const QList<WpisLegendy>& legenda, int maska)
{
    const bool terminal = isTerminal(d.typ);
    const bool siatka = terminal && maska != 0;
    // The grid needs a terminal and this block a device that is none, so a printout has at most
    // one of the two.
    const bool identyfikacja = !terminal && !d.identyfikatory.isEmpty();
    QList<int> kolumnyId;
    QStringList naglowki;
    for (int n = 1; n <= 8; ++n)
        if (siatka && (maska & (1 << (n - 1)))) {
            // Bit n - 1 selects column n: a mask of 5 gives columns 1 and 3, headed by nazwyId[0]
            // and nazwyId[2].
            kolumnyId << n;
            naglowki << d.nazwyId[size_t(n - 1)];
        }
    const QString stopka = tekstStopki(d.tytulProgramu, d.wersja, d.dzis);

    report::Raport r;
    r.tytul = QStringLiteral("VYX");
    r.papier = QPageSize(QPageSize::A4);
    // Captures by value, because the callback is kept in the returned report and runs after the
    // arguments here may be gone.
    r.przygotuj = [=](report::Raport& r, double szerokosc) {
        r.tytulowe << pasmoTekstu(d.naglowek);
        report::Pasmo blok;
        double y = linieProcesu(blok, 4, d, deviceProfile(d.typ).chartPrintoutOperator);
        // `y` is copied at this point, so the later additions to it do not move the picture. The
        // translation puts the chart's origin at the picture's top left, and the clip keeps its
        // drawing inside.
        blok.rysuj = [obraz, y](QPainter& p) {
            p.translate(0, y);
            p.setClipRect(QRectF(0, 0, kSzerokoscObrazuWykresu, kWysokoscObrazuWykresu));
            if (obraz)
                obraz(p);
        };
        y += kWysokoscObrazuWykresu + 6;
        // The legend: four rows of up to four entries.
        static const int rzedy[4][4] = {{0, 1, 2, -1}, {3, 4, 5, -1}, {6, 7, 8, 9}, {10, 11, 12, 13}};
        const double kolumna = szerokosc / 4;
        const QFont f = report::czcionka(8);
        for (const auto& rzad : rzedy) {
            bool cos = false;
            for (int i = 0; i < 4; ++i) {
                const int e = rzad[i];
                // -1 marks an empty cell. A hidden entry leaves its cell blank, since x comes from
                // the cell number; a row without a visible entry takes no height.
                if (e < 0 || e >= legenda.size() || !legenda.at(e).widoczny)
                    continue;
                cos = true;
                const WpisLegendy& w = legenda.at(e);
                const double x = 4 + i * kolumna;
                if (w.kwadrat)
                    blok.prostokaty << report::Prostokat{QRectF(x, y + 2, 10, 10), kolorWindows(w.kolor), Qt::black};
                // The offsets add up to 18, so the text ends at the column's right edge: with a
                // width of 720 the third column starts at 360, its text at 378, and 162 more reach
                // 540.
                report::Tekst t{x + 14, y, kolumna - 18, w.podpis, f};
                t.przytnij = true;
                blok.teksty << t;
            }
            if (cos)
                y += 16;
        }
        y += 4;
        if (siatka) {
            y += naglowkiId(blok, y, naglowki, szerokosc);
        }
        // The height is set last, once the picture, the legend and the grid's headings have all
        // moved `y`, and before the band is copied into the report.
        blok.wysokosc = y;
        r.tytulowe << blok;
        if (siatka)
            r.tytulowe << siatkaId(d, kolumnyId, szerokosc);
        if (identyfikacja)
            r.tytulowe << blokIdentyfikacji(d, szerokosc);
        r.podsumowanie << podsumowanieUwag(d.uwagi) << pasmoTekstu(d.stopkaWykresu);
        r.stopkaStrony = [stopka, szerokosc](int s, int) { return stopkaStrony(stopka, szerokosc, s, 0); };
    };
    return r;
}

}  // namespace vyx
