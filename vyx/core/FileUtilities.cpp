/*
 * Measures files, renames logs that have grown too large and runs a child process to its end.
 */
#include "vyx/core/FileUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "common/platform/ChildProcess.h"

namespace vyx {

qint64 RozmiarPliku(const QString& name)
{
    const QFileInfo info(name);
    QDir folder = info.absoluteDir();
    // The file name serves as a wildcard filter, and sorting by name makes the first of several
    // matches predictable.
    const QStringList matches = folder.entryList(
        {info.fileName()}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (matches.isEmpty())
        return -1;
    const QFileInfo first(folder.filePath(matches.first()));
    return first.isFile() ? first.size() : -1;
}

bool ObrocLog(const QString& name, const QString& suffix, qint64 limit)
{
    const QFileInfo info(name);
    // A file of exactly the limit stays.
    if (!info.isFile() || RozmiarPliku(name) <= limit)
        return false;
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // "a.b.txt" with the suffix "1" becomes "a.b1.txt".
    const QString moved = info.dir().filePath(info.completeBaseName() + suffix + extension);
    // QFile::rename does not overwrite, so an existing target gives false and both files stay.
    return QFile::rename(info.filePath(), moved);
}

int UruchomICzekaj(const QString& commandLine, int showWindow)
{
    Q_UNUSED(showWindow);
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return -1;
    QProcess process;
    platform::useDefaultSignalMask(process);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    const QString program = parts.takeFirst();
    process.start(program, parts);
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    // After a crash exitCode() is not meaningful, so the exit status is checked first.
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

}  // namespace vyx
