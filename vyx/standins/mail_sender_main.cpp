// The mail sender of the supervision program (installed as "EMAIL_SENDER/ms.exe" of the
// program folder, which the program starts when present):
//   ms.exe [--folder DIR] [--lock FILE] [--once]
// sends the mail task files ("*.emt") of its folder (default: the folder it lies in) by
// SMTP, one pass every IntervalMs of "ms.ini" [smtp]. Started with the program's instance lock
// FILE, it works for the copy of the program that holds that lock as it starts, and ends,
// after the mail under way, within a fraction of a second once that copy is gone (ended,
// killed, or the lock taken by a later copy, which starts a sender of its own); it also ends
// on SIGTERM (after the mail under way; the program sends it as it ends), or after one pass
// with --once or without a lock file. One copy works on a folder at a time (lock "ms.lock"): a
// second one waits for it to go (a single pass ends at once instead), and each task file is
// claimed before its mail goes out, so that no mail goes out twice. A file is deleted only
// when the server accepted its mail; after its tries it moves to "failed". "ms.ini" [smtp]
// CAFile names the certificates a TLS server is checked against (the system's by default).

#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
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

// How often the sender looks whether its program still runs.
constexpr int kLookMs = 100;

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

    // The copy of the program this sender works for: the one that holds its lock now.
    const vyx::ProgramOfSender program = vyx::MailSenderProcess::lockHolder(lockFile);
    const auto programRuns = [&] { return vyx::MailSenderProcess::stillHolds(lockFile, program); };

    // One copy at work per folder. A single pass leaves the folder to the copy at work; a
    // copy started with its program waits for that one to go (the program that started it
    // ended, or it was asked to end) and takes over, while its own program runs.
    QLockFile own(QDir(folder).filePath(QLatin1String(vyx::kMailSenderLockFile)));
    own.setStaleLockTime(0);
    const bool single = once || lockFile.isEmpty();
    while (!own.tryLock(0)) {
        if (single || stopRequested || !programRuns())
            return 0;
        QThread::msleep(kLookMs);
    }

    const vyx::UstawieniaNadawcy settings
        = vyx::CzytajUstawieniaNadawcy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ms.ini")));
    vyx::MailSender sender(folder, settings);
    if (single) {
        sender.zatrzymany = [] { return stopRequested != 0; };
        sender.przejscie();
        return 0;
    }
    // Asked to end, or the program gone: after the mail under way, not the whole pass.
    const auto ending = [&] { return stopRequested != 0 || !programRuns(); };
    sender.zatrzymany = ending;
    while (!ending()) {
        sender.przejscie();
        for (int waited = 0; waited < settings.przerwaMiedzyPrzejsciamiMs && !ending(); waited += kLookMs)
            QThread::msleep(kLookMs);
    }
    return 0;
}
