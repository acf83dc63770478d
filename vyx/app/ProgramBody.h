#pragma once

#include <exception>
#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "vyx/app/BusMasterHolder.h"
#include "vyx/ui/MainWindowState.h"

class TMainForm;

namespace bus {
class Port;
}

namespace vyx {
class TFkomunikacja;
class ProcessSettings;
}  // namespace vyx

namespace vyxapp {

// The database side of the program as the body uses it: the main database module
// and the module of "DATALOG.gdb". The program uses the Firebird one; tests may
// give their own.
class DatabaseParts {
public:
    virtual ~DatabaseParts() = default;
    // Creates the main database module: opens (or creates) "vyx3.gdb" and runs the
    // upgrade chain. False when any step of it failed (its connection lost in any way, or
    // its own error): the module has shown the start's box, and the program ends.
    virtual bool openMainDatabase(const vyx::ProcessSettings& process, const vyx::MainWindowSettings& settings) = 0;
    // Connects "DATALOG.gdb" and makes its first read; false when either failed: the parts
    // have shown the start's box (as the main database's), and the program ends.
    virtual bool connectDatalog(const vyx::ProcessSettings& process, const vyx::MainWindowSettings& settings) = 0;
    // A later read of the start on the main database failed (`step` names it, as the box
    // does): shows the start's box for it.
    virtual void reportStartFailure(const QString& step, const std::exception& failure);
    // At the end: deletes this computer's row of PROCESY and disconnects "DATALOG.gdb".
    virtual void closeDatalog() = 0;
    // At the end: closes the main database module.
    virtual void closeMainDatabase() = 0;

    // What the start does while the database module makes or upgrades the schema (a text,
    // done of total; total 0: no count); the body shows it on the splash window.
    std::function<void(const QString& text, int done, int total)> startProgress;
};

// Logs the user stored in "vyx3.ini" in without a dialog. Returns the rights
// level (0: nobody logged in) and fills the operator id and user name; a failed read of the
// database throws, and the start ends with it.
using LoginRoutine
    = std::function<int(const QString& login, const QString& password, int& operatorId, QString& userName)>;

struct ProgramOptions {
    QStringList arguments;  // with the program name first
    QString programFolder;  // empty: the common rule (platform::programFolder())
    QString lockFolder;     // empty: vyx::InstanceGuard::defaultFolder()
    LoginRoutine login;     // none: nobody is logged in
    // The bus master's port; none: the serial line of the COMn map.
    std::function<std::unique_ptr<bus::Port>()> busPort;
    // The wait for the polling workers at closing: tries x interval (1 s; the program's end
    // breaks their transfers off at once).
    int waitTries = 20;
    int waitIntervalMs = 50;
    // The splash window while the database opens.
    bool showSplash = true;
};

// The program's life cycle: the instance guard, log rotation, the main window,
// the database, the bus master, the message loop and the ordered shut-down.
class ProgramBody {
public:
    enum class Outcome { NotRun, SecondInstance, NoDatabase, Ended };

    ProgramBody(ProgramOptions options, DatabaseParts& database);
    ~ProgramBody();
    ProgramBody(const ProgramBody&) = delete;
    ProgramBody& operator=(const ProgramBody&) = delete;

    // Runs everything up to the end of the message loop and the shut-down.
    // Returns the exit status: 0 after a normal end and for a second copy,
    // 1 when the start failed on its databases (the main one, DATALOG, the login's read).
    int run();

    Outcome outcome() const { return outcome_; }
    bool frameTrace() const { return frameTrace_; }
    // True when a worker still ran at the end: the caller ends the process
    // without running the static destructors under that worker.
    bool workersStillRunning() const { return workersStillRunning_; }

    // Runs once when the message loop has shown the main window.
    std::function<void(ProgramBody&)> onRunning;
    // Runs once the message loop has returned, and with it every wait and window of the run
    // that ran its own loop inside it: what the run's wiring made is released here (never from
    // the window's close, which may come from inside such a loop whose caller still holds
    // it), after the wait for the polling workers and before the databases close.
    std::function<void(ProgramBody&)> onUnwound;
    // Closes the main window as the user does (also from a stop signal).
    void requestClose();
    // The part of the end that must not wait for the window thread, safe on any thread (a
    // stop signal's): the one ending state of the process (platform::beginProgramEnd()), so
    // that a database call waiting for a server gives up, and so does every other wait under
    // way or begun from now on (transfers, jobs, the window thread's waits). Closing the main
    // window begins it too.
    static void beginEnding();

    TMainForm* mainForm() const { return form_.get(); }
    vyx::TFkomunikacja* busMaster() const { return bus_.get(); }
    vyx::MainWindowState& state() { return state_; }

private:
    // The start's databases: the main one, DATALOG (not in archive mode) and the login held
    // in the ini file. False when one of them failed (its box shown).
    bool openStartDatabases();
    void startDatabaseDependents();
    void closeQuery();
    void shutDown();

    ProgramOptions options_;
    DatabaseParts& database_;
    vyx::MainWindowState state_;
    std::unique_ptr<TMainForm> form_;
    BusMasterHolder bus_;
    Outcome outcome_ = Outcome::NotRun;
    bool frameTrace_ = false;
    bool workersStillRunning_ = false;
    bool running_ = false;         // the message loop runs
    bool closeRequested_ = false;  // a close asked for before it ran
};

}  // namespace vyxapp
