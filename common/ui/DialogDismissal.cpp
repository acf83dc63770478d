#include "common/ui/DialogDismissal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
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
void rejectLater(QObject* dialog)
{
    QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::reject, Qt::QueuedConnection);
}

// Rejects the modal dialogs open now; false when there is none. A dialog that its owner's
// close hid with it still runs its own loop: it counts as open until it has closed itself.
bool rejectOpenDialogs()
{
    bool any = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isHidden() && isModalDialog(w)) {
            rejectLater(w);
            any = true;
        }
    }
    return any;
}

class ShownDialogRejecter : public QObject {
public:
    explicit ShownDialogRejecter(QObject* parent)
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
        if (event->type() == QEvent::Show && isModalDialog(watched) && platform::programEnding()) {
            rejectLater(watched);
            again_.start();
        }
        return false;
    }

private:
    QTimer again_;
};

}  // namespace

void dismissDialogs()
{
    platform::beginProgramEnd();
    static ShownDialogRejecter* rejecter = nullptr;
    if (!rejecter) {
        rejecter = new ShownDialogRejecter(qApp);
        qApp->installEventFilter(rejecter);
    }
    rejecter->rejectAll();
}

}  // namespace ui
