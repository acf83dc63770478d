#include "common/report/GridPrintout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include "common/report/Report.h"

namespace report {

namespace {

// Inner room of a cell: 2 report pixels a side.
constexpr double kOdstep = 4;
constexpr int kLinieTytulu = 3;

// The column widths on the band: the relative widths first; then a column too narrow for
// its title (broken between words over three lines) takes the room it lacks from the
// columns wider than their title and their widest cell need, in proportion to what each
// can spare.
QList<double> szerokosciKolumn(const SiatkaDoDruku& s, double szerokosc, const QFont& naglowek, const QFont& wiersz)
{
    const int n = int(s.kolumny.size());
    QList<double> szer;
    double suma = 0;
    for (int i = 0; i < n; ++i) {
        const int w = i < s.szerokosci.size() && s.szerokosci.at(i) > 0 ? s.szerokosci.at(i) : 1;
        szer << w;
        suma += w;
    }
    for (double& w : szer)
        w = suma > 0 ? szerokosc * w / suma : 0;
    QList<double> brak;
    QList<double> zbywa;
    double brakuje = 0;
    double mozna = 0;
    for (int i = 0; i < n; ++i) {
        const double tytul = szerokoscTytulu(s.kolumny.at(i), naglowek, kLinieTytulu) + kOdstep;
        double tresc = 0;
        for (const QStringList& w : s.wiersze)
            tresc = std::max(tresc, szerokoscWJednejLinii(w.value(i), wiersz) + kOdstep);
        brak << std::max(0.0, tytul - szer.at(i));
        zbywa << std::max(0.0, szer.at(i) - std::max(tytul, tresc));
        brakuje += brak.last();
        mozna += zbywa.last();
    }
    const double przenies = std::min(brakuje, mozna);
    if (przenies <= 0)
        return szer;
    for (int i = 0; i < n; ++i)
        szer[i] += przenies * (brak.at(i) / brakuje) - przenies * (zbywa.at(i) / mozna);
    return szer;
}

}  // namespace

Raport raportSiatki(const SiatkaDoDruku& s, double szerokosc)
{
    const QFont tytulFont = czcionka(14, true);
    QFont naglowekFont = czcionka(9, true);
    const QFont wierszFont = czcionka(9);
    const double wysWiersza = QFontMetricsF(wierszFont).height() + 4;

    // Column titles wrap inside their columns (up to three lines); the band grows with them.
    // A column too narrow for its title takes room from the others first; where a word of a
    // title is wider than its column even so, the titles' font gets smaller (down to 6
    // points), the widths laid anew at each size, before the word is cut short.
    const int n = int(s.kolumny.size());
    QList<double> lewe;
    const auto skrocony = [&](const QFont& f) {
        for (int i = 0; i < n; ++i)
            if (tytulWSzerokosci(s.kolumny.value(i), f, std::max(1.0, lewe.at(i + 1) - lewe.at(i) - kOdstep),
                                 kLinieTytulu)
                    .shortened)
                return true;
        return false;
    };
    const int najmniejsza = czcionka(6, true).pixelSize();
    for (;;) {
        const QList<double> szer = szerokosciKolumn(s, szerokosc, naglowekFont, wierszFont);
        lewe.clear();
        double x = 0;
        for (int i = 0; i < n; ++i) {
            lewe << x;
            x += szer.at(i);
        }
        lewe << szerokosc;
        if (naglowekFont.pixelSize() <= najmniejsza || !skrocony(naglowekFont))
            break;
        naglowekFont.setPixelSize(naglowekFont.pixelSize() - 1);
    }
    // A row as high as its tallest cell: a cell wider than its column wraps inside it (up to
    // three lines), never into its neighbour or past the edge. Column titles break only between
    // words.
    const auto wiersz = [&](const QStringList& komorki, const QFont& f, bool tytuly) {
        Pasmo p;
        int linie = 1;
        for (int i = 0; i < n; ++i) {
            Tekst t{lewe.at(i) + kOdstep / 2, 2, std::max(1.0, lewe.at(i + 1) - lewe.at(i) - kOdstep), komorki.value(i),
                    f};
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
