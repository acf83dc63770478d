#pragma once

#include <csignal>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

namespace dbtest {

// The private Firebird server of a test (scripts/firebird-server) in a folder of its own below
// /tmp (the server runs as user firebird, which must reach it): "/tmp/vyx-fbserver-<name>-<pid>".
// Databases it serves belong in dir() + "/data".
class PrivateServer {
public:
    explicit PrivateServer(const QString& name)
        : dir_(QStringLiteral("/tmp/vyx-fbserver-%1-%2").arg(name).arg(QCoreApplication::applicationPid()))
    {
    }

    // The folder made (databases may be put there first), the server started; its port and
    // SYSDBA's password read.
    bool start()
    {
        if (!QDir().mkpath(dir_ + QStringLiteral("/data")) || !run(QStringLiteral("start")))
            return false;
        QFile port(dir_ + QStringLiteral("/port"));
        QFile password(dir_ + QStringLiteral("/sysdba.password"));
        if (!port.open(QIODevice::ReadOnly) || !password.open(QIODevice::ReadOnly))
            return false;
        port_ = port.readAll().trimmed().toInt();
        password_ = QString::fromUtf8(password.readAll().trimmed());
        return port_ > 0;
    }
    // The server running again if held, stopped, its folder removed.
    void stop()
    {
        if (port_ <= 0)
            return;
        ::kill(pid(), SIGCONT);
        run(QStringLiteral("stop"));
        QDir(dir_).removeRecursively();
        port_ = 0;
    }
    // The script's command ("start", "stop") on the folder, at the same port.
    bool run(const QString& command)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VYX_FB_SERVER_DIR"), dir_);
        if (port_ > 0)
            env.insert(QStringLiteral("VYX_FB_SERVER_PORT"), QString::number(port_));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(helpers::program("bash"),
                {helpers::projectSourceDir() + QStringLiteral("/scripts/firebird-server"), command});
        // As long as it takes (a loaded machine makes the security database slowly) within the
        // test's own time limit.
        p.waitForFinished(helpers::testLimitMs());
        if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning() << p.readAll();
            return false;
        }
        return true;
    }

    pid_t pid() const
    {
        QFile pid(dir_ + QStringLiteral("/server.pid"));
        return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().trimmed().toInt()) : 0;
    }
    // Held (SIGSTOP) or let go on (SIGCONT): a frozen machine, to its clients.
    bool hold(bool held) const
    {
        const pid_t id = pid();
        return id > 0 && ::kill(id, held ? SIGSTOP : SIGCONT) == 0;
    }

    const QString& dir() const { return dir_; }
    int port() const { return port_; }
    const QString& password() const { return password_; }

private:
    QString dir_;
    int port_ = 0;
    QString password_;
};

}  // namespace dbtest
