/*
 * Drives and paints the window shown during start-up. pokaz starts a timer, and tick raises alpha_
 * on each timeout until the window is opaque. pokazPostep ends that fade, stores the text and
 * counts and repaints, and paintEvent draws from these stored values alone. Between pokaz and
 * ukryj the object filters the events of the whole application, which is how it notices a dialog
 * opening and closes itself.
 */
#include "vyx/ui/Tfsplashscreen.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>

Tfsplashscreen::Tfsplashscreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // close() then only hides the window, so the object stays valid after ukryj and can be shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(480, 280);
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, &Tfsplashscreen::tick);
}

void Tfsplashscreen::pokaz()
{
    alpha_ = 120;
    setWindowOpacity(alpha_ / 255.0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    timer_.start();
    // Dialogs opened during the start-up (the login, database notices) close the splash.
    qApp->installEventFilter(this);
    show();
    QCoreApplication::processEvents();
    QThread::msleep(100);
}

void Tfsplashscreen::pokazPostep(const QString& tekst, int zrobione, int wszystkie)
{
    tekst_ = tekst;
    // The upper bound is raised to at least 0 because std::clamp needs its low bound not above its
    // high one. 7 of 5 is stored as 5, and any count of a total of -1 as 0.
    zrobione_ = std::clamp(zrobione, 0, std::max(wszystkie, 0));
    wszystkie_ = std::max(wszystkie, 0);
    // Fully shown while the start works: the fade-in's timer does not run meanwhile.
    alpha_ = 255;
    timer_.stop();
    setWindowOpacity(1.0);
    // repaint() paints before it returns; update() would wait for the event loop, which a busy
    // start does not reach.
    repaint();
}

void Tfsplashscreen::ukryj()
{
    qApp->removeEventFilter(this);
    timer_.stop();
    close();
}

bool Tfsplashscreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees events of every object on this thread, so the widget check has to come
    // before the cast.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Sheet) && isVisible())
            ukryj();
    }
    return QWidget::eventFilter(watched, event);
}

void Tfsplashscreen::tick()
{
    // From 120 to 255 takes 27 steps of 5, about 2.2 s at 80 ms each.
    alpha_ = std::min(255, alpha_ + 5);
    setWindowOpacity(alpha_ / 255.0);
    if (alpha_ >= 255)
        timer_.stop();
}

void Tfsplashscreen::paintEvent(QPaintEvent*)
{
    // The picture: the program's name on the tile colours.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1F, 0x5F, 0x8B));
    g.setColorAt(1, QColor(0xA8, 0xCF, 0xEA));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPixelSize(42);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Vyx System"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, QStringLiteral("3"));
    if (tekst_.isEmpty())
        return;
    // What the start does, and how far it is.
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0x10, 0x2F, 0x45));
    const QRect line(16, height() - 58, width() - 32, 22);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(tekst_, Qt::ElideRight, line.width()));
    if (wszystkie_ > 0) {
        const QRect bar(16, height() - 30, width() - 32, 10);
        p.setPen(QColor(0x1F, 0x5F, 0x8B));
        p.setBrush(Qt::white);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        // The part not yet done is cut off the right end. With the bar 448 wide its inside is 446;
        // at 1 of 4, 446 * 3 / 4 = 334 goes and 112 stays filled. Multiplying before dividing
        // keeps the integer result from dropping to 0.
        p.fillRect(
            bar.adjusted(1, 1, -1, -1).adjusted(0, 0, -(bar.width() - 2) * (wszystkie_ - zrobione_) / wszystkie_, 0),
            QColor(0x1F, 0x5F, 0x8B));
    }
}

void Tfsplashscreen::mousePressEvent(QMouseEvent*)
{
    ukryj();
}
