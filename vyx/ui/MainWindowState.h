#pragma once

#include <memory>

#include <QDateTime>
#include <QString>

#include "vyx/comm/link/PortOptions.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/mail/MailSenderProcess.h"
#include "vyx/ui/MainMenuTable.h"

// What the main window decides and remembers apart from its widgets: the
// non-window steps of its creation, first showing and closing. A test drives it
// without a window.
namespace vyx {
class TFkomunikacja;

inline constexpr char kMailSenderProgram[] = "EMAIL_SENDER/ms.exe";

class MainWindowState {
public:
    MainWindowState() = default;
    // The mail sender is asked to end with the state, whatever way out the program took.
    ~MainWindowState();
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;

    // The creation steps that need no window, in the window's order: reads the
    // process-wide settings (vyx/core loadProcessSettings), the port options
    // and the keys of MainWindowSettings; sets the reference times; creates the
    // "data" folder unless in archive mode; makes the title and writes
    // "START " + title to the run log (nothing in archive mode); starts the mail
    // sender when not in network mode (when present; errors ignored), telling it the
    // instance lock file so that it ends by itself should the program end without closing.
    void formCreate(const QString& programFolder, const QDateTime& now);

    // First showing: applies the port options' read time-outs to the bus master
    // (none before the database is up) and allows the database release.
    void formShow(TFkomunikacja* busMaster);

    // Closing, after the wait for the workers: in archive mode nothing; otherwise
    // writes LastPing and the sound-alarm mark to "vyx3.ini" and "ENDING..." to
    // the run log; the mail sender is asked to end.
    void formClose();
    // Asks the mail sender to end (after the mail under way), if one was started: at closing,
    // and on a start that ends before the main window runs.
    void stopMailSender();

    QString programFolder;
    QString instanceLockFile;  // this copy's instance lock (set before formCreate)
    MainWindowSettings settings;
    PortOptions portOptions;
    MenuContext menuContext;

    QString title;  // the window title
    bool debugLabelVisible = false;
    bool timerLogEnabled = false;   // the network copy's watch runs
    bool moznaZamknacBaze = false;  // the polling timer may close and reopen the database
    int timerDeadlockMs = 60 * 60000;

    // Logged-in user (0 = nobody).
    int rightsLevel = 0;
    int operatorId = 0;
    QString userName;

    // Reference times of the periodic chores (the read-log gate and skip counter are
    // the polling cycle's own: PollingCycle::stanDecyzji()).
    QDateTime hourlyReference;
    QDateTime minuteReference;
    bool mailSenderStarted = false;
    std::unique_ptr<MailSenderProcess> mailSender;
};

// "Vyx System " + the version text.
QString baseWindowTitle();

}  // namespace vyx
