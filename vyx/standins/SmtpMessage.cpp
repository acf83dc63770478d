/*
 * Turns a task's address text and mail fields into the recipient list and the complete message
 * that is uploaded. The headers come first, then an empty line, then the body in base64, so its
 * text needs no escaping for SMTP.
 */
#include "vyx/standins/SmtpMessage.h"

#include <cstdlib>

#include <QLocale>
#include <QUuid>

namespace vyx {

namespace {

bool zwyklyAscii(const QString& t)
{
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// RFC 2047 encoded words, each short enough for a header line.
QByteArray naglowek(const QString& t)
{
    if (zwyklyAscii(t))
        return t.toUtf8();
    QByteArray wynik;
    QString reszta = t;
    while (!reszta.isEmpty()) {
        // Fifteen UTF-16 units are at most 45 UTF-8 bytes, so 60 base64 characters and 72 with the
        // wrapping.
        QString kawalek = reszta.left(15);
        // Never split a surrogate pair.
        if (kawalek.size() < reszta.size() && kawalek.back().isHighSurrogate())
            kawalek = reszta.left(16);
        reszta = reszta.mid(kawalek.size());
        // The blank after the line break marks a continued header line; readers drop it between
        // two encoded words.
        if (!wynik.isEmpty())
            wynik += "\r\n ";
        wynik += "=?UTF-8?B?" + kawalek.toUtf8().toBase64() + "?=";
    }
    return wynik;
}

}  // namespace

QStringList AdresyOdbiorcow(const QString& to)
{
    QStringList wynik;
    // Commas become semicolons first, so one split serves both: "a; b,,c" gives a, b and c.
    for (QString a : QString(to).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';'))) {
        a = a.trimmed();
        if (!a.isEmpty())
            wynik << a;
    }
    return wynik;
}

QByteArray WiadomoscSmtp(const QString& od, const QStringList& do_, const QString& temat, const QStringList& tresc,
                         const QDateTime& data)
{
    QByteArray m;
    // The sign is set apart from the digits: an offset of -210 minutes is written -0330.
    const int przesuniecie = data.offsetFromUtc() / 60;
    const int bez = std::abs(przesuniecie);
    m += "Date: " + QLocale::c().toString(data, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1()
        + (przesuniecie < 0 ? "-" : "+") + QByteArray::number(bez / 60).rightJustified(2, '0')
        + QByteArray::number(bez % 60).rightJustified(2, '0') + "\r\n";
    m += "From: <" + od.toUtf8() + ">\r\n";
    QByteArrayList adresy;
    for (const QString& a : do_)
        adresy << "<" + a.toUtf8() + ">";
    m += "To: " + adresy.join(", ") + "\r\n";
    m += "Subject: " + naglowek(temat) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@vyx>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    const QByteArray tekst = tresc.join(QStringLiteral("\r\n")).toUtf8().toBase64();
    // 76 characters is the longest base64 line MIME allows.
    for (qsizetype i = 0; i < tekst.size(); i += 76)
        m += tekst.mid(i, 76) + "\r\n";
    return m;
}

}  // namespace vyx
