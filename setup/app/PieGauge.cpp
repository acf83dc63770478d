/*
 * Draws a white disc with a blue slice for value_ out of maximum_; the setters store a bounded
 * number and schedule a repaint.
 */
#include "setup/app/PieGauge.h"

#include <QPainter>

namespace setup {

PieGauge::PieGauge(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void PieGauge::setRange(int maximum)
{
    // At least 1, because paintEvent divides by it.
    maximum_ = std::max(1, maximum);
    update();
}

void PieGauge::setValue(int value)
{
    value_ = std::clamp(value, 0, maximum_);
    update();
}

void PieGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    // Qt counts sixteenths of a degree, negative being clockwise: 1 of 4 gives -1440, a quarter
    // turn from twelve o'clock.
    const int span = int(-360.0 * 16 * value_ / maximum_);
    if (span != 0) {
        p.setBrush(QColor(0, 0, 160));
        p.drawPie(r, 90 * 16, span);
    }
}

}  // namespace setup
