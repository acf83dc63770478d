#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// The private Firebird server of a benchmark (scripts/firebird-server), in a folder of its own
// below /tmp named after the benchmark, stopped and removed at the end. The benchmark's target
// defines PROJECT_SOURCE_DIR.
struct BenchServer {
    explicit BenchServer(const QString& name)
        : dir(QStringLiteral("/tmp/vyx-bench-%1-%2").arg(name).arg(QCoreApplication::applicationPid()))
    {
    }
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    QString dir;
    int port = 0;
    QString password;

    bool run(const QString& command)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VYX_FB_SERVER_DIR"), dir);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral("/bin/bash"), {QStringLiteral(PROJECT_SOURCE_DIR "/scripts/firebird-server"), command});
        return p.waitForFinished(300000) && p.exitCode() == 0;
    }
    bool start()
    {
        QDir().mkpath(dir + QStringLiteral("/data"));
        if (!run(QStringLiteral("start")))
            return false;
        QFile f(dir + QStringLiteral("/port")), w(dir + QStringLiteral("/sysdba.password"));
        if (!f.open(QIODevice::ReadOnly) || !w.open(QIODevice::ReadOnly))
            return false;
        port = f.readAll().trimmed().toInt();
        password = QString::fromUtf8(w.readAll().trimmed());
        return port > 0;
    }
    ~BenchServer()
    {
        run(QStringLiteral("stop"));
        QDir(dir).removeRecursively();
    }
};
