/*
 * Works out the folder afresh on each call, so a changed environment variable counts from the next
 * call.
 */
#include "common/platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("PROGRAM_FOLDER");
    // With no application object the executable's link is resolved and its last part cut:
    // /opt/a/prog gives /opt/a.
    QString folder;
    if (!fromEnvironment.isEmpty())
        folder = fromEnvironment;
    else if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    folder = QDir::cleanPath(folder);
    // The length test keeps the root folder "/" from becoming empty.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString programFile(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}

}  // namespace platform
