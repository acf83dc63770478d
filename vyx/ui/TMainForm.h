#pragma once

#include <functional>

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include "vyx/ui/MainWindowState.h"
#include "vyx/ui/ModalPattern.h"

namespace vyx {
class SidePane;
class TileBoardPanel;
}  // namespace vyx

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

// The main window of the supervision program: menu, top panel, side pane, tile
// board and status bar, and the timers of the polling cycle. It holds widgets
// and wiring only; what it decides lives in MainWindowState and the program body.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(vyx::MainWindowState& state, QWidget* parent = nullptr);

    vyx::MainWindowState& state() { return state_; }

    // UstawUprawnienia: the user in the status bar, menu items by their tags,
    // the login item's caption.
    void UstawUprawnienia();

    // Called once when the window is first shown (FormShow).
    std::function<void()> onFirstShow;
    // Called when the window is asked to close, before it closes (FormCloseQuery):
    // the window always closes afterwards.
    std::function<void()> onCloseQuery;
    // Called as the window closes (FormClose).
    std::function<void()> onClose;

    QTimer TimerMain;        // polling timer (held off until the polling is built)
    QTimer TimerLog;         // the network copy's watch of DATALOG.gdb (network mode only)
    QTimer TimerAlarmSend1;  // alarm mail check (2500 ms)
    QTimer TimerAlarm;       // sound alarm (3000 ms); follows TimerMain
    QTimer TimerDeadlock;    // watchdog

    QAction* menuAction(const QString& name) const { return actions_.value(name); }
    QLabel* debugLabel() const { return debugLabel_; }
    // Label3 of the top panel: the server clock.
    QLabel* clockLabel() const { return clockLabel_; }
    // Beside the clock while the controller traffic stands for an open window: what the
    // tiles show is not current. The clock goes on meanwhile (onPausedClockTick each second).
    QLabel* pausedLabel() const { return pausedLabel_; }
    void pokazPrzerweOpytu(bool on);
    std::function<void()> onPausedClockTick;
    QLabel* userPanel() const { return userPanel_; }
    // The second status-bar panel (what the program is doing now).
    QLabel* statusPanel() const { return statusPanel_; }
    void pokazStatus(const QString& tekst);
    vyx::SidePane* sidePane() const { return sidePane_; }
    // The tile panel the board scrolls (the tiles' parent).
    vyx::TileBoardPanel* tilePanel() const;
    QToolButton* readOutButton() const { return readOutButton_; }
    QToolButton* processesButton() const { return processesButton_; }

    // The window's part of stopping the traffic (timers, read-out button, database release
    // flag); the program body adds the workers, the bus port, the active list and the tiles.
    vyx::SterowanieTransmisja sterowanieTransmisja();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitToScreen();
    void buildMenu();
    void buildTopPanel();
    void buildSidePane();
    void buildBoard();

    vyx::MainWindowState& state_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QLabel* debugLabel_ = nullptr;
    QLabel* clockLabel_ = nullptr;
    QLabel* pausedLabel_ = nullptr;
    QTimer pausedClock_;
    QLabel* userPanel_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QToolButton* readOutButton_ = nullptr;
    vyx::SidePane* sidePane_ = nullptr;
    QToolButton* processesButton_ = nullptr;
    bool shown_ = false;
    bool closing_ = false;
};
