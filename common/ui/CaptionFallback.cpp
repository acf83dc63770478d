/*
 * An application-wide event filter that fills in missing window titles at the moment a window is
 * shown. It remembers each title it gave in a property on the window, which lets a later show tell
 * a borrowed title from one the program set.
 */
#include "common/ui/CaptionFallback.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// Marks a caption the filter gave, so the next show gives the window's present owner's.
const char* const kGiven = "ui_captionGiven";

QString titleOf(const QWidget* other, const QWidget* window)
{
    if (!other || other == window)
        return {};
    return other->window()->windowTitle();
}

}  // namespace

void CaptionFallback::install()
{
    static CaptionFallback* filter = nullptr;
    // Without an application nothing is recorded, so a later call can still install the filter.
    if (filter || !qApp)
        return;
    filter = new CaptionFallback(qApp);
    qApp->installEventFilter(filter);
}

QString CaptionFallback::captionFor(const QWidget* window)
{
    // The nearest relation wins: parent first, then the modal window, then the active one.
    for (const QWidget* owner :
         {window->parentWidget(), QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        const QString title = titleOf(owner, window);
        if (!title.isEmpty())
            return title;
    }
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(top) && top != window && !top->windowTitle().isEmpty())
            return top->windowTitle();
    return {};
}

bool CaptionFallback::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the application's thread passes here, so the cheap tests come first; the
    // widget test also makes the cast below valid.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen || kind == Qt::Desktop)
        return false;
    const QVariant given = window->property(kGiven);
    // A box lent "Log" is looked up again at its next show, but once the program titles it "Error"
    // the two differ and it is left alone.
    if (!window->windowTitle().isEmpty() && given.toString() != window->windowTitle())
        return false;
    const QString caption = captionFor(window);
    if (caption.isEmpty())
        return false;
    window->setWindowTitle(caption);
    window->setProperty(kGiven, caption);
    // False on every path: the show event still has to reach the window.
    return false;
}

}  // namespace ui
