#include <signal.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

#include "AskProbe.h"
#include "NightChores.h"
#include "common/prompt/Prompt.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/StartedProcesses.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerWatch.h"
#include "vyx/core/db/Tdm2.h"

// Network mode with two real copies of the program on one database of the private
// Firebird server (scripts/firebird-server, folder in VYX_FB_SERVER_DIR): a server copy
// that polls a simulated controller and a network copy that shows what it stores. The
// copies are watched through the program's test probe (VYX_PROBE) and the databases
// through isql-fb. Each copy has its own program folder and its own address in PROCESY,
// as two computers would. The slots run in order and share the copies.
class NetworkModeTest : public QObject {
    Q_OBJECT

    struct Copy {
        QString folder;
        QString runtime;
        QString probe;
        std::unique_ptr<QProcess> process;
    };

    // The test's own calls to the server come from no window: they have the program's whole
    // limit (a loaded machine takes longer than a window's bound to make a database).
    const db::ServerWatch::StartUp notAWindow_;
    const QString user_ = QStringLiteral("XVFLFQ");
    const QString password_ = QStringLiteral("pondicrew");
    const QString networkAddress_ = QStringLiteral("10.49.0.2");
    QTemporaryDir work_;
    QString dbFolder_;  // the databases' folder on the server
    int port_ = 0;
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> line_;
    Copy server_, network_;
    std::unique_ptr<db::Connection> datalog_;  // for quick looks at PROCESY while timing

    QString onServer(const QString& file) const
    {
        return QStringLiteral("localhost/%1:%2/%3").arg(port_).arg(dbFolder_, file);
    }

    // The rows isql-fb prints for a query of one column (heading off), trimmed.
    QStringList isql(const QString& file, const QString& sql)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ISC_USER"), user_);
        env.insert(QStringLiteral("ISC_PASSWORD"), password_);
        p.setProcessEnvironment(env);
        p.start(helpers::program("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-b"), onServer(file)});
        if (!p.waitForStarted(helpers::testLimitMs()))
            return {QStringLiteral("isql-fb did not start")};
        p.write(("set heading off;\n" + sql + "\ncommit;\n").toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(helpers::testLimitMs());
        QStringList rows;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QString t = line.trimmed();
            if (!t.isEmpty())
                rows << t;
        }
        const QString errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
        if (!errors.isEmpty())
            rows << QStringLiteral("ERROR ") + errors;
        return rows;
    }

    // The network copy's PROCESY row as "address|ZAMYKANIE|POSTEP" (empty: no row).
    QString networkRow()
    {
        return isql(datalogFileName(),
                    QStringLiteral("select IPPROCESU || '|' || ZAMYKANIE || '|' || POSTEP from "
                                   "PROCESY where IPPROCESU = '%1';")
                        .arg(networkAddress_))
            .value(0);
    }

    // The same row read through this test's own connection: cheap enough to time with.
    QString quickRow()
    {
        QString row;
        try {
            db::Transaction t(*datalog_, db::TransactionKind::Default);
            db::inTransaction(t, [&] {
                db::Query q(t, {"select ZAMYKANIE, POSTEP from PROCESY where IPPROCESU = :IP"});
                q.setParam("IP", networkAddress_);
                q.open();
                if (!q.isEmpty())
                    row = networkAddress_ + QStringLiteral("|%1|%2").arg(q.field(0).toInt()).arg(q.field(1).toInt());
                q.close();
            });
        } catch (const db::Error& e) {
            row = e.message();
        }
        return row;
    }

    // As another copy asks it. A copy that updates its row at the same moment makes this update
    // conflict (the copy is not wrong to): the request is then made again.
    void request(int value)
    {
        QStringList out;
        for (int attempt = 0; attempt < 20; ++attempt) {
            out = isql(datalogFileName(), QStringLiteral("update procesy set zamykanie=%1;").arg(value));
            if (!out.join('\n').contains(QStringLiteral("update conflicts with concurrent update")))
                break;
            QTest::qWait(250);
        }
        QVERIFY2(out.isEmpty(), qPrintable(out.join('\n')));
    }

    // The attachments of a process to vyx3.gdb, as the server lists them.
    int attachments(const QProcess& process)
    {
        return isql(QStringLiteral("vyx3.gdb"),
                    QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$REMOTE_PID = %1;")
                        .arg(process.processId()))
            .value(0, QStringLiteral("-1"))
            .toInt();
    }

    // The server's clock now, as isql gives a timestamp.
    QString serverNow()
    {
        return isql(QStringLiteral("vyx3.gdb"),
                    QStringLiteral("select cast(current_timestamp as varchar(30)) from rdb$database;"))
            .value(0);
    }

    // Whether CZAS_SERWERA holds a time from `since` (the server's clock then) to now: it was
    // written after that moment, however long isql-fb takes to look on a loaded machine.
    bool clockWrittenSince(const QString& since)
    {
        return isql(QStringLiteral("vyx3.gdb"),
                    QStringLiteral("select count(*) from konfiguracja where NR_KONFIG = 1"
                                   " and czas_serwera >= dateadd(-1 second to cast('%1' as timestamp))"
                                   " and czas_serwera <= dateadd(1 second to current_timestamp);")
                        .arg(since))
            == QStringList{QStringLiteral("1")};
    }

    // Seconds between CZAS_SERWERA and the server's clock (-100000: no row or no time).
    int clockAge()
    {
        bool ok = false;
        const int age = isql(QStringLiteral("vyx3.gdb"),
                             QStringLiteral("select datediff(second from czas_serwera to current_timestamp) from "
                                            "konfiguracja where NR_KONFIG = 1;"))
                            .value(0)
                            .toInt(&ok);
        return ok ? age : -100000;
    }

    static QJsonObject ask(const Copy& copy, const QByteArray& question) { return askProbe(copy.probe, question); }

    // The class of the copy's active modal window ("" when none, "-" when it does not answer).
    static QString modal(const Copy& copy)
    {
        const QJsonObject o = ask(copy, "state");
        return o.isEmpty() ? QStringLiteral("-") : o.value("modal").toString();
    }

    // The tile of the simulated controller: its values 1..4 ("" when no tile yet).
    static QStringList tileValues(const QJsonObject& state)
    {
        for (const QJsonValue& t : state.value(QStringLiteral("tiles")).toArray()) {
            const QJsonArray a = t.toArray();
            if (a.size() == 5 && a.at(0).toInt() == 1)
                return {a.at(1).toString(), a.at(2).toString(), a.at(3).toString(), a.at(4).toString()};
        }
        return {};
    }

    static QStringList runLogTexts(const QString& folder)
    {
        QFile f(QDir(folder).filePath(QLatin1String(vyx::kRunLogFile)));
        QStringList texts;
        if (!f.open(QIODevice::ReadOnly))
            return texts;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << line.section(QStringLiteral(" -  "), 1);
        return texts;
    }

    static QString fileText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A copy's program folder with its "vyx3.ini" (the night optimisation turned off).
    void makeCopy(Copy& copy, const QString& name, const QByteArray& ini)
    {
        copy.folder = work_.filePath(name);
        copy.runtime = work_.filePath(name + QStringLiteral("-run"));
        copy.probe = work_.filePath(name + QStringLiteral(".probe"));
        QVERIFY(QDir().mkpath(copy.folder) && QDir().mkpath(copy.runtime));
        QFile f(QDir(copy.folder).filePath(QStringLiteral("vyx3.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        QVERIFY(turnOffNightOptimisation(copy.folder));
    }

    // Starts the copy (standard error appended to "stderr.log" of its folder, where the
    // database tool it starts writes as well) and waits for its window to run.
    void start(Copy& copy, const QString& address, int maxWaitMs = 0)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROGRAM_FOLDER"), copy.folder);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), copy.runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VYX_PROBE"), copy.probe);
        env.insert(QStringLiteral("VYX_PROBE_ADDRESS"), address);
        env.insert(QStringLiteral("MENDWELL_WAIT_MS"), QStringLiteral("30000"));
        env.insert(QStringLiteral("MENDWELL_COPIES_WAIT_MS"), QStringLiteral("20000"));
        env.insert(QString::fromLatin1(ui::kNobodyToAnswerVariable), QStringLiteral("1"));
        if (maxWaitMs > 0)
            env.insert(QStringLiteral("VYX_PROBE_MAX_WAIT_MS"), QString::number(maxWaitMs));
        copy.process = std::make_unique<QProcess>();
        copy.process->setProcessEnvironment(env);
        copy.process->setStandardOutputFile(QDir(copy.folder).filePath(QStringLiteral("stdout.log")),
                                            QIODevice::Append);
        copy.process->setStandardErrorFile(QDir(copy.folder).filePath(QStringLiteral("stderr.log")), QIODevice::Append);
        copy.process->start(qEnvironmentVariable("VYX_EXECUTABLE"), {});
        QVERIFY(copy.process->waitForStarted(helpers::testLimitMs()));
        // A copy that ended (at a box nobody could answer) fails the test at once, with its text.
        QTRY_VERIFY_WITH_TIMEOUT(copy.process->state() == QProcess::NotRunning
                                     || ask(copy, "state").value("timerMain").toBool(),
                                 helpers::testLimitMs());
        QVERIFY2(copy.process->state() == QProcess::Running, qPrintable(errorOutput(copy)));
    }

    static QString errorOutput(const Copy& copy)
    {
        return fileText(QDir(copy.folder).filePath(QStringLiteral("stderr.log")));
    }

    static void stop(Copy& copy)
    {
        if (!copy.process || copy.process->state() == QProcess::NotRunning)
            return;
        copy.process->terminate();
        if (!copy.process->waitForFinished(helpers::testLimitMs())) {
            copy.process->kill();
            copy.process->waitForFinished(helpers::testLimitMs());
        }
    }

    void setChamber(int tenths)
    {
        QVERIFY(
            bus_.withDevice<sim::HlsPersonality>(1, [tenths](sim::HlsPersonality& p) { p.state().chamber = tenths; }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        const QString serverDir = qEnvironmentVariable("VYX_FB_SERVER_DIR");
        QVERIFY2(!serverDir.isEmpty(), "VYX_FB_SERVER_DIR is not set");
        QFile portFile(serverDir + QStringLiteral("/port"));
        QVERIFY(portFile.open(QIODevice::ReadOnly));
        port_ = portFile.readAll().trimmed().toInt();
        QVERIFY(port_ > 0);
        // The server (user firebird when the tests run as root) writes the databases here.
        dbFolder_ = QStringLiteral("%1/data/network-%2").arg(serverDir).arg(QCoreApplication::applicationPid());
        QVERIFY(QDir().mkpath(dbFolder_));
        QVERIFY(QFile::setPermissions(dbFolder_,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));

        // The server copy's controller: an HLS 2000 at address 1 on a pseudo-terminal.
        bus_.addDevice(1, sim::createPersonality(QStringLiteral("hls2000")));
        setChamber(780);
        line_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(line_->start(), qPrintable(line_->errorString()));

        const QByteArray common
            = "DataBasePath=" + QStringLiteral("localhost/%1:%2/").arg(port_).arg(dbFolder_).toUtf8()
            + "\r\nLogDataBaseUser=" + user_.toUtf8() + "\r\nLogDataBasePassword=" + password_.toUtf8() + "\r\n";
        makeCopy(server_, QStringLiteral("server"), "[main]\r\n" + common);
        makeCopy(network_, QStringLiteral("network"), "[main]\r\nNetwork=True\r\n" + common);

        // The installation: vyx3.gdb on the server with the controller, the COMn map, the
        // database tool; DATALOG.gdb made on the server as well.
        const QJsonObject scenario{
            {"lines",
             QJsonArray{QJsonObject{
                 {"name", "COM1"},
                 {"link", line_->slavePath()},
                 {"devices",
                  QJsonArray{QJsonObject{
                      {"address", 1}, {"family", "hls2000"}, {"deviceTypeInt", 12}, {"caption", "Komora 1"}}}}}}}};
        const QString scenarioPath = work_.filePath(QStringLiteral("scenario.json"));
        {
            QFile f(scenarioPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QJsonDocument(scenario).toJson());
        }
        QProcess folder;
        folder.setProcessChannelMode(QProcess::ForwardedChannels);
        folder.start(qEnvironmentVariable("VYXFOLDER_EXECUTABLE"), {server_.folder, scenarioPath});
        QVERIFY(folder.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(folder.exitCode(), 0);
        try {
            createDatalogDatabase(onServer(datalogFileName()), user_, password_);
            datalog_
                = std::make_unique<db::Connection>(db::ConnectionParams{onServer(datalogFileName()), user_, password_});
            datalog_->attach();
        } catch (const db::Error& e) {
            QFAIL(qPrintable(e.message()));
        }
        // KONFIGURACJA starts empty: the server copy makes its row.
        QCOMPARE(isql(QStringLiteral("vyx3.gdb"), QStringLiteral("delete from konfiguracja;")), QStringList());
    }

    // The server copy polls the controller, makes KONFIGURACJA's row and keeps CZAS_SERWERA
    // within a minute of its clock, writing it only when it is more than a minute off; it
    // never watches DATALOG.gdb.
    void serverCopyKeepsTheServerClock()
    {
        const QString started = serverNow();
        QVERIFY(!started.isEmpty());
        start(server_, QStringLiteral("10.49.0.1"));
        const QJsonObject state = ask(server_, "state");
        QVERIFY(!state.value("timerLog").toBool());
        QVERIFY(state.value("database").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(tileValues(ask(server_, "state")).value(0).startsWith(QStringLiteral("78.0")),
                                 helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(clockWrittenSince(started), helpers::testLimitMs());
        QCOMPARE(isql(QStringLiteral("vyx3.gdb"), QStringLiteral("select count(*) from konfiguracja;")),
                 QStringList{"1"});

        // Half a minute off: left alone over several passes.
        QCOMPARE(
            isql(QStringLiteral("vyx3.gdb"),
                 QStringLiteral("update konfiguracja set czas_serwera = dateadd(-30 second to current_timestamp);")),
            QStringList());
        QTest::qWait(3500);
        const int age = clockAge();
        // Below the minute that has it written again, with room for a slow isql-fb.
        QVERIFY2(age >= 30 && age <= 55, qPrintable(QString::number(age)));
        // More than a minute off: written again at the next pass.
        const QString pushedOff = serverNow();
        QCOMPARE(
            isql(QStringLiteral("vyx3.gdb"),
                 QStringLiteral("update konfiguracja set czas_serwera = dateadd(-90 second to current_timestamp);")),
            QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(clockWrittenSince(pushedOff), helpers::testLimitMs());
        QVERIFY(!ask(server_, "state").value("clockRed").toBool());
    }

    // The network copy registers in PROCESY within 3 s of running, shows the controller's
    // values the server copy stored and follows the server's clock.
    void networkCopyRegisters()
    {
        QElapsedTimer running;
        start(network_, networkAddress_);
        running.start();
        QTRY_COMPARE_WITH_TIMEOUT(quickRow(), networkAddress_ + QStringLiteral("|0|0"), helpers::testLimitMs());
        // TimerLog's first check comes 3 s after the window runs; the probe answers from then
        // (with room for a loaded machine; a check of another period, 30 s, is still caught).
        QVERIFY2(running.elapsed() <= 10000, qPrintable(QString::number(running.elapsed())));
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|0|0"));
        const QJsonObject state = ask(network_, "state");
        QVERIFY(state.value("timerLog").toBool());
        QVERIFY(state.value("database").toBool());
        QCOMPARE(state.value("modal").toString(), QString());
        QVERIFY(attachments(*network_.process) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(tileValues(ask(network_, "state")).value(0).startsWith(QStringLiteral("78.0")),
                                 helpers::testLimitMs());
        // The clock label shows the stored server time, not in red.
        const QJsonObject now = ask(network_, "state");
        QVERIFY(!now.value("clockRed").toBool());
        const QTime shown = QTime::fromString(now.value("clock").toString().left(8), QStringLiteral("HH:mm:ss"));
        QVERIFY2(shown.isValid() && qAbs(shown.secsTo(QTime::currentTime())) <= 70,
                 qPrintable(now.value("clock").toString()));
    }

    // isql-fb asks the network copy to let go of vyx3.gdb: the wait window comes within
    // 3 s as the active modal window and cannot be closed, the row reads 2 and the copy has
    // no attachment to vyx3.gdb; withdrawing the request closes the window within about
    // 4 s, the copy attaches again and its tile follows the server copy's values again.
    void networkCopyWaitsForTheRequestToGo()
    {
        QElapsedTimer clock;
        request(1);
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(modal(network_), QStringLiteral("vyx::TfOczekiwanieopty"), helpers::testLimitMs());
        QVERIFY2(clock.elapsed() <= 10000, qPrintable(QString::number(clock.elapsed())));
        // The Polish caption in the program's Russian.
        QCOMPARE(ask(network_, "state").value("modalTitle").toString(), QStringLiteral("Ожидание сервера"));
        QTRY_COMPARE_WITH_TIMEOUT(quickRow(), networkAddress_ + QStringLiteral("|2|0"), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|2|0"));
        QTRY_COMPARE_WITH_TIMEOUT(attachments(*network_.process), 0, helpers::testLimitMs());
        const QJsonObject closing = ask(network_, "close");
        QCOMPARE(closing.value("closed").toBool(true), false);
        QJsonObject waiting = ask(network_, "state");
        QCOMPARE(waiting.value("modal").toString(), QStringLiteral("vyx::TfOczekiwanieopty"));
        QVERIFY(!waiting.value("timerMain").toBool());
        QVERIFY(!waiting.value("database").toBool());

        // Meanwhile the controller changes; the server copy stores it.
        setChamber(612);
        QTRY_VERIFY_WITH_TIMEOUT(tileValues(ask(server_, "state")).value(0).startsWith(QStringLiteral("61.2")),
                                 helpers::testLimitMs());
        QCOMPARE(modal(network_), QStringLiteral("vyx::TfOczekiwanieopty"));

        request(0);
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(modal(network_), QString(), helpers::testLimitMs());
        QVERIFY2(clock.elapsed() <= 12000, qPrintable(QString::number(clock.elapsed())));
        // The polling timer pauses while a measurement runs: looked at until it runs.
        QTRY_VERIFY_WITH_TIMEOUT(ask(network_, "state").value("timerMain").toBool(), helpers::testLimitMs());
        const QJsonObject back = ask(network_, "state");
        QVERIFY(back.value("database").toBool());
        QVERIFY(back.value("timerLog").toBool());
        QVERIFY(attachments(*network_.process) > 0);
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|0|0"));
        QTRY_VERIFY_WITH_TIMEOUT(tileValues(ask(network_, "state")).value(0).startsWith(QStringLiteral("61.2")),
                                 helpers::testLimitMs());
    }

    // The network copy's clock when the server copy stops writing: the stored time is
    // shown and counts on by a second a pass; 10 minutes off it is red with the warning.
    // The network copy itself never writes CZAS_SERWERA.
    void networkClockWhenTheServerCopyIsAway()
    {
        stop(server_);
        QCOMPARE(server_.process->exitCode(), 0);
        QElapsedTimer sinceOff;
        sinceOff.start();
        QCOMPARE(
            isql(QStringLiteral("vyx3.gdb"),
                 QStringLiteral("update konfiguracja set czas_serwera = dateadd(-600 second to current_timestamp);")),
            QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(ask(network_, "state").value("clockRed").toBool(), helpers::testLimitMs());
        // The shown clock runs on by itself: the seconds it counts lie within the time the two
        // questions took (a loaded machine may answer each slowly).
        QElapsedTimer asking;
        asking.start();
        const QString first = ask(network_, "state").value("clock").toString();
        QVERIFY2(first.endsWith(QStringLiteral(" ПРОВЕРЬТЕ СЕРВЕР VYX")), qPrintable(first));
        QTest::qWait(3000);
        const QString later = ask(network_, "state").value("clock").toString();
        const int counted = QTime::fromString(first.left(8), QStringLiteral("HH:mm:ss"))
                                .secsTo(QTime::fromString(later.left(8), QStringLiteral("HH:mm:ss")));
        QVERIFY2(counted >= 1 && counted <= asking.elapsed() / 1000 + 1,
                 qPrintable(first + QStringLiteral(" / ") + later));
        // Nobody wrote the server's clock while the server copy was away.
        const int age = clockAge();
        QVERIFY2(age >= 600 && age <= 600 + sinceOff.elapsed() / 1000 + 1, qPrintable(QString::number(age)));
        // The server copy back: the clock is written again and the warning goes.
        const QString back = serverNow();
        start(server_, QStringLiteral("10.49.0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(clockWrittenSince(back), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!ask(network_, "state").value("clockRed").toBool(), helpers::testLimitMs());
    }

    // "Oптимизация базы данных" on the server copy: it starts the database tool and ends;
    // the tool asks the network copy, which waits and acknowledges; the tool sweeps the
    // database and withdraws the request; the network copy resumes; the tool starts the
    // server copy again.
    void optimisationAcrossTheCopies()
    {
        QVERIFY(QFileInfo(QDir(server_.folder).filePath(QStringLiteral("Mendwell.exe"))).isExecutable());
        QVERIFY(ask(server_, "trigger Optymalizacjabazy1").value("found").toBool());
        QVERIFY(server_.process->waitForFinished(helpers::testLimitMs()));
        QCOMPARE(server_.process->exitCode(), 0);

        // The window stays until the tool has its acknowledgement and has swept: waited for as
        // long as the tool's start and attach take on a loaded machine. Should it never come,
        // the tool's own log says why.
        const QString toolLog = QDir(server_.folder).filePath(QStringLiteral("stderr.log"));
        QTRY_VERIFY2_WITH_TIMEOUT(modal(network_) == QStringLiteral("vyx::TfOczekiwanieopty"),
                                  qPrintable(fileText(toolLog)), helpers::testLimitMs());
        // The tool's sweep of the database: minutes on a loaded machine.
        QTRY_COMPARE_WITH_TIMEOUT(modal(network_), QString(), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(ask(network_, "state").value("database").toBool(), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|0|0"));
        const QString log = fileText(toolLog);
        QVERIFY2(log.contains(QStringLiteral("Mendwell: database swept: ") + onServer(QStringLiteral("vyx3.gdb"))),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("did not let go")), qPrintable(log));

        // The server copy again, started by the tool: polling and answering its probe.
        const QString started = QStringLiteral("START Vyx System 3.66");
        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(server_.folder).count(started), 3, helpers::testLimitMs());
        QTRY_VERIFY2_WITH_TIMEOUT(ask(server_, "state").value("timerMain").toBool(), qPrintable(errorOutput(server_)),
                                  helpers::testLimitMs());
        setChamber(655);
        QTRY_VERIFY_WITH_TIMEOUT(tileValues(ask(network_, "state")).value(0).startsWith(QStringLiteral("65.5")),
                                 helpers::testLimitMs());
    }

    // With a shortened longest wait the network copy gives up by itself: it writes 0 on
    // its row and attaches again while the request stays asked of the others.
    void networkCopyGivesUpWaiting()
    {
        stop(network_);
        start(network_, networkAddress_, 5000);
        // A start on a loaded machine: its attach and first pass.
        QTRY_COMPARE_WITH_TIMEOUT(quickRow(), networkAddress_ + QStringLiteral("|0|0"), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|0|0"));
        request(1);
        QTRY_COMPARE_WITH_TIMEOUT(modal(network_), QStringLiteral("vyx::TfOczekiwanieopty"), helpers::testLimitMs());
        QTRY_COMPARE_WITH_TIMEOUT(quickRow(), networkAddress_ + QStringLiteral("|2|0"), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|2|0"));
        // The request stays: only the copy's own limit can close the window.
        QTRY_COMPARE_WITH_TIMEOUT(modal(network_), QString(), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|0|0"));
        QTRY_VERIFY_WITH_TIMEOUT(ask(network_, "state").value("database").toBool(), helpers::testLimitMs());
        QVERIFY(attachments(*network_.process) > 0);
    }

    void cleanupTestCase()
    {
        if (datalog_)
            datalog_->detach();
        datalog_.reset();
        stop(network_);
        stop(server_);
        // The server copy the database tool started runs apart from this test: ended by
        // the process id of its instance lock.
        qint64 pid = 0;
        QString host, app;
        const QString lock = QDir(server_.runtime).filePath(QStringLiteral("VyxMutexQJ.lock"));
        if (!server_.runtime.isEmpty() && QLockFile(lock).getLockInfo(&pid, &host, &app) && pid > 0
            && ::kill(static_cast<pid_t>(pid), SIGTERM) == 0) {
            // Not a child of this test: its end shows as its lock going.
            QElapsedTimer t;
            t.start();
            while (QFile::exists(lock) && t.elapsed() < helpers::testLimitMs())
                QTest::qWait(100);
        }
        // Whatever else is left (a copy at a box it could not show) lets go of the databases.
        testprocesses::endStarted();
        if (line_)
            line_->stop();
        for (const QString& file : {QStringLiteral("vyx3.gdb"), datalogFileName()}) {
            db::Connection c(db::ConnectionParams{onServer(file), user_, password_});
            try {
                c.attach();
                c.dropDatabase();
            } catch (const db::Error&) {
            }
        }
        // Not set when the start failed: QDir("") is the working folder.
        if (!dbFolder_.isEmpty())
            QDir(dbFolder_).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(NetworkModeTest)
#include "tst_networkmode.moc"
