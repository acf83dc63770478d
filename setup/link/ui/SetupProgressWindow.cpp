/*
 * Shows transfer progress with a cancel button, and a separate notice window that records whether
 * it is on screen. The progress window runs no work itself: its caller reports each position and
 * polls the cancel flag between steps.
 */
#include "setup/link/ui/SetupProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/link/ui/SetupDialogs.h"

namespace setuplink {

// Shared by all instances, so the last show or hide event decides its value.
bool TFKomunikat::shown_ = false;

TpasekPostepu::TpasekPostepu(BuildKind build, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    auto* layout = new QVBoxLayout(this);
    gauge_ = new QProgressBar(this);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    cancelButton_ = new QPushButton(build == BuildKind::SetupQvex500 ? QStringLiteral("Anuluj") : QStringLiteral("Cancel"),
                                    this);
    layout->addWidget(gauge_);
    layout->addWidget(label_);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    // A click just sets the flag, which stays set until clearCancel().
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel_ = true; });
    resize(360, 110);
}

void TpasekPostepu::PokazPostep(int position, int maximum, const QString& text)
{
    // The maximum goes first, since QProgressBar ignores a value outside its current range.
    gauge_->setMaximum(maximum);
    gauge_->setValue(position);
    label_->setText(text);
    // Centred only when it appears, so a window the user has moved stays put on later updates.
    if (!isVisible()) {
        show();
        centreOnScreen(this);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            w->raise();
    // Lets the window repaint and the cancel click arrive while the caller is busy; other pending
    // handlers may run here too.
    QApplication::processEvents();
}

void TpasekPostepu::hidePostep()
{
    hide();
}

TFKomunikat::TFKomunikat(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);
}

void TFKomunikat::setText(const QString& text)
{
    label_->setText(text);
}

void TFKomunikat::showEvent(QShowEvent* event)
{
    shown_ = true;
    QWidget::showEvent(event);
}

void TFKomunikat::hideEvent(QHideEvent* event)
{
    shown_ = false;
    QWidget::hideEvent(event);
}

}  // namespace setuplink
