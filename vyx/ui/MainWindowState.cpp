/*
 * Prepares and winds down the program state behind the main window, leaving widgets aside.
 * formCreate loads the settings first, because its later steps draw on the folder, mode flags and
 * options they bring. formShow then lets the polling timer release the database, and formClose
 * stores what must survive a restart. The instance lock file name has to be set before formCreate,
 * which hands it to the mail sender.
 */
#include "vyx/ui/MainWindowState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/text/TextUtils.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/VersionText.h"

namespace vyx {

QString baseWindowTitle()
{
    return QStringLiteral("Vyx System ") + TekstWersji();
}

void MainWindowState::formCreate(const QString& folder, const QDateTime& now)
{
    ProcessSettings& process = processSettings();
    loadProcessSettings(process, folder);
    programFolder = process.programFolder();
    // File names are appended to programFolder directly, so it has to end with a separator.
    portOptions = loadPortOptions(programFolder + QLatin1String(kPortSettingsIniFile));
    settings = loadMainWindowSettings(programFolder);

    // Dated 15 minutes back: created at 10:00 it reads 09:45, so a full hour from it is up at
    // 10:45.
    hourlyReference = now.addSecs(-15 * 60);
    minuteReference = now;

    menuContext.archiveMode = process.TylkoPodglad;
    menuContext.networkMode = process.TrybSieciowy;
    menuContext.errorAlarmsVisible = settings.main.BledyProgram_Visible;
    if (!process.TylkoPodglad) {
        menuContext.autoArchiveToolPresent = QFileInfo::exists(programFolder + QLatin1String(kAutoArchiveProgram));
        QDir().mkpath(programFolder + QLatin1String(kDataFolder));
    }

    title = baseWindowTitle();
    // Logged before the mode texts are added, so the entry carries just the base title.
    DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("START ") + title);

    // The setting is in minutes: 60 gives 3600000 ms.
    timerDeadlockMs = settings.main.TimerDeadlock * 60000;
    if (process.TrybSieciowy) {
        title += QStringLiteral("   ") + QCoreApplication::translate("vyx::TMainForm", "Сетевой режим");
    } else {
        mailSender = std::make_unique<MailSenderProcess>(programFolder + QLatin1String(kMailSenderProgram));
        mailSenderStarted = mailSender->start(instanceLockFile);
    }
    timerLogEnabled = process.TrybSieciowy;

    rightsLevel = 0;
    debugLabelVisible = process.debugMode();
    if (debugLabelVisible)
        title += QStringLiteral("  ") + QStringLiteral("Debug Mode !!!");
}

// Covers the exits that formClose does not, such as archive mode, where it returns before stopping
// the sender.
MainWindowState::~MainWindowState()
{
    stopMailSender();
}

void MainWindowState::stopMailSender()
{
    if (mailSender)
        mailSender->stop();
}

void MainWindowState::formShow(TFkomunikacja* busMaster)
{
    if (busMaster)
        busMaster->UstawParametry();
    moznaZamknacBaze = true;
}

void MainWindowState::formClose()
{
    const ProcessSettings& process = processSettings();
    if (process.TylkoPodglad)
        return;
    // The sender ends with the program (after the mail under way).
    stopMailSender();
    writeLastPing(programFolder, process.lastPing);
    writeSoundAlarmMark(programFolder, settings.main.AlarmDzwiek);
    DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("ENDING..."));
}

}  // namespace vyx
