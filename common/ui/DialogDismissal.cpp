#include "common/ui/DialogDismissal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>

namespace ui {

namespace {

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

class ShownDialogRejecter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isModalDialog(watched))
            rejectLater(watched);
        return false;
    }
};

}  // namespace

void dismissDialogs()
{
    static ShownDialogRejecter* rejecter = nullptr;
    if (!rejecter) {
        rejecter = new ShownDialogRejecter(qApp);
        qApp->installEventFilter(rejecter);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && isModalDialog(w))
            rejectLater(w);
    }
}

}  // namespace ui
