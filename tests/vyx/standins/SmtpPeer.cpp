/*
 * Runs a Python SMTP script as a child process and exchanges data with it through files in a
 * temporary folder. The constructor makes a certificate if TLS is wanted, starts the script and
 * waits for its port file; mails() then reads the numbered JSON files the script leaves there.
 * Construction reports no error, so callers check started() first and print log() on failure.
 * Apart from that, installSenderCopy prepares the mail sender that talks to this server.
 */
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/standins/SmtpPeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

SmtpPeer::SmtpPeer(const QString& user, const QString& password, bool tls)
{
    QStringList args{helpers::projectSourceDir() + QStringLiteral("/tests/vyx/standins/smtp_fixture.py"), dir_.path(),
                     dir_.filePath(QStringLiteral("port")), user, password};
    if (tls) {
        // The key has no passphrase (-nodes), so nothing prompts for one, and the address is in
        // subjectAltName because clients connect by IP.
        const helpers::HelperRun openssl = helpers::run(
            helpers::program("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
             QStringLiteral("-keyout"), dir_.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
             certificate()});
        // Leaves port_ at 0 and the process unstarted, so started() is false.
        if (!openssl.ok) {
            qWarning("%s", qPrintable(openssl.failure));
            return;
        }
        args << certificate() << dir_.filePath(QStringLiteral("key.pem"));
    }
    // Error output is merged in, so log() also shows a Python traceback.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The set-up's interpreter, which has python3-aiosmtpd (not one of a user's own).
    process_.start(helpers::python(), args);
    QElapsedTimer wait;
    wait.start();
    // Also stops early when the script ends before it has a port.
    while (wait.elapsed() < helpers::testLimitMs() && process_.state() != QProcess::NotRunning) {
        QFile f(dir_.filePath(QStringLiteral("port")));
        if (f.open(QIODevice::ReadOnly)) {
            // A file that exists but is still empty converts to 0 and is read again in the next
            // round.
            port_ = f.readAll().trimmed().toInt();
            if (port_ > 0)
                return;
        }
        // Waiting this way runs the event loop, which lets process_ notice that the script ended.
        QTest::qWait(50);
    }
}

SmtpPeer::~SmtpPeer()
{
    if (process_.state() != QProcess::NotRunning) {
        // No check waits on the end: past a short wait the peer is killed.
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

QList<QJsonObject> SmtpPeer::mails() const
{
    QList<QJsonObject> wynik;
    // Counting stops at the first missing number, so an empty folder gives an empty list.
    for (int n = 1;; ++n) {
        QFile f(dir_.filePath(QStringLiteral("%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            return wynik;
        wynik << QJsonDocument::fromJson(f.readAll()).object();
    }
}

QString SmtpPeer::log() const
{
    // A peer that never started: the interpreter missing.
    if (process_.error() == QProcess::FailedToStart)
        return helpers::python() + QStringLiteral(": ") + process_.errorString();
    // Reading consumes the output: a second call returns just what came since.
    return QString::fromUtf8(const_cast<QProcess&>(process_).readAll());
}

QString installSenderCopy(const QString& programFolder, const QString& caFile)
{
    const QString folder = QDir(programFolder).filePath(QStringLiteral("EMAIL_SENDER"));
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("ms.exe"));
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(helpers::projectBinaryDir() + QStringLiteral("/vyx/standins/vyx_mail_sender"), target))
        return {};
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile ini(QDir(folder).filePath(QStringLiteral("ms.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return {};
    ini.write("[smtp]\r\nRetryPauseMs=0\r\nIntervalMs=200\r\nTimeoutSeconds=10\r\n");
    // Appended last, yet still inside [smtp], the one section of the file.
    if (!caFile.isEmpty())
        ini.write("CAFile=" + caFile.toUtf8() + "\r\n");
    return target;
}
