#include "common/report/GridPrintout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include "common/report/Report.h"

namespace report {

Raport raportSiatki(const SiatkaDoDruku& s, double szerokosc)
{
    const QFont tytulFont = czcionka(14, true);
    QFont naglowekFont = czcionka(9, true);
    const QFont wierszFont = czcionka(9);
    const double wysWiersza = QFontMetricsF(wierszFont).height() + 4;

    // Column edges from the relative widths.
    const int n = int(s.kolumny.size());
    QList<double> szer;
    double suma = 0;
    for (int i = 0; i < n; ++i) {
        const int w = i < s.szerokosci.size() && s.szerokosci.at(i) > 0 ? s.szerokosci.at(i) : 1;
        szer << w;
        suma += w;
    }
    QList<double> lewe;
    double x = 0;
    for (int i = 0; i < n; ++i) {
        lewe << x;
        x += suma > 0 ? szerokosc * szer.at(i) / suma : 0;
    }
    lewe << szerokosc;
    // A row as high as its tallest cell: a cell wider than its column wraps inside it (up to
    // three lines), never into its neighbour or past the edge. Column titles break only between
    // words.
    const auto wiersz = [&](const QStringList& komorki, const QFont& f, bool tytuly) {
        Pasmo p;
        int linie = 1;
        for (int i = 0; i < n; ++i) {
            Tekst t{lewe.at(i) + 2, 2, std::max(1.0, lewe.at(i + 1) - lewe.at(i) - 4), komorki.value(i), f};
            t.zawijaj = !tytuly;
            t.tytulKolumny = tytuly;
            if (!t.tekst.isEmpty())
                linie = std::max(linie,
                                 int((tytuly ? tytulWSzerokosci(t.tekst, f, t.szerokosc, t.maksLinii).lines
                                             : linieWSzerokosci(t.tekst, f, t.szerokosc, t.maksLinii))
                                         .size()));
            p.teksty << t;
        }
        p.wysokosc = wysWiersza + (linie - 1) * QFontMetricsF(f).lineSpacing();
        return p;
    };

    Raport r;
    r.tytul = s.tytul;
    r.marginesyMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    Pasmo tytul;
    tytul.wysokosc = QFontMetricsF(tytulFont).height() * 2;
    tytul.teksty << Tekst{0, 0, szerokosc, s.tytul, tytulFont, Qt::AlignHCenter};
    r.tytulowe << tytul;
    // Column titles wrap inside their columns (up to three lines); the band grows with them.
    // Where a word of a title is wider than its column, the titles' font gets smaller (down
    // to 6 points) before the word is cut short.
    const auto skrocony = [&](const QFont& f) {
        for (int i = 0; i < n; ++i)
            if (tytulWSzerokosci(s.kolumny.value(i), f, std::max(1.0, lewe.at(i + 1) - lewe.at(i) - 4), 3).shortened)
                return true;
        return false;
    };
    const int najmniejsza = czcionka(6, true).pixelSize();
    while (naglowekFont.pixelSize() > najmniejsza && skrocony(naglowekFont))
        naglowekFont.setPixelSize(naglowekFont.pixelSize() - 1);
    Pasmo naglowek = wiersz(s.kolumny, naglowekFont, true);
    naglowek.prostokaty << Prostokat{QRectF(0, naglowek.wysokosc, szerokosc, 0), QColor(), Qt::black};
    r.naglowekKolumn << naglowek;
    for (const QStringList& komorki : s.wiersze)
        r.wiersze << wiersz(komorki, wierszFont, false);
    r.stopkaStrony = [szerokosc, wysWiersza, wierszFont](int strona, int stron) {
        Pasmo p;
        p.wysokosc = wysWiersza * 2;
        p.teksty << Tekst{0,          wysWiersza,    szerokosc, QStringLiteral("%1 / %2").arg(strona).arg(stron),
                          wierszFont, Qt::AlignRight};
        return p;
    };
    return r;
}

bool DrukujSiatke(QPagedPaintDevice& urzadzenie, const SiatkaDoDruku& s)
{
    Raport pusty;
    pusty.marginesyMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    return Drukuj(urzadzenie, raportSiatki(s, szerokoscPasma(urzadzenie, pusty))) > 0;
}

}  // namespace report
