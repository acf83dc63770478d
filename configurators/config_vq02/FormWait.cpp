/*
 * Keeps a small window blinking over its owner: a 500 ms timer toggles the label, so a full on-off
 * cycle takes one second, and it runs from pokazOkno() to zamknij().
 */
#include "configurators/config_vq02/FormWait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vq02 {

FormWait::FormWait(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , owner_(owner)
{
    setWindowOpacity(200.0 / 255.0);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    label_ = new QLabel(tr("Wait ..."), this);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    resize(200, 80);
    blink_.setInterval(500);
    connect(&blink_, &QTimer::timeout, this, [this] { label_->setVisible(!label_->isVisible()); });
}

void FormWait::pokazOkno()
{
    // This is a window of its own and moves in screen coordinates, which match owner_->geometry()
    // when the owner is a top-level window.
    if (owner_)
        move(owner_->geometry().center() - QPoint(width() / 2, height() / 2));
    blink_.start();
    show();
}

void FormWait::zamknij()
{
    blink_.stop();
    hide();
}

}  // namespace vq02
