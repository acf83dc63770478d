#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "NightChores.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/standins/SmtpPeer.h"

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
    ~RunningVyx()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(helpers::testLimitMs());
        }
    }
};
