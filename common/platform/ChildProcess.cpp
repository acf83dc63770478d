#include "common/platform/ChildProcess.h"

#include <csignal>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include <QFile>
#include <QProcess>

extern char** environ;

namespace platform {

void useDefaultSignalMask(QProcess& process, bool ownProcessGroup)
{
    process.setChildProcessModifier([ownProcessGroup] {
        sigset_t none;
        sigemptyset(&none);
        pthread_sigmask(SIG_SETMASK, &none, nullptr);
        if (ownProcessGroup)
            ::setpgid(0, 0);
    });
}

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory, qint64* pid)
{
    // QProcess::startDetached runs no child modifier: the child is made here, its signal mask
    // set by the system before the program runs.
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString& a : arguments)
        texts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = QFile::encodeName(workingDirectory);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        if (pid)
            *pid = 0;
        return false;
    }
    if (pid)
        *pid = child;
    // Its end is taken by a thread of its own, so that it leaves no zombie behind.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
