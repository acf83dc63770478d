/*
 * Joins database file names to the configured folder and tells Firebird server names from plain
 * paths by the text alone, without touching the disk.
 */
#include "vyx/core/DatabaseName.h"

#include "common/text/TextUtils.h"
#include "vyx/core/ProcessSettings.h"

namespace vyx {

QString SciezkaBazy(QString& databaseFolder, const QString& programFolder, const QString& fileName)
{
    if (databaseFolder.isEmpty())
        databaseFolder = text::AddSlash(programFolder);
    if (databaseFolder.endsWith(QLatin1Char('\\')) || databaseFolder.endsWith(QLatin1Char('/')))
        return databaseFolder + fileName;
    return databaseFolder + QLatin1Char('/') + fileName;
}

bool isServerDatabaseName(const QString& name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    // A colon inside a path ("/srv/a:b/db.fdb") does not make a host.
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    const qsizetype backslash = name.indexOf(QLatin1Char('\\'));
    if (slash == 0 || backslash == 0)
        return false;
    // "host/port:path": the port part may hold a slash before the colon.
    const QString host = name.left(colon);
    const qsizetype portSlash = host.indexOf(QLatin1Char('/'));
    // For "srv/3050:/db/a.fdb" the host part is "srv/3050", and the number after the slash makes
    // it a server; for "data/a:b" the "a" is no number, so it is a plain path.
    if (portSlash >= 0) {
        bool numeric = false;
        host.mid(portSlash + 1).toInt(&numeric);
        return portSlash > 0 && numeric;
    }
    return !host.contains(QLatin1Char('\\'));
}

QString databaseName(const ProcessSettings& process, const QString& file)
{
    // A copy, because SciezkaBazy writes the program folder into an empty first argument and the
    // settings must stay unchanged.
    QString folder = process.databaseFolder;
    return SciezkaBazy(folder, process.programFolder(), file);
}

}  // namespace vyx
