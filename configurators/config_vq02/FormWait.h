#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace vq02 {

// Wait window (`TFormWait`): borderless, white, with a blinking "Wait ...".
class FormWait : public QWidget {
    Q_OBJECT
public:
    explicit FormWait(QWidget* owner);
    void pokazOkno();

private:
    QWidget* owner_;
    QLabel* label_;
    QTimer blink_;
};

}  // namespace vq02
