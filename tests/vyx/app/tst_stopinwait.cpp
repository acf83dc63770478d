// The real program at work, asked to end by a stop signal while it waits: for a modal window,
// for the database tool of a backup whose server froze (gbak waits for it without end), for a
// worker's read of the process list on a server that answers every reply 300 ms late and on one
// that froze (the filter's wait is under way when the end comes: the list and its filter are
// freed only once the wait has returned), for the controller list's box saying that a frozen
// server did not answer, for the first polling pass of eight controllers, for the polling
// cycle's read of a simulated controller's long log and of eight such logs, while the alarm
// signal sounds, and for the controller settings window's names read from a controller that does
// not answer; and closed as a user closes it while a controller's settings window is open. The
// process is gone soon after (bench/app/end_of_program measures how soon), with its normal
// status; the tool, its gbak and the mail sender are gone with it and no temporary backup file
// stays; the pages the log reads stored are stored once, and the run log does not take the
// broken read for a lost link. The start-up's box and the stop while its attach waits are
// test_vyx_app_start_stop's.
#include <csignal>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include "AskProbe.h"
#include "RunningVyx.h"
#include "SlowLongLog.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/mail/MailSenderProcess.h"

namespace {

// The processes whose command line holds `part` (one that ended and waits to be reaped has
// none any more).
QList<qint64> processes(const QString& part)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (f.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(f.readAll().replace('\0', ' ')).contains(part))
            found << pid;
    }
    return found;
}

QString modal(const RunningVyx& vyx)
{
    return askProbe(vyx.probe, "state").value("modal").toString();
}

// The administrator the rows with a controller log in as (the controller list is theirs).
const char kAdmin[] = "szef";
const char kAdminPassword[] = "Szef-2026";

// The program folder of a row with controllers, as an installation makes it (vyxfolder): its
// databases (embedded, or where the "vyx3.ini" already in the folder puts them), an
// administrator, and `count` HLS 2000 at addresses 1.. of COM1, the simulated line at `link`
// (none: no scenario); the empty text, or what failed.
QString installControllers(const QString& folder, const QString& link, int count = 1)
{
    QJsonArray devices;
    for (int address = 1; address <= count; ++address)
        devices.append(QJsonObject{{"address", address},
                                   {"family", "hls2000"},
                                   {"deviceTypeInt", 12},
                                   {"caption", QStringLiteral("Komora %1").arg(address)}});
    const QJsonObject scenario{
        {"lines", QJsonArray{QJsonObject{{"name", "COM1"}, {"link", link}, {"devices", devices}}}}};
    const QString scenarioPath = QDir(folder).filePath(QStringLiteral("scenario.json"));
    QFile f(scenarioPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(scenario).toJson()) < 0)
        return QStringLiteral("scenario.json not written");
    f.close();
    QProcess vyxfolder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VYX_ADMIN_PASSWORD"), QString::fromLatin1(kAdminPassword));
    vyxfolder.setProcessEnvironment(env);
    vyxfolder.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments{folder, scenarioPath, QStringLiteral("--admin"), QString::fromLatin1(kAdmin)};
    if (count == 0)
        arguments.removeAt(1);
    vyxfolder.start(qEnvironmentVariable("VYXFOLDER_EXECUTABLE"), arguments);
    if (!vyxfolder.waitForFinished(helpers::testLimitMs()) || vyxfolder.exitStatus() != QProcess::NormalExit
        || vyxfolder.exitCode() != 0)
        return QStringLiteral("vyxfolder failed");
    return {};
}

// Runs `sql` on the program folder's main database (the program not running): a select's first
// column of its first row; throws db::Error.
QVariant onMainDatabase(const QString& folder, const QString& sql)
{
    db::Connection c(
        db::ConnectionParams{QDir(folder).filePath(QStringLiteral("vyx3.gdb")), QStringLiteral("SYSDBA"), {}},
        db::AttachmentRole::Window);
    c.attach();
    QVariant value;
    {
        db::Transaction t(c);
        db::inTransaction(t, [&] {
            db::Query q(t, {sql});
            if (!sql.startsWith(QLatin1String("select"))) {
                q.execSql();
            } else {
                q.open();
                value = q.isEmpty() ? QVariant() : q.field(0);
            }
        });
    }
    c.detach();
    return value;
}

// The log pages the controller was asked for ('D', 0x01).
int logPagesAsked(const sim::SimBus& bus)
{
    int pages = 0;
    for (const sim::JournalEntry& e : bus.journal().entries())
        pages += e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == 'D'
            && quint8(e.request[2]) == 0x01;
    return pages;
}

QString runLog(const QString& folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("raport_vyx.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class TestStopInWait : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("stopinwait")};

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("VYX_EXECUTABLE")).isExecutable());
        QVERIFY(QFileInfo(qEnvironmentVariable("MENDWELL_EXECUTABLE")).isExecutable());
        QVERIFY(QFileInfo(qEnvironmentVariable("VYXFOLDER_EXECUTABLE")).isExecutable());
        QVERIFY(server_.start());
        // DATALOG.gdb as an installation has it: a program that cannot open it does not start.
        const db::CallBound::StartUp noWindow;
        createDatalogDatabase(
            QStringLiteral("127.0.0.1/%1:%2/data/%3").arg(server_.port()).arg(server_.dir(), datalogFileName()),
            QStringLiteral("SYSDBA"), server_.password());
    }
    void cleanupTestCase() { server_.stop(); }

    // The waits on the private server, and each of those on a simulated controller, as tests
    // of their own that run side by side.
    void endsWhileItWaitsOnTheServer_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("backup window open") << "window";
        QTest::newRow("backup on a frozen server") << "backup";
        QTest::newRow("process list read on a slow server") << "list";
        QTest::newRow("process list read on a frozen server") << "list frozen";
        QTest::newRow("controller list's box of a frozen server") << "controller list box";
    }
    void endsWhileItWaitsOnTheServer()
    {
        QFETCH(QString, wait);
        endsWhileItWaits(wait);
    }
    // The controllers at work: the first polling pass of eight, the logs of eight read, an
    // alarm sounding, a controller's settings window open.
    void endsWhileControllersAreAtWork_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("first polling pass of 8 controllers") << "first pass";
        QTest::newRow("logs of 8 controllers read") << "logs of 8";
        QTest::newRow("alarm sounding") << "alarm";
        QTest::newRow("main window closed over a settings window") << "settings window";
    }
    void endsWhileControllersAreAtWork()
    {
        QFETCH(QString, wait);
        endsWhileItWaits(wait);
    }
    // A log read of a controller's long log.
    void endsWhileItReadsALog() { endsWhileItWaits(QStringLiteral("log read")); }
    // A names read from a controller that stays silent.
    void endsWhileItReadsNamesFromASilentController() { endsWhileItWaits(QStringLiteral("names silent")); }

private:
    void endsWhileItWaits(const QString& wait)
    {
        // The rows with controllers run on embedded databases beside a simulated line; the
        // others on the private server, behind a relay that can hold or slow its replies.
        const QStringList controllerRows{"log read",  "names silent", "first pass",
                                         "logs of 8", "alarm",        "settings window"};
        const bool controller = controllerRows.contains(wait);
        const bool eight = wait == QLatin1String("first pass") || wait == QLatin1String("logs of 8");
        const pid_t server = server_.pid();
        QVERIFY(server > 0);
        const auto resume = qScopeGuard([&] { ::kill(server, SIGCONT); });
        dbtest::HoldingRelay relay;
        sim::SimBus bus;
        sim::PtyEndpoint line(bus);

        RunningVyx vyx;
        if (controller) {
            if (wait == QLatin1String("log read"))
                QVERIFY(addSlowLongLog(bus, 1));
            for (int address = 1; wait == QLatin1String("logs of 8") && address <= 8; ++address)
                QVERIFY(addSlowLongLog(bus, address));
            for (int address = 1; wait == QLatin1String("first pass") && address <= 8; ++address)
                bus.addDevice(address, sim::createPersonality(QStringLiteral("hls2000")));
            if (wait == QLatin1String("settings window"))
                bus.addDevice(1, sim::createPersonality(QStringLiteral("hls2000")));
            // Silent (names, alarm): no device at the controller's address.
            QVERIFY2(line.start(), qPrintable(line.errorString()));
            const QString failure = installControllers(vyx.folder.path(), line.slavePath(), eight ? 8 : 1);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));

            if (wait == QLatin1String("names silent")) {
                // Not polled: the line is the settings window's alone.
                try {
                    onMainDatabase(vyx.folder.path(), QStringLiteral("update LOGGERS set ACTIVE_STATUS = 0"));
                } catch (const db::Error& e) {
                    QFAIL(qPrintable(e.message()));
                }
            }
            QVERIFY(vyx.start(
                QStringLiteral("Login=%1\r\nPassword=%2\r\n").arg(QLatin1String(kAdmin), QLatin1String(kAdminPassword))
                // The alarm signal sounds while a polled controller does not answer.
                + (wait == QLatin1String("alarm") ? QStringLiteral("AlarmDzwiek.Checked=1\r\n") : QString())));
        } else {
            QVERIFY(relay.start(server_.port(), server));
            QVERIFY(QFile::copy(qEnvironmentVariable("MENDWELL_EXECUTABLE"), vyx.folder.filePath("Mendwell.exe")));
            // The first start makes the database on the server: a loaded machine's may take
            // longer than the 10 s an installation gives it.
            QString lines = QStringLiteral("DataBasePath=127.0.0.1/%1:%2/data/\r\nLogDataBaseUser=SYSDBA\r\n"
                                           "LogDataBasePassword=%3\r\nDataBaseWaitSec=120\r\n")
                                .arg(relay.port())
                                .arg(server_.dir(), server_.password());
            if (wait == QLatin1String("controller list box")) {
                // The controller list is the administrator's: one in the server's database.
                QFile ini(vyx.folder.filePath(QStringLiteral("vyx3.ini")));
                QVERIFY(ini.open(QIODevice::WriteOnly));
                ini.write((QStringLiteral("[main]\r\n") + lines).toUtf8());
                ini.close();
                const QString failure = installControllers(vyx.folder.path(), QString(), 0);
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
                lines += QStringLiteral("Login=%1\r\nPassword=%2\r\n")
                             .arg(QLatin1String(kAdmin), QLatin1String(kAdminPassword));
            }
            QVERIFY(vyx.start(lines));
        }
        // At work, a box closed.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QJsonObject state = askProbe(vyx.probe, "state");
                if (!state.value("modal").toString().isEmpty())
                    askProbe(vyx.probe, "close");
                return state.value("database").toBool() && state.value("timerMain").toBool()
                    && state.value("modal").toString().isEmpty();
            }(),
            helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(vyx::MailSenderProcess::workingSender(vyx.senderFolder()) > 0, helpers::testLimitMs());
        const qint64 sender = vyx::MailSenderProcess::workingSender(vyx.senderFolder());
        const QString tool = vyx.folder.filePath(QStringLiteral("Mendwell.exe"));
        const QString backups = vyx.folder.filePath(QStringLiteral("BACKUP"));

        if (wait == QLatin1String("log read") || wait == QLatin1String("logs of 8")) {
            // The cycle reads the log: the end comes between two of its pages.
            QTRY_VERIFY_WITH_TIMEOUT(logPagesAsked(bus) >= 2, helpers::testLimitMs());
        } else if (wait == QLatin1String("first pass")) {
            // The first pass has begun: its first visit is on the line.
            QTRY_VERIFY_WITH_TIMEOUT(bus.journal().count() > 0, helpers::testLimitMs());
        } else if (wait == QLatin1String("alarm")) {
            QTRY_VERIFY_WITH_TIMEOUT(askProbe(vyx.probe, "state").value("alarmSounding").toBool(),
                                     helpers::testLimitMs());
        } else if (wait == QLatin1String("settings window")) {
            QVERIFY(askProbe(vyx.probe, "trigger Listasterownikw1").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::ControllerListWindow"), helpers::testLimitMs());
            QVERIFY(askProbe(vyx.probe, "click sb_edycja").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::ControllerSettingsWindow"),
                                      helpers::testLimitMs());
        } else if (wait == QLatin1String("controller list box")) {
            // The window's connection freezes with its next request: the list's read is cut
            // at the window's bound and says so in its box.
            relay.holdAtRequest(1);
            QVERIFY(askProbe(vyx.probe, "trigger Listasterownikw1").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("QMessageBox"), helpers::testLimitMs());
        } else if (wait == QLatin1String("names silent")) {
            // The controller's settings window, from the controller list as a user opens it;
            // its names page reads from the controller, which never answers.
            QVERIFY(askProbe(vyx.probe, "trigger Listasterownikw1").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::ControllerListWindow"), helpers::testLimitMs());
            QVERIFY(askProbe(vyx.probe, "click sb_edycja").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::ControllerSettingsWindow"),
                                      helpers::testLimitMs());
            QVERIFY(askProbe(vyx.probe, "page vyx::NamesPage").value("found").toBool());
            bus.journal().clear();
            QVERIFY(askProbe(vyx.probe, "click czytajNazwy").value("found").toBool());
            // "Read from the controller?"
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("QMessageBox"), helpers::testLimitMs());
            QVERIFY(askProbe(vyx.probe, "accept").value("found").toBool());
            QTRY_VERIFY_WITH_TIMEOUT(bus.journal().count() > 0, helpers::testLimitMs());
        } else if (wait.startsWith(QLatin1String("list"))) {
            // The worker's attach and reads are new connections: every reply of theirs is late.
            if (wait == QLatin1String("list"))
                relay.delayReplies(1, 300);
            QVERIFY(askProbe(vyx.probe, "trigger Procesy1").value("found").toBool());
            // The list's filter first: its OK opens the list.
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::TFormFiltrProcesow"), helpers::testLimitMs());
            if (wait == QLatin1String("list frozen"))
                QVERIFY(server_.hold(true));
            QVERIFY(askProbe(vyx.probe, "accept").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("ui::TpasekPostepu"), helpers::testLimitMs());
        } else {
            QVERIFY(askProbe(vyx.probe, "trigger Kopiabezpieczestwa1").value("found").toBool());
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::TFormUstawKopia"), helpers::testLimitMs());
            if (wait == QLatin1String("backup")) {
                QVERIFY(server_.hold(true));
                QVERIFY(askProbe(vyx.probe, "click btnWykonaj").value("found").toBool());
                // "Run the backup now?"
                QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("QMessageBox"), helpers::testLimitMs());
                QVERIFY(askProbe(vyx.probe, "accept").value("found").toBool());
                // The tool's gbak waits for the frozen server, the program for the tool.
                QTRY_VERIFY_WITH_TIMEOUT(!processes(backups).isEmpty() && !processes(tool).isEmpty(),
                                         helpers::testLimitMs());
                QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("ui::TpasekPostepu"), helpers::testLimitMs());
            }
        }

        // The settings window's row closes the main window as a user does; the others send the
        // stop signal.
        const qint64 took = wait == QLatin1String("settings window") ? vyx.endByClose() : vyx.endBySignal();
        QVERIFY2(took >= 0 && took <= kEndWithinMs,
                 qPrintable(QStringLiteral("the program ended %1 ms after it was asked").arg(took)));
        QCOMPARE(vyx.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyx.process.exitCode(), 0);
        // Nothing of it stays: the tool and its gbak (its command line names the backup
        // folder), its temporary file, the mail sender.
        QTRY_VERIFY_WITH_TIMEOUT(processes(tool).isEmpty(), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(processes(backups).isEmpty(), helpers::testLimitMs());
        QCOMPARE(QDir(backups).entryList({QStringLiteral("*.part")}), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("/proc/%1/exe").arg(sender)).symLinkTarget().isEmpty(),
                                 helpers::testLimitMs());
        if (wait == QLatin1String("log read") || wait == QLatin1String("logs of 8")) {
            // The read the end broke off says nothing of the controller's link, and what it
            // stored of the pages is stored once.
            const QString log = runLog(vyx.folder.path());
            QVERIFY2(!log.contains(QStringLiteral("controller link lost")), qPrintable(log));
            try {
                const int twice = onMainDatabase(vyx.folder.path(),
                                                 QStringLiteral("select count(*) from (select ID_PROCES, SAMPLE_DT"
                                                                " from PROCES_DATA_026 group by ID_PROCES, SAMPLE_DT"
                                                                " having count(*) > 1)"))
                                      .toInt();
                const int stored
                    = onMainDatabase(vyx.folder.path(), QStringLiteral("select count(*) from PROCES_DATA_026")).toInt();
                qInfo("%d log pages asked, %d samples stored", logPagesAsked(bus), stored);
                QCOMPARE(twice, 0);
            } catch (const db::Error& e) {
                QFAIL(qPrintable(e.message()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestStopInWait)
#include "tst_stopinwait.moc"
