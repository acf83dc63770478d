/*
 * Resets and hands out the one settings object that all parts of the process share.
 */
#include "vyx/core/ProcessSettings.h"

#include "common/text/TextUtils.h"

namespace vyx {

void ProcessSettings::resetToDefaults()
{
    // With this empty, the log writers fall back to the platform's program folder.
    programFolder_.clear();
    debugMode_.store(false);
    TylkoPodglad = false;
    archiveStart = QDate();
    archiveEnd = QDate();
    TrybSieciowy = false;
    databaseFolder.clear();
    databaseCharset = QStringLiteral("UNICODE_FSS");
    localIp.clear();
    alarmSendShort = false;
    lastPing = 0;
    pasteurisation = PasteurisationSettings{};
    EraseBuffer = false;
    DontCheckHeader = 0;
}

void ProcessSettings::setProgramFolder(const QString& folder)
{
    programFolder_ = text::AddSlash(folder);
}

ProcessSettings& processSettings()
{
    // Created on the first call; C++ guarantees a single construction even if threads race for it.
    static ProcessSettings settings;
    return settings;
}

}  // namespace vyx
