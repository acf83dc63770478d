#pragma once

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vyx {

class SettingsPageHost;

// The date and time page: the PC's and the controller's clock side by side, refreshed by
// a 1000 ms timer while the page is current, the running-process warning, and the send of
// the PC's time to the controller. The timer runs from the window's creation to its end;
// each tick stops it while it works.
class ClockPage : public QWidget {
    Q_OBJECT
public:
    explicit ClockPage(SettingsPageHost& okno);

    // One tick of the timer (the timer calls it; tests call it with the timer stopped).
    void tik();
    // "Записать": the PC's time into the controller; event 5 on success, otherwise a
    // warning with the result text and no event.
    void wyslijCzas();

    QTimer& timer() { return timer_; }
    QLabel* zegarPc() const { return zegarPc_; }
    QLabel* zegarSterownika() const { return zegarSterownika_; }
    QLabel* ostrzezenie() const { return ostrzezenie_; }
    QPushButton* wyslij() const { return wyslij_; }
    QCheckBox* autoSynchronizacja() const { return autoSynchronizacja_; }

private:
    SettingsPageHost& okno_;
    QTimer timer_;
    QLabel* zegarPc_ = nullptr;
    QLabel* zegarSterownika_ = nullptr;
    QLabel* ostrzezenie_ = nullptr;
    QPushButton* wyslij_ = nullptr;
    QCheckBox* autoSynchronizacja_ = nullptr;
};

}  // namespace vyx
