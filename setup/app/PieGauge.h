#pragma once

#include <QWidget>

namespace setup {

// A round progress gauge: the part done as a pie slice.
class PieGauge : public QWidget {
    Q_OBJECT
public:
    explicit PieGauge(QWidget* parent = nullptr);

    void setRange(int maximum);
    void setValue(int value);
    int value() const { return value_; }
    int maximum() const { return maximum_; }

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    int maximum_ = 1;
};

}  // namespace setup
