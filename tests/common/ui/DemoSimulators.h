#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"

// The simulated controllers of the demonstration, started the way scripts/run starts them:
// the scenario of scripts/run-simulators.json with @FOLDER@ set to the program folder, its
// log times fixed once (`devsim --fixed-times`), then `devsim <scenario>` serving until it
// is stopped, ready when it prints "ready". The lines it names ("COM1=/dev/pts/7",
// "LAN1=127.0.0.2:9901") are kept by name.
class DemoSimulators {
public:
    ~DemoSimulators() { stop(); }

    // The scenario written into `folder` as "simulators.json"; false with `error` set.
    bool start(const QString& devsim, const QString& scenarioTemplate, const QString& folder, QString& error)
    {
        QFile in(scenarioTemplate);
        if (!in.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read ") + scenarioTemplate;
            return false;
        }
        QByteArray text = in.readAll();
        text.replace("@FOLDER@", QDir(folder).absolutePath().toUtf8());
        QDir().mkpath(folder + QStringLiteral("/dev"));
        const QString raw = folder + QStringLiteral("/simulators.json.tmp");
        scenario_ = folder + QStringLiteral("/simulators.json");
        {
            QFile f(raw);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
                error = QStringLiteral("cannot write ") + raw;
                return false;
            }
        }
        QProcess fix;
        fix.start(devsim, {QStringLiteral("--fixed-times"), raw});
        if (!fix.waitForFinished(helpers::testLimitMs()) || fix.exitCode() != 0) {
            error
                = QStringLiteral("devsim --fixed-times failed: ") + QString::fromLocal8Bit(fix.readAllStandardError());
            return false;
        }
        {
            QFile f(scenario_);
            const QByteArray fixed = fix.readAllStandardOutput();
            if (!f.open(QIODevice::WriteOnly) || f.write(fixed) != fixed.size()) {
                error = QStringLiteral("cannot write ") + scenario_;
                return false;
            }
        }
        QFile::remove(raw);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(devsim, {QStringLiteral("--journal"), scenario_});
        QElapsedTimer t;
        t.start();
        QByteArray out;
        while (t.elapsed() < helpers::testLimitMs()) {
            process_.waitForReadyRead(100);  // a step of the look, not a bound
            out += process_.readAll();
            if (out.contains("ready\n"))
                break;
            if (process_.state() == QProcess::NotRunning) {
                error = QStringLiteral("devsim ended: ") + QString::fromLocal8Bit(out);
                return false;
            }
        }
        if (!out.contains("ready\n")) {
            error = QStringLiteral("devsim not ready: ") + QString::fromLocal8Bit(out);
            return false;
        }
        for (const QByteArray& line : out.split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                lines_.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return true;
    }

    // Stops the simulators; their journal (every request and reply) goes to the file the
    // environment variable DEMO_JOURNAL names, when set. No check waits on the stop: past a
    // short wait the simulators are killed (the journal, a look for a person, may then be cut).
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
            const QString journal = qEnvironmentVariable("DEMO_JOURNAL");
            if (!journal.isEmpty()) {
                QFile f(journal);
                if (f.open(QIODevice::WriteOnly))
                    f.write(process_.readAll());
            }
        }
    }

    const QString& scenario() const { return scenario_; }
    // "COM1" -> "/dev/pts/7", "LAN1" -> "127.0.0.2:9901".
    const QMap<QString, QString>& lines() const { return lines_; }

private:
    QProcess process_;
    QString scenario_;
    QMap<QString, QString> lines_;
};
