#include "vyx/app/ProgramBody.h"

#include "vyx/ui/Tfsplashscreen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "common/bus/Port.h"
#include "common/platform/ProgramEnd.h"
#include "common/platform/ProgramFolder.h"
#include "common/ui/DialogDismissal.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/app/CommandLine.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/InstanceGuard.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/backup/ToolProcesses.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/WorkerWait.h"

namespace vyxapp {

namespace {
const QString kTraceFile = QStringLiteral("trans.txt");

// The end is done within 2 s of its beginning (a stop signal, the window's close), the
// process's own exit included: after the message loop each wait has what is left of kEndMs
// but the databases' orderly end's share, and that has what is left of kEndMs then, at least
// kDatabaseEndMinMs and at most kDatabaseEndMaxMs. What has not ended by then is left to the
// process's end (main()).
constexpr int kEndMs = 1500;
constexpr int kDatabaseEndMinMs = 300;
constexpr int kDatabaseEndMaxMs = 800;
// The windows' database workers and the helper programs, each at most.
constexpr int kDatabaseWorkersWaitMs = 500;
constexpr int kToolsWaitMs = 500;

// What is left of the end for a wait before the databases' orderly end (0: nothing).
int leftBeforeDatabaseEnd(int most)
{
    return std::clamp(kEndMs - kDatabaseEndMinMs - platform::programEndElapsedMs(), 0, most);
}
}  // namespace

ProgramBody::ProgramBody(ProgramOptions options, DatabaseParts& database)
    : options_(std::move(options))
    , database_(database)
{
    if (options_.programFolder.isEmpty())
        options_.programFolder = platform::programFolder();
    // A program run before in this process (a test's) has ended.
    platform::newProgramRun();
}

void ProgramBody::beginEnding()
{
    platform::beginProgramEnd();
}

ProgramBody::~ProgramBody() = default;

int ProgramBody::run()
{
    // 1. The command line.
    frameTrace_ = frameTraceRequested(options_.arguments);

    // 2. One copy per user session; a second one says so and ends, before any splash or
    // window of its own (the box stays on top of the running copy's splash).
    vyx::InstanceGuard guard(options_.lockFolder);
    if (!guard.acquire()) {
        outcome_ = Outcome::SecondInstance;
        ui::PokazKomunikat(QCoreApplication::translate("vyxapp::ProgramBody", "Программа уже запущена."));
        return 0;
    }

    // 3. Oversized diagnostic logs are moved aside.
    vyx::processSettings().resetToDefaults();
    vyx::processSettings().setProgramFolder(options_.programFolder);
    vyx::BreakTransmit.store(false);
    vyx::rotateOversizedLogs(QDateTime::currentDateTime());

    // 4., 5. The main window, its polling timer held off.
    state_.instanceLockFile = guard.lockFilePath();
    state_.formCreate(options_.programFolder, QDateTime::currentDateTime());
    form_ = std::make_unique<TMainForm>(state_);
    form_->TimerMain.stop();
    // The alarm timers get their handlers, and start, with the program's wiring.
    form_->onFirstShow = [this] { state_.formShow(bus_.get()); };
    form_->onCloseQuery = [this] { closeQuery(); };
    form_->onClose = [this] { state_.formClose(); };

    // 6., 7. The splash, then the main database module, DATALOG and the login; without them
    // the program ends here. The splash shows what the start does while it makes or upgrades
    // the schema.
    Tfsplashscreen splash;
    if (options_.showSplash)
        splash.pokaz();
    database_.startProgress = [&splash](const QString& text, int done, int total) {
        if (splash.isVisible())
            splash.pokazPostep(text, done, total);
    };
    const bool started = openStartDatabases();
    database_.startProgress = nullptr;
    if (!started) {
        splash.ukryj();
        // The sender started with the window ends with this start.
        state_.stopMailSender();
        form_.reset();
        outcome_ = Outcome::NoDatabase;
        return 1;
    }

    // 8. What needs the database, the splash closed, then the message loop.
    startDatabaseDependents();
    splash.ukryj();

    QEventLoop loop;
    QObject::connect(form_.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
    form_->setAttribute(Qt::WA_QuitOnClose, false);
    QTimer watch;  // the loop ends once the window is closed
    QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
        if (form_ && !form_->isVisible())
            loop.quit();
    });
    watch.start(50);
    form_->show();
    QTimer::singleShot(0, form_.get(), [this] {
        running_ = true;
        if (closeRequested_)
            form_->close();
        else if (onRunning)
            onRunning(*this);
    });
    loop.exec();
    running_ = false;

    // 10. After the message loop: every loop the run entered has returned, so nothing on the
    // stack holds what goes from here on. The polling workers are waited for (their
    // completions still come to this thread), then the wiring is released.
    const int interval = std::max(1, options_.waitIntervalMs);
    const int tries = std::min(options_.waitTries, leftBeforeDatabaseEnd(options_.waitTries * interval) / interval);
    vyx::CzekajNaWatki(true, std::max(tries, 1), interval);
    if (onUnwound)
        onUnwound(*this);
    vyx::DopiszDoLogu(QLatin1String(vyx::kRunLogFile), QStringLiteral("ENDING"));
    shutDown();
    outcome_ = Outcome::Ended;
    return 0;
}

void DatabaseParts::reportStartFailure(const QString& step, const std::exception& failure)
{
    ui::PokazKomunikat(step + QLatin1Char('\r') + db::errorText(failure));
}

bool ProgramBody::openStartDatabases()
{
    if (!database_.openMainDatabase(vyx::processSettings(), state_.settings))
        return false;
    // DATALOG is part of the start as the main database is: a copy that cannot coordinate with
    // the others does not run.
    const auto closeDatabases = [this] {
        database_.closeDatalog();
        database_.closeMainDatabase();
    };
    if (!vyx::processSettings().TylkoPodglad && !database_.connectDatalog(vyx::processSettings(), state_.settings)) {
        closeDatabases();
        return false;
    }
    // The user stored in the ini file is logged in without a dialog; a read that fails is no
    // refused login.
    const vyx::MainSectionSettings& main = state_.settings.main;
    state_.rightsLevel = 0;
    if (!main.Login.isEmpty() && options_.login) {
        try {
            state_.rightsLevel = options_.login(main.Login, main.Password, state_.operatorId, state_.userName);
        } catch (const std::exception& e) {
            database_.reportStartFailure(
                QCoreApplication::translate("vyxapp::ProgramBody", "вход пользователя из vyx3.ini"), e);
            closeDatabases();
            return false;
        }
    }
    return true;
}

void ProgramBody::startDatabaseDependents()
{
    auto master
        = std::make_unique<vyx::TFkomunikacja>(state_.portOptions, options_.busPort ? options_.busPort() : nullptr);
    master->ustawSlad(frameTrace_, vyx::processSettings().programFolder() + kTraceFile);
    bus_.reset(std::move(master));
    form_->UstawUprawnienia();

    // The polling timer stays off until the polling cycle is in place.
}

void ProgramBody::requestClose()
{
    // Before the message loop runs the request waits for it.
    closeRequested_ = true;
    if (form_ && running_)
        form_->close();
}

void ProgramBody::closeQuery()
{
    // Closing the main window ends the program as a stop does: the end begins, so that no
    // database call waits long for a server that does not answer and no transfer or other wait
    // goes on, and every box and window loop open is dismissed, so that every loop under way
    // returns; the workers end within the wait after the message loop. The close may come from
    // inside a wait's or a window's own loop: nothing is waited for or released here.
    ui::dismissDialogs();
    vyx::BreakTransmit.store(true);
    form_->TimerMain.stop();
}

void ProgramBody::shutDown()
{
    form_->TimerMain.stop();
    form_->TimerLog.stop();
    form_->TimerAlarmSend1.stop();
    form_->TimerAlarm.stop();
    form_->TimerDeadlock.stop();
    workersStillRunning_ = !bus_.shutDown(vyx::TX_ThreadsRunning.load());
    // The windows' database workers end with the program: their jobs are cancelled; one that
    // does not stop in time is left to the process's end.
    vyx::DatabaseWorker::endAll(leftBeforeDatabaseEnd(kDatabaseWorkersWaitMs));
    // The helper programs (a backup's tool and its gbak) end with the program.
    vyx::zakonczNarzedzia(leftBeforeDatabaseEnd(kToolsWaitMs));
    {
        // This computer's row of DATALOG.gdb and the detaches, within a bound of their own: a
        // server that does not answer then is left to roll back what was under way.
        const int share = std::clamp(kEndMs - platform::programEndElapsedMs(), kDatabaseEndMinMs, kDatabaseEndMaxMs);
        const db::CallBound::Until bound(db::CallBound::nowMs() + share);
        database_.closeDatalog();
        database_.closeMainDatabase();
    }
    form_.reset();
}

}  // namespace vyxapp
