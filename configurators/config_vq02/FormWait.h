#pragma once

#include <QTimer>
#include <QWidget>

#include "configurators/TimedMessageSink.h"

class QLabel;

namespace vq02 {

// Wait window (`TFormWait`): borderless, white, with a blinking "Wait ...".
// Shown while a command the user started works on the line.
class FormWait : public QWidget, public LinkWaitSink {
    Q_OBJECT
public:
    explicit FormWait(QWidget* owner);
    void pokazOkno() override;
    void zamknij() override;

private:
    QWidget* owner_;
    QLabel* label_;
    QTimer blink_;
};

}  // namespace vq02
