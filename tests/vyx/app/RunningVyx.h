#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "AskProbe.h"
#include "NightChores.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/standins/SmtpPeer.h"

// What a test allows the program's end: far below the waits the end could be held by (a frozen
// server's, a slow read's of many seconds), far above what a loaded machine adds to the end's own
// 2 s (bench/app/end_of_program measures it).
constexpr qint64 kEndWithinMs = 10000;

// The real program started on a program folder of its own, whose "vyx3.ini" section [main]
// holds the given lines, watched through its test probe; killed when the object goes, should
// it still run.
struct RunningVyx {
    QTemporaryDir folder;
    QTemporaryDir runtime;
    QString probe;
    QProcess process;

    // The mail sender of the program folder: the one the program starts.
    QString senderFolder() const { return folder.filePath(QStringLiteral("EMAIL_SENDER")); }

    bool start(const QString& mainLines)
    {
        if (installSenderCopy(folder.path()).isEmpty())
            return false;
        QFile ini(folder.filePath(QStringLiteral("vyx3.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write((QStringLiteral("[main]\r\n") + mainLines).toUtf8());
        ini.close();
        if (!turnOffNightOptimisation(folder.path()))
            return false;
        probe = runtime.filePath(QStringLiteral("probe"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROGRAM_FOLDER"), folder.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VYX_PROBE"), probe);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(qEnvironmentVariable("VYX_EXECUTABLE"), {});
        return process.waitForStarted(helpers::testLimitMs());
    }
    // Ends the program as a stop signal does: the milliseconds until it was gone, -1 when it
    // outlived the test's limit.
    qint64 endBySignal()
    {
        QElapsedTimer ending;
        ending.start();
        process.terminate();
        if (!process.waitForFinished(helpers::testLimitMs()))
            return -1;
        const qint64 took = ending.elapsed();
        qInfo("the program ended %lld ms after it was asked", took);
        return took;
    }
    // Ends the program as a user does, closing its main window (through the probe, whatever
    // window is open over it): the milliseconds until it was gone, -1 when it outlived the
    // test's limit.
    qint64 endByClose()
    {
        QElapsedTimer ending;
        ending.start();
        if (!askProbe(probe, "close main").value("found").toBool())
            return -1;
        if (!process.waitForFinished(helpers::testLimitMs()))
            return -1;
        const qint64 took = ending.elapsed();
        qInfo("the program ended %lld ms after it was asked", took);
        return took;
    }
    ~RunningVyx()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(helpers::testLimitMs());
        }
    }
};
