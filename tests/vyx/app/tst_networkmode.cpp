#include <signal.h>

#include <algorithm>
#include <functional>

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
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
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
    const db::CallBound::StartUp notAWindow_;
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
            // A look cut on a loaded machine (its attachment aborted) leaves the connection
            // broken: the next look has a new one.
            datalog_->detach();
            try {
                datalog_->attach();
            } catch (const db::Error&) {
            }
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

    // The attachments of a process to vyx3.gdb, as the server lists them (-1 when isql-fb
    // failed: its error is no count).
    int attachments(const QProcess& process)
    {
        bool ok = false;
        const int n = isql(QStringLiteral("vyx3.gdb"),
                           QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$REMOTE_PID = %1;")
                               .arg(process.processId()))
                          .value(0)
                          .toInt(&ok);
        return ok ? n : -1;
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

    // Waits for `seen` within the test's limit and gives when, on `clock`, the last look that
    // did not see it began (0 when the first look saw it; -1 when it never came): the state came
    // after that moment, however long each look takes on a loaded machine.
    static qint64 lastLookWithout(const QElapsedTimer& clock, const std::function<bool()>& seen)
    {
        const QDeadlineTimer deadline(helpers::testLimitMs());
        qint64 lastMiss = 0;
        for (;;) {
            const qint64 at = clock.elapsed();
            if (seen())
                return lastMiss;
            if (deadline.hasExpired())
                return -1;
            lastMiss = at;
            QTest::qWait(50);
        }
    }

    // Seconds from the clock text `from` to `to` ("HH:mm:ss" first), over midnight too.
    static int secondsOn(const QString& from, const QString& to)
    {
        const QTime a = QTime::fromString(from.left(8), QStringLiteral("HH:mm:ss"));
        const QTime b = QTime::fromString(to.left(8), QStringLiteral("HH:mm:ss"));
        return (a.secsTo(b) + 86400) % 86400;
    }

    // The time of the network copy's last check of its PROCESY row (its heartbeat, written after
    // the row was read; invalid when isql-fb failed).
    QDateTime heartbeat()
    {
        const QStringList r = isql(datalogFileName(),
                                   QStringLiteral("select cast(DATAWPISU as varchar(24)) from PROCESY where "
                                                  "IPPROCESU = '%1';")
                                       .arg(networkAddress_));
        return r.size() == 1 ? QDateTime::fromString(r[0].left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                             : QDateTime();
    }

    // Waits (within the test's limit) for two checks of the network copy from `since` on: the
    // second one read its row after `since`, however long the copy's checks take on a loaded
    // machine (a check the database did not answer in time leaves no heartbeat).
    bool twoChecksFrom(const QDateTime& since)
    {
        const QDeadlineTimer deadline(helpers::testLimitMs());
        QDateTime first;
        while (!deadline.hasExpired()) {
            const QDateTime beat = heartbeat();
            if (beat.isValid() && beat >= since) {
                if (!first.isValid())
                    first = beat;
                else if (beat > first)
                    return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    // When the server copy last polled the controller (its live state's time; empty when isql-fb
    // failed).
    QString lastPoll()
    {
        const QStringList r
            = isql(QStringLiteral("vyx3.gdb"), QStringLiteral("select max(READ_LASTREADED) from LOGGERS;"));
        return r.size() == 1 && !r[0].startsWith(QLatin1String("ERROR")) ? r[0] : QString();
    }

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
        // The test's own calls wait as long as the test may (not the program's 10 s).
        db::CallBound::instance().setLimitMs(helpers::testLimitMs());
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

        // The server may take longer than the 10 s an installation gives it to a start on a
        // loaded machine.
        const QByteArray common = "DataBasePath="
            + QStringLiteral("localhost/%1:%2/").arg(port_).arg(dbFolder_).toUtf8() + "\r\nLogDataBaseUser="
            + user_.toUtf8() + "\r\nLogDataBasePassword=" + password_.toUtf8() + "\r\nDataBaseWaitSec=120\r\n";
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
        } catch (const db::Error& e) {
            QFAIL(qPrintable(e.message()));
        }
        // The databases are the test's own: their commits need not wait for the disk beside
        // other work (the installation made them with forced writes).
        for (const QString& file : {QStringLiteral("vyx3.gdb"), datalogFileName()}) {
            const helpers::HelperRun r
                = helpers::run(helpers::program("gfix"),
                               {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"), user_,
                                QStringLiteral("-password"), password_, onServer(file)});
            QVERIFY2(r.ok, qPrintable(r.failure));
        }
        try {
            datalog_ = std::make_unique<db::Connection>(
                db::ConnectionParams{onServer(datalogFileName()), user_, password_}, db::AttachmentRole::Window);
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

        // Half a minute off: left alone over several passes (each polls the controller).
        QElapsedTimer sinceOff;
        sinceOff.start();
        QCOMPARE(
            isql(QStringLiteral("vyx3.gdb"),
                 QStringLiteral("update konfiguracja set czas_serwera = dateadd(-30 second to current_timestamp);")),
            QStringList());
        QString polled;
        QTRY_VERIFY_WITH_TIMEOUT(!(polled = lastPoll()).isEmpty(), helpers::testLimitMs());
        for (int pass = 0; pass < 2; ++pass) {
            QString now;
            QTRY_VERIFY_WITH_TIMEOUT(!(now = lastPoll()).isEmpty() && now != polled, helpers::testLimitMs());
            polled = now;
        }
        const int age = clockAge();
        // Not written again (below the minute that has it written): as old as the time since.
        QVERIFY2(age >= 30 && age <= 30 + sinceOff.elapsed() / 1000 + 1,
                 qPrintable(QStringLiteral("%1 s off after %2 ms").arg(age).arg(sinceOff.elapsed())));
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
        // TimerLog's first check comes 3 s after the window runs; the probe answers from then
        // (with room for a loaded machine; a check of another period, 30 s, is still caught).
        const qint64 notBefore
            = lastLookWithout(running, [&] { return quickRow() == networkAddress_ + QStringLiteral("|0|0"); });
        QVERIFY(notBefore >= 0);
        QVERIFY2(notBefore <= 10000, qPrintable(QString::number(notBefore)));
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
        const QString shown = now.value("clock").toString();
        const int apart = secondsOn(shown, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        QVERIFY2(QTime::fromString(shown.left(8), QStringLiteral("HH:mm:ss")).isValid()
                     && std::min(apart, 86400 - apart) <= 70,
                 qPrintable(shown));
    }

    // isql-fb asks the network copy to let go of vyx3.gdb: the wait window comes at the copy's
    // next check of its row as the active modal window and cannot be closed, the row reads 2
    // and the copy has no attachment to vyx3.gdb; withdrawing the request closes the window at
    // its next check, the copy attaches again and its tile follows the server copy's values
    // again. (The checks' period, 3 s, is seen at the copy's start.)
    void networkCopyWaitsForTheRequestToGo()
    {
        request(1);
        QVERIFY(twoChecksFrom(QDateTime::currentDateTime()));
        QCOMPARE(modal(network_), QStringLiteral("vyx::TfOczekiwanieopty"));
        // The Polish caption in the program's Russian.
        QCOMPARE(ask(network_, "state").value("modalTitle").toString(), QStringLiteral("Ожидание сервера"));
        QTRY_COMPARE_WITH_TIMEOUT(quickRow(), networkAddress_ + QStringLiteral("|2|0"), helpers::testLimitMs());
        QCOMPARE(networkRow(), networkAddress_ + QStringLiteral("|2|0"));
        // Seen once with none (an attach the copy began before the request and gave up may still
        // end at the server, whose attachment the copy then closes at once).
        bool released = false;
        QTRY_VERIFY_WITH_TIMEOUT(released || (released = attachments(*network_.process) == 0), helpers::testLimitMs());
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
        QVERIFY(twoChecksFrom(QDateTime::currentDateTime()));
        QCOMPARE(modal(network_), QString());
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
        QElapsedTimer sinceStored;
        const auto storeOff = [&] {
            sinceStored.start();
            return isql(QStringLiteral("vyx3.gdb"),
                        QStringLiteral("update konfiguracja set czas_serwera = dateadd(-600 second to "
                                       "current_timestamp);"));
        };
        QCOMPARE(storeOff(), QStringList());
        // The stored time, red with the warning: 10 minutes behind the computer's clock. (A pass
        // whose database call the window gave up shows the computer's own time, red as well.)
        const QString warning = QStringLiteral(" ПРОВЕРЬТЕ СЕРВЕР VYX");
        const auto stored = [&](const QString& shown) {
            const int behind = secondsOn(shown, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
            return shown.endsWith(warning) && behind >= 5 * 60 && behind < 12 * 3600;
        };
        // It runs on by itself for a minute after the stored time last changed: the seconds it
        // counts between two looks at the stored time lie within the time from the first question
        // to the last answer (a loaded machine may answer each slowly). Should half a minute pass
        // without two such looks, the time is stored anew (a change), so the clock runs again.
        QElapsedTimer asking;
        asking.start();
        QString first;
        QString later;
        qint64 firstAskedAt = 0;
        bool paired = false;
        const auto lookAgain = [&] {
            if (sinceStored.elapsed() > 30000) {
                storeOff();
                first.clear();
            }
            const qint64 at = asking.elapsed();
            const QString shown = ask(network_, "state").value("clock").toString();
            if (!stored(shown)) {
                first.clear();
            } else if (first.isEmpty()) {
                first = shown;
                firstAskedAt = at;
            } else if (shown.left(8) != first.left(8)) {
                later = shown;
                return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(paired || (paired = lookAgain()), helpers::testLimitMs());
        const int counted = secondsOn(first, later);
        QVERIFY2(counted >= 1 && counted <= (asking.elapsed() - firstAskedAt) / 1000 + 1,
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
        // The row the copy writes as it resumes (the window may be seen gone before the write is).
        QTRY_COMPARE_WITH_TIMEOUT(networkRow(), networkAddress_ + QStringLiteral("|0|0"), helpers::testLimitMs());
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
        // Its own 0 in the row, which it writes as the window goes (the window may be seen gone
        // before the write is).
        QTRY_COMPARE_WITH_TIMEOUT(networkRow(), networkAddress_ + QStringLiteral("|0|0"), helpers::testLimitMs());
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
            db::Connection c(db::ConnectionParams{onServer(file), user_, password_}, db::AttachmentRole::Worker);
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
