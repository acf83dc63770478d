// The real program at work, asked to end by a stop signal while it waits: for a modal window,
// for the database tool of a backup whose server froze (gbak waits for it without end), and for
// a worker's read of the process list on a server that answers every reply 300 ms late. The
// process is gone soon after (bench/app/end_of_program measures how soon), with its normal
// status; the tool, its gbak and the mail sender are gone with it and no temporary backup file
// stays. The start-up's box and the stop while its attach waits are test_vyx_app_start_stop's.
#include <csignal>

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include "AskProbe.h"
#include "RunningVyx.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "tests/vyx/core/db/PrivateServer.h"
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

}  // namespace

class TestStopInWait : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("stopinwait")};

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("VYX_EXECUTABLE")).isExecutable());
        QVERIFY(QFileInfo(qEnvironmentVariable("MENDWELL_EXECUTABLE")).isExecutable());
        QVERIFY(server_.start());
    }
    void cleanupTestCase() { server_.stop(); }

    void endsWhileItWaits_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("backup window open") << "window";
        QTest::newRow("backup on a frozen server") << "backup";
        QTest::newRow("process list read on a slow server") << "list";
    }
    void endsWhileItWaits()
    {
        QFETCH(QString, wait);
        const pid_t server = server_.pid();
        QVERIFY(server > 0);
        const auto resume = qScopeGuard([&] { ::kill(server, SIGCONT); });
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), server));

        RunningVyx vyx;
        QVERIFY(QFile::copy(qEnvironmentVariable("MENDWELL_EXECUTABLE"), vyx.folder.filePath("Mendwell.exe")));
        QVERIFY(
            vyx.start(QStringLiteral("DataBasePath=127.0.0.1/%1:%2/data/\r\n").arg(relay.port()).arg(server_.dir())));
        // At work, the box about a missing DATALOG.gdb (the first start) closed.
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

        if (wait == QLatin1String("list")) {
            // The worker's attach and reads are new connections: every reply of theirs is late.
            relay.delayReplies(1, 300);
            QVERIFY(askProbe(vyx.probe, "trigger Procesy1").value("found").toBool());
            // The list's filter first: its OK opens the list.
            QTRY_COMPARE_WITH_TIMEOUT(modal(vyx), QStringLiteral("vyx::TFormFiltrProcesow"), helpers::testLimitMs());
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

        const qint64 took = vyx.endBySignal();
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
    }
};

QTEST_GUILESS_MAIN(TestStopInWait)
#include "tst_stopinwait.moc"
