/*
 * Runs a progress window with two bars that worker threads can drive through a shared link.
 * Updates and closes from other threads become signals queued to the window's thread, where
 * applyProgress and closeForGood do the work. The link's mutex guards its raw window pointer,
 * which the window's constructor sets and its destructor clears. Cancel, the close button and the
 * program's end only emit cancelRequested; the owner must then close the window through the link.
 */
#include "common/ui/TForm_ProcesInfo2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "common/platform/ProgramEnd.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

namespace {

// A missing text becomes an empty one, which applyProgress takes as leaving the label unchanged.
QString cutText(const std::optional<QString>& text)
{
    return text ? text->left(kProgressTextLimit) : QString();
}

// QProgressBar ignores a value outside its range, so it is clamped first: 12 on a bar of 0 to 10
// shows as 10.
int barValue(const QProgressBar* bar, int stored)
{
    return qBound(bar->minimum(), stored, bar->maximum());
}

}  // namespace

void TwoBarProgressLink::update(int overallPosition, int itemPosition, const std::optional<QString>& overallText,
                                const std::optional<QString>& itemText)
{
    // Held during the emit, so the window's destructor, which takes the same mutex, cannot finish
    // in between. The connection is queued, so applyProgress runs later without this lock.
    QMutexLocker lock(&mutex_);
    if (window_)
        emit window_->progressArrived(overallPosition, itemPosition, cutText(overallText), cutText(itemText));
}

void TwoBarProgressLink::close()
{
    QMutexLocker lock(&mutex_);
    if (!window_)
        return;
    if (window_->thread() != QThread::currentThread()) {
        emit window_->closeArrived();
        return;
    }
    // On the window's own thread the window goes at once, so what the caller shows next
    // (a message box) never opens over a progress window that is about to close.
    const QPointer<TForm_ProcesInfo2> window(window_);
    // The window's destructor locks this non-recursive mutex; keeping it locked across a close
    // that led to destruction would deadlock.
    lock.unlock();
    window->closeForGood();
}

TForm_ProcesInfo2* TwoBarProgressLink::window() const
{
    QMutexLocker lock(&mutex_);
    return window_;
}

TForm_ProcesInfo2::TForm_ProcesInfo2(const std::shared_ptr<TwoBarProgressLink>& link, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , L_Global(new QLabel(this))
    , pBarGlobal(new QProgressBar(this))
    , L_Item(new QLabel(this))
    , pBarItem(new QProgressBar(this))
    , Bit_Anuluj(new QPushButton(tr("Anuluj"), this))
    , link_(link)
{
    setWindowTitle(tr("Stan wykonywanej czynności"));
    // An accepted close deletes the window, and the destructor then clears the link. Nobody else
    // needs to delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    L_Global->setTextFormat(Qt::PlainText);
    L_Item->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Global);
    layout->addWidget(pBarGlobal);
    layout->addWidget(L_Item);
    layout->addWidget(pBarItem);
    layout->addWidget(Bit_Anuluj, 0, Qt::AlignHCenter);
    resize(420, sizeHint().height());

    connect(Bit_Anuluj, &QPushButton::clicked, this, &TForm_ProcesInfo2::cancelRequested);
    // Queued explicitly, so the slot runs from the window's event loop even when the signal is
    // emitted on its own thread.
    connect(this, &TForm_ProcesInfo2::progressArrived, this, &TForm_ProcesInfo2::applyProgress, Qt::QueuedConnection);
    connect(this, &TForm_ProcesInfo2::closeArrived, this, &TForm_ProcesInfo2::closeForGood, Qt::QueuedConnection);

    // Registered last, when the widgets and connections are ready; the link drops any update that
    // comes before this.
    QMutexLocker lock(&link_->mutex_);
    link_->window_ = this;
}

TForm_ProcesInfo2::~TForm_ProcesInfo2()
{
    // Waits for an update that is just emitting; later ones find a null pointer and do nothing.
    QMutexLocker lock(&link_->mutex_);
    link_->window_ = nullptr;
}

void TForm_ProcesInfo2::applyProgress(int overallPosition, int itemPosition, const QString& overallText,
                                      const QString& itemText)
{
    // Negative means unchanged. The position is stored unclamped, and the bar's range is applied
    // when it is shown.
    if (overallPosition >= 0)
        storedOverall_ = overallPosition;
    if (itemPosition >= 0)
        storedItem_ = itemPosition;
    pBarGlobal->setValue(barValue(pBarGlobal, storedOverall_));
    pBarItem->setValue(barValue(pBarItem, storedItem_));
    if (!overallText.isEmpty())
        L_Global->setText(overallText);
    if (!itemText.isEmpty())
        L_Item->setText(itemText);
}

void TForm_ProcesInfo2::closeForGood()
{
    // Must come before close(), which calls closeEvent at once; without the flag the close would
    // be refused and reported as a cancel.
    mayClose_ = true;
    close();
}

void TForm_ProcesInfo2::closeEvent(QCloseEvent* event)
{
    if (mayClose_) {
        event->accept();
        return;
    }
    // Closing the window is the cancel: the owner stops its work and then closes it, so the
    // work never runs on unseen.
    event->ignore();
    emit cancelRequested();
}

void TForm_ProcesInfo2::reject()
{
    // Escape closes nothing either: only the owner ends the task. The program's end rejects
    // every dialog: that is the cancel, and the owner closes the window once it has stopped.
    if (mayClose_)
        QDialog::reject();
    else if (platform::programEnding())
        emit cancelRequested();
}

Postep2Linie PokazPostep2Linie(int overallMin, int overallMax, int itemMin, int itemMax, const QString& caption,
                               bool stayOnTop, QWidget* owner, const QString& overallText, const QString& itemText)
{
    auto link = std::make_shared<TwoBarProgressLink>();
    // The window holds a share of the link and the link only a plain pointer back. Dropping the
    // returned link therefore does not close the window.
    auto* window = new TForm_ProcesInfo2(link, owner);
    // Done before show(), because changing window flags hides a window that is already visible.
    if (stayOnTop)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    window->overallBar()->setRange(overallMin, overallMax);
    // Starts at 0, or at the nearest end if the range leaves 0 out: a range of 5 to 20 starts at
    // 5.
    window->overallBar()->setValue(qBound(overallMin, 0, overallMax));
    window->itemBar()->setRange(itemMin, itemMax);
    window->itemBar()->setValue(qBound(itemMin, 0, itemMax));
    window->overallLabel()->setText(overallText);
    window->itemLabel()->setText(itemText);
    centreOnScreen(window);
    joinActiveModal(window);
    window->show();
    return link;
}

void UstawPostep2Linie(const Postep2Linie& window, int overallPosition, int itemPosition,
                       const std::optional<QString>& overallText, const std::optional<QString>& itemText)
{
    // A null link is ignored, so work without a progress window can make the same call.
    if (window)
        window->update(overallPosition, itemPosition, overallText, itemText);
}

void ZamknijPostep2Linie(const Postep2Linie& window)
{
    if (window)
        window->close();
}

}  // namespace ui
