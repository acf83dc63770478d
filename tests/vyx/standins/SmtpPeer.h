#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A local SMTP server for a test (smtp_fixture.py, python3-aiosmtpd on 127.0.0.1) that
// requires AUTH with the given user and password, optionally over implicit TLS with a
// self-signed certificate for 127.0.0.1 made here with openssl. Stopped (by its own
// process) when the object goes.
class SmtpPeer {
public:
    SmtpPeer(const QString& user, const QString& password, bool tls);
    ~SmtpPeer();

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    QString certificate() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    // The mails received so far, in order.
    QList<QJsonObject> mails() const;
    QString log() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// The built mail sender, copied as "EMAIL_SENDER/ms.exe" of the program folder, with its
// "ms.ini" ([smtp] CAFile, no pause between tries, short passes).
QString installSenderCopy(const QString& programFolder, const QString& caFile = {});
