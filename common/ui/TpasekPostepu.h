#pragma once

#include <atomic>

#include <QWidget>

class QLabel;
class QProgressBar;
class QToolButton;

namespace ui {

// The one-bar progress window shared by the long tasks of the main thread.
// Its cancel button only raises a flag: the task clears it before it starts,
// reads it while it works and hides the window at the end. Closing the window is
// its cancel: the window stays until the task hides it, so no task runs on
// unseen. Once the program's end has begun the flag reads as raised.
class TpasekPostepu : public QWidget {
    Q_OBJECT
public:
    explicit TpasekPostepu(QWidget* parent = nullptr);

    bool przerwano() const;
    void wyczyscPrzerwanie() { cancelled_.store(false); }

    // Sets the bar (position clamped to 0..maximum) and the text, shows the
    // window when hidden, raises it unless told not to, and lets pending
    // window events run.
    void pokaz(int position, int maximum, const QString& text, bool noTopMostRestore);

    QProgressBar* gauge() const { return Gauge1; }
    QLabel* label() const { return Label1; }
    QToolButton* cancelButton() const { return SpeedButton1; }

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SpeedButton1Click();

    QProgressBar* Gauge1;
    QLabel* Label1;
    QToolButton* SpeedButton1;
    std::atomic<bool> cancelled_{false};
};

// The one window of the process, created on first use (main thread only).
TpasekPostepu& pasekPostepu();

// Shows progress in the one-bar window.
void PokazPostep(int position, int maximum, const QString& text, bool noTopMostRestore = false);

}  // namespace ui
