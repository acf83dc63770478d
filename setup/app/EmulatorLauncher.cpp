#include "setup/app/EmulatorLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace setup {

EmulatorLauncher::EmulatorLauncher(const QString& programFolder, Starter starter)
    : m_folder(programFolder), m_starter(std::move(starter))
{
    if (!m_starter) {
        m_starter = [folder = m_folder](const QString& program, const QStringList& args) {
            return QProcess::startDetached(program, args, folder);
        };
    }
}

QString EmulatorLauncher::programPath() const
{
    const QDir folder(m_folder);
    for (const QString& name : {QString::fromLatin1(EmulatorProgramName), QString::fromLatin1(EmulatorProgramName) + QStringLiteral(".exe")}) {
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
    return m_starter(program, arguments(portIndex));
}

}  // namespace setup
