#include "common/platform/ChildProcess.h"

#include <csignal>
#include <pthread.h>

#include <QProcess>

namespace platform {

void useDefaultSignalMask(QProcess& process)
{
    process.setChildProcessModifier([] {
        sigset_t none;
        sigemptyset(&none);
        pthread_sigmask(SIG_SETMASK, &none, nullptr);
    });
}

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory, qint64* pid)
{
    QProcess process;
    useDefaultSignalMask(process);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    return process.startDetached(pid);
}

}  // namespace platform
