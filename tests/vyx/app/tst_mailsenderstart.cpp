// The mail sender as the program starts it (MainWindowState) and ends it: two starts of the
// program over one program folder (two user sessions, each with its own instance lock) with
// an alarm mail due send it once, and no sender outlives the program.
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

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
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), first.mailSender->pid(), 30000);

        MainWindowState second;
        second.instanceLockFile = lockB.fileName();
        second.formCreate(program.path(), QDateTime::currentDateTime());
        QVERIFY(second.mailSenderStarted);
        QVERIFY(second.mailSender->pid() != first.mailSender->pid());

        // The alarm mail due: one task, one mail, whichever sender looks first.
        QVERIFY(writeTask(program.path(), peer.port(), QStringLiteral("level1@example.test")));
        QTRY_COMPARE_WITH_TIMEOUT(peer.mails().size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QDir(tasks).entryList({QStringLiteral("*.emt*")}, QDir::Files).isEmpty(), 30000);
        // Several more passes of both: still one mail.
        QTest::qWait(1500);
        QCOMPARE(peer.mails().size(), 1);
        QCOMPARE(MailSenderProcess::workingSender(tasks), first.mailSender->pid());
        QVERIFY(second.mailSender->running());

        // The first program ends: its sender goes, the second one's takes over the folder.
        const qint64 secondPid = second.mailSender->pid();
        first.formClose();
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), secondPid, 30000);
        QVERIFY(writeTask(program.path(), peer.port(), QStringLiteral("level2@example.test")));
        QTRY_COMPARE_WITH_TIMEOUT(peer.mails().size(), 2, 30000);
        QCOMPARE(peer.mails().at(1).value("to").toArray(), QJsonArray{"level2@example.test"});

        // The second ends too: no sender is left, though its session's lock is still held.
        second.formClose();
        QTRY_COMPARE_WITH_TIMEOUT(MailSenderProcess::workingSender(tasks), 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!second.mailSender->running(), 30000);
        QVERIFY(!QFile::exists(QDir(tasks).filePath(QLatin1String(kMailSenderLockFile))));
        QCOMPARE(peer.mails().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestMailSenderStart)
#include "tst_mailsenderstart.moc"
