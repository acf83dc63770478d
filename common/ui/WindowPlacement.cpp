/*
 * Keeps windows on the free area of their screen and picks the windows that dialogs belong to.
 * Placement works on the window's own size plus a fixed allowance for frame and title bar, since
 * Qt's size() leaves those out. The two watcher objects are event filters that call the placement
 * functions at the right moment; each is a child of its window and so is freed with it.
 * dialogOwner and joinActiveModal deal with ownership, which decides what a box is shown over and
 * which windows take clicks during a modal loop.
 */
#include "common/ui/WindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// A desktop's frame and title bar, which the window's own size leaves out.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

// Can still return null when there is no primary screen, so callers check the result.
QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Places the window once, at its first show.
class FirstShowPlacement : public QObject {
public:
    explicit FirstShowPlacement(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            // The filter goes first, so a later show leaves the window where the user has put it.
            window->removeEventFilter(this);
            if (!window->isMaximized() && !window->isFullScreen())
                placeWithinScreen(window);
            // Deletion is deferred because this object's own eventFilter is still running.
            deleteLater();
        }
        return false;
    }
};

// Keeps the window on the screen after each change of its size while it is shown.
class GrowthWatch : public QObject {
public:
    explicit GrowthWatch(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            // The queued call has this watcher as its context. The watcher is a child of the
            // window, so deleting the window drops the call before the captured pointer could
            // dangle.
            auto* window = static_cast<QWidget*>(watched);
            // After the size is set: a dialog's own placement at its show comes first.
            QMetaObject::invokeMethod(
                this, [window] { keepWithinScreen(window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void centreOnScreen(QWidget* window)
{
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // On a free area of 1920x1040 at 0,0 an 800x600 window goes to 959-399, 519-299, which is
    // 560,220.
    window->move(area.center() - window->rect().center());
}

void resizeWithinScreen(QWidget* window, const QSize& wanted)
{
    QScreen* screen = screenOf(window);
    QSize size = wanted;
    if (screen) {
        const QRect area = screen->availableGeometry();
        size = size.boundedTo(QSize(area.width() - kFrameWidth, area.height() - kFrameHeight));
    }
    // The minimum hint is applied last and so wins over the screen limit: contents are not
    // squeezed below it even on a small screen.
    window->resize(size.expandedTo(window->minimumSizeHint()));
}

void placeWithinScreen(QWidget* window)
{
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size() + QSize(kFrameWidth, kFrameHeight);
    // On a free area of 1920x1040 at 0,0 an 800x600 window counts as 816x640 and goes to 552,200.
    // The 0 stops a larger window from starting above or left of the area, which would hide its
    // title bar.
    window->move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                 area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void placeWithinScreenWhenFirstShown(QWidget* window)
{
    new FirstShowPlacement(window);
}

void keepWithinScreen(QWidget* window)
{
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room(area.width() - kFrameWidth, area.height() - kFrameHeight);
    // Under GrowthWatch this resize queues one more check, which changes nothing once the window
    // fits.
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QSize outer = window->size() + QSize(kFrameWidth, kFrameHeight);
    const QPoint at = window->pos();
    // The inner min pulls the window back from the right edge, the outer max then favours the left
    // edge. On an area 1920 wide from 0, an 800 wide window at 1300 moves to 1920-816 = 1104.
    const int x = std::max(area.left(), std::min(at.x(), area.left() + area.width() - outer.width()));
    const int y = std::max(area.top(), std::min(at.y(), area.top() + area.height() - outer.height()));
    if (QPoint(x, y) != at)
        window->move(x, y);
}

void keepWithinScreenAsItGrows(QWidget* window)
{
    new GrowthWatch(window);
}

namespace {

QWidget* lastingWindow(QWidget* w)
{
    // Climbs from window to owning window until one is visible and does not delete itself on
    // close; null when the chain runs out.
    while (w && (!w->isVisible() || w->testAttribute(Qt::WA_DeleteOnClose)))
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

}  // namespace

QWidget* dialogOwner()
{
    if (QWidget* w = lastingWindow(QApplication::activeWindow()))
        return w;
    // May be null too, and the box then has no parent.
    return lastingWindow(QApplication::activeModalWidget());
}

void joinActiveModal(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w = window; w && modal; w = w->parentWidget())
        if (w == modal)
            return;  // a child of the modal window: its clicks are let through
    if (!modal && window->parentWidget())
        return;       // it belongs to its parent's window, as Qt set it up
    window->winId();  // the native window, whose owner the modality check asks
    // With no modal window the owner is null, which also clears a link left from an earlier modal
    // window.
    QWindow* owner = modal ? modal->window()->windowHandle() : nullptr;
    if (window->windowHandle() && window->windowHandle()->transientParent() != owner)
        window->windowHandle()->setTransientParent(owner);
}

}  // namespace ui
