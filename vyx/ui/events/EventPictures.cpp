/*
 * Paints the picture of one events-list filter button: the name picks the glyph and the flag picks
 * the colours. A name that matches none of the branches still gives the plain rounded tile,
 * without an error. Like any QPixmap, the picture needs the GUI application object to exist first.
 */
#include "vyx/ui/events/EventPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace vyx {

QPixmap ObrazekZdarzen(const QString& nazwa, bool wlaczony)
{
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tlo = wlaczony ? QColor(255, 152, 0) : QColor(226, 230, 236);
    const QColor rysunek = wlaczony ? QColor(Qt::white) : QColor(52, 73, 94);
    g.setPen(QPen(wlaczony ? QColor(200, 110, 0) : QColor(160, 168, 180), 1));
    g.setBrush(tlo);
    // The half-pixel inset puts the 1-pixel pen on whole pixels: the frame runs from 1.5 to 38.5,
    // which leaves one clear pixel at each edge of the 40.
    g.drawRoundedRect(QRectF(1.5, 1.5, 37, 37), 6, 6);
    g.setPen(QPen(rysunek, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    if (nazwa == QLatin1String("ZDARZENIA_WSZYSTKIE")) {
        for (int i = 0; i < 4; ++i) {
            // The rows fall at 12, 17.5, 23 and 28.5, and the round cap turns the point into a dot
            // as thick as the line.
            g.drawPoint(QPointF(11, 12 + i * 5.5));
            g.drawLine(QPointF(15, 12 + i * 5.5), QPointF(30, 12 + i * 5.5));
        }
    } else if (nazwa == QLatin1String("ZDARZENIA_KONFIGURACJA")) {
        const double x[3] = {12, 20, 28};
        const double y[3] = {24, 14, 20};
        for (int i = 0; i < 3; ++i) {
            g.drawLine(QPointF(x[i], 9), QPointF(x[i], 31));
            // The knob is filled with the tile's own colour to cover the track, so the track has
            // to be drawn before it.
            g.setBrush(tlo);
            g.drawRect(QRectF(x[i] - 3, y[i] - 2.5, 6, 5));
            g.setBrush(Qt::NoBrush);
        }
    } else if (nazwa == QLatin1String("ZDARZENIA_UST_URZ")) {
        g.drawRoundedRect(QRectF(9, 8, 22, 24), 2, 2);
        g.drawRect(QRectF(13, 12, 14, 7));
        g.drawPoint(QPointF(15, 25));
        g.drawPoint(QPointF(20, 25));
        g.drawPoint(QPointF(25, 25));
    } else if (nazwa == QLatin1String("ZDARZENIA_MAIL")) {
        g.drawRect(QRectF(8, 12, 24, 16));
        QPainterPath v;
        v.moveTo(8, 12);
        v.lineTo(20, 22);
        v.lineTo(32, 12);
        g.drawPath(v);
    }
    return p;
}

}  // namespace vyx
