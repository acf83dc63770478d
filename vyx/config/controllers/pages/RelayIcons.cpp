/*
 * Paints the relay pictures in code, so no image files are needed. The public function checks the
 * number and calls rysuj once for each state; rysuj paints the plate and picks the colour, then
 * rysujSymbol draws the symbol on it. The symbols are sized from the rectangle they are given,
 * while the plate and margins are in pixels.
 */
#include "vyx/config/controllers/pages/RelayIcons.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace vyx {

namespace {

constexpr int kRozmiar = 32;

// Eight symbols, in four colours: icon n shows symbol (n-1) % 8 in colour (n-1) / 8.
void rysujSymbol(QPainter& p, int symbol, const QRectF& r)
{
    const QPointF c = r.center();
    const qreal s = r.width() / 2;
    switch (symbol) {
    case 0:  // lamp
        p.drawEllipse(c, s * 0.6, s * 0.6);
        break;
    case 1: {  // heater: zigzag
        QPainterPath path(QPointF(r.left(), c.y()));
        // Six steps of a sixth of the width, odd ones up and even ones down. In an 18-pixel box
        // each step is 3 pixels wide.
        for (int i = 1; i <= 6; ++i)
            path.lineTo(r.left() + r.width() * i / 6, c.y() + ((i % 2) ? -s * 0.6 : s * 0.6));
        p.drawPath(path);
        break;
    }
    case 2: {  // fan: three blades
        for (int i = 0; i < 3; ++i) {
            // Without save and restore the shift and turn would add up from blade to blade; this
            // way they stand at 0, 120 and 240 degrees.
            p.save();
            p.translate(c);
            p.rotate(120 * i);
            p.drawEllipse(QRectF(-s * 0.2, -s * 0.9, s * 0.4, s * 0.9));
            p.restore();
        }
        break;
    }
    case 3: {  // valve: two triangles
        QPolygonF v{{r.left(), r.top()},  {c.x(), c.y()}, {r.left(), r.bottom()},
                    {r.right(), r.top()}, {c.x(), c.y()}, {r.right(), r.bottom()}};
        p.drawPolygon(v);
        break;
    }
    case 4:  // water: drop
        p.drawEllipse(QRectF(c.x() - s * 0.5, c.y() - s * 0.1, s, s * 0.9));
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x() - s * 0.45, c.y() + s * 0.2));
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x() + s * 0.45, c.y() + s * 0.2));
        break;
    case 5:  // smoke: three waves
        for (int i = 0; i < 3; ++i) {
            // The waves stand at one, two and three quarters of the width.
            const qreal x = r.left() + r.width() * (i + 1) / 4;
            QPainterPath path(QPointF(x, r.bottom()));
            path.cubicTo(QPointF(x - s * 0.3, c.y()), QPointF(x + s * 0.3, c.y()), QPointF(x, r.top()));
            p.drawPath(path);
        }
        break;
    case 6:  // motor: square with M-like bars
        p.drawRect(r.adjusted(s * 0.2, s * 0.2, -s * 0.2, -s * 0.2));
        p.drawLine(QPointF(c.x(), r.top() + s * 0.2), QPointF(c.x(), r.bottom() - s * 0.2));
        break;
    default: {  // signal: star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart. The -M_PI / 2 puts the first at the top, since y grows
            // downwards; odd points lie at 0.4 of the radius and form the notches.
            const qreal a = M_PI / 5 * i - M_PI / 2;
            const qreal d = (i % 2) ? s * 0.4 : s;
            star << QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    }
}

QPixmap rysuj(int n, bool wlaczona)
{
    static const QColor kolory[4]
        = {QColor(0x2e, 0x8b, 0x57), QColor(0xd2, 0x69, 0x1e), QColor(0x1e, 0x6f, 0xd2), QColor(0xb2, 0x22, 0x22)};
    QPixmap pm(kRozmiar, kRozmiar);
    // A new pixmap has undefined content, so the corners outside the rounded plate must be
    // cleared.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Icon 18 gives 17 / 8 = 2, the third colour, and below 17 % 8 = 1, the zigzag.
    const QColor kolor = kolory[((n - 1) / 8) % 4];
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(wlaczona ? kolor.lighter(170) : QColor(0xe0, 0xe0, 0xe0));
    p.drawRoundedRect(QRectF(1, 1, kRozmiar - 2, kRozmiar - 2), 5, 5);
    p.setPen(QPen(wlaczona ? kolor.darker(120) : Qt::gray, 2));
    p.setBrush(wlaczona ? kolor : Qt::NoBrush);
    rysujSymbol(p, (n - 1) % 8, QRectF(7, 7, kRozmiar - 14, kRozmiar - 14));
    return pm;
}

}  // namespace

ObrazyIkony RysowanaIkonaPrzekaznika(int n)
{
    // This check also protects the colour table: n = -10 would give index -1. Other numbers return
    // two null pixmaps.
    if (n < 1 || n > kLiczbaIkonPrzekaznikow)
        return {};
    return {rysuj(n, false), rysuj(n, true)};
}

}  // namespace vyx
