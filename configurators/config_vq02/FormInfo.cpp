/*
 * Shows a short message over its owner and hides it again. pokazOkno sets text and colour, starts
 * the timer and shows the window; timeout, click and key press all end in close.
 */
#include "configurators/config_vq02/FormInfo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vq02 {

FormInfo::FormInfo(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , owner_(owner)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowOpacity(150.0 / 255.0);
    // Without this the white palette background would not be painted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("L_info"));
    label_->setAlignment(Qt::AlignCenter);
    QFont font = label_->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    label_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    resize(360, 90);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FormInfo::close);
}

void FormInfo::pokazOkno(const QColor& colour, const QString& text, int milliseconds)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, colour);
    label_->setPalette(palette);
    label_->setText(text);
    // Starting a running timer restarts it, so a new message gets its full time.
    timer_.start(milliseconds);
    // Without an owner the window keeps its position.
    if (owner_)
        move(owner_->geometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void FormInfo::close()
{
    // Stopped so that a message closed early leaves no pending timeout.
    timer_.stop();
    hide();
}

QString FormInfo::text() const
{
    return label_->text();
}

void FormInfo::mousePressEvent(QMouseEvent*)
{
    close();
}
void FormInfo::keyPressEvent(QKeyEvent*)
{
    close();
}

}  // namespace vq02
