#include "vyx/core/backup/ToolProcesses.h"

#include <csignal>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "common/platform/ChildProcess.h"
#include "common/platform/MainThreadWait.h"
#include "common/platform/WorkerThread.h"

namespace vyx {

namespace {
// How long a cancelled program has to end after SIGTERM before its process group is killed:
// enough for the database tool to kill its gbak and remove its temporary file.
constexpr int kCzasNaKoniecMs = 500;

void przygotuj(QProcess& p, bool wlasnaGrupa = false)
{
    platform::useDefaultSignalMask(p, wlasnaGrupa);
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
    return uruchomICzekajNaProgram(program, argumenty, {});
}

int uruchomICzekajNaProgram(const QString& program, const QStringList& argumenty, const QString& tekst)
{
    if (!wykonywalny(program))
        return -1;
    if (!platform::onGuiThread() || QCoreApplication::instance() == nullptr) {
        QProcess p;
        przygotuj(p);
        p.start(program, argumenty);
        if (!p.waitForStarted(-1))
            return -1;
        p.waitForFinished(-1);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The process outlives a cancelled wait until it has ended.
    auto* p = new QProcess;
    przygotuj(*p, true);
    platform::MainThreadWait wait(tekst.isEmpty() ? QFileInfo(program).fileName() : tekst, [p] {
        // Asked to end; its whole process group ended should that not do.
        p->terminate();
        const qint64 grupa = p->processId();
        QTimer::singleShot(kCzasNaKoniecMs, p, [p, grupa] {
            if (p->state() != QProcess::NotRunning && grupa > 0)
                ::kill(-pid_t(grupa), SIGKILL);
        });
    });
    int kod = -1;
    const QMetaObject::Connection koniec
        = QObject::connect(p, &QProcess::finished, [&kod, &wait](int k, QProcess::ExitStatus status) {
              kod = status == QProcess::NormalExit ? k : -1;
              wait.finish();
          });
    const QMetaObject::Connection blad
        = QObject::connect(p, &QProcess::errorOccurred, [&wait, p](QProcess::ProcessError e) {
              if (e == QProcess::FailedToStart || p->state() == QProcess::NotRunning)
                  wait.finish();
          });
    p->start(program, argumenty);
    const bool skonczony = wait.run();
    QObject::disconnect(koniec);
    QObject::disconnect(blad);
    if (skonczony) {
        delete p;
        return kod;
    }
    if (p->state() == QProcess::NotRunning)
        delete p;
    else
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    return kProgramPrzerwany;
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
