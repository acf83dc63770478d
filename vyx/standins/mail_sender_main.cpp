// The mail sender of the supervision program (installed as "EMAIL_SENDER/ms.exe" of the
// program folder, which the program starts when present):
//   ms.exe [--folder DIR] [--lock FILE] [--once]
// sends the mail task files ("*.emt") of its folder (default: the folder it lies in) by
// SMTP, one pass every IntervalMs of "ms.ini" [smtp], and ends once the program's
// instance lock FILE is free (no copy runs), on SIGTERM (after the mail under way; the
// program sends it as it ends; the pass ends there), or after one pass with --once or without a lock file. One
// copy works on a folder at a time (lock "ms.lock"): a second one waits for it to go (a
// single pass ends at once instead), and each task file is claimed before its mail goes
// out, so that no mail goes out twice. A file is deleted only when the server accepted its mail; after its tries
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

#include "vyx/core/mail/MailSenderProcess.h"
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

    // One copy at work per folder. A single pass leaves the folder to the copy at work; a
    // copy started with its program waits for that one to go (the program that started it
    // ended, or it was asked to end) and takes over, while its own program runs.
    QLockFile own(QDir(folder).filePath(QLatin1String(vyx::kMailSenderLockFile)));
    own.setStaleLockTime(0);
    const bool single = once || lockFile.isEmpty();
    while (!own.tryLock(0)) {
        if (single || stopRequested || !programRuns(lockFile))
            return 0;
        QThread::msleep(200);
    }

    const vyx::UstawieniaNadawcy settings
        = vyx::CzytajUstawieniaNadawcy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ms.ini")));
    vyx::MailSender sender(folder, settings);
    // Asked to end: after the mail under way, not the whole pass.
    sender.zatrzymany = [] { return stopRequested != 0; };
    if (single) {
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
