#include "vyx/core/backup/ToolProcesses.h"

#include <QFileInfo>
#include <QProcess>

#include "common/platform/ChildProcess.h"

namespace vyx {

namespace {
void przygotuj(QProcess& p)
{
    platform::useDefaultSignalMask(p);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
}

bool wykonywalny(const QString& program)
{
    const QFileInfo f(program);
    return f.isFile() && f.isExecutable();
}
}  // namespace

int uruchomICzekajProgram(const QString& program, const QStringList& argumenty)
{
    if (!wykonywalny(program))
        return -1;
    QProcess p;
    przygotuj(p);
    p.start(program, argumenty);
    if (!p.waitForStarted(-1))
        return -1;
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool uruchomProgramWTle(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec)
{
    if (!wykonywalny(program))
        return false;
    auto* p = new QProcess;
    przygotuj(*p);
    QObject::connect(p, &QProcess::finished, p, [p, koniec](int kod, QProcess::ExitStatus status) {
        p->deleteLater();
        if (koniec)
            koniec(status == QProcess::NormalExit ? kod : -1);
    });
    p->start(program, argumenty);
    if (!p->waitForStarted(10000)) {
        QObject::disconnect(p, &QProcess::finished, nullptr, nullptr);
        p->kill();
        p->waitForFinished(1000);
        delete p;
        return false;
    }
    return true;
}

bool uruchomProgramOdlaczony(const QString& program, const QStringList& argumenty)
{
    if (!wykonywalny(program))
        return false;
    return platform::startDetached(program, argumenty, {});
}

}  // namespace vyx
