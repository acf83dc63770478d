#pragma once

#include <memory>

#include <QPointer>

#include "vyx/ui/MainMenuCommands.h"

namespace ui {
class AlarmBeeper;
}

namespace vyx {
class AlarmMail;
class TileWidgetFactory;
class MailTaskWriter;
class AlarmSignals;
class Tdm1Zdarzenia;
class MaintenanceCommands;
class TileDetails;
class CycleAssembly;
class ServerClock;
}  // namespace vyx

class TMainForm;

namespace vyxapp {

class FirebirdDatabaseParts;
class ProgramBody;

// What the running program puts on its main window once the database is open:
// the main menu's commands (users, login, process list, controller list), the
// polling cycle on the window's timer with its tile board, and the hooks that
// let the menu's modal windows stop the traffic and rebuild the tiles. main()
// builds one and hands it the body; a test builds it the same way.
class ProgramWiring {
public:
    explicit ProgramWiring(FirebirdDatabaseParts& database);
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    // Sets the body's onRunning so that the wiring is made when the window runs, and its
    // onUnwound so that it is released once the run's loops have returned.
    void attach(ProgramBody& body);
    // Makes the wiring on the body's main window (what onRunning does).
    void wire(ProgramBody& body);

    vyx::MenuInstalacja& menu() { return menu_; }
    vyx::CycleAssembly* polling() const { return polling_.get(); }
    vyx::TileWidgetFactory* tileFactory() const { return tiles_.get(); }
    vyx::MailTaskWriter* mailTaskWriter() const { return mailWriter_.get(); }
    ui::AlarmBeeper* beeper() const { return beeper_; }
    vyx::MaintenanceCommands* maintenance() const;

    // The network copy's longest wait for the optimisation (0: the wait window's 10 minutes).
    int timerMaxCzekanieMs = 0;

private:
    // The main window's timers stopped and let go of (the window closes).
    void quiet();
    void release();
    void wireDetails(TMainForm& form, bool tylkoPodglad);
    void wireAlarms(TMainForm& form);
    void wireNetworkWatch(TMainForm& form);
    // TMainForm.TimerLogTimer: the network copy's watch of the close request.
    void TimerLogTimer();
    bool tileAlarm() const;

    FirebirdDatabaseParts& database_;
    // Released once the run's loops have returned, before the database goes: the cycle
    // first (after the wait for the workers), then its tiles, then the menu.
    vyx::MenuInstalacja menu_;
    std::unique_ptr<vyx::TileWidgetFactory> tiles_;
    std::unique_ptr<vyx::TileDetails> details_;
    std::unique_ptr<vyx::CycleAssembly> polling_;
    std::unique_ptr<vyx::ServerClock> clock_;
    bool jestOpty_ = false;  // JestOpty: the database tool optimises, the polling waits
    std::unique_ptr<vyx::MailTaskWriter> mailWriter_;
    std::unique_ptr<vyx::Tdm1Zdarzenia> alarmEvents_;
    std::unique_ptr<vyx::AlarmMail> alarmMail_;
    std::unique_ptr<vyx::AlarmSignals> alarmSignals_;
    ui::AlarmBeeper* beeper_ = nullptr;  // a child of the main window
    QPointer<TMainForm> form_;           // the window whose alarm timers are wired
    // The backup, optimisation, chores and watchdog (a child of the main window).
    QPointer<vyx::MaintenanceCommands> maintenance_;
};

}  // namespace vyxapp
