#pragma once

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Watches every window the program shows while it lives (the walks of the wiring tests open
// them all) and keeps, per window class, the largest size it was seen at, frame included,
// against the screen it showed on, and where it lay. The tests run on an offscreen screen of
// 1024 x 700 (tests/common/ui/screen-1024x700.json), the smallest the programs are made for.
// The offscreen frame is 2 pixels a side: a window with a title bar is counted that much
// taller as a desktop's title bar makes it, from the top of its frame down. A window must
// lie within the screen's free area so counted; a main window (no dialog, which Qt places
// over its owner) must be placed by the program, not left where a desktop would put it.
namespace controltest {

class WindowFitWatch : public QObject {
public:
    static constexpr int kTitleBarHeight = 30;

    WindowFitWatch() { qApp->installEventFilter(this); }
    ~WindowFitWatch() override { qApp->removeEventFilter(this); }
    WindowFitWatch(const WindowFitWatch&) = delete;
    WindowFitWatch& operator=(const WindowFitWatch&) = delete;

    // "Class [object name]: width x height at x, y" of every window seen (the largest size,
    // where it lay first), sorted.
    QStringList seen() const
    {
        QStringList lines;
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            lines << QStringLiteral("%1: %2 x %3 at %4, %5")
                         .arg(it.key())
                         .arg(it->width())
                         .arg(it->height())
                         .arg(places_.value(it.key()).x())
                         .arg(places_.value(it.key()).y());
        return lines;
    }
    // The windows wider or taller than their screen's free area, with the area.
    QStringList tooLarge() const { return tooLarge_.values(); }
    // The windows that lay partly off the screen's free area, or that the program left to
    // the desktop to place.
    QStringList offScreen() const { return offScreen_.values(); }
    // Lists the windows seen in the test's log.
    void list() const
    {
        for (const QString& line : seen())
            qInfo().noquote() << "window" << line;
    }
    // The classes seen.
    QStringList classes() const
    {
        QStringList names;
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            names << it.key().section(QLatin1Char(' '), 0, 0);
        names.removeDuplicates();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            settled_.remove(watched);
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize && event->type() != QEvent::Move)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip
            || !w->screen())
            return false;
        // The programs' windows are classes of theirs, and dialogs; a plain Qt widget shown
        // for a moment before its layout takes it in is none.
        if (!QByteArray(w->metaObject()->className()).contains("::") && !qobject_cast<QDialog*>(w))
            return false;
        const QString key = keyOf(w);
        const QSize size = outerSize(w);
        sizes_[key] = sizes_.value(key).expandedTo(size);
        const QRect room = w->screen()->availableGeometry();
        if (size.width() > room.width() || size.height() > room.height())
            tooLarge_[key] = QStringLiteral("%1: %2 x %3 on a screen of %4 x %5")
                                 .arg(key)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(room.width())
                                 .arg(room.height());
        if (event->type() != QEvent::Show) {
            if (settled_.contains(w))
                judgePlace(w, key);
            return false;
        }
        // Where the window lies once its show is over (the program's own placement, and
        // Qt's of a dialog, come after the watch sees the show).
        QTimer::singleShot(0, this, [this, key, window = QPointer<QWidget>(w)] {
            if (!window || !window->isVisible() || !window->screen())
                return;
            settled_.insert(window);
            if (!places_.contains(key))
                places_[key] = window->frameGeometry().topLeft();
            if (!qobject_cast<QDialog*>(window) && !maximised(window) && !window->testAttribute(Qt::WA_Moved))
                offScreen_[key] = QStringLiteral("%1: shown where the desktop puts it").arg(key);
            judgePlace(window, key);
        });
        return false;
    }

private:
    static bool maximised(const QWidget* w) { return w->isMaximized() || w->isFullScreen(); }
    static QString keyOf(const QWidget* w)
    {
        QString key = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            key += QStringLiteral(" ") + w->objectName();
        return key;
    }
    // The window's size on a desktop: frame, and title bar unless it has none.
    static QSize outerSize(const QWidget* w)
    {
        QSize size = w->frameGeometry().size().expandedTo(w->size());
        if (!w->windowFlags().testFlag(Qt::FramelessWindowHint) && !maximised(w))
            size.rheight() += kTitleBarHeight;
        return size;
    }
    void judgePlace(const QWidget* w, const QString& key)
    {
        const QRect room = w->screen()->availableGeometry();
        const QRect outer(w->frameGeometry().topLeft(), outerSize(w));
        if (!maximised(w) && !room.contains(outer))
            offScreen_[key] = QStringLiteral("%1: %2 x %3 at %4, %5 on a screen of %6 x %7")
                                  .arg(key)
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(room.width())
                                  .arg(room.height());
    }

    QMap<QString, QSize> sizes_;
    QMap<QString, QPoint> places_;
    QMap<QString, QString> tooLarge_;
    QMap<QString, QString> offScreen_;
    QSet<const QObject*> settled_;  // shown, and placed since
};

}  // namespace controltest
