/*
 * Paints the tile's pictures with QPainter at fixed coordinates, so no image files are loaded.
 * Each function builds a new pixmap and shares no state with the others. Buttons and icons start
 * from the frame made by ramka and open a second painter on the returned pixmap to draw their sign
 * over it.
 */
#include "vyx/ui/tiles/TileArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vyx {

QPixmap ObrazTlaKafelka(int w, int h)
{
    QPixmap p(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(1, 89, 118));
    grad.setColorAt(0.1, QColor(30, 120, 160));
    // Stops 0.1 and 0.11 lie so close that the blend looks like an edge: at height 207 the dark
    // header ends near y = 20.7 and the light body starts near 22.8.
    grad.setColorAt(0.11, QColor(178, 214, 238));
    grad.setColorAt(1, QColor(150, 195, 225));
    g.fillRect(p.rect(), grad);
    return p;
}

namespace {

// A transparent picture with a rounded frame filled with `tlo`.
QPixmap ramka(int w, int h, const QColor& tlo, int promien)
{
    QPixmap p(w, h);
    // A new QPixmap has undefined content, so without this the corners outside the rounded frame
    // could show garbage.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(tlo);
    g.setPen(QColor(1, 89, 118));
    // The one-pixel inset keeps the antialiased outline inside the picture; at width 35 the frame
    // runs from x = 1 to 34.
    g.drawRoundedRect(1, 1, w - 2, h - 2, promien, promien);
    return p;
}

// A button's frame, lighter when highlighted.
QPixmap ramkaPrzycisku(int w, int h, bool podswietlony)
{
    return ramka(w, h, podswietlony ? QColor(255, 255, 255) : QColor(235, 242, 248), 4);
}

}  // namespace

QPixmap ObrazPrzyciskuWykresu(bool podswietlony)
{
    QPixmap p = ramkaPrzycisku(35, 33, podswietlony);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(220, 40, 40), 2));
    g.drawPolyline(QPolygon({QPoint(6, 24), QPoint(13, 14), QPoint(20, 19), QPoint(29, 7)}));
    g.setPen(QPen(QColor(40, 80, 200), 2));
    g.drawPolyline(QPolygon({QPoint(6, 27), QPoint(14, 22), QPoint(22, 24), QPoint(29, 16)}));
    return p;
}

QPixmap ObrazPrzyciskuSzczegolow(bool podswietlony)
{
    QPixmap p = ramkaPrzycisku(32, 31, podswietlony);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(1, 89, 118), 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPoint(14, 13), 7, 7);
    g.drawLine(19, 18, 26, 25);
    return p;
}

QPixmap ObrazIkony(int numer)
{
    // The selected icons get a yellow sign on a dark frame; any number besides 11 and 13 gets the
    // white frame.
    const bool wybrana = numer == 11 || numer == 13;
    QPixmap p = ramka(24, 24, wybrana ? QColor(1, 89, 118) : QColor(255, 255, 255), 3);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor rys = wybrana ? QColor(255, 204, 0) : QColor(1, 89, 118);
    g.setPen(QPen(rys, 2));
    if (numer == 11 || numer == 12) {
        g.drawPolyline(QPolygon({QPoint(5, 18), QPoint(10, 10), QPoint(14, 14), QPoint(19, 6)}));
    } else {
        for (int y : {7, 12, 17})
            g.drawLine(5, y, 19, y);
    }
    return p;
}

QPixmap KlatkaBledu(int klatka)
{
    QPixmap p(54, 50);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath trojkat;
    trojkat.moveTo(27, 3);
    trojkat.lineTo(51, 46);
    trojkat.lineTo(3, 46);
    trojkat.closeSubpath();
    g.setPen(QPen(QColor(120, 0, 0), 2));
    // Only the parity counts, so a caller may pass an ever-growing counter: 0, 2, 4 give red with
    // a white mark, 1, 3, 5 yellow with a black one.
    g.setBrush(klatka % 2 == 0 ? QColor(230, 30, 30) : QColor(255, 204, 0));
    g.drawPath(trojkat);
    g.setPen(QPen(klatka % 2 == 0 ? Qt::white : Qt::black, 4));
    g.drawLine(27, 17, 27, 33);
    g.drawPoint(27, 40);
    return p;
}

}  // namespace vyx
