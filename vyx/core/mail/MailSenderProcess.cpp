#include "vyx/core/mail/MailSenderProcess.h"

#include <csignal>

#include <sys/types.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include "common/platform/ChildProcess.h"

namespace vyx {

MailSenderProcess::MailSenderProcess(QString program)
    : program_(QFileInfo(program).absoluteFilePath())
{
}

qint64 MailSenderProcess::workingSender(const QString& taskFolder)
{
    QLockFile lock(QDir(taskFolder).filePath(QLatin1String(kMailSenderLockFile)));
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0)
        return 0;
    return ::kill(pid_t(pid), 0) == 0 ? pid : 0;
}

bool MailSenderProcess::start(const QString& instanceLockFile)
{
    const QFileInfo sender(program_);
    if (!sender.isExecutable())
        return false;
    QStringList arguments;
    if (!instanceLockFile.isEmpty())
        arguments << QStringLiteral("--lock") << instanceLockFile;
    if (!platform::startDetached(program_, arguments, sender.absolutePath(), &pid_))
        pid_ = 0;
    return pid_ > 0;
}

bool MailSenderProcess::running() const
{
    if (pid_ <= 0)
        return false;
    // The process of that id is still the sender (an id that ended may be given again).
    QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid_)).symLinkTarget();
    if (exe.endsWith(QLatin1String(" (deleted)")))
        exe.chop(10);  // the sender replaced while it runs
    return !exe.isEmpty() && exe == QFileInfo(program_).canonicalFilePath();
}

void MailSenderProcess::stop(int waitMs)
{
    if (!running())
        return;
    ::kill(pid_t(pid_), SIGTERM);
    const QDeadlineTimer deadline(waitMs);
    while (running() && !deadline.hasExpired())
        QThread::msleep(20);
}

}  // namespace vyx
