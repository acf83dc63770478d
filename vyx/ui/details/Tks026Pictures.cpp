/*
 * Paints small status bitmaps at run time instead of loading them. Obraz0026 parses the requested
 * name and rejects numbers out of range. It then either draws a step tile itself or takes a blank
 * lamp from Lampka and writes the number over it.
 */
#include "vyx/ui/details/Tks026Pictures.h"

#include <QPainter>
#include <QRegularExpression>

namespace vyx {

QPixmap Lampka(int rozmiar, bool wlaczona)
{
    QPixmap p(rozmiar, rozmiar);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.setBrush(wlaczona ? QColor(40, 200, 40) : QColor(170, 170, 170));
    // The circle is inset 3 px on each side so the 1.5 px outline stays inside the bitmap: size 32
    // gives a circle 26 px wide.
    g.drawEllipse(QRectF(3, 3, rozmiar - 6, rozmiar - 6));
    return p;
}

QPixmap Obraz0026(const QString& nazwa)
{
    static const QRegularExpression wzor(QStringLiteral("^0026_(STEP_)?(\\d\\d)_([01])$"));
    const QRegularExpressionMatch m = wzor.match(nazwa);
    if (!m.hasMatch())
        return {};
    const bool krok = !m.captured(1).isEmpty();
    const int numer = m.captured(2).toInt();
    const bool wlaczony = m.captured(3) == QLatin1String("1");
    // The pattern accepts two digits of either kind, so the range is checked here: "0026_07_1"
    // passes, "0026_STEP_07_1" gives a null picture.
    if (numer < 1 || numer > (krok ? 6 : 8))
        return {};

    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    if (krok) {
        QPixmap p(17, 19);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setPen(QColor(60, 60, 60));
        g.setBrush(wlaczony ? QColor(255, 200, 0) : QColor(190, 190, 190));
        // The outline falls one pixel beyond the given width and height, so 16 x 18 fills the 17 x
        // 19 bitmap exactly.
        g.drawRect(0, 0, 16, 18);
        f.setPixelSize(12);
        g.setFont(f);
        g.setPen(wlaczony ? Qt::black : QColor(110, 110, 110));
        g.drawText(QRect(0, 0, 17, 19), Qt::AlignCenter, QString::number(numer));
        return p;
    }
    QPixmap p = Lampka(32, wlaczony);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    f.setPixelSize(13);
    g.setFont(f);
    g.setPen(wlaczony ? Qt::white : QColor(80, 80, 80));
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::number(numer));
    return p;
}

}  // namespace vyx
