// The stored form of an FTP password: the scramble written as upper-case hexadecimal.

#include <QtTest>

#include "vyx/core/ftp/FtpPassword.h"

using namespace vyx;

// Covers the three password functions without a database: BladHaslaFtp tells whether a password
// can be stored, HasloFtpDoZapisu encodes it and HasloFtpZZapisu decodes it.
class TestFtpPassword : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<int>("cyfry");
        QTest::newRow("empty") << QString() << 82;
        QTest::newRow("one") << QStringLiteral("x") << 82;
        QTest::newRow("ten") << QStringLiteral("tajne!Has1") << 82;
        QTest::newRow("forty") << QString(40, QLatin1Char('k')) << 82;
        // The first length past the padding: forty-one characters take 42 bytes, so 84 digits.
        QTest::newRow("forty-one") << QString(41, QLatin1Char('k')) << 84;
        QTest::newRow("forty-nine") << QStringLiteral("a1B2c3D4e5").repeated(4) + QStringLiteral("ZyXwVuT;:") << 100;
        // left(2) keeps only "za", so the whole password stays within Latin-1 although the literal
        // it comes from does not.
        QTest::newRow("latin-1") << QStringLiteral("zażółć").left(2) + QStringLiteral("é ü") << 82;
    }
    void roundTrip()
    {
        QFETCH(QString, haslo);
        QFETCH(int, cyfry);
        QVERIFY(BladHaslaFtp(haslo).isEmpty());
        const QString zapisane = HasloFtpDoZapisu(haslo);
        QCOMPARE(zapisane.size(), cyfry);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(zapisane).hasMatch());
        QCOMPARE(HasloFtpZZapisu(zapisane), std::optional<QString>(haslo));
    }

    // Two separate reasons to refuse: more than 49 characters, or a character outside Latin-1,
    // such as ł.
    void refused_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::newRow("fifty") << QString(50, QLatin1Char('p'));
        QTest::newRow("hundred") << QString(100, QLatin1Char('p'));
        QTest::newRow("polish letter") << QStringLiteral("hasło");
        QTest::newRow("cyrillic") << QStringLiteral("пароль");
    }
    void refused()
    {
        QFETCH(QString, haslo);
        QVERIFY(!BladHaslaFtp(haslo).isEmpty());
        // An empty result can only mean refusal, because even an empty password encodes to 82
        // digits.
        QVERIFY(HasloFtpDoZapisu(haslo).isEmpty());
    }

    void unreadableStoredForm_data()
    {
        QTest::addColumn<QString>("zapisane");
        QTest::newRow("plain password") << QStringLiteral("secret");
        QTest::newRow("odd length") << HasloFtpDoZapisu(QStringLiteral("abc")).chopped(1);
        // Two digits are replaced by two characters, so the length stays even and only the sign is
        // wrong. A lenient number parser would read "+1" as a valid byte; the next row does the
        // same with a blank.
        QTest::newRow("sign inside") << QStringLiteral("+1") + HasloFtpDoZapisu(QStringLiteral("abc")).mid(2);
        QTest::newRow("blank inside") << QStringLiteral(" 4") + HasloFtpDoZapisu(QStringLiteral("abc")).mid(2);
        QTest::newRow("cut scramble") << HasloFtpDoZapisu(QStringLiteral("abc")).left(20);
    }
    void unreadableStoredForm()
    {
        QFETCH(QString, zapisane);
        // nullopt keeps unreadable text apart from an empty password, which decodes to an empty
        // string.
        QCOMPARE(HasloFtpZZapisu(zapisane), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestFtpPassword)
#include "tst_ftppassword.moc"
