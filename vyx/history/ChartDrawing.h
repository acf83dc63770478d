#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace vyx {

// A Windows colour value (0x00BBGGRR) as a colour, and back.
QColor kolorWindows(quint32 bgr);
quint32 kolorWindows(const QColor& c);

// Draws the text at (x, y) (its top left); when it would pass the right limit it is drawn
// ending at x instead.
void TekstNaWykresie(QPainter& p, int x, int y, int prawaGranica, const QString& tekst);
// Sets the pen colour and draws a line.
void LiniaNaWykresie(QPainter& p, int x1, int y1, int x2, int y2, const QColor& kolor);

}  // namespace vyx
