// The Qvex 700 names on the wire: what goes out is what comes back, cut and padded to the
// field (the reading alone: CodePagesTest).
#include <QtTest>

#include "common/text/Utf16Name.h"

using namespace text;

// Each row sends a name into a field of fixed size, compares the exact bytes, then reads those
// same bytes back, so writer and reader are checked against a common layout: UTF-16 with the low
// byte first, unused space filled with zeros.
class Utf16NameTest : public QObject {
    Q_OBJECT

private slots:
    void sentAndReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("Cyrillic, padded")
            << QStringLiteral("Жар") << 15 << 8 << QByteArray::fromHex("1604300440040000") << QStringLiteral("Жар");
        QTest::newRow("cut to the characters") << QStringLiteral("ABCDEFGHIJKLMNOPQ") << 15 << 30
                                               << (QByteArray::fromHex("4100420043004400450046004700480049004a00"
                                                                       "4b004c004d004e004f00"))
                                               << QStringLiteral("ABCDEFGHIJKLMNO");
        // The byte size wins over maxChars: two bytes hold one character, so Ż is dropped although
        // 16 characters are allowed.
        QTest::newRow("cut to the bytes")
            << QStringLiteral("ĄŻ") << 16 << 2 << QByteArray::fromHex("0401") << QStringLiteral("Ą");
        QTest::newRow("empty") << QString() << 16 << 4 << QByteArray(4, '\0') << QString();
    }
    void sentAndReadBack()
    {
        QFETCH(QString, name);
        QFETCH(int, maxChars);
        QFETCH(int, bytes);
        QFETCH(QByteArray, wire);
        QFETCH(QString, readBack);
        const QByteArray sent = NazwaDoUtf16(name, maxChars, bytes);
        QCOMPARE(sent.toHex(' '), wire.toHex(' '));
        // The limit of 16 exceeds what the fields hold, so reading must end at a zero or, in a
        // full field such as the 30-byte one, at the end of the data.
        QCOMPARE(NazwaZUtf16(sent, 0, 16), readBack);
    }
};

int runUtf16NameTest(int argc, char** argv)
{
    Utf16NameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Utf16NameTest.moc"
