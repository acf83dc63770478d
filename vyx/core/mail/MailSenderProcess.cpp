#include "vyx/core/mail/MailSenderProcess.h"

#include <csignal>

#include <sys/types.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include "common/platform/ChildProcess.h"

namespace vyx {

MailSenderProcess::MailSenderProcess(QString program)
    : program_(QFileInfo(program).absoluteFilePath())
{
}

namespace {

// The time a process started (clock ticks since the machine's start: field 22 of its "stat");
// 0 when it does not run (a process that ended and was not yet reaped counts as ended).
quint64 startTimeOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The command name (field 2) is in parentheses and may hold blanks and parentheses.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // fields[0] is field 3 (the state); the start time is field 22.
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X")
        return 0;
    return fields[19].toULongLong();
}

}  // namespace

ProgramOfSender MailSenderProcess::lockHolder(const QString& instanceLockFile)
{
    QLockFile lock(instanceLockFile);
    qint64 pid = 0;
    QString host;
    QString app;
    if (instanceLockFile.isEmpty() || !lock.getLockInfo(&pid, &host, &app) || pid <= 0)
        return {};
    const quint64 start = startTimeOf(pid);
    return start > 0 ? ProgramOfSender{pid, start} : ProgramOfSender{};
}

bool MailSenderProcess::stillHolds(const QString& instanceLockFile, const ProgramOfSender& program)
{
    if (program.pid <= 0)
        return false;
    const ProgramOfSender now = lockHolder(instanceLockFile);
    return now.pid == program.pid && now.startTime == program.startTime;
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
