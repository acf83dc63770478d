/*
 * Checks the mail settings as rows of name and value, the scrambling of the mail password, and the
 * .emt task files that MailTaskWriter writes and CzytajZadanieEmail reads back. Settings pass
 * through lambdas over a QMap, so no database is needed. The task files are real ones in temporary
 * folders, and where a test has to know a file's name it fixes the clock and the random part.
 * Scrambled text differs from one call to the next, so passwords are compared after descrambling.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "vyx/core/mail/MailPassword.h"
#include "vyx/core/mail/MailSettings.h"
#include "vyx/core/mail/MailTaskWriter.h"

using namespace vyx;

namespace {

// A fixed sequence of numbers, for scrambles and random name parts that tests can repeat.
std::function<quint32()> sequence(quint32 start)
{
    // The counter lives inside the returned function, so two calls of sequence(3) give independent
    // runs of 3, 4, 5.
    return [n = start]() mutable { return n++; };
}

QString ofLength(int n, QChar c)
{
    return QString(n, c);
}

}  // namespace

// The mail settings rows, the scrambled password and the task files.
class TestMailFiles : public QObject {
    Q_OBJECT

private slots:
    void settingsRead_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("ping");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ssl");
        QTest::addColumn<QList<int>>("expected");  // port, ping, interval, start
        QTest::addColumn<bool>("expectedSsl");
        // The record held 7, 7, 7, 7 before.
        QTest::newRow("all numbers") << "587"
                                     << "1"
                                     << "8"
                                     << "6"
                                     << "1" << QList<int>{587, 1, 8, 6} << true;
        // Reading gives up at a number that does not parse: port and ping drop to 25 and 0, and
        // numbers not yet reached keep what the record held. A bad port therefore leaves the
        // interval at 7, while a bad start comes after the interval, which is already 8. With ping
        // at 0, incomplete settings leave monitoring off.
        QTest::newRow("port abc") << "abc"
                                  << "1"
                                  << "8"
                                  << "6"
                                  << "0" << QList<int>{25, 0, 7, 7} << false;
        // SSL does not depend on the numbers, so it is still true here.
        QTest::newRow("interval bad") << "465"
                                      << "1"
                                      << "x"
                                      << "6"
                                      << "1" << QList<int>{25, 0, 7, 7} << true;
        // Besides the bad start, this shows that the text TRUE does not turn SSL on; the text 1
        // does.
        QTest::newRow("start bad keeps earlier") << "465"
                                                 << "1"
                                                 << "8"
                                                 << ""
                                                 << "TRUE" << QList<int>{25, 0, 8, 7} << false;
        QTest::newRow("all missing") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "" << QList<int>{25, 0, 7, 7} << false;
        // 24 is read as it stands; treating it as once a day is left to the monitoring rule.
        QTest::newRow("ssl only for 1") << "25"
                                        << "0"
                                        << "24"
                                        << "0"
                                        << "true" << QList<int>{25, 0, 24, 0} << false;
    }
    void settingsRead()
    {
        QFETCH(QString, port);
        QFETCH(QString, ping);
        QFETCH(QString, interval);
        QFETCH(QString, start);
        QFETCH(QString, ssl);
        QFETCH(QList<int>, expected);
        QFETCH(bool, expectedSsl);
        const QMap<QString, QString> rows{
            {"SERWER_SMTP", "smtp.example"}, {"SERWER_SMTP_PORT", port},     {"SMTP_SENDER", "vyx@example"},
            {"SMTP_PASSWD", "tajne"},        {"SMTP_USERNAME", "vyx"},       {"SMTP_PING", ping},
            {"SMTP_PING_TIME", interval},    {"SMTP_PING_STARTTIME", start}, {"SMTP_SSL", ssl}};
        TMailUstaw u;
        // No row below holds a 7, so a 7 in the result means the field was left alone.
        u.port = u.ping = u.pingCzas = u.pingStart = 7;
        CzytajUstawieniaPoczty([&](const QString& n) { return rows.value(n); }, u);
        QCOMPARE((QList<int>{u.port, u.ping, u.pingCzas, u.pingStart}), expected);
        QCOMPARE(u.ssl, expectedSsl);
        QCOMPARE(u.serwer, QStringLiteral("smtp.example"));
        QCOMPARE(u.haslo, QStringLiteral("tajne"));
    }

    void settingsWrittenAndReadBack()
    {
        TMailUstaw u{"smtp.example", 465, "vyx@example", "Tajne 1;", "vyx", 1, 8, 6, true};
        QMap<QString, QString> rows;
        ZapiszUstawieniaPoczty([&](const QString& n, const QString& v) { rows[n] = v; }, u);
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows.value("SMTP_SSL"), QStringLiteral("1"));
        // Scrambled as the FTP passwords are: 41 characters, two hexadecimal digits each.
        const QString stored = rows.value("SMTP_PASSWD");
        QVERIFY2(QRegularExpression("^[0-9A-F]{82}$").match(stored).hasMatch(), qPrintable(stored));
        QCOMPARE(OdkodujHasloHex(stored).value_or(QString()), u.haslo);
        // A fresh record, so the values compared below must have come from the rows.
        TMailUstaw back;
        CzytajUstawieniaPoczty([&](const QString& n) { return rows.value(n); }, back);
        QCOMPARE(back.haslo, u.haslo);
        QCOMPARE(back.port, 465);
        QCOMPARE(back.pingCzas, 8);
        QCOMPARE(back.pingStart, 6);
        QVERIFY(back.ssl);
    }

    // Rows of older versions hold the password as typed; the scrambled form is told from
    // them by being at least 82 hexadecimal digits that descramble.
    // What alarm mail needs to go out: a server and a sender address, checked only while
    // the switch is on.
    void settingsThatCannotWork_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("field");
        const int none = int(PolePoczty::Brak);
        const int server = int(PolePoczty::Serwer);
        const int sender = int(PolePoczty::Nadawca);
        QTest::newRow("complete") << "smtp.example.pl"
                                  << "vyx@zaklad.pl" << true << none;
        // An empty server and a sender without an at sign would both be refused with the switch
        // on; with it off nothing is reported.
        QTest::newRow("switch off keeps anything") << ""
                                                   << "x" << false << none;
        QTest::newRow("no server") << ""
                                   << "vyx@zaklad.pl" << true << server;
        QTest::newRow("blank server") << "   "
                                      << "vyx@zaklad.pl" << true << server;
        QTest::newRow("no sender") << "smtp.example.pl"
                                   << "" << true << sender;
        QTest::newRow("sender without domain") << "smtp.example.pl"
                                               << "vyx@" << true << sender;
        QTest::newRow("sender without name") << "smtp.example.pl"
                                             << "@zaklad.pl" << true << sender;
        QTest::newRow("sender with a blank") << "smtp.example.pl"
                                             << "vyx @zaklad.pl" << true << sender;
        QTest::newRow("two at signs") << "smtp.example.pl"
                                      << "a@b@zaklad.pl" << true << sender;
        QTest::newRow("empty domain label") << "smtp.example.pl"
                                            << "vyx@zaklad..pl" << true << sender;
        // Neither the server nor the sender's domain needs a dot.
        QTest::newRow("local domain") << "smtp"
                                      << "kierownik@localhost" << true << none;
    }
    void settingsThatCannotWork()
    {
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(bool, on);
        QFETCH(int, field);
        TMailUstaw u;
        u.serwer = server;
        u.nadawca = sender;
        QCOMPARE(int(BlednePolePoczty(u, on)), field);
    }

    void storedMailPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("older row, as typed") << "tajne"
                                             << "tajne";
        QTest::newRow("older row, Cyrillic") << "Пароль 1"
                                             << "Пароль 1";
        // Hexadecimal all through, but 8 digits are fewer than the 82 that a scrambled password
        // has at least, so it is taken as typed.
        QTest::newRow("older row, hex digits") << "DEADBEEF"
                                               << "DEADBEEF";
        // Long enough and all digits: here it is the failed descrambling that makes it count as
        // typed.
        QTest::newRow("older row, 82 digits that do not descramble") << QString(82, '0') << QString(82, '0');
        QTest::newRow("scrambled") << HasloPocztyDoZapisu("tajne") << "tajne";
        // Above 40 characters the text grows with the password: 45 give 46 characters, or 92
        // digits, so the scrambled form must not be recognised by exactly 82.
        QTest::newRow("scrambled, 45 characters") << HasloPocztyDoZapisu(QString(45, 'x')) << QString(45, 'x');
    }
    void storedMailPassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QCOMPARE(HasloPocztyZZapisu(stored), password);
    }

    // A password the column cannot hold scrambled is refused by the window; the settings
    // writer keeps it as typed rather than lose it.
    void mailPasswordTheColumnCannotHold_data()
    {
        QTest::addColumn<QString>("password");
        // Only 8 characters, so it is the letters that cannot be stored, not the length.
        QTest::newRow("Cyrillic") << QStringLiteral("Пароль 1");
        // 50 characters scramble to 51, or 102 digits; the 49 tried at the end of the test make
        // 100 digits and are accepted.
        QTest::newRow("50 characters") << QString(50, 'a');
    }
    void mailPasswordTheColumnCannotHold()
    {
        QFETCH(QString, password);
        QVERIFY(!BladHaslaPoczty(password).isEmpty());
        QCOMPARE(HasloPocztyDoZapisu(password), password);
        // The second password is all hexadecimal digits too, but 50 of them are fewer than 82, so
        // reading it back does not try to descramble it.
        QCOMPARE(HasloPocztyZZapisu(HasloPocztyDoZapisu(password)), password);
        QVERIFY(BladHaslaPoczty(QString(49, 'a')).isEmpty());
    }

    void passwordScramble_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("length");
        // The scrambled text is one character longer than the password and at least 41 long: up to
        // 40 characters give 41, 41 give 42, 100 give 101. Short passwords cannot be told apart by
        // length.
        QTest::newRow("empty") << QString() << 41;
        QTest::newRow("1") << QStringLiteral("x") << 41;
        QTest::newRow("39") << ofLength(39, 'a') << 41;
        QTest::newRow("40") << ofLength(40, 'b') << 41;
        QTest::newRow("41") << ofLength(41, 'c') << 42;
        QTest::newRow("100") << ofLength(100, '~') << 101;
        QTest::newRow("cyrillic") << QStringLiteral("пароль-ПАРОЛЬ ё 9") << 41;
        QTest::newRow("cyrillic 100") << ofLength(100, QChar(0x044F)) << 101;
        QTest::newRow("mixed signs") << QStringLiteral("a b\"c=d;e%f\\g") << 41;
    }
    void passwordScramble()
    {
        QFETCH(QString, password);
        QFETCH(int, length);
        // Two number sequences give two texts for one password, and both must descramble although
        // OdkodujHaslo is given the text alone.
        const QString first = ZakodujHaslo(password, sequence(3));
        const QString second = ZakodujHaslo(password, sequence(11));
        QCOMPARE(first.size(), length);
        QVERIFY(first != second);
        QCOMPARE(OdkodujHaslo(first).value_or("<none>"), password);
        QCOMPARE(OdkodujHaslo(second).value_or("<none>"), password);
        // The system's random source: also never twice the same text in a row.
        const QString a = ZakodujHaslo(password);
        const QString b = ZakodujHaslo(password);
        QVERIFY(a != b);
        QCOMPARE(OdkodujHaslo(a).value_or("<none>"), password);
        // One or two characters could turn up in the scrambled text by chance, so only longer
        // passwords are looked for.
        if (password.size() >= 3)
            QVERIFY(!first.contains(password));
        // The text becomes one line of a task file, so a line break inside it would cut the
        // password off.
        for (QChar c : first)
            QVERIFY(c.isPrint() && c != QLatin1Char('\n') && c != QLatin1Char('\r'));
    }

    void scrambledTextRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // Four characters, where a scrambled text has at least 41.
        QTest::newRow("padded but short") << QStringLiteral("~abc");
        QTest::newRow("unpadded but short") << QStringLiteral("!abc");
        // 1 + 40 = 41 characters is a valid length, so the blank in front is the reason for the
        // refusal.
        QTest::newRow("blank first") << QStringLiteral(" ") + QString(40, 'a');
    }
    void scrambledTextRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!OdkodujHaslo(text).has_value());
    }

    void taskFileName()
    {
        // Hour, minute, second, random part and milliseconds, without leading zeros; the random
        // part 413 stands before the milliseconds 62.
        QCOMPARE(NazwaPlikuZadania(QTime(9, 5, 7, 62), 413), QStringLiteral("9_5_7_413_62.emt"));
        QCOMPARE(NazwaPlikuZadania(QTime(23, 59, 0, 0), 0), QStringLiteral("23_59_0_0_0.emt"));
    }

    void taskFileLines_data()
    {
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<int>("lines");
        // Eleven fixed lines: [task], nine settings and [body]. A null body and an empty list give
        // the same number.
        QTest::newRow("no body") << QStringList() << false << 11;
        QTest::newRow("three lines") << QStringList{"a", "b", "c"} << true << 14;
        QTest::newRow("empty body") << QStringList() << true << 11;
    }
    void taskFileLines()
    {
        QFETCH(QStringList, body);
        QFETCH(bool, withBody);
        QFETCH(int, lines);
        QTemporaryDir dir;
        MailTaskWriter w(dir.path());
        w.zegar = [] { return QDateTime(QDate(2026, 5, 1), QTime(9, 5, 7, 62)); };
        w.losowa = [] { return 413; };
        w.czytajUstawienia
            = [](TMailUstaw& u) { u = {"smtp.example", 587, "vyx@example", "tajne", "vyx", 0, 0, 0, true}; };
        bool ok = false;
        w.ZapiszZadanieEmail("adam@example", "Temat", ok, withBody ? &body : nullptr);
        QVERIFY(ok);
        QVERIFY(w.ostatniPlik().endsWith("EMAIL_SENDER/9_5_7_413_62.emt"));
        QFile f(w.ostatniPlik());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The file holds the mail password in a form that OdkodujHaslo turns back, so neither the
        // group nor others may read it.
        QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QStringList got = QString::fromUtf8(text).split('\n');
        QCOMPARE(got.takeLast(), QString());  // every line ends with a line break
        QCOMPARE(got.size(), lines);
        // The scrambled password is different on each run, so its line is compared with itself
        // here and checked by descrambling below. The line count comes first because at(4) needs
        // that line to exist.
        QCOMPARE(got.mid(0, 11),
                 (QStringList{"[task]", "host=smtp.example", "username=vyx", "usermail=vyx@example", got.at(4),
                              "subject=Temat", "to=adam@example", "port=587", "SSL=1", "repeatcount=2 ", "[body]"}));
        QVERIFY(got.at(4).startsWith("password="));
        // "password=" has 9 characters; what follows is the scrambled text.
        QCOMPARE(OdkodujHaslo(got.at(4).mid(9)).value_or("<none>"), QStringLiteral("tajne"));
        QCOMPARE(got.mid(11), withBody ? body : QStringList());
        // Only the task file is left in the folder: no temporary file stays behind.
        QCOMPARE(QDir(dir.filePath("EMAIL_SENDER")).entryList(QDir::Files).size(), 1);
        // And the sender reads it back.
        ZadanieEmail z;
        QString error;
        QVERIFY2(CzytajZadanieEmail(text, z, error), qPrintable(error));
        QCOMPARE(z.to, QStringLiteral("adam@example"));
        QCOMPARE(z.port, 587);
        QVERIFY(z.ssl);
        // The line is written with a blank after the 2, which the reader has to accept.
        QCOMPARE(z.repeatcount, 2);
        QCOMPARE(z.body, withBody ? body : QStringList());
    }

    void lineBreaksInHeadersBecomeBlanks()
    {
        QTemporaryDir dir;
        MailTaskWriter w(dir.path());
        w.czytajUstawienia = [](TMailUstaw& u) {
            u.serwer = "smtp\r\n.example";
            u.port = 25;
        };
        bool ok = false;
        // Each CR and each LF becomes one blank, so CR LF gives two. Left as it is, the break in
        // the address would start a second to= line.
        w.ZapiszZadanieEmail("adam@example\nto=evil@example", "Vyx - ALARM 200: Нет связи, Komora\r\n1, 10:00:00", ok,
                             nullptr);
        QVERIFY(ok);
        QFile f(w.ostatniPlik());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList got = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(got.size(), 11);
        QCOMPARE(got.at(1), QStringLiteral("host=smtp  .example"));
        QCOMPARE(got.at(5), QStringLiteral("subject=Vyx - ALARM 200: Нет связи, Komora  1, 10:00:00"));
        QCOMPARE(got.at(6), QStringLiteral("to=adam@example to=evil@example"));
        QCOMPARE(got.filter(QRegularExpression("^to=")).size(), 1);
    }

    void twoFilesInOneMillisecondDiffer()
    {
        QTemporaryDir dir;
        MailTaskWriter w(dir.path());
        w.zegar = [] { return QDateTime(QDate(2026, 5, 1), QTime(9, 5, 7, 62)); };
        // The same random part twice: the second file takes a new one.
        QList<int> numbers{413, 413, 414};
        // takeFirst needs an entry, so the writer may ask three times in all: once for the first
        // file and twice for the second, because 413 is taken by then.
        w.losowa = [&] { return numbers.takeFirst(); };
        bool ok1 = false, ok2 = false;
        w.ZapiszZadanieEmail("a@example", "1", ok1);
        const QString first = w.ostatniPlik();
        w.ZapiszZadanieEmail("b@example", "2", ok2);
        QVERIFY(ok1 && ok2);
        QVERIFY(first != w.ostatniPlik());
        QVERIFY(w.ostatniPlik().endsWith("9_5_7_414_62.emt"));
        QCOMPARE(QDir(dir.filePath("EMAIL_SENDER")).entryList(QDir::Files).size(), 2);
        // Without a fixed random part, too.
        MailTaskWriter real(dir.path());
        // All 30 files share one millisecond, so the writer's own choice of the middle number has
        // to keep the names apart.
        real.zegar = w.zegar;
        QSet<QString> names;
        for (int i = 0; i < 30; ++i) {
            bool ok = false;
            real.ZapiszZadanieEmail("c@example", "3", ok);
            QVERIFY(ok);
            names << real.ostatniPlik();
        }
        QCOMPARE(names.size(), 30);
    }

    void unwritableFolderLeavesOkAsItWas()
    {
        QTemporaryDir dir;
        // A file where the folder should be.
        QFile blocker(dir.filePath("EMAIL_SENDER"));
        // With a plain file at this path the folder EMAIL_SENDER cannot be created, so both writes
        // below fail.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MailTaskWriter w(dir.path());
        bool ok = false;
        w.ZapiszZadanieEmail("a@example", "x", ok);
        QVERIFY(!ok);
        // A failed write does not set ok to false, so a caller has to clear it before the call to
        // learn the outcome.
        bool stays = true;
        w.ZapiszZadanieEmail("a@example", "x", stays);
        QVERIFY(stays);
    }

    void portZeroIsTheUsualPort()
    {
        ZadanieEmail z;
        QString error;
        // Port 0 is replaced according to SSL: 465 with it, 25 without.
        QVERIFY(CzytajZadanieEmail("[task]\nhost=h\nto=a@b\nport=0\nSSL=1\n[body]\n", z, error));
        QCOMPARE(z.port, 465);
        // Lines ending in CR LF are read as well, and no CR may stay behind in the values or the
        // body.
        QVERIFY(CzytajZadanieEmail("[task]\r\nhost=h\r\nto=a@b\r\nport=0\r\nSSL=0\r\n[body]\r\nx\r\n", z, error));
        QCOMPARE(z.port, 25);
        QCOMPARE(z.body, QStringList{"x"});
    }

    void taskTextRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no body line") << QByteArray("[task]\nhost=h\nto=a@b\nport=25\n");
        QTest::newRow("no host") << QByteArray("[task]\nhost=\nto=a@b\nport=25\n[body]\n");
        QTest::newRow("port abc") << QByteArray("[task]\nhost=h\nto=a@b\nport=abc\n[body]\n");
        // A number, but above 65535, the highest port there is.
        QTest::newRow("port 70000") << QByteArray("[task]\nhost=h\nto=a@b\nport=70000\n[body]\n");
    }
    void taskTextRefused()
    {
        QFETCH(QByteArray, text);
        ZadanieEmail z;
        QString error;
        QVERIFY(!CzytajZadanieEmail(text, z, error));
        // A refusal must come with a text that the caller can report.
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMailFiles)
#include "tst_mail_files.moc"
