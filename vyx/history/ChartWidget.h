#pragma once

#include <functional>

#include <qcustomplot.h>

namespace vyx {

// The chart of the process chart window: a QCustomPlot that lets its window paint the
// marks and the cursor over every frame and follow the mouse. With the 3D look on, the
// plot area gets a depth frame.
class ChartWidget : public QCustomPlot {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    std::function<void(QPainter&)> poMalowaniu;
    std::function<void(const QPoint&)> ruchMyszy;
    bool trojwymiar = false;
    static constexpr int kGlebokosc3D = 10;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace vyx
