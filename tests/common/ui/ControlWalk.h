#pragma once

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QTabBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>
#include <QtTest>

// The wiring tests of the programs' main windows: every menu item and button of a window,
// and a way to use one and see which modal window it opened.
namespace controltest {

// What a user can click in the window: its actions (leaving out those that only hold a
// submenu, separators and the toolbars' own actions) and its buttons (leaving out the
// helper buttons Qt makes for tab bars, tool boxes, toolbars, menu bars and table corners).
inline QList<QObject*> commandControls(QWidget* window)
{
    QList<QObject*> controls;
    QList<QAction*> toolbarOwn;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        toolbarOwn << bar->toggleViewAction();
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || qobject_cast<QWidgetAction*>(a) || toolbarOwn.contains(a))
            continue;
        controls << a;
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QByteArray kind = b->metaObject()->className();
        if (qobject_cast<QTabBar*>(b->parentWidget()) || kind == "QToolBoxButton" || kind == "QToolBarExtension"
            || kind == "QTableCornerButton" || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        controls << b;
    }
    return controls;
}

// The control's object name, else its text.
inline QString controlName(const QObject* control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    if (auto* a = qobject_cast<const QAction*>(control))
        return a->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    return QString();
}

inline bool isEnabled(const QObject* control)
{
    return control->property("enabled").toBool();
}

// Clicks the button or triggers the action.
inline void use(QObject* control)
{
    if (auto* a = qobject_cast<QAction*>(control))
        a->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->click();
}

// A mouse click as a user makes it: through the window system's input of the widget's window,
// so that a window a modal window blocks does not get it (QTest::mouseClick on a widget
// hands the event to the widget straight).
inline void clickAsAUser(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

// The visible modal window other than `except`, if any.
inline QWidget* modalWindow(const QWidget* except)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && w->isModal())
            return w;
    return nullptr;
}

// Calls `inside` once with the visible modal window other than `except` as soon as one is open:
// polled, since on a loaded machine the window can open long after the action starts. After
// `limitMs` without one it is called with nullptr.
inline void whenModalOpens(QObject* context, const QWidget* except, std::function<void(QWidget*)> inside,
                           int limitMs = 60000)
{
    auto* watch = new QTimer(context);
    watch->setInterval(20);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(watch, &QTimer::timeout, context, [=] {
        QWidget* w = modalWindow(except);
        if (!w && waited->elapsed() < limitMs)
            return;
        watch->stop();
        watch->deleteLater();
        inside(w);
    });
    watch->start();
}

// Runs `act`, closing every modal window it opens; answers the class of the first one
// (empty when none opened). `inside` is called while that window is open.
inline QString modalOpenedBy(const std::function<void()>& act, const QWidget* except = nullptr,
                             const std::function<void(QWidget*)>& inside = {})
{
    QString first;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* w = modalWindow(except);
        if (!w)
            return;
        if (first.isEmpty()) {
            first = QString::fromLatin1(w->metaObject()->className());
            if (inside)
                inside(w);
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    watch.start();
    act();
    return first;
}

}  // namespace controltest
