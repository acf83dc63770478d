/*
 * Shows progress on two bars and separates storing a new position from drawing it.
 * UstawPostep2Linie() writes into the window's shared state and posts an event; event() later
 * copies that state into the bars and labels. Closing takes the same queue, so updates posted
 * earlier are drawn first. SearchProgressWindow wraps these functions: open() creates the window,
 * update() feeds it and close() lets it go.
 */
#include "configurators/config_vq02/FormProgressTwoLines.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vq02 {

namespace {

// Carries just the kind of request; positions and texts travel in the window's `state`, so several
// queued updates all draw the newest values.
class ProgressEvent : public QEvent {
public:
    ProgressEvent(int value) : QEvent(FormProgressTwoLines::kProgressEvent), value(value) {}
    int value;  // positive: update; 0: close
};

constexpr int kMaxText = 200;

}  // namespace

// Qt hands out the number at start-up, so comparisons must use this constant and not a literal.
const QEvent::Type FormProgressTwoLines::kProgressEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

FormProgressTwoLines::FormProgressTwoLines(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ProcesInfo2"));
    L_Global_ = new QLabel(this);
    L_Item_ = new QLabel(this);
    pBarGlobal_ = new QProgressBar(this);
    pBarItem_ = new QProgressBar(this);
    Bit_Anuluj_ = new QPushButton(tr("cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Global_);
    layout->addWidget(pBarGlobal_);
    layout->addWidget(L_Item_);
    layout->addWidget(pBarItem_);
    layout->addWidget(Bit_Anuluj_, 0, Qt::AlignRight);
    resize(380, 170);
    connect(Bit_Anuluj_, &QPushButton::clicked, this, &FormProgressTwoLines::cancelRequested);
}

// Handles the posted progress events itself and leaves other events to QDialog.
bool FormProgressTwoLines::event(QEvent* e)
{
    if (e->type() != kProgressEvent)
        return QDialog::event(e);
    const int value = static_cast<ProgressEvent*>(e)->value;
    if (value > 0) {
        // QProgressBar ignores a value outside its range, so a position past the end is cut first:
        // with maximum 10, position 12 shows 10 instead of leaving the bar where it was.
        pBarGlobal_->setValue(qMin(state.globalPosition, pBarGlobal_->maximum()));
        pBarItem_->setValue(qMin(state.itemPosition, pBarItem_->maximum()));
        // An empty text means "no change", which also keeps the texts set at opening until an
        // update brings new ones.
        if (!state.globalText.isEmpty())
            L_Global_->setText(state.globalText);
        if (!state.itemText.isEmpty())
            L_Item_->setText(state.itemText);
    } else {
        // The flag has to be set before close(), because closeEvent() refuses as long as it is
        // false. The deletion is deferred since this code still runs inside the window's own event
        // handler.
        myCanClose = true;
        QDialog::close();
        deleteLater();
    }
    return true;
}

void FormProgressTwoLines::closeEvent(QCloseEvent* e)
{
    if (myCanClose)
        e->accept();
    else
        e->ignore();
}

// Creates and shows the window without waiting for it. Note the parameter order: itemMax comes
// last, far from itemMin.
FormProgressTwoLines* PokazPostep2Linie(int globalMin, int globalMax, int itemMin, const QString& itemText,
                                        const QString& globalText, QWidget* owner, bool stayOnTop,
                                        const QString& caption, int itemMax)
{
    auto* window = new FormProgressTwoLines(owner);
    if (stayOnTop)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    // The range goes before the value, as a value outside the current range would be ignored.
    window->globalBar()->setRange(globalMin, globalMax);
    window->globalBar()->setValue(globalMin);
    window->itemBar()->setRange(itemMin, itemMax);
    window->itemBar()->setValue(itemMin);
    window->state = FormProgressTwoLines::State{};
    window->globalLabel()->setText(globalText);
    window->itemLabel()->setText(itemText);
    // Centres by the top left corner: at 380 x 170 the window starts 190 left of and 85 above the
    // screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    window->show();
    window->myCanClose = false;
    return window;
}

void UstawPostep2Linie(FormProgressTwoLines* window, int globalPosition, int itemPosition, const QString& itemText,
                       const QString& globalText)
{
    if (!window)
        return;
    if (globalPosition >= 0)
        window->state.globalPosition = globalPosition;
    if (itemPosition >= 0)
        window->state.itemPosition = itemPosition;
    if (!globalText.isEmpty())
        window->state.globalText = globalText.left(kMaxText);
    if (!itemText.isEmpty())
        window->state.itemText = itemText.left(kMaxText);
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(window, new ProgressEvent(1));
}

void ZamknijPostep2Linie(FormProgressTwoLines* window)
{
    if (window)
        QCoreApplication::postEvent(window, new ProgressEvent(0));
}

SearchProgressWindow::SearchProgressWindow(QWidget* owner, std::function<void()> onCancel)
    : owner_(owner), onCancel_(std::move(onCancel))
{
}

void SearchProgressWindow::open(const QString& caption, int outerMaximum, int innerMaximum)
{
    window_ = PokazPostep2Linie(0, outerMaximum, 0, QString(), QString(), owner_, false, caption, innerMaximum);
    // The queued connection runs the handler from the event loop, after the click has been dealt
    // with; with the window as context the connection ends with it.
    QObject::connect(window_, &FormProgressTwoLines::cancelRequested, window_, [this] {
        if (onCancel_)
            onCancel_();
    }, Qt::QueuedConnection);
}

void SearchProgressWindow::update(int outerPosition, int innerPosition, const QString& innerText,
                                  const QString& outerText)
{
    UstawPostep2Linie(window_, outerPosition, innerPosition, innerText, outerText);
}

void SearchProgressWindow::close()
{
    ZamknijPostep2Linie(window_);
    // The window deletes itself later, when it gets the closing event; clearing the pointer now
    // turns further updates into no-ops through the null check in UstawPostep2Linie().
    window_ = nullptr;
}

}  // namespace vq02
