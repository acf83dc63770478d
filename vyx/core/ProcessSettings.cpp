#include "vyx/core/ProcessSettings.h"

#include <QCoreApplication>

namespace vyx {

void ProcessSettings::resetToDefaults()
{
    programFolder_.clear();
    debugMode_.store(false);
    TylkoPodglad = false;
    TrybSieciowy = false;
    databaseFolder.clear();
    databaseCharset = QStringLiteral("UNICODE_FSS");
    localIp.clear();
    alarmSendShort = false;
    lastPing = 0;
    pasteurisation = PasteurisationSettings{};
    EraseBuffer = false;
    DontCheckHeader = 0;
    bus = BusOptions{};
}

void ProcessSettings::setProgramFolder(const QString& folder)
{
    programFolder_ = withTrailingSeparator(folder);
}

ProcessSettings& processSettings()
{
    static ProcessSettings settings;
    return settings;
}

QString withTrailingSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString defaultProgramFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("PROGRAM_FOLDER");
    if (!fromEnvironment.isEmpty())
        return withTrailingSeparator(fromEnvironment);
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

}  // namespace vyx
