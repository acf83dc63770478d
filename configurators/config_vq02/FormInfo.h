#pragma once

#include <QTimer>
#include <QWidget>

#include "configurators/TimedMessageSink.h"

class QLabel;

namespace vq02 {

// Timed message window (`TFormInfo`): borderless, white, partly transparent, centred on
// its owner; closed by its timer, a click or any key.
class FormInfo : public QWidget, public TimedMessageSink {
    Q_OBJECT
public:
    explicit FormInfo(QWidget* owner);
    void pokazOkno(const QColor& colour, const QString& text, int milliseconds) override;
    void close() override;
    QString text() const;
    // The window it is centred on.
    void setOwner(QWidget* owner) { owner_ = owner; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* owner_;
    QLabel* label_;
    QTimer timer_;
};

}  // namespace vq02
