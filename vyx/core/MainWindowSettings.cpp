/*
 * Loads the main window's settings from four ini files of the program folder and writes a few keys
 * of one of them back. Each loader opens its file anew and returns a plain struct, so a struct is
 * a snapshot that later writes do not change. The writers open the main ini file for each call and
 * report failure through their result. No state is kept between calls.
 */
#include "vyx/core/MainWindowSettings.h"

#include <algorithm>

#include "common/ini/IniFile.h"
#include "common/text/TextUtils.h"
#include "vyx/core/ProcessSettingsFiles.h"

namespace vyx {

namespace {

const QString kMain = QStringLiteral("main");
const QString kParametry = QStringLiteral("Parametry");
const QString kOpcje = QStringLiteral("Opcje");
// Key under which the main window keeps the sound-alarm check mark.
const QString kSoundAlarmKey = QStringLiteral("AlarmDzwiek.Checked");

QString file(const QString& programFolder, const char* name)
{
    return text::AddSlash(programFolder) + QLatin1String(name);
}

bool isTrueText(const QString& value)
{
    // Only the word itself counts, in any case and with blanks around it; "1" or "yes" is false.
    return value.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// A whole number in the strict sense (an optional sign and digits only).
bool wholeNumber(const QString& textValue, int& value)
{
    // toInt gives 0 when it fails, so value is overwritten even then; "12a", an empty text and a
    // number beyond the int range all fail.
    bool ok = false;
    value = textValue.trimmed().toInt(&ok, 10);
    return ok;
}

}  // namespace

int readLogLevelFromTexts(const QString& levelText, const QString& pageLevelText)
{
    int level = 0;
    int pageLevel = 0;
    // The page level is parsed only to see whether it is a number; its value does not affect the
    // result. "0" with "1" gives 1, "9000" with "1" gives 4000, and "200" with "x" gives 300.
    if (!wholeNumber(levelText, level) || !wholeNumber(pageLevelText, pageLevel))
        return 300;
    return qBound(1, level, 4000);
}

MainSectionSettings loadMainSectionSettings(const QString& programFolder)
{
    const ini::IniFile ini(file(programFolder, kMainIniFile));
    // Where a field of s is passed as the default, the value comes from the header's initialiser,
    // so it needs changing only there.
    MainSectionSettings s;
    s.Login = ini.ReadString(kMain, QStringLiteral("Login"));
    s.Password = ini.ReadString(kMain, QStringLiteral("Password"));
    s.TimerDeadlock = ini.ReadInteger(kMain, QStringLiteral("TimerDeadlock"), s.TimerDeadlock);
    s.TimerAlarmSend_Enabled
        = isTrueText(ini.ReadString(kMain, QStringLiteral("TimerAlarmSend_Enabled"), QStringLiteral("false")));
    s.PominAutomatyczneOpty = ini.ReadInteger(kMain, QStringLiteral("PominAutomatyczneOpty"), s.PominAutomatyczneOpty);
    s.AutSendCurrent = ini.ReadInteger(kMain, QStringLiteral("AutSendCurrent"), s.AutSendCurrent);
    s.AutSendPort = ini.ReadInteger(kMain, QStringLiteral("AutSendPort"), s.AutSendPort);
    s.AutSendAddr = ini.ReadInteger(kMain, QStringLiteral("AutSendAddr"), s.AutSendAddr);
    s.AutSendBaud = ini.ReadInteger(kMain, QStringLiteral("AutSendBaud"), s.AutSendBaud);
    s.BledyProgram_Visible
        = isTrueText(ini.ReadString(kMain, QStringLiteral("BledyProgram_Visible"), QStringLiteral("false")));
    // These defaults repeat the header's 200 and 1 as text, because the level rule works on both
    // raw texts; keep the two places in step.
    const QString levelText = ini.ReadString(kMain, QStringLiteral("ReadLogLevel"), QStringLiteral("200"));
    const QString pageLevelText = ini.ReadString(kMain, QStringLiteral("ReadLogPageLevel"), QStringLiteral("1"));
    s.ReadLogLevel = readLogLevelFromTexts(levelText, pageLevelText);
    // A failed parse has already put 0 into the field, so the default must be set again.
    if (!wholeNumber(pageLevelText, s.ReadLogPageLevel))
        s.ReadLogPageLevel = 1;
    s.AlarmDzwiek = ini.ReadInteger(kMain, kSoundAlarmKey, 0) == 1;
    s.DataBaseUser = ini.ReadString(kMain, QStringLiteral("DataBaseUser"), s.DataBaseUser);
    s.DataBasePassword = ini.ReadString(kMain, QStringLiteral("DataBasePassword"), s.DataBasePassword);
    s.LogDataBaseUser = ini.ReadString(kMain, QStringLiteral("LogDataBaseUser"), s.LogDataBaseUser);
    s.LogDataBasePassword = ini.ReadString(kMain, QStringLiteral("LogDataBasePassword"), s.LogDataBasePassword);
    s.DataBaseWaitSec = std::max(0, ini.ReadInteger(kMain, QStringLiteral("DataBaseWaitSec"), s.DataBaseWaitSec));
    return s;
}

ParametersSectionSettings loadParametersSectionSettings(const QString& programFolder)
{
    const ini::IniFile ini(file(programFolder, kPortSettingsIniFile));
    ParametersSectionSettings s;
    s.CoIleWymusOdczytRej = ini.ReadInteger(kParametry, QStringLiteral("CoIleWymusOdczytRej"), s.CoIleWymusOdczytRej);
    s.PrintMode = ini.ReadInteger(kParametry, QStringLiteral("PrintMode"), s.PrintMode);
    s.PrintFrequency = ini.ReadInteger(kParametry, QStringLiteral("PrintFrequency"), s.PrintFrequency);
    return s;
}

RepairSettings loadRepairSettings(const QString& programFolder)
{
    const ini::IniFile ini(file(programFolder, kRepairIniFile));
    RepairSettings s;
    s.LastZip = ini.ReadInteger(kOpcje, QStringLiteral("LastZip"), 0);
    s.lastOptyVYX3 = ini.ReadInteger(kOpcje, QStringLiteral("lastOptyVYX3"), 0);
    s.LastRestore = ini.ReadInteger(kOpcje, QStringLiteral("LastRestore"), 0);
    s.serwer = ini.ReadString(kOpcje, QStringLiteral("serwer"));
    s.baza = ini.ReadString(kOpcje, QStringLiteral("baza"));
    s.BackupDirectory = ini.ReadString(kOpcje, QStringLiteral("BackupDirectory"));
    s.BackupNAme = ini.ReadString(kOpcje, QStringLiteral("BackupNAme"));
    return s;
}

AutoArchiveSettings loadAutoArchiveSettings(const QString& programFolder)
{
    const ini::IniFile ini(file(programFolder, kAutoArchiveIniFile));
    AutoArchiveSettings s;
    s.AutomaticArchiveActive
        = ini.ReadInteger(kOpcje, QStringLiteral("AutomaticArchiveActive"), s.AutomaticArchiveActive);
    s.LastArchive = ini.ReadInteger(kOpcje, QStringLiteral("LastArchive"), s.LastArchive);
    s.monthArchive = ini.ReadInteger(kOpcje, QStringLiteral("monthArchive"), s.monthArchive);
    s.ArchiveDay = ini.ReadInteger(kOpcje, QStringLiteral("ArchiveDay"), s.ArchiveDay);
    return s;
}

MainWindowSettings loadMainWindowSettings(const QString& programFolder)
{
    // The order must follow the fields of MainWindowSettings, since the braces fill them by
    // position.
    return {loadMainSectionSettings(programFolder), loadParametersSectionSettings(programFolder),
            loadRepairSettings(programFolder), loadAutoArchiveSettings(programFolder)};
}

bool writeLastPing(const QString& programFolder, double lastPing)
{
    ini::IniFile ini(file(programFolder, kMainIniFile));
    // Set before the write, because this file also holds the login and database passwords.
    ini.setOwnerOnly(true);
    // Fifteen significant digits in C notation keep the day and the time of day: 45000.123456789
    // is written unchanged. loadProcessSettings tries that notation first when it reads the key.
    return ini.WriteString(kMain, QStringLiteral("LastPing"), QString::number(lastPing, 'g', 15));
}

bool writeEraseBuffer(const QString& programFolder, bool on)
{
    ini::IniFile ini(file(programFolder, kMainIniFile));
    ini.setOwnerOnly(true);
    // Stored as 1 or 0, the form loadProcessSettings compares with 1; the running process's own
    // flag is not changed here.
    return ini.WriteInteger(kMain, QStringLiteral("EraseBuffer"), on ? 1 : 0);
}

bool writeNetworkMode(const QString& programFolder, bool network, const QString& databasePath)
{
    // Both keys in one rewrite of the file.
    ini::IniFile ini(file(programFolder, kMainIniFile));
    ini.setOwnerOnly(true);
    // Holds the changes back until UpdateFile, so that the mode and its folder reach the disk
    // together.
    ini.setAutoSave(false);
    // The chain stops at the first false, so the file is not updated after a failed WriteString.
    return ini.WriteString(kMain, QStringLiteral("Network"), network ? QStringLiteral("True") : QStringLiteral("False"))
        && ini.WriteString(kMain, QStringLiteral("DataBasePath"), databasePath) && ini.UpdateFile();
}

bool writeSoundAlarmMark(const QString& programFolder, bool checked)
{
    ini::IniFile ini(file(programFolder, kMainIniFile));
    ini.setOwnerOnly(true);
    return ini.WriteInteger(kMain, kSoundAlarmKey, checked ? 1 : 0);
}

bool writeAlarmMailSwitch(const QString& programFolder, bool on)
{
    ini::IniFile ini(file(programFolder, kMainIniFile));
    ini.setOwnerOnly(true);
    return ini.WriteString(kMain, QStringLiteral("TimerAlarmSend_Enabled"),
                           on ? QStringLiteral("True") : QStringLiteral("False"));
}

bool readAlarmMailSwitch(const QString& programFolder)
{
    // Reads the whole section from disk on each call, so a value just written by
    // writeAlarmMailSwitch is seen; its "True" passes because the comparison ignores case.
    return loadMainSectionSettings(programFolder).TimerAlarmSend_Enabled;
}

}  // namespace vyx
