/*
 * Follows mail tasks from the program's writer to their end: a .emt file in EMAIL_SENDER is either
 * sent and removed or moved to "failed". Some tests run the installed sender executable against
 * SmtpPeer and judge it by exit code, received mails, folder contents and ms.log. Others use
 * MailSender inside the test process with its wyslij callback replaced, so no network is involved
 * and claims on tasks can be arranged exactly. The last test looks at the address and message
 * functions alone.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/standins/SmtpPeer.h"
#include "vyx/core/mail/MailSenderProcess.h"
#include "vyx/core/mail/MailTaskWriter.h"
#include "vyx/standins/MailSender.h"
#include "vyx/standins/SmtpMessage.h"

using namespace vyx;

namespace {

const QString kUser = QStringLiteral("vyx-alarm");
// Cyrillic letters and a space make sure the password survives the way through the task file and
// the server's AUTH unchanged.
const QString kPassword = QStringLiteral("Тайна-42 secret");
const QStringList kBody{"Vyx - ALARM: Komora 1", "10:00:00", "Нет связи"};
const QString kSubject = QStringLiteral("Vyx - ALARM 200: Нет связи, Komora 1, 10:00:00");

// Writes one task file with the program's writer.
QString writeTask(const QString& programFolder, int port, bool ssl, const QString& password,
                  const QString& to = QStringLiteral("level1@example.test"))
{
    // The settings reach the writer through its callback. The result is the path of the new file,
    // or empty on failure. Tests that install no sender copy rely on the writer to create
    // EMAIL_SENDER.
    MailTaskWriter w(programFolder);
    w.czytajUstawienia
        = [&](TMailUstaw& u) { u = TMailUstaw{"127.0.0.1", port, "vyx@example.test", password, kUser, 0, 0, 0, ssl}; };
    bool ok = false;
    w.ZapiszZadanieEmail(to, kSubject, ok, &kBody);
    return ok ? w.ostatniPlik() : QString();
}

// Makes a single pass and returns the exit code, or -1 when the sender could not start or did not
// end in time, which no caller can mistake for 0.
int runOnce(const QString& sender)
{
    QProcess p;
    p.start(sender, {QStringLiteral("--once")});
    if (!p.waitForFinished(helpers::testLimitMs()))
        return -1;
    return p.exitCode();
}

// A folder that does not exist gives an empty list, so an empty result does not prove that the
// folder is there.
QStringList entries(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

}  // namespace

// The stand-in mail sender against a local SMTP server that requires AUTH.
class TestMailSender : public QObject {
    Q_OBJECT

private slots:
    void mailAcceptedOnceAndFileRemoved_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("plain SMTP") << false;
        QTest::newRow("implicit TLS") << true;
    }
    void mailAcceptedOnceAndFileRemoved()
    {
        QFETCH(bool, tls);
        SmtpPeer peer(kUser, kPassword, tls);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir program;
        // For TLS the peer's own certificate is handed over as CAFile, since no system authority
        // has signed it.
        const QString sender = installSenderCopy(program.path(), tls ? peer.certificate() : QString());
        QVERIFY(!sender.isEmpty());
        QVERIFY(!writeTask(program.path(), peer.port(), tls, kPassword).isEmpty());
        QCOMPARE(runOnce(sender), 0);
        const QList<QJsonObject> mails = peer.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails[0].value("to").toArray(), QJsonArray{"level1@example.test"});
        QCOMPARE(mails[0].value("from").toString(), QStringLiteral("vyx@example.test"));
        QCOMPARE(mails[0].value("subject").toString(), kSubject);
        QCOMPARE(mails[0].value("charset").toString(), QStringLiteral("utf-8"));
        // Line ends are brought to a single form and the trailing one is dropped, which leaves
        // exactly the three lines of kBody.
        QCOMPARE(mails[0].value("body").toString().trimmed().split("\r\n").join('\n').split('\n'), kBody);
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        QVERIFY(entries(folder, "*.emt").isEmpty());
        // Either form is accepted: no "failed" folder at all, or one with nothing in it.
        QVERIFY(!QDir(folder).exists("failed") || entries(folder + "/failed", "*").isEmpty());
        // Run again: nothing is sent twice.
        QCOMPARE(runOnce(sender), 0);
        QCOMPARE(peer.mails().size(), 1);
        // The log names the file, never the password.
        QFile log(QDir(folder).filePath("ms.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains("sent "));
        QVERIFY(!text.contains(kPassword));
    }

    void wrongPasswordGoesToFailedAfterItsTries()
    {
        SmtpPeer peer(kUser, kPassword, false);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir program;
        const QString sender = installSenderCopy(program.path());
        // The task alone carries the wrong password; the peer still expects kPassword and so turns
        // the login down.
        const QString task = writeTask(program.path(), peer.port(), false, QStringLiteral("wrong"));
        QVERIFY(!task.isEmpty());
        // Zero although the mail was not delivered: the exit code tells that the pass was carried
        // out, not how its tasks fared.
        QCOMPARE(runOnce(sender), 0);
        QCOMPARE(peer.mails().size(), 0);
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        QVERIFY(entries(folder, "*.emt").isEmpty());
        QCOMPARE(entries(folder + "/failed", "*.emt"), QStringList{QFileInfo(task).fileName()});
        QFile log(QDir(folder).filePath("ms.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Both tries fit into the one pass, helped by RetryPauseMs=0 in the copy's ms.ini.
        QVERIFY2(text.contains("failed " + QFileInfo(task).fileName() + ": 2 tries"), qPrintable(text));
        QVERIFY(!text.contains("wrong"));
        // A later pass does not take it up again.
        QCOMPARE(runOnce(sender), 0);
        QCOMPARE(peer.mails().size(), 0);
    }

    void unreadableTaskSetAside()
    {
        QTemporaryDir program;
        const QString sender = installSenderCopy(program.path());
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        QFile bad(QDir(folder).filePath("1_2_3_4_5.emt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("[task]\nhost=127.0.0.1\nto=a@example.test\nport=25\npassword=!!\n[body]\n");
        // Closing writes the content out before the sender, another process, reads the file.
        bad.close();
        // No server is running here; the task has to be set aside on its content, without failing
        // the whole pass.
        QCOMPARE(runOnce(sender), 0);
        QCOMPARE(entries(folder + "/failed", "*.emt"), QStringList{"1_2_3_4_5.emt"});
    }

    // Without --once it keeps sending while the program's instance lock is held and ends
    // once it is free; one copy at work per folder: a second one waits, a single pass of a
    // third ends at once.
    void runsWhileTheProgramRuns()
    {
        SmtpPeer peer(kUser, kPassword, false);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir program;
        QTemporaryDir locks;
        const QString sender = installSenderCopy(program.path());
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        QLockFile lock(locks.filePath("VyxMutexQJ.lock"));
        // The test plays the running program by holding this lock, whose path both long-running
        // senders receive.
        QVERIFY(lock.tryLock(0));
        QProcess p;
        p.start(sender, {QStringLiteral("--lock"), lock.fileName()});
        QVERIFY(p.waitForStarted(helpers::testLimitMs()));
        // The second sender may start only after the first is known to be at work, or it could win
        // the folder and upset the later checks.
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(folder), p.processId(), helpers::testLimitMs());
        QProcess second;
        second.start(sender, {QStringLiteral("--lock"), lock.fileName()});
        QVERIFY(second.waitForStarted(helpers::testLimitMs()));
        // This pass ends before the task is written, so the mail that arrives below must come from
        // a long-running sender.
        QCOMPARE(runOnce(sender), 0);
        QVERIFY(!writeTask(program.path(), peer.port(), false, kPassword).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(peer.mails().size(), 1, helpers::testLimitMs());
        // With IntervalMs=200 this leaves time for about five more passes, in which a repeated
        // sending would show.
        QTest::qWait(1000);
        QCOMPARE(peer.mails().size(), 1);
        // The second sender has neither given up nor taken over; it is still waiting.
        QCOMPARE(second.state(), QProcess::Running);
        QCOMPARE(MailSenderProcess::workingSender(folder), p.processId());
        // Releasing the lock must end both, including the one that never got to work.
        lock.unlock();
        QVERIFY(p.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(second.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(peer.mails().size(), 1);
    }

    // Two senders at work on one folder at once (as two whose lock did not keep them apart):
    // each task is claimed by one of them, and each mail goes out once.
    void concurrentSendersSendEachTaskOnce()
    {
        QTemporaryDir program;
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        constexpr int kTasks = 40;
        // Each task gets its own address, which later serves to recognise it. Port 25 is never
        // contacted, as wyslij is replaced.
        for (int i = 0; i < kTasks; ++i)
            QVERIFY(
                !writeTask(program.path(), 25, false, kPassword, QStringLiteral("%1@example.test").arg(i)).isEmpty());
        QCOMPARE(entries(folder, "*.emt").size(), kTasks);
        QMutex mutex;
        QStringList sent;
        // The callbacks refer to mutex and sent, so both are declared before the senders and stay
        // alive until the threads are joined.
        const auto makeSender = [&] {
            auto m = std::make_unique<MailSender>(folder, UstawieniaNadawcy{});
            m->wyslij = [&](const ZadanieEmail& z, const QString&) {
                // Slows each sending so that the two senders really overlap; it comes before the
                // lock, since sleeping inside it would make them take turns.
                QThread::msleep(2);
                QMutexLocker locker(&mutex);
                sent << z.to;
                return WynikWysylki{true, {}};
            };
            return m;
        };
        auto a = makeSender();
        auto b = makeSender();
        std::atomic<int> total{0};
        // przejscie returns how many tasks it sent, and the two results must add up to the number
        // of tasks.
        std::thread ta([&] { total += a->przejscie(); });
        std::thread tb([&] { total += b->przejscie(); });
        ta.join();
        tb.join();
        QCOMPARE(total.load(), kTasks);
        QCOMPARE(sent.size(), kTasks);
        // The size alone would miss one task sent twice and another lost: that is still 40
        // entries, but 39 different addresses.
        QCOMPARE(QSet<QString>(sent.begin(), sent.end()).size(), kTasks);
        // The wider pattern also finds claimed files left over, whose names go on after ".emt".
        QVERIFY(QDir(folder).entryList({"*.emt*"}, QDir::Files).isEmpty());
        QVERIFY(!QDir(folder).exists("failed"));
    }

    // A claimed task whose sender ended while sending it is set aside under its own name,
    // never sent again; one claimed by a sender that runs is left to it.
    void abandonedClaimSetAside()
    {
        QTemporaryDir program;
        const QString folder = QDir(program.path()).filePath("EMAIL_SENDER");
        const QString gone = writeTask(program.path(), 25, false, kPassword);
        const QString held = writeTask(program.path(), 25, false, kPassword, QStringLiteral("b@example.test"));
        QVERIFY(!gone.isEmpty() && !held.isEmpty());
        QProcess ended;
        ended.start(helpers::program("true"), {});
        QVERIFY(ended.waitForStarted(helpers::testLimitMs()));
        // Has to be read before the process is waited for, because QProcess reports 0 once it has
        // finished.
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished(helpers::testLimitMs()));
        // A claim is the task's name plus the sender's process id: "x.emt" held by process 4321
        // becomes "x.emt.4321.sending".
        const QString goneClaim = QStringLiteral("%1.%2.sending").arg(gone).arg(endedPid);
        // The test's own id belongs to a process that is certain to be running.
        const QString heldClaim = QStringLiteral("%1.%2.sending").arg(held).arg(QCoreApplication::applicationPid());
        QVERIFY(QFile::rename(gone, goneClaim) && QFile::rename(held, heldClaim));
        MailSender m(folder, UstawieniaNadawcy{});
        int tries = 0;
        m.wyslij = [&](const ZadanieEmail&, const QString&) {
            ++tries;
            return WynikWysylki{true, {}};
        };
        // Zero sent and, below, zero tries: the abandoned task is not attempted, because its mail
        // may already have gone out.
        QCOMPARE(m.przejscie(), 0);
        QCOMPARE(tries, 0);
        // The claim suffix is taken off again, and the held task must not appear here.
        QCOMPARE(entries(folder + "/failed", "*"), QStringList{QFileInfo(gone).fileName()});
        QVERIFY(QFile::exists(heldClaim));
        QFile log(QDir(folder).filePath("ms.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains("failed " + QFileInfo(gone).fileName() + ": its sender ended"), qPrintable(text));
    }

    void addressesAndHeaders()
    {
        // Both separators count, blanks around an address are dropped, and the final semicolon
        // adds no empty entry.
        QCOMPARE(AdresyOdbiorcow(" a@x; b@y ,c@z;"), (QStringList{"a@x", "b@y", "c@z"}));
        // Written as it stands, the line break in this subject would begin a Bcc header of its
        // own; encoding the whole subject keeps it inside the value. The fixed UTC time makes the
        // Date line exact.
        const QByteArray m = WiadomoscSmtp("f@x", {"a@x"}, QStringLiteral("Тема\r\nBcc: evil@x"), {"раз"},
                                           QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
        QVERIFY(m.contains("Date: Fri, 02 Jan 2026 03:04:05 +0000\r\n"));
        QVERIFY(m.contains("Subject: =?UTF-8?B?"));
        QVERIFY(!m.contains("\r\nBcc:"));
    }
};

QTEST_GUILESS_MAIN(TestMailSender)
#include "tst_mail_sender.moc"
