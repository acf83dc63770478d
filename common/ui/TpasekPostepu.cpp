/*
 * Shows one shared progress window for a task that runs on the GUI thread. The task calls
 * PokazPostep as it advances, which updates the window and lets pending events through, and polls
 * przerwano to learn whether to stop. The button and the window's close both go through
 * SpeedButton1Click.
 */
#include "common/ui/TpasekPostepu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/platform/ProgramEnd.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

TpasekPostepu::TpasekPostepu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , Gauge1(new QProgressBar(this))
    , Label1(new QLabel(this))
    , SpeedButton1(new QToolButton(this))
{
    Label1->setTextFormat(Qt::PlainText);
    SpeedButton1->setText(tr("Anuluj"));
    SpeedButton1->setAutoRaise(true);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Gauge1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    resize(360, sizeHint().height());
    centreOnScreen(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TpasekPostepu::SpeedButton1Click);
}

bool TpasekPostepu::przerwano() const
{
    return cancelled_.load() || platform::programEnding();
}

void TpasekPostepu::SpeedButton1Click()
{
    // Set before the signal, so a slot that asks przerwano() already gets true.
    cancelled_.store(true);
    emit cancelRequested();
}

void TpasekPostepu::closeEvent(QCloseEvent* event)
{
    // The task hides the window once it has stopped.
    event->ignore();
    SpeedButton1Click();
}

void TpasekPostepu::pokaz(int position, int maximum, const QString& text, bool noTopMostRestore)
{
    // The maximum goes first, as the position is bounded by it: 80 of 50 shows as 50. A maximum of
    // 0 or less gives the range 0 to 0, which Qt shows as a busy bar.
    Gauge1->setMaximum(qMax(0, maximum));
    Gauge1->setValue(qBound(Gauge1->minimum(), position, Gauge1->maximum()));
    Label1->setText(text);
    joinActiveModal(this);
    if (isHidden())
        show();
    if (!noTopMostRestore)
        raise();
    // Repaints the window and delivers clicks while the task keeps the event loop waiting. Other
    // handlers, cancelRequested among them, can therefore run inside this call.
    QCoreApplication::processEvents();
}

TpasekPostepu& pasekPostepu()
{
    // Built on the first call, which must come after the QApplication exists. Being held by
    // pointer, it is not destroyed with the statics at exit, when the application object may be
    // gone.
    static TpasekPostepu* window = new TpasekPostepu;
    return *window;
}

void PokazPostep(int position, int maximum, const QString& text, bool noTopMostRestore)
{
    pasekPostepu().pokaz(position, maximum, text, noTopMostRestore);
}

}  // namespace ui
