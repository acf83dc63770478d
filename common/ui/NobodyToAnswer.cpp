#include "common/ui/NobodyToAnswer.h"

#include <atomic>
#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "common/prompt/Prompt.h"
#include "common/ui/DialogDismissal.h"

namespace ui {

namespace {

std::atomic<bool> ended{false};

// Closes a window as a user does; a modal dialog is left to dismissDialogs().
void closeLater(QWidget* window)
{
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

bool isClosedHere(const QWidget* w)
{
    const auto* dialog = qobject_cast<const QDialog*>(w);
    return w->isWindow() && !(dialog && dialog->windowModality() != Qt::NonModal);
}

// Closes every window shown from now on.
class ShownWindowCloser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (isClosedHere(w))
                closeLater(w);
        }
        return false;
    }
};

// On the main thread: the program's end as a user would bring it, its windows closed.
void endTheProgram()
{
    dismissDialogs();
    qApp->installEventFilter(new ShownWindowCloser(qApp));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && isClosedHere(w))
            closeLater(w);
    }
}

class NobodyToAnswerPrompt final : public Prompt {
public:
    void message(MessageIcon, const QString& caption, const QString& text) override { unanswered(caption, text); }
    bool question(const QString& caption, const QString& text) override
    {
        unanswered(caption, text);
        return false;
    }
    void ownMessage(const QString& text) override { unanswered({}, text); }
    int ownYesNo(const QString& text) override
    {
        unanswered({}, text);
        return kOwnNo;
    }
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        unanswered(caption, {});
        return {};
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        unanswered(caption, {});
        return {};
    }
    QStringList openFileNames(const QString& caption, const QString&, const QString&) override
    {
        unanswered(caption, {});
        return {};
    }
    QString existingFolder(const QString& caption, const QString&) override
    {
        unanswered(caption, {});
        return {};
    }
    // The label only: an answer is never written anywhere.
    QString hiddenText(const QString& label) override
    {
        unanswered(label, {});
        return {};
    }

private:
    // Any thread may ask (a worker's question comes here directly): the end runs on the main
    // thread, once the program's event loop runs (at once when it runs already).
    static void unanswered(const QString& caption, const QString& text)
    {
        const QString line = caption.isEmpty() ? text
            : text.isEmpty()                   ? caption
                                               : caption + QStringLiteral(": ") + text;
        std::fprintf(stderr, "A box nobody can answer (%s): %s\n", kNobodyToAnswerVariable,
                     line.toLocal8Bit().constData());
        std::fflush(stderr);
        if (!ended.exchange(true) && qApp)
            QMetaObject::invokeMethod(qApp, &endTheProgram, Qt::QueuedConnection);
    }
};

}  // namespace

void answerForNobodyWhenAsked()
{
    if (!qEnvironmentVariableIsSet(kNobodyToAnswerVariable)
        || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    static NobodyToAnswerPrompt standIn;
    setNobodyToAnswerPrompt(&standIn);
}

int programExitCode(int code)
{
    return ended.load() ? kNobodyToAnswerExitCode : code;
}

}  // namespace ui
