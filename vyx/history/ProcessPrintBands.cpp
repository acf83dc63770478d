/*
 * Lays out the parts of a process printout as bands of positioned texts, lines and rich text.
 * Functions that return a Pasmo or a list build a new band, while linieProcesu and naglowkiId add
 * to the caller's band and return how far down they reached or how much height they took. The
 * identifier headings and the grid get their column width from the same szerokoscKolumnyId, so
 * they line up only when called with the same total width and the same number of columns.
 */
#include "vyx/history/ProcessPrintBands.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>

#include "common/report/RichTextBlob.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/history/TablePrintoutLayout.h"

namespace vyx {

namespace {

QString tr(const char* s)
{
    return QCoreApplication::translate("vyx::WydrukTabeli", s);
}

constexpr double kLinia = 16;
constexpr double kLewa = 4;
constexpr double kWartosc = 200;  // where the values start at the least
constexpr double kOdstep = 16;    // between a label and its value

}  // namespace

QList<report::Pasmo> pasmoTekstu(const QByteArray& tresc)
{
    const QString html = report::htmlZBloba(tresc);
    // An empty list instead of an empty band lets a caller append the result without testing it.
    if (html.isEmpty())
        return {};
    report::Pasmo p;
    p.html = html;
    return {p};
}

double linieProcesu(report::Pasmo& pasmo, double y, const DaneWydrukuProcesu& d, bool operatorWidoczny)
{
    const QFont podpis = report::czcionka(9, true);
    const QFont wartosc = report::czcionka(9);
    const QString dwukropek = QStringLiteral(":");
    QList<std::pair<QString, QString>> linie{
        {tr("Процесс").toUpper(), d.idProces},
        {tr("устройство управления").toUpper() + dwukropek, d.sterownik},
        {tr("Старт").toUpper() + dwukropek, d.start},
        {tr("Конец").toUpper() + dwukropek, d.koniec},
        {tr("Программа").toUpper() + dwukropek, d.program},
    };
    if (!d.produkt.trimmed().isEmpty())
        linie.append({tr("Продукт").toUpper() + dwukropek, d.produkt});
    if (operatorWidoczny)
        linie.append({tr("Оператор").toUpper() + dwukropek, d.operatorStr});
    // The values in one column, clear of the widest label (as the printer measures it) by a gap.
    double kolumna = kWartosc;
    // The column must be settled before anything is placed, hence a loop of its own. A label 190
    // wide moves the values to 4 + 190 + 16 = 210; labels up to 180 leave them at 200.
    for (const auto& linia : std::as_const(linie))
        kolumna = std::max(kolumna, kLewa + report::szerokoscWJednejLinii(linia.first, podpis) + kOdstep);
    for (const auto& [p, w] : std::as_const(linie)) {
        pasmo.teksty << report::Tekst{kLewa, y, 0, p, podpis} << report::Tekst{kolumna, y, 0, w, wartosc};
        y += kLinia;
    }
    // Five lines starting at y = 0 end at 5 * 16 + 4 = 84; with product and operator it is 116.
    return y + 4;
}

double naglowkiId(report::Pasmo& pasmo, double y, const QStringList& naglowki, double szerokosc)
{
    const double w = szerokoscKolumnyId(szerokosc, int(naglowki.size()));
    const QFont f = report::czcionka(8, true);
    int linie = 1;
    for (int i = 0; i < naglowki.size(); ++i) {
        report::Tekst t{1 + i * w, y, w - 2, naglowki.at(i), f};
        t.tytulKolumny = true;
        t.maksLinii = 2;
        // The tallest heading sets the height for the whole row, so the breaking is worked out
        // here with the same font, width and line limit the text itself carries.
        linie = std::max(linie, int(report::tytulWSzerokosci(t.tekst, f, t.szerokosc, t.maksLinii).lines.size()));
        pasmo.teksty << t;
    }
    // With a line spacing of 13, two lines take 28, while a single one would need 15 and is raised
    // to the cell height of 17.
    return std::max(kWysokoscKomorkiId, linie * QFontMetricsF(f).lineSpacing() + 2);
}

report::Pasmo siatkaId(const DaneWydrukuProcesu& d, const QList<int>& kolumny, double szerokosc)
{
    report::Pasmo p;
    int wiersze = 1;
    // The search covers all eight identifiers, not just the printed columns, so the height doesn't
    // depend on which are chosen. If part 3 is the last one filled, the band is 3 * 17 + 2 = 53
    // high, and an empty part 2 keeps its row.
    for (int k = 1; k <= 8; ++k)
        for (int n = 1; n <= 8; ++n)
            if (!d.czesci[size_t(n - 1)][size_t(k - 1)].isEmpty())
                wiersze = std::max(wiersze, k);
    p.wysokosc = kWysokoscKomorkiId * wiersze + 2;
    const double w = szerokoscKolumnyId(szerokosc, int(kolumny.size()));
    // kolumny holds identifier numbers from 1 to 8, which is why 1 is taken off for the array; a 0
    // would index outside it.
    for (int i = 0; i < kolumny.size(); ++i)
        for (int k = 1; k <= wiersze; ++k)
            p.teksty << report::Tekst{1 + i * w, (k - 1) * kWysokoscKomorkiId, w,
                                      d.czesci[size_t(kolumny.at(i) - 1)][size_t(k - 1)], report::czcionka(8)};
    return p;
}

report::Pasmo blokIdentyfikacji(const DaneWydrukuProcesu& d, double szerokosc)
{
    report::Pasmo p;
    p.teksty << report::Tekst{4, 0, 0, tr("Идентификация"), report::czcionka(9, true)};
    double y = kLinia + 2;
    for (const WierszIdentyfikatora& w : d.identyfikatory) {
        p.teksty << report::Tekst{4, y, szerokosc - 8, w.rodzaj + QStringLiteral("   :   ") + w.nazwa,
                                  report::czcionka(9)};
        y += kLinia;
    }
    // Two identifiers give 18 + 2 * 16 + 16 = 66.
    p.wysokosc = y + kLinia;  // the line of one space
    return p;
}

QList<report::Pasmo> podsumowanieUwag(const QByteArray& uwagi)
{
    const QString html = report::htmlZBloba(uwagi);
    // Leaving here keeps the caption from being printed with nothing below it.
    if (html.isEmpty())
        return {};
    report::Pasmo p;
    p.teksty << report::Tekst{4, 4, 0, tr("Заметка"), report::czcionka(9, true)};
    p.html = html;
    // The remarks start at 22, one line and a small gap below the caption at 4.
    p.htmlY = 4 + kLinia + 2;
    return {p};
}

report::Pasmo stopkaStrony(const QString& tekst, double szerokosc, int strona, int stron)
{
    report::Pasmo p;
    p.wysokosc = 24;
    const QFont f = report::czcionka(8);
    // A rectangle of zero height serves as the rule above the footer text.
    p.prostokaty << report::Prostokat{QRectF(0, 2, szerokosc, 0), QColor(), Qt::black};
    p.teksty << report::Tekst{4, 6, 0, tekst, f};
    if (stron > 0) {
        report::Tekst s = report::tekstStrony(szerokosc - 4, strona, stron, f);
        // Puts the page number level with the footer text, which has the same y and font.
        s.y = 6;
        p.teksty << s;
    }
    return p;
}

}  // namespace vyx
