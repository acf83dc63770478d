/*
 * Lays a report's bands out on pages and paints them on a paged device. Drukuj sets up the page,
 * lets the report's callback fill in a copy, then goes through the bands twice: a first pass
 * records where each band stands, which yields the page total, and a second one paints from that
 * record. Everything is computed in report pixels, and a single scale on the painter turns them
 * into device dots. The fitting functions share one measuring rule, a width less one pixel on a
 * given device or a stand-by PDF writer, so widths computed before printing agree with the lines
 * painted later.
 */
#include "common/report/Report.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace report {

namespace {

constexpr double kPikseleRaportu = 96.0;

// The band's height: a rich-text band grows to its text.
double wysokoscPasma(const Pasmo& p, double szerokosc)
{
    // Without HTML the set height counts as it is, even where texts or rectangles reach below it.
    if (p.html.isEmpty())
        return p.wysokosc;
    QTextDocument doc;
    // Font, HTML and width must be set as in rysujPasmo, or the height reserved here would differ
    // from what is painted.
    doc.setDefaultFont(czcionka(10));
    doc.setHtml(p.html);
    doc.setTextWidth(szerokosc);
    // The band grows but never shrinks: height 40 with htmlY 10 and a text 50 high gives 60, with
    // a text 20 high it stays 40.
    return std::max(p.wysokosc, p.htmlY + doc.size().height());
}

// Paints one band with its top at y. Rectangles come first, then the HTML, the texts and the
// band's own painting, so each lies over the ones before it.
void rysujPasmo(QPainter& painter, const Pasmo& p, double y, double szerokosc)
{
    painter.save();
    painter.translate(0, y);
    for (const Prostokat& r : p.prostokaty) {
        painter.setPen(r.ramka.isValid() ? QPen(r.ramka, 1) : QPen(Qt::NoPen));
        painter.setBrush(r.wypelnienie.isValid() ? QBrush(r.wypelnienie) : QBrush(Qt::NoBrush));
        painter.drawRect(r.obszar);
    }
    if (!p.html.isEmpty()) {
        QTextDocument doc;
        doc.setDefaultFont(czcionka(10));
        doc.setHtml(p.html);
        doc.setTextWidth(szerokosc);
        painter.save();
        painter.translate(0, p.htmlY);
        doc.drawContents(&painter);
        painter.restore();
    }
    for (const Tekst& t : p.teksty) {
        if (t.tekst.isEmpty())
            continue;
        painter.setFont(t.czcionka);
        painter.setPen(t.kolor);
        const QFontMetricsF fm(t.czcionka);
        const double w = t.szerokosc > 0 ? t.szerokosc : fm.horizontalAdvance(t.tekst) + 2;
        // Wrapping wins over shrinking: a text with both flags goes to the next branch.
        if (t.szerokosc > 0 && t.zmniejszaj && !t.zawijaj) {
            const QFont f = czcionkaWSzerokosci(t.tekst, t.czcionka, w, painter.device());
            painter.setFont(f);
            // At the smallest size the text may still be too wide, so it is also cut to one line.
            // The box keeps the height of the original font.
            const QStringList linia = linieWSzerokosci(t.tekst, f, w, 1, painter.device());
            painter.drawText(QRectF(t.x, t.y, w, fm.height()), int(t.wyrownanie | Qt::AlignTop) | Qt::TextSingleLine,
                             linia.value(0));
            continue;
        }
        // A column title takes its own layout whatever the other flags say. Otherwise a wrapped
        // text gets at least one line, and one that is only cut gets exactly one.
        if (t.szerokosc > 0 && (t.zawijaj || t.przytnij || t.tytulKolumny)) {
            // Kept inside its column: a title never runs into its neighbour.
            const QStringList linie = t.tytulKolumny
                ? tytulWSzerokosci(t.tekst, t.czcionka, w, t.maksLinii, painter.device()).lines
                : linieWSzerokosci(t.tekst, t.czcionka, w, t.zawijaj ? std::max(1, t.maksLinii) : 1, painter.device());
            // The lines are already broken, so each is drawn as a single line and the painter does
            // not wrap them again.
            for (int i = 0; i < linie.size(); ++i)
                painter.drawText(QRectF(t.x, t.y + i * fm.lineSpacing(), w, fm.height()),
                                 int(t.wyrownanie | Qt::AlignTop) | Qt::TextSingleLine, linie.at(i));
            continue;
        }
        // Reached by texts of width 0 and by those with a width but no fitting flag, which are
        // neither shrunk nor given an ellipsis.
        painter.drawText(QRectF(t.x, t.y, w, fm.height() * (t.zawijaj ? 3 : 1)),
                         int(t.wyrownanie | Qt::AlignTop) | (t.zawijaj ? Qt::TextWordWrap : Qt::TextSingleLine),
                         t.tekst);
    }
    if (p.rysuj) {
        // Saved and restored around the callback, so pens, fonts or transforms it sets do not
        // reach the next band.
        painter.save();
        p.rysuj(painter);
        painter.restore();
    }
    painter.restore();
}

// The device a layout measures texts on before painting: a PDF writer, as the printouts'.
const QPaintDevice& urzadzeniePomiaru()
{
    // Built at the first call and kept until the program ends. The buffer is declared first
    // because the writer holds a pointer to it, and statics are destroyed in reverse order.
    static QBuffer bufor;
    static QPdfWriter pdf(&bufor);
    return pdf;
}

// A band's place on a page, y counted from the top of the printable area. It points into the
// report's lists, which must not change between the two passes.
struct Umieszczone {
    const Pasmo* pasmo;
    double y;
};

}  // namespace

// Fills lines greedily, word by word. A blank text gives one empty string when a single line is
// asked for, but an empty list when more are allowed.
QStringList linieWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc, int maksLinii,
                             const QPaintDevice* urzadzenie)
{
    const QFontMetricsF fm(czcionka, urzadzenie ? urzadzenie : &urzadzeniePomiaru());
    // A small allowance for the rounding of glyph advances on the printer.
    const double miejsce = std::max(1.0, szerokosc - 1.0);
    const auto miesci = [&](const QString& s) { return fm.horizontalAdvance(s) <= miejsce; };
    const auto skrocona = [&](const QString& s) { return fm.elidedText(s, Qt::ElideRight, miejsce); };
    // Line breaks and tabs in the text become plain spaces here, so they do not force a new line.
    const QString prosty = tekst.simplified();
    if (maksLinii <= 1)
        return {miesci(prosty) ? prosty : skrocona(prosty)};

    QStringList linie;
    QString linia;
    for (QString slowo : prosty.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString razem = linia.isEmpty() ? slowo : linia + QLatin1Char(' ') + slowo;
        if (miesci(razem)) {
            linia = razem;
            continue;
        }
        if (!linia.isEmpty())
            linie << linia;
        // A word wider than the column is broken at the last letter that fits.
        while (!miesci(slowo)) {
            // At least one letter is taken in each round, so the loop ends even when a single
            // letter is wider than the column.
            int n = 1;
            while (n < slowo.size() && miesci(slowo.left(n + 1)))
                ++n;
            // A break after a point, dash or slash reads better (not after the first letters).
            for (int p = n; p >= 3 && p < slowo.size(); --p)
                if (QStringView(u".-/").contains(slowo.at(p - 1))) {
                    // With 11 letters of "Warszawa-Praga" fitting, p goes down from 11 to 9, where
                    // the dash is found: the line is "Warszawa-" and "Praga" goes on.
                    n = p;
                    break;
                }
            linie << slowo.left(n);
            slowo = slowo.mid(n);
        }
        // The end of a broken word opens the next line, and following words may still join it.
        linia = slowo;
    }
    if (!linia.isEmpty())
        linie << linia;
    // With five lines and a limit of three, the first two stay, and lines three to five are joined
    // by spaces and cut with an ellipsis.
    if (linie.size() > maksLinii) {
        const QString reszta = QStringList(linie.mid(maksLinii - 1)).join(QLatin1Char(' '));
        linie = linie.mid(0, maksLinii - 1);
        linie << skrocona(reszta);
    }
    return linie;
}

ColumnTitle tytulWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc, int maksLinii,
                             const QPaintDevice* urzadzenie)
{
    const QFontMetricsF fm(czcionka, urzadzenie ? urzadzenie : &urzadzeniePomiaru());
    // The allowance linieWSzerokosci leaves for the rounding of glyph advances.
    return ColumnTitle::fit(tekst, fm, std::max(1.0, szerokosc - 1.0), maksLinii);
}

double szerokoscTytulu(const QString& tekst, const QFont& czcionka, int maksLinii, const QPaintDevice* urzadzenie)
{
    const QFontMetricsF fm(czcionka, urzadzenie ? urzadzenie : &urzadzeniePomiaru());
    // Gives back the pixel that tytulWSzerokosci takes off: a title needing 50 asks for 51, and is
    // then fitted into 50.
    return ColumnTitle::neededWidth(tekst, fm, maksLinii) + 1.0;
}

double szerokoscWJednejLinii(const QString& tekst, const QFont& czcionka, const QPaintDevice* urzadzenie)
{
    const QFontMetricsF fm(czcionka, urzadzenie ? urzadzenie : &urzadzeniePomiaru());
    return fm.horizontalAdvance(tekst.simplified()) + 1.0;
}

QFont czcionka(double punkty, bool pogrubiona)
{
    QFont f(QStringLiteral("Arial"));
    // 10 points give 10 * 96 / 72 = 13.3, so 13 pixels. A pixel size lets the painter's scale
    // alone decide the printed size, and the minimum of 1 is there because Qt refuses a size of 0.
    f.setPixelSize(std::max(1, int(std::lround(punkty * kPikseleRaportu / 72.0))));
    f.setBold(pogrubiona);
    return f;
}

QFont czcionkaWSzerokosci(const QString& tekst, const QFont& czcionka, double szerokosc, const QPaintDevice* urzadzenie)
{
    const int najmniejsza = int(std::lround(6 * kPikseleRaportu / 72.0));
    const double miejsce = std::max(1.0, szerokosc - 1.0);  // as linieWSzerokosci allows
    const QString prosty = tekst.simplified();
    QFont f = czcionka;
    // Stops at 8 pixels (6 points at 96 per inch). A font already that small comes back unchanged,
    // as does one set in points, whose pixelSize() is -1.
    while (f.pixelSize() > najmniejsza
           && QFontMetricsF(f, urzadzenie ? urzadzenie : &urzadzeniePomiaru()).horizontalAdvance(prosty) > miejsce)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Page 2 of 5 reads "Страница 2/ 5", unless a translation replaces the word. The text stands at
// the top of its band.
Tekst tekstStrony(double szerokoscPasma, int strona, int stron, const QFont& f)
{
    Tekst t;
    t.x = 0;
    t.szerokosc = szerokoscPasma;
    t.wyrownanie = Qt::AlignRight;
    t.czcionka = f;
    t.tekst = QCoreApplication::translate("report", "Страница") + QLatin1Char(' ') + QString::number(strona)
        + QStringLiteral("/ ") + QString::number(stron);
    return t;
}

namespace {

// Must run before the printable area is read and before the painter begins, as the layout depends
// on the paper and margins set here. The page is always portrait.
void ustawStrone(QPagedPaintDevice& urzadzenie, const Raport& raport)
{
    if (raport.papier)
        urzadzenie.setPageSize(*raport.papier);
    urzadzenie.setPageOrientation(QPageLayout::Portrait);
    urzadzenie.setPageMargins(raport.marginesyMm, QPageLayout::Millimeter);
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&urzadzenie))
        pdf->setTitle(raport.tytul);
}

// Device dots for one report pixel: 600 dpi gives 6.25. A device that reports no resolution is
// painted at scale 1.
double skala(const QPagedPaintDevice& urzadzenie)
{
    const int dpi = urzadzenie.logicalDpiX();
    return (dpi > 0 ? dpi : kPikseleRaportu) / kPikseleRaportu;
}

}  // namespace

// Changes the device's page setup as a side effect. On A4 with 10 mm margins, 190 mm remain, about
// 718 report pixels.
double szerokoscPasma(QPagedPaintDevice& urzadzenie, const Raport& raport)
{
    ustawStrone(urzadzenie, raport);
    const QPageLayout l = urzadzenie.pageLayout();
    return l.paintRect(QPageLayout::Inch).width() * kPikseleRaportu;
}

int Drukuj(QPagedPaintDevice& urzadzenie, const Raport& raportDany)
{
    ustawStrone(urzadzenie, raportDany);
    const QRectF obszarCali = urzadzenie.pageLayout().paintRect(QPageLayout::Inch);
    const double szerokosc = obszarCali.width() * kPikseleRaportu;
    Raport wypelniony;
    if (raportDany.przygotuj) {
        // The callback fills a copy, so the caller's report stays as it was. The copy must live
        // until painting ends, because the placed bands point into it.
        wypelniony = raportDany;
        wypelniony.przygotuj = {};
        raportDany.przygotuj(wypelniony, szerokosc);
    }
    const Raport& raport = raportDany.przygotuj ? wypelniony : raportDany;
    const double wysokosc = obszarCali.height() * kPikseleRaportu;

    // The counting pass: bands placed on pages.
    const double stopka = raport.stopkaStrony ? raport.stopkaStrony(1, 1).wysokosc : 0;
    const double dol = wysokosc - stopka;
    QList<QList<Umieszczone>> strony;
    double y = 0;
    bool tresc = false;  // the page holds a row or a summary band
    // Appends to the last page, so nowaStrona must have run before.
    const auto dodaj = [&](const Pasmo& p) {
        strony.last() << Umieszczone{&p, y};
        y += wysokoscPasma(p, szerokosc);
    };
    const auto nowaStrona = [&] {
        strony.append(QList<Umieszczone>());
        y = 0;
        tresc = false;
        if (strony.size() == 1)
            for (const Pasmo& p : raport.tytulowe)
                dodaj(p);
        for (const Pasmo& p : raport.naglowekStrony)
            dodaj(p);
        for (const Pasmo& p : raport.naglowekKolumn)
            dodaj(p);
    };
    // Opened before the loop, so a report without rows still prints one page with its titles and
    // headers.
    nowaStrona();
    for (const QList<Pasmo>* lista : {&raport.wiersze, &raport.podsumowanie})
        for (const Pasmo& p : *lista) {
            // With dol at 1000 and y at 980, a band 20 high stays and one 30 high moves on. A band
            // too tall for a whole page is placed right under the headers, as breaking again would
            // only leave a page without content.
            if (tresc && y + wysokoscPasma(p, szerokosc) > dol)
                nowaStrona();
            dodaj(p);
            tresc = true;
        }

    // The painting pass, with the page total known.
    QPainter painter;
    if (!painter.begin(&urzadzenie))
        return -1;
    painter.scale(skala(urzadzenie), skala(urzadzenie));
    const int stron = int(strony.size());
    for (int s = 0; s < stron; ++s) {
        // The painter's begin has already opened the first page.
        if (s > 0 && !urzadzenie.newPage())
            return -1;
        painter.save();
        // Cuts a band taller than the page at the edge of the printable area. The restore below
        // lifts the clip before the next page.
        painter.setClipRect(QRectF(0, 0, szerokosc, wysokosc));
        for (const Umieszczone& u : strony.at(s))
            rysujPasmo(painter, *u.pasmo, u.y, szerokosc);
        if (raport.stopkaStrony)
            rysujPasmo(painter, raport.stopkaStrony(s + 1, stron), dol, szerokosc);
        painter.restore();
    }
    return painter.end() ? stron : -1;
}

int DrukujDoPdf(const QString& plik, const Raport& raport)
{
    QPdfWriter pdf(plik);
    // Set before Drukuj, which derives its scale from it. The layout in report pixels does not
    // depend on it.
    pdf.setResolution(600);
    return Drukuj(pdf, raport);
}

}  // namespace report
