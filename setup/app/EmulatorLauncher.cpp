/*
 * Finds the emulator in the program folder and hands its path and arguments to a starter, which
 * can be replaced through the constructor.
 */
#include "setup/app/EmulatorLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace setup {

EmulatorLauncher::EmulatorLauncher(const QString& programFolder, Starter starter)
    : folder_(programFolder)
    , starter_(std::move(starter))
{
    if (!starter_) {
        // The folder is captured by value, so the starter does not depend on this object's
        // lifetime; it becomes the emulator's working directory.
        starter_ = [folder = folder_](const QString& program, const QStringList& args) {
            return QProcess::startDetached(program, args, folder);
        };
    }
}

QString EmulatorLauncher::programPath() const
{
    const QDir folder(folder_);
    // The name without a suffix wins when both exist. A folder or a non-executable file of that
    // name is passed over.
    for (const QString& name : {QString::fromLatin1(EmulatorProgramName),
                                QString::fromLatin1(EmulatorProgramName) + QStringLiteral(".exe")}) {
        const QFileInfo info(folder.filePath(name));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

QStringList EmulatorLauncher::arguments(int portIndex)
{
    return {QString::number(portIndex), QStringLiteral("8")};
}

bool EmulatorLauncher::start(int portIndex) const
{
    const QString program = programPath();
    if (program.isEmpty())
        return false;
    return starter_(program, arguments(portIndex));
}

}  // namespace setup
