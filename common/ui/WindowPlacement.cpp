#include "common/ui/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - window->rect().center());
}

namespace {

QWidget* lastingWindow(QWidget* w)
{
    while (w && (!w->isVisible() || w->testAttribute(Qt::WA_DeleteOnClose)))
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

}  // namespace

QWidget* dialogOwner()
{
    if (QWidget* w = lastingWindow(QApplication::activeWindow()))
        return w;
    return lastingWindow(QApplication::activeModalWidget());
}

}  // namespace ui
