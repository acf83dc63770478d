#pragma once

#include <QWidget>

class QLabel;

namespace ui {

// The resident notice window "Brindelax": one centred label, no system
// buttons, stays on top; a click hides it. The program body creates it once.
class TFKomunikat : public QWidget {
    Q_OBJECT
public:
    explicit TFKomunikat(QWidget* parent = nullptr);
    ~TFKomunikat() override;

    // True while a notice window exists in the process.
    static bool exists();

    QLabel* label() const { return Label1; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* Label1;
};

}  // namespace ui
