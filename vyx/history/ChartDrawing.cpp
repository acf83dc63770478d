/*
 * Converts between Qt colours and Windows colour values, which hold red in the lowest byte, and
 * draws chart text and lines with the caller's painter.
 */
#include "vyx/history/ChartDrawing.h"

#include <QFontMetrics>
#include <QPainter>

namespace vyx {

QColor kolorWindows(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 kolorWindows(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

void TekstNaWykresie(QPainter& p, int x, int y, int prawaGranica, const QString& tekst)
{
    const QFontMetrics fm = p.fontMetrics();
    const int szerokosc = fm.horizontalAdvance(tekst);
    if (x + szerokosc > prawaGranica)
        x -= szerokosc;
    // drawText places the baseline, so the ascent is added to the top edge y.
    p.drawText(x, y + fm.ascent(), tekst);
}

void LiniaNaWykresie(QPainter& p, int x1, int y1, int x2, int y2, const QColor& kolor)
{
    // Copying the current pen keeps its width and style; the new colour stays set after the call.
    QPen pen = p.pen();
    pen.setColor(kolor);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

}  // namespace vyx
