#include "common/ui/DialogDismissal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "common/platform/ProgramEnd.h"

namespace ui {

namespace {

// How often the dialogs still open are rejected again.
constexpr int kAgainMs = 100;

bool isModalDialog(QObject* o)
{
    auto* dialog = qobject_cast<QDialog*>(o);
    return dialog && dialog->windowModality() != Qt::NonModal;
}

// Rejected from the dialog's own event loop, which exec() has entered by then.
void rejectLater(QDialog* dialog)
{
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

// Follows every dialog's show: QDialog::exec() shows the dialog and only then enters its loop,
// so a dialog that is rejected (or hides itself) while its show still runs (a box its
// showEvent opened) would leave exec() running a loop for a hidden dialog, which no reject
// reaches any more. The show's end (QEvent::ShowToParent, after the show's own work) tells
// both cases apart.
class DialogLoopWatch : public QObject {
public:
    explicit DialogLoopWatch(QObject* parent)
        : QObject(parent)
    {
        // A dialog that refused its reject (it was busy a moment) is rejected again until it
        // has closed.
        again_.setInterval(kAgainMs);
        connect(&again_, &QTimer::timeout, this, [this] {
            if (!platform::programEnding() || !rejectOpenDialogs())
                again_.stop();
        });
    }

    void rejectAll()
    {
        if (rejectOpenDialogs())
            again_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::ShowToParent)
            || !watched->isWidgetType() || !isModalDialog(watched))
            return false;
        auto* dialog = static_cast<QDialog*>(watched);
        if (reviving_.contains(dialog))
            return false;
        inShow_.removeIf([](const QPointer<QDialog>& d) { return d.isNull(); });
        if (event->type() == QEvent::Show) {
            if (!inShow_.contains(dialog))
                inShow_.append(dialog);
            return false;
        }
        inShow_.removeAll(dialog);
        // Only a dialog exec() made modal runs a loop of its own (a window made modal by the
        // program and shown runs none).
        if (dialog->isHidden() && !dialog->testAttribute(Qt::WA_SetWindowModality)) {
            // Hidden before its loop began: once exec() has entered it, the dialog is shown
            // again off the screen, so that hiding it ends that loop.
            QMetaObject::invokeMethod(
                this, [this, d = QPointer<QDialog>(dialog)] { endHiddenLoop(d); }, Qt::QueuedConnection);
        } else if (platform::programEnding()) {
            rejectLater(dialog);
            again_.start();
        }
        return false;
    }

private:
    // Rejects the modal dialogs open now but those still in their show (their show's end
    // rejects them); false when there is none. A dialog that its owner's close hid with it
    // still runs its own loop and is not hidden by itself: it counts as open until it has
    // closed. Open pop-up menus are closed too.
    bool rejectOpenDialogs()
    {
        bool any = false;
        for (QWidget* closed = nullptr; QWidget* popup = QApplication::activePopupWidget();) {
            if (popup == closed || !popup->close())
                break;
            closed = popup;
            any = true;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isHidden() && isModalDialog(w) && !inShow_.contains(qobject_cast<QDialog*>(w))) {
                rejectLater(static_cast<QDialog*>(w));
                any = true;
            }
        }
        return any;
    }

    void endHiddenLoop(const QPointer<QDialog>& dialog)
    {
        if (!dialog || !dialog->isHidden() || !isModalDialog(dialog))
            return;
        const bool offScreen = dialog->testAttribute(Qt::WA_DontShowOnScreen);
        reviving_.insert(dialog);
        dialog->setAttribute(Qt::WA_DontShowOnScreen, true);
        dialog->show();
        // Hidden again during this show, the dialog has ended its loop already.
        if (dialog && !dialog->isHidden())
            dialog->reject();
        if (dialog) {
            dialog->setAttribute(Qt::WA_DontShowOnScreen, offScreen);
            reviving_.remove(dialog);
        }
    }

    QTimer again_;
    QList<QPointer<QDialog>> inShow_;  // shown, their show not over yet
    QSet<QDialog*> reviving_;          // shown again by endHiddenLoop() (for the length of a call)
};

DialogLoopWatch* watch()
{
    static DialogLoopWatch* installed = nullptr;
    if (!installed) {
        installed = new DialogLoopWatch(qApp);
        qApp->installEventFilter(installed);
    }
    return installed;
}

}  // namespace

void watchDialogLoops()
{
    watch();
}

void dismissDialogs()
{
    platform::beginProgramEnd();
    watch()->rejectAll();
}

}  // namespace ui
