#pragma once

#include <QString>

// The keys of the main window's ini files that are not already held by the
// process-wide settings (vyx/core ProcessSettings: archive, debug and network
// mode, database folder, mail subject and last ping, pasteurisation, TKS reader
// switches) or by the bus master's port options (vyx/comm PortOptions). Every
// file lies in the program folder; a missing file or key gives the default.
namespace vyx {

inline constexpr char kPortSettingsIniFile[] = "ustawienia.ini";
inline constexpr char kRepairIniFile[] = "naprawa.ini";
inline constexpr char kAutoArchiveIniFile[] = "zalmoro.ini";
// The archive tool of the program folder, which alone writes "zalmoro.ini".
inline constexpr char kAutoArchiveProgram[] = "Zalmoro.exe";

// "vyx3.ini" [main].
struct MainSectionSettings {
    QString Login;                        // user logged in silently at start
    QString Password;                     // that user's password (never logged)
    int TimerDeadlock = 60;               // watchdog period in minutes
    bool TimerAlarmSend_Enabled = false;  // alarm mail on ("TRUE" in any case)
    int PominAutomatyczneOpty = 0;        // 1: no night-time optimisation
    int AutSendCurrent = 0;               // 1: forward the current values of kTypeRav120 controllers
    int AutSendPort = 1;                  // port number of the forwarding
    int AutSendAddr = 250;                // bus address of the forwarding
    int AutSendBaud = 9600;               // baud rate of the forwarding
    bool BledyProgram_Visible = false;    // process-error alarm menu item shown
    int ReadLogLevel = 200;               // unread log addresses that make a running TKS controller due
    int ReadLogPageLevel = 1;
    bool AlarmDzwiek = false;  // check mark of the sound-alarm menu item
    // Login of "vyx3.gdb" (the defaults are the ones the program always used).
    QString DataBaseUser = QStringLiteral("XVFLFQ");
    QString DataBasePassword = QStringLiteral("pondicrew");
    // Login of "DATALOG.gdb" (the defaults are the ones the program always used).
    QString LogDataBaseUser = QStringLiteral("SYSDBA");
    QString LogDataBasePassword = QStringLiteral("pondicrew");
    // Seconds a database call waits at most for a Firebird server that gives no answer: at
    // half of it the server is tried afresh and, silent to that too, taken as not reachable
    // (0: no limit).
    int DataBaseWaitSec = 10;
};

// "ustawienia.ini" [Parametry], besides the port options.
struct ParametersSectionSettings {
    int CoIleWymusOdczytRej = 300;  // minutes after which a TKS log read is forced; 0 or less: never
    int PrintMode = 0;
    int PrintFrequency = 30;
};

// "naprawa.ini" [Opcje] (also written "opcje": one section).
struct RepairSettings {
    int LastZip = 0;       // day number of the last data-log zip
    int lastOptyVYX3 = 0;  // day number of the last night-time optimisation
    int LastRestore = 0;   // day number of the last restore of the database
    QString serwer;
    QString baza;
    QString BackupDirectory;
    QString BackupNAme;
};

// "zalmoro.ini" [opcje], written only by the archive tool.
struct AutoArchiveSettings {
    int AutomaticArchiveActive = 0;
    int LastArchive = 0;
    int monthArchive = 1;
    int ArchiveDay = 15;
};

struct MainWindowSettings {
    MainSectionSettings main;
    ParametersSectionSettings parametry;
    RepairSettings naprawa;
    AutoArchiveSettings zalmoro;
};

// The ReadLogLevel rule: when either text is not a whole number the level is
// 300; otherwise 0 or less becomes 1 and above 4000 becomes 4000.
int readLogLevelFromTexts(const QString& levelText, const QString& pageLevelText);

MainSectionSettings loadMainSectionSettings(const QString& programFolder);
ParametersSectionSettings loadParametersSectionSettings(const QString& programFolder);
RepairSettings loadRepairSettings(const QString& programFolder);
AutoArchiveSettings loadAutoArchiveSettings(const QString& programFolder);
MainWindowSettings loadMainWindowSettings(const QString& programFolder);

// Writers of the keys the main window stores ("vyx3.ini" [main]); false when
// the file cannot be written.
bool writeLastPing(const QString& programFolder, double lastPing);
bool writeEraseBuffer(const QString& programFolder, bool on);
// The working mode: Network "True" or "False" and DataBasePath.
bool writeNetworkMode(const QString& programFolder, bool network, const QString& databasePath);
bool writeSoundAlarmMark(const QString& programFolder, bool checked);
// The alarm-mail switch TimerAlarmSend_Enabled: written "True" or "False"; read as on
// only when its upper-cased value is "TRUE".
bool writeAlarmMailSwitch(const QString& programFolder, bool on);
bool readAlarmMailSwitch(const QString& programFolder);

}  // namespace vyx
