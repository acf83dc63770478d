#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "common/report/ColumnTitle.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace report {

// A small band report: positions and sizes are report pixels (1/96 inch), x from the band's
// left edge (the page's left margin), y from the band's top.

// A text at a place in its band.
struct Tekst {
    double x = 0;
    double y = 0;
    double szerokosc = 0;  // 0: as wide as the text
    QString tekst;
    QFont czcionka;  // its pixel size counts in report pixels
    Qt::Alignment wyrownanie = Qt::AlignLeft;
    QColor kolor = Qt::black;
    bool zawijaj = false;  // wraps at the width (up to `maksLinii` lines), never wider than it
    int maksLinii = 3;
    bool przytnij = false;  // one line cut short with an ellipsis at the width (column titles)
    // A column title: broken only between words over up to `maksLinii` lines, a word too wide
    // cut short with an ellipsis (ColumnTitle, as the grids' headers show titles).
    bool tytulKolumny = false;
    // One line; a text wider than the width is drawn smaller to fit (down to 6 points), cut
    // short only below that (cells and units of a column).
    bool zmniejszaj = false;
};

// A coloured square (a legend entry) or a frame.
struct Prostokat {
    QRectF obszar;
    QColor wypelnienie;        // invalid: none
    QColor ramka = Qt::black;  // invalid: none
};

struct Pasmo {
    double wysokosc = 0;  // report pixels (a rich-text band grows to its text)
    QList<Tekst> teksty;
    QList<Prostokat> prostokaty;
    // A rich-text block (HTML) over the band's width, below `y` of its band.
    QString html;
    double htmlY = 0;
    // Own painting (a picture), the painter in report pixels with the origin at the band.
    std::function<void(QPainter&)> rysuj;
};

// The lines a text takes at a width: wrapped at spaces, a word wider than the width broken
// after a '.', '-' or '/' where one fits, else where it must, the last of `maksLinii` lines cut short with an ellipsis
// when the text goes on. With one line: the text, cut short when it is wider. No line is wider than the width. Measured
// on `urzadzenie`, by default on a PDF writer: a printer's glyph advances differ from the screen's.
QStringList linieWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc, int maksLinii,
                             const QPaintDevice* urzadzenie = nullptr);

// A column title (Tekst::tytulKolumny) laid into the width, measured as linieWSzerokosci
// measures.
ColumnTitle tytulWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc, int maksLinii,
                             const QPaintDevice* urzadzenie = nullptr);

// The narrowest width at which tytulWSzerokosci lays the title without cutting it, and the
// width at which linieWSzerokosci keeps the text on one line, measured as they measure.
double szerokoscTytulu(const QString& tekst, const QFont& czcionka, int maksLinii,
                       const QPaintDevice* urzadzenie = nullptr);
double szerokoscWJednejLinii(const QString& tekst, const QFont& czcionka, const QPaintDevice* urzadzenie = nullptr);

// The font of the reports (Arial where the fonts have it) at a point size.
QFont czcionka(double punkty, bool pogrubiona = false);

// The font, made smaller step by step (down to 6 points) until the text fits the width,
// measured as linieWSzerokosci measures; the smallest when even that is too wide.
QFont czcionkaWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc,
                          const QPaintDevice* urzadzenie = nullptr);

struct Raport {
    QString tytul;                    // the document's title
    std::optional<QPageSize> papier;  // unset: the device's paper
    QMarginsF marginesyMm{10, 10, 10, 10};
    QList<Pasmo> tytulowe;        // on page 1 only, first
    QList<Pasmo> naglowekStrony;  // every page
    QList<Pasmo> naglowekKolumn;  // every page, above the rows
    QList<Pasmo> wiersze;         // detail rows
    QList<Pasmo> podsumowanie;    // after the rows (summary, footer block)
    // The page footer of page n of m, at the foot of every page.
    std::function<Pasmo(int strona, int stron)> stopkaStrony;
    // Fills the bands once the band width (report pixels) on the device is known.
    std::function<void(Raport& raport, double szerokoscPasma)> przygotuj;
};

// The page footer line "Страница" n "/ " m at the right of the band.
Tekst tekstStrony(double szerokoscPasma, int strona, int stron, const QFont& czcionka);

// The width of the bands on the device once the report's paper and margins are set.
double szerokoscPasma(QPagedPaintDevice& urzadzenie, const Raport& raport);

// Lays the report out (a counting pass for the page total), then paints it on the device:
// a QPrinter of the preview or a QPdfWriter. Sets the paper, the margins and, on a PDF
// writer, the title. The number of pages, or -1 when painting could not start.
int Drukuj(QPagedPaintDevice& urzadzenie, const Raport& raport);

// Writes the report into a PDF file (the tests' printer). The number of pages, -1 on failure.
int DrukujDoPdf(const QString& plik, const Raport& raport);

}  // namespace report
