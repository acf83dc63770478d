/*
 * Extends the plot's painting and mouse handling with two optional callbacks, run after the base
 * class has done its own work.
 */
#include "vyx/history/ChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace vyx {

ChartWidget::ChartWidget(QWidget* parent)
    : QCustomPlot(parent)
{
    // Without tracking, Qt sends move events just while a button is held.
    setMouseTracking(true);
}

void ChartWidget::paintEvent(QPaintEvent* e)
{
    // The plot comes first, so what follows lies on top of it.
    QCustomPlot::paintEvent(e);
    QPainter p(this);
    if (trojwymiar) {
        // The back wall of the plot area, offset up and to the right.
        const QRect r = axisRect()->rect();
        // Screen y grows downwards, so (d, -d) points right and up: a corner at (400, 50) gets its
        // partner at (410, 40).
        const int d = kGlebokosc3D;
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QColor(200, 200, 200, 120));
        p.drawPolygon(QPolygon({r.topLeft(), r.topLeft() + QPoint(d, -d), r.topRight() + QPoint(d, -d), r.topRight()}));
        p.drawPolygon(
            QPolygon({r.topRight(), r.topRight() + QPoint(d, -d), r.bottomRight() + QPoint(d, -d), r.bottomRight()}));
        p.setBrush(Qt::NoBrush);
    }
    // Calling an empty std::function throws, hence the test.
    if (poMalowaniu)
        poMalowaniu(p);
}

void ChartWidget::mouseMoveEvent(QMouseEvent* e)
{
    QCustomPlot::mouseMoveEvent(e);
    if (ruchMyszy)
        ruchMyszy(e->pos());
}

}  // namespace vyx
