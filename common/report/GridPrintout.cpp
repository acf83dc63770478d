#include "common/report/GridPrintout.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace report {

bool DrukujSiatke(QPagedPaintDevice& urzadzenie, const SiatkaDoDruku& s)
{
    QPainter p;
    if (!p.begin(&urzadzenie))
        return false;
    const QRect strona = p.viewport();
    const double dpi = urzadzenie.logicalDpiY() > 0 ? urzadzenie.logicalDpiY() : 96;
    const int margines = int(dpi * 0.5);
    const QRect obszar = strona.adjusted(margines, margines, -margines, -margines);

    QFont tytulFont(QStringLiteral("Arial"));
    tytulFont.setPointSize(14);
    tytulFont.setBold(true);
    QFont naglowekFont(QStringLiteral("Arial"));
    naglowekFont.setPointSize(9);
    naglowekFont.setBold(true);
    QFont wierszFont(QStringLiteral("Arial"));
    wierszFont.setPointSize(9);

    const int wysTytulu = QFontMetrics(tytulFont, &urzadzenie).height() * 2;
    const int wysWiersza = QFontMetrics(wierszFont, &urzadzenie).height() + int(dpi * 0.04);
    const int wysStopki = wysWiersza * 2;

    // Column edges from the relative widths.
    const int n = int(s.kolumny.size());
    QList<int> szer;
    int suma = 0;
    for (int i = 0; i < n; ++i) {
        const int w = i < s.szerokosci.size() && s.szerokosci.at(i) > 0 ? s.szerokosci.at(i) : 1;
        szer << w;
        suma += w;
    }
    QList<int> lewe;
    int x = obszar.left();
    for (int i = 0; i < n; ++i) {
        lewe << x;
        x += suma > 0 ? obszar.width() * szer.at(i) / suma : 0;
    }
    lewe << obszar.right();

    // Rows per page: the first page also holds the title.
    const int naPierwszej = std::max(1, (obszar.height() - wysTytulu - wysWiersza - wysStopki) / wysWiersza);
    const int naKolejnej = std::max(1, (obszar.height() - wysWiersza - wysStopki) / wysWiersza);
    const int wierszy = int(s.wiersze.size());
    const int stron = wierszy <= naPierwszej ? 1 : 1 + (wierszy - naPierwszej + naKolejnej - 1) / naKolejnej;

    int wiersz = 0;
    for (int nrStrony = 1; nrStrony <= stron; ++nrStrony) {
        if (nrStrony > 1)
            urzadzenie.newPage();
        int y = obszar.top();
        if (nrStrony == 1) {
            p.setFont(tytulFont);
            p.drawText(QRect(obszar.left(), y, obszar.width(), wysTytulu), Qt::AlignHCenter | Qt::AlignTop, s.tytul);
            y += wysTytulu;
        }
        p.setFont(naglowekFont);
        for (int i = 0; i < n; ++i)
            p.drawText(QRect(lewe.at(i) + 2, y, lewe.at(i + 1) - lewe.at(i) - 4, wysWiersza),
                       Qt::AlignLeft | Qt::AlignVCenter, s.kolumny.at(i));
        y += wysWiersza;
        p.drawLine(obszar.left(), y, obszar.right(), y);
        p.setFont(wierszFont);
        const int ile = nrStrony == 1 ? naPierwszej : naKolejnej;
        for (int r = 0; r < ile && wiersz < wierszy; ++r, ++wiersz) {
            const QStringList& komorki = s.wiersze.at(wiersz);
            for (int i = 0; i < n; ++i)
                p.drawText(QRect(lewe.at(i) + 2, y, lewe.at(i + 1) - lewe.at(i) - 4, wysWiersza),
                           Qt::AlignLeft | Qt::AlignVCenter, komorki.value(i));
            y += wysWiersza;
        }
        p.drawText(QRect(obszar.left(), obszar.bottom() - wysWiersza, obszar.width(), wysWiersza),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(nrStrony).arg(stron));
    }
    return p.end();
}

}  // namespace report
