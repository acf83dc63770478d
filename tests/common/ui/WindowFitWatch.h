#pragma once

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QMap>
#include <QObject>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// Watches every window the program shows while it lives (the walks of the wiring tests open
// them all) and keeps, per window class, the largest size it was seen at, frame included,
// against the screen it showed on. The tests run on an offscreen screen of 1024 x 700
// (tests/common/ui/screen-1024x700.json), the smallest the programs are made for. The
// offscreen frame is 2 pixels a side: a window with a title bar is counted that much taller
// as a desktop's title bar makes it.
namespace controltest {

class WindowFitWatch : public QObject {
public:
    static constexpr int kTitleBarHeight = 30;

    WindowFitWatch() { qApp->installEventFilter(this); }
    ~WindowFitWatch() override { qApp->removeEventFilter(this); }
    WindowFitWatch(const WindowFitWatch&) = delete;
    WindowFitWatch& operator=(const WindowFitWatch&) = delete;

    // "Class [object name]: width x height" of every window seen, sorted.
    QStringList seen() const
    {
        QStringList lines;
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            lines << QStringLiteral("%1: %2 x %3").arg(it.key()).arg(it->width()).arg(it->height());
        return lines;
    }
    // The windows wider or taller than their screen's free area, with the area.
    QStringList tooLarge() const { return tooLarge_.values(); }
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
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip
            || !w->screen())
            return false;
        // The programs' windows are classes of theirs, and dialogs; a plain Qt widget shown
        // for a moment before its layout takes it in is none.
        if (!QByteArray(w->metaObject()->className()).contains("::") && !qobject_cast<QDialog*>(w))
            return false;
        QSize size = w->frameGeometry().size().expandedTo(w->size());
        if (!w->windowFlags().testFlag(Qt::FramelessWindowHint) && !w->isMaximized() && !w->isFullScreen())
            size.rheight() += kTitleBarHeight;
        QString key = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            key += QStringLiteral(" ") + w->objectName();
        sizes_[key] = sizes_.value(key).expandedTo(size);
        const QRect room = w->screen()->availableGeometry();
        if (size.width() > room.width() || size.height() > room.height())
            tooLarge_[key] = QStringLiteral("%1: %2 x %3 on a screen of %4 x %5")
                                 .arg(key)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(room.width())
                                 .arg(room.height());
        return false;
    }

private:
    QMap<QString, QSize> sizes_;
    QMap<QString, QString> tooLarge_;
};

}  // namespace controltest
