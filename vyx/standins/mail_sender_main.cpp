// The mail sender of the supervision program (installed as "EMAIL_SENDER/ms.exe" of the
// program folder, which the program starts when present):
//   ms.exe [--folder DIR] [--lock FILE] [--once]
// sends the mail task files ("*.emt") of its folder (default: the folder it lies in) by
// SMTP, one pass every IntervalMs of "ms.ini" [smtp], and ends once the program's
// instance lock FILE is free (no copy runs), or after one pass with --once or without a
// lock file. One copy works on a folder at a time (lock "ms.lock"); a second one ends
// at once. A file is deleted only when the server accepted its mail; after its tries
// it moves to "failed". "ms.ini" [smtp] CAFile names the certificates a TLS server is
// checked against (the system's by default).

#include <csignal>
#include <cstdio>

#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include "vyx/standins/MailSender.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStop(int)
{
    stopRequested = 1;
}

// True while a process holds the lock file.
bool programRuns(const QString& lockFile)
{
    QLockFile lock(lockFile);
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return false;
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString folder = QCoreApplication::applicationDirPath();
    QString lockFile;
    bool once = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--once"))
            once = true;
        else if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--lock") && i + 1 < args.size())
            lockFile = args[++i];
        else {
            std::fprintf(stderr, "usage: ms.exe [--folder DIR] [--lock FILE] [--once]\n");
            return 2;
        }
    }
    std::signal(SIGTERM, onStop);
    std::signal(SIGINT, onStop);

    // One copy per folder: two would send the same files.
    QLockFile own(QDir(folder).filePath(QStringLiteral("ms.lock")));
    own.setStaleLockTime(0);
    if (!own.tryLock(0))
        return 0;

    const vyx::UstawieniaNadawcy settings
        = vyx::CzytajUstawieniaNadawcy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ms.ini")));
    vyx::MailSender sender(folder, settings);
    if (once || lockFile.isEmpty()) {
        sender.przejscie();
        return 0;
    }
    while (!stopRequested) {
        sender.przejscie();
        if (!programRuns(lockFile))
            break;
        for (int waited = 0; waited < settings.przerwaMiedzyPrzejsciamiMs && !stopRequested; waited += 100)
            QThread::msleep(100);
    }
    return 0;
}
