// The program started against a database server that never answers: a server whose machine
// froze (the private server held with SIGSTOP) and a host that never answers a connect (a
// listener whose queue is full drops every new connect request). The start-up waits its
// documented limit (vyx3.ini DataBaseWaitSec) and shows its box; asked to end, at the box (OK
// or a stop signal) or while it waits, the process is gone soon after (bench/app/end_of_program: within 2 s), whatever attach
// still waits in the client library, and so is the mail sender it started; so is a program at
// work whose server then freezes. A sender whose program was killed ends by itself.
#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "AskProbe.h"
#include "RunningVyx.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/LoopbackListener.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "tests/vyx/standins/SmtpPeer.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/mail/MailSenderProcess.h"

namespace {

// A TCP port of 127.0.0.1 that takes no connection: its listener's queue holds one that is
// never accepted, so every further connect request is dropped, as by a host that is gone.
class DeadPort {
public:
    DeadPort()
    {
        const LoopbackListener listener = listenOnLoopback(0);
        listener_ = listener.fd;
        if (listener_ < 0)
            return;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(listener.port));
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return;
        port_ = listener.port;
    }
    ~DeadPort()
    {
        if (filler_ >= 0)
            ::close(filler_);
        if (listener_ >= 0)
            ::close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

}  // namespace

class TestStartStop : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("startstop")};

    // The lines of "vyx3.ini" for the server reached at `port`: its folder, and DATALOG.gdb's
    // login (the database made in initTestCase).
    QString serverLines(int port) const
    {
        return QStringLiteral(
                   "DataBasePath=127.0.0.1/%1:%2/data/\r\nLogDataBaseUser=SYSDBA\r\nLogDataBasePassword=%3\r\n")
            .arg(port)
            .arg(server_.dir(), server_.password());
    }

    // The program at work on its database (made at the first start); a box closed.
    static bool atWork(RunningVyx& vyx)
    {
        const QJsonObject state = askProbe(vyx.probe, "state");
        if (!state.value("modal").toString().isEmpty())
            askProbe(vyx.probe, "close");
        return state.value("database").toBool() && state.value("timerMain").toBool()
            && state.value("modal").toString().isEmpty();
    }

    // The process runs (one that ended and waits to be reaped counts as ended).
    static bool senderRuns(qint64 pid)
    {
        return !QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().isEmpty();
    }

    static int runLogLines(const QString& folder)
    {
        QFile f(QDir(folder).filePath(QLatin1String(vyx::kRunLogFile)));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("VYX_EXECUTABLE")).isExecutable());
        QVERIFY(server_.start());
        // DATALOG.gdb as an installation has it: a program that cannot open it does not start.
        const db::CallBound::StartUp noWindow;
        createDatalogDatabase(
            QStringLiteral("127.0.0.1/%1:%2/data/%3").arg(server_.port()).arg(server_.dir(), datalogFileName()),
            QStringLiteral("SYSDBA"), server_.password());
    }

    void cleanupTestCase() { server_.stop(); }

    void endAsked_data()
    {
        QTest::addColumn<bool>("frozenServer");
        QTest::addColumn<QString>("how");
        for (const bool frozen : {true, false}) {
            const char* target = frozen ? "frozen server" : "host that never answers";
            QTest::addRow("%s, OK on the box", target) << frozen << "ok";
            QTest::addRow("%s, stop signal at the box", target) << frozen << "signal";
            QTest::addRow("%s, stop signal while it waits", target) << frozen << "waiting";
        }
    }

    void endAsked()
    {
        QFETCH(bool, frozenServer);
        QFETCH(QString, how);
        // Asked to end while it waits: a wait far longer than the time it takes to get there.
        const bool whileWaiting = how == QLatin1String("waiting");
        const int waitSec = whileWaiting ? 120 : 3;
        DeadPort dead;
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        int port = server_.port();
        if (frozenServer) {
            QCOMPARE(::kill(pid, SIGSTOP), 0);
        } else {
            QVERIFY(dead.port() > 0);
            port = dead.port();
        }
        const auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });

        RunningVyx vyx;
        QVERIFY(vyx.start(serverLines(port) + QStringLiteral("DataBaseWaitSec=%1\r\n").arg(waitSec)));
        QElapsedTimer sinceStart;
        sinceStart.start();
        // The start line is written just before the database is opened, with the sender started.
        QTRY_COMPARE_WITH_TIMEOUT(runLogLines(vyx.folder.path()), 1, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(vyx::MailSenderProcess::workingSender(vyx.senderFolder()) > 0, helpers::testLimitMs());
        const qint64 sender = vyx::MailSenderProcess::workingSender(vyx.senderFolder());

        if (whileWaiting) {
            QTest::qWait(1500);
            QCOMPARE(vyx.process.state(), QProcess::Running);
        } else {
            // The box, once the attach's limit has passed (a box held by nothing else).
            QTRY_VERIFY_WITH_TIMEOUT(!askProbe(vyx.probe, "state").value("modal").toString().isEmpty(),
                                     helpers::testLimitMs());
            QVERIFY2(sinceStart.elapsed() >= (waitSec - 1) * 1000, qPrintable(QString::number(sinceStart.elapsed())));
        }
        // Counted from the moment the program was asked: the box closed (its answer says so, after
        // its way to the program, which is no time of the program's own) or the signal sent.
        QElapsedTimer ending;
        if (how == QLatin1String("ok")) {
            QVERIFY(askProbe(vyx.probe, "close").value("closed").toBool());
            ending.start();
        } else {
            ending.start();
            vyx.process.terminate();
        }
        QVERIFY(vyx.process.waitForFinished(helpers::testLimitMs()));
        const qint64 took = ending.elapsed();
        qInfo("the program ended %lld ms after it was asked", took);
        QVERIFY2(took <= kEndWithinMs,
                 qPrintable(QStringLiteral("the program ended %1 ms after it was asked").arg(took)));
        QCOMPARE(vyx.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyx.process.exitCode(), 1);
        // The failed start took its sender with it.
        QElapsedTimer senderEnd;
        senderEnd.start();
        QTRY_VERIFY_WITH_TIMEOUT(!senderRuns(sender), helpers::testLimitMs());
        qInfo("the mail sender was gone %lld ms after the program", senderEnd.elapsed());
    }

    // A program killed at work (kill -9): its mail sender ends by itself, and the next start's
    // sender takes the folder over.
    void senderOfKilledProgramEnds()
    {
        RunningVyx vyx;
        QVERIFY(vyx.start(serverLines(server_.port())));
        QTRY_VERIFY_WITH_TIMEOUT(atWork(vyx), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(vyx::MailSenderProcess::workingSender(vyx.senderFolder()) > 0, helpers::testLimitMs());
        const qint64 sender = vyx::MailSenderProcess::workingSender(vyx.senderFolder());
        QElapsedTimer sinceKill;
        sinceKill.start();
        vyx.process.kill();
        QVERIFY(vyx.process.waitForFinished(helpers::testLimitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(!senderRuns(sender), helpers::testLimitMs());
        qInfo("the mail sender was gone %lld ms after its program was killed", sinceKill.elapsed());

        // The next start, in the same session and program folder.
        vyx.process.start(qEnvironmentVariable("VYX_EXECUTABLE"), {});
        QVERIFY(vyx.process.waitForStarted(helpers::testLimitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(vyx::MailSenderProcess::workingSender(vyx.senderFolder()) > 0, helpers::testLimitMs());
        QVERIFY(vyx::MailSenderProcess::workingSender(vyx.senderFolder()) != sender);
    }

    // The program at work on the server, which then freezes: a stop signal ends it soon
    // after as well, whatever call of its window or attach waits on the server then.
    void endAskedWhileRunning()
    {
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        const auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });
        RunningVyx vyx;
        QVERIFY(vyx.start(serverLines(server_.port())));
        QTRY_VERIFY_WITH_TIMEOUT(atWork(vyx), helpers::testLimitMs());
        QTest::qWait(2000);

        QCOMPARE(::kill(pid, SIGSTOP), 0);
        QTest::qWait(3000);
        const qint64 took = vyx.endBySignal();
        QVERIFY2(took >= 0 && took <= kEndWithinMs,
                 qPrintable(QStringLiteral("the program ended %1 ms after it was asked").arg(took)));
        QCOMPARE(vyx.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyx.process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStartStop)
#include "tst_startstop.moc"
