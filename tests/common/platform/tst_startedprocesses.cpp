#include <signal.h>

#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/StartedProcesses.h"

namespace {

// Set in the environment of the copy of this program that the tests start.
constexpr char kChildVariable[] = "STARTED_PROCESSES_CHILD";

// Whether the process runs (a process that has ended but was not yet reaped does not).
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state < fields.size() && fields.at(state) != 'Z' && fields.at(state) != 'X';
}

}  // namespace

// The processes a test program starts end with it, whichever way it ends: here a copy of
// this program stands for the test program; it starts a detached process (as the program
// starts its mail sender) and ends in one of the ways a test program can.
class TestStartedProcesses : public QObject {
    Q_OBJECT
private slots:
    void detachedProcessEndsWithTheTestProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("returns") << "return";
        QTest::newRow("aborted (Qt Test's limit)") << "abort";
        QTest::newRow("stopped (SIGTERM)") << "term";
        QTest::newRow("killed (CTest's limit)") << "kill";
        QTest::newRow("ended by the test itself") << "endStarted";
    }
    void detachedProcessEndsWithTheTestProgram()
    {
        QFETCH(QString, end);
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("detached.pid"));
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), pidFile + QLatin1Char('|') + end);
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::ForwardedChannels);
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startDetachedAndEnd")});
        QVERIFY(copy.waitForStarted(helpers::testLimitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, helpers::testLimitMs());
        QFile f(pidFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const qint64 detached = f.readAll().trimmed().toLongLong();
        QVERIFY(detached > 0);
        if (end == QLatin1String("term"))
            ::kill(pid_t(copy.processId()), SIGTERM);
        else if (end == QLatin1String("kill"))
            ::kill(pid_t(copy.processId()), SIGKILL);
        QVERIFY(copy.state() == QProcess::NotRunning || copy.waitForFinished(helpers::testLimitMs()));
        if (end == QLatin1String("return") || end == QLatin1String("endStarted"))
            QCOMPARE(copy.exitCode(), 0);  // the copy's own checks passed
        QTRY_VERIFY_WITH_TIMEOUT(!running(detached), helpers::testLimitMs());
    }

    // The copy's part (skipped in a run of the tests): a detached process, its id written
    // for the test, then the end the test asked for.
    void startDetachedAndEnd()
    {
        const QString asked = qEnvironmentVariable(kChildVariable);
        if (asked.isEmpty())
            QSKIP("run by detachedProcessEndsWithTheTestProgram only");
        const QString pidFile = asked.section(QLatin1Char('|'), 0, 0);
        const QString end = asked.section(QLatin1Char('|'), 1);
        qint64 pid = 0;
        QVERIFY(QProcess::startDetached(helpers::program("sleep"), {QStringLiteral("600")}, QString(), &pid));
        QFile f(pidFile + QStringLiteral(".new"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(pid));
        f.close();
        QVERIFY(f.rename(pidFile));
        if (end == QLatin1String("abort"))
            std::abort();
        if (end == QLatin1String("endStarted")) {
            testprocesses::endStarted();
            QVERIFY(!running(pid));  // at once, while this copy still runs
        }
        if (end == QLatin1String("term") || end == QLatin1String("kill"))
            QTest::qWait(600000);  // until the test ends this copy
    }
};

QTEST_GUILESS_MAIN(TestStartedProcesses)
#include "tst_startedprocesses.moc"
