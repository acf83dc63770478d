#pragma once

#include <QTimer>
#include <QWidget>

// The splash window shown while the program starts: borderless, centred, always on
// top, one picture filling it; it fades in (opacity 120/255, then +5 every 80 ms up
// to 255). A click on the picture closes it, and so does any dialog or message box that
// opens while it is shown: a start-up question never stands hidden under it.
class Tfsplashscreen : public QWidget {
    Q_OBJECT
public:
    explicit Tfsplashscreen(QWidget* parent = nullptr);

    // Timer on, show, let the window paint, 100 ms pause.
    void pokaz();
    // Timer off, close.
    void ukryj();
    // What the start does, under the picture, with a bar of how far it is (done of total;
    // total 0: the text alone); painted at once, the start going on on this thread.
    void pokazPostep(const QString& tekst, int zrobione, int wszystkie);
    const QString& tekstPostepu() const { return tekst_; }

    // Current blend value, 0..255 (tests).
    int AlphaBlendValue() const { return alpha_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void tick();

    QTimer timer_;
    int alpha_ = 120;
    QString tekst_;
    int zrobione_ = 0;
    int wszystkie_ = 0;
};
