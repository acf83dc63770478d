// The mail sender as the program starts it (MainWindowState) and ends it: two starts of the
// program over one program folder (two user sessions, each with its own instance lock) with
// an alarm mail due send it once, and no sender outlives the program; the sender starts with
// the default signal mask and ends within a second of the program's stop, after the mail
// under way.
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/LoopbackListener.h"
#include "tests/vyx/standins/SmtpPeer.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/mail/MailSenderProcess.h"
#include "vyx/core/mail/MailTaskWriter.h"
#include "vyx/ui/MainWindowState.h"

using namespace vyx;

namespace {

const QString kUser = QStringLiteral("vyx-alarm");
const QString kPassword = QStringLiteral("Hasło-1");

bool writeTask(const QString& programFolder, int port, const QString& to)
{
    MailTaskWriter w(programFolder);
    w.czytajUstawienia = [&](TMailUstaw& u) {
        u = TMailUstaw{"127.0.0.1", port, "vyx@example.test", kPassword, kUser, 0, 0, 0, false};
    };
    bool ok = false;
    const QStringList body{QStringLiteral("Vyx - ALARM: Komora 1")};
    w.ZapiszZadanieEmail(to, QStringLiteral("Vyx - ALARM 200: Нет связи, Komora 1"), ok, &body);
    return ok;
}

// Milliseconds of the steady clock.
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An SMTP port that takes each connection and closes it after a second without a word: a mail
// sent there is under way for a second (longer on a loaded machine), then fails. It notes when
// it took and closed each connection.
class SlowSmtp {
public:
    struct Connection {
        qint64 acceptedMs = 0;
        qint64 closedMs = 0;  // 0: still open
    };

    SlowSmtp()
    {
        const LoopbackListener listener = listenOnLoopback(8);
        listener_ = listener.fd;
        if (listener_ < 0)
            return;
        port_ = listener.port;
        thread_ = std::thread([this] {
            while (!ending_) {
                pollfd p{listener_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                const int c = ::accept(listener_, nullptr, nullptr);
                std::size_t index = 0;
                {
                    std::lock_guard lock(mutex_);
                    connections_.push_back({steadyMs(), 0});
                    index = connections_.size() - 1;
                }
                for (int i = 0; i < 20 && !ending_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (c >= 0)
                    ::close(c);
                std::lock_guard lock(mutex_);
                connections_[index].closedMs = steadyMs();
            }
        });
    }
    std::vector<Connection> connections() const
    {
        std::lock_guard lock(mutex_);
        return connections_;
    }
    ~SlowSmtp()
    {
        ending_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> ending_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Connection> connections_;
};

// The signals a process blocks (its /proc status "SigBlk"), as a hexadecimal text.
QString blockedSignals(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return QString::fromLatin1(line.mid(7).trimmed());
    return {};
}

}  // namespace

class TestMailSenderStart : public QObject {
    Q_OBJECT

private slots:
    void init() { processSettings().resetToDefaults(); }

    void twoStartsOneSenderAtWork()
    {
        SmtpPeer peer(kUser, kPassword, false);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir program;
        QVERIFY(!installSenderCopy(program.path()).isEmpty());
        const QString tasks = QDir(program.path()).filePath(QLatin1String(kMailTaskFolder));
        QTemporaryDir sessionA, sessionB;
        QLockFile lockA(sessionA.filePath(QStringLiteral("VyxMutexQJ.lock")));
        QLockFile lockB(sessionB.filePath(QStringLiteral("VyxMutexQJ.lock")));
        QVERIFY(lockA.tryLock(0) && lockB.tryLock(0));

        MainWindowState first;
        first.instanceLockFile = lockA.fileName();
        first.formCreate(program.path(), QDateTime::currentDateTime());
        QVERIFY(first.mailSenderStarted);
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), first.mailSender->pid(),
                                  helpers::testLimitMs());

        MainWindowState second;
        second.instanceLockFile = lockB.fileName();
        second.formCreate(program.path(), QDateTime::currentDateTime());
        QVERIFY(second.mailSenderStarted);
        QVERIFY(second.mailSender->pid() != first.mailSender->pid());

        // The alarm mail due: one task, one mail, whichever sender looks first.
        QVERIFY(writeTask(program.path(), peer.port(), QStringLiteral("level1@example.test")));
        QTRY_COMPARE_WITH_TIMEOUT(peer.mails().size(), 1, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(QDir(tasks).entryList({QStringLiteral("*.emt*")}, QDir::Files).isEmpty(),
                                 helpers::testLimitMs());
        // Several more passes of both: still one mail.
        QTest::qWait(1500);
        QCOMPARE(peer.mails().size(), 1);
        QCOMPARE(MailSenderProcess::workingSender(tasks), first.mailSender->pid());
        QVERIFY(second.mailSender->running());

        // The first program ends: its sender goes, the second one's takes over the folder.
        const qint64 secondPid = second.mailSender->pid();
        first.formClose();
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), secondPid, helpers::testLimitMs());
        QVERIFY(writeTask(program.path(), peer.port(), QStringLiteral("level2@example.test")));
        QTRY_COMPARE_WITH_TIMEOUT(peer.mails().size(), 2, helpers::testLimitMs());
        QCOMPARE(peer.mails().at(1).value("to").toArray(), QJsonArray{"level2@example.test"});

        // The second ends too: no sender is left, though its session's lock is still held.
        second.formClose();
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), 0, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!second.mailSender->running(), helpers::testLimitMs());
        QVERIFY(!QFile::exists(QDir(tasks).filePath(QLatin1String(kMailSenderLockFile))));
        QCOMPARE(peer.mails().size(), 2);
    }

    // The program blocks its stop signals for the thread that takes them; the sender it starts
    // blocks none, hears the program's stop and ends after the mail under way: the tasks not
    // sent stay for the next sender.
    void senderEndsWithTheProgram()
    {
        SlowSmtp smtp;
        QVERIFY(smtp.port() > 0);
        QTemporaryDir program;
        QVERIFY(!installSenderCopy(program.path()).isEmpty());
        const QString tasks = QDir(program.path()).filePath(QLatin1String(kMailTaskFolder));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(writeTask(program.path(), smtp.port(), QStringLiteral("level%1@example.test").arg(i)));
        QTemporaryDir session;
        QLockFile lock(session.filePath(QStringLiteral("VyxMutexQJ.lock")));
        QVERIFY(lock.tryLock(0));

        MainWindowState state;
        state.instanceLockFile = lock.fileName();
        {
            // As the program does before any thread starts.
            sigset_t stops, before;
            sigemptyset(&stops);
            sigaddset(&stops, SIGTERM);
            sigaddset(&stops, SIGINT);
            sigaddset(&stops, SIGHUP);
            pthread_sigmask(SIG_BLOCK, &stops, &before);
            state.formCreate(program.path(), QDateTime::currentDateTime());
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
        }
        QVERIFY(state.mailSenderStarted);
        const qint64 pid = state.mailSender->pid();
        QCOMPARE(blockedSignals(pid), QStringLiteral("0000000000000000"));

        // A mail under way, then the program ends.
        const QStringList claimed{QStringLiteral("*.sending")};
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(tasks).entryList(claimed, QDir::Files).isEmpty(), helpers::testLimitMs());
        const qint64 stopped = steadyMs();
        state.formClose();
        QTRY_VERIFY_WITH_TIMEOUT(!state.mailSender->running(), helpers::testLimitMs());
        const qint64 gone = steadyMs();
        // The sender ends within a second after the mail under way: counted from the stop, or from
        // the port's end of the mail if that came later (a half second more for this test to see
        // it gone). No further mail was begun after the stop.
        qint64 mailEnded = stopped;
        int begunAfterStop = 0;
        bool underWayAtStop = false;
        for (const SlowSmtp::Connection& c : smtp.connections()) {
            mailEnded = std::max(mailEnded, c.closedMs);
            begunAfterStop += c.acceptedMs >= stopped ? 1 : 0;
            underWayAtStop = underWayAtStop || (c.acceptedMs < stopped && (c.closedMs == 0 || c.closedMs >= stopped));
        }
        QVERIFY2(begunAfterStop <= (underWayAtStop ? 0 : 1), qPrintable(QString::number(begunAfterStop)));
        QVERIFY2(gone - mailEnded <= 1500,
                 qPrintable(QStringLiteral("the sender ended %1 ms after the stop, %2 ms after the mail under way")
                                .arg(gone - stopped)
                                .arg(gone - mailEnded)));
        QVERIFY(QDir(tasks).entryList(claimed, QDir::Files).isEmpty());
        QVERIFY(QDir(tasks).entryList({QStringLiteral("*.emt")}, QDir::Files).size() >= 2);
    }
};

QTEST_GUILESS_MAIN(TestMailSenderStart)
#include "tst_mailsenderstart.moc"
