// Hex and bit texts, list and path helpers, number checks and the buffer gauge.
#include <QtTest>

#include "common/text/TextUtils.h"

using namespace text;

// Pins exact results of the text helpers, odd cases included. Qt Test runs a slot ending in _data
// first to fill a table, then its partner once per row, which fetches the columns by name and
// type. A failed QCOMPARE leaves its slot at once, so later checks in that slot or row do not run.
class TextUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void hexText()
    {
        QCOMPARE(TekstHex(QByteArray()), QString());
        QCOMPARE(TekstHex(QByteArray("\x01\x0a\xff", 3)), QStringLiteral("01 0a ff "));
    }

    // Parsing ends at n bytes, at the end of the text or at the first pair that is not hex,
    // keeping what was read: "41 42 zz 43 " with n = 4 gives AB, and 43 is not picked up.
    void hexTextToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("stops at bad pair") << "41 42 zz 43 " << 4 << QByteArray("AB");
        QTest::newRow("any separator, both cases") << "0a-FF:7f" << 3 << QByteArray("\x0a\xff\x7f", 3);
        QTest::newRow("fewer than asked") << "41 42" << 5 << QByteArray("AB");
        QTest::newRow("n limits") << "41 42 43 " << 2 << QByteArray("AB");
        QTest::newRow("half pair ends") << "41 4" << 2 << QByteArray("A");
        QTest::newRow("n zero") << "41" << 0 << QByteArray();
        // The explicit length 3 is needed: without it QByteArray would stop at the leading zero
        // byte and the row would test an empty array.
        QTest::newRow("round trip") << TekstHex(QByteArray("\x00\x80\x10", 3)) << 3 << QByteArray("\x00\x80\x10", 3);
    }
    void hexTextToBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        QCOMPARE(TekstHexNaBajty(text, n), expected);
    }

    void bitsAndZeros()
    {
        QCOMPARE(TekstBinarny(5, 4), QStringLiteral("0101"));
        // Only the lowest 8 bits are written, so bit 8 of 0x1FF is dropped.
        QCOMPARE(TekstBinarny(0x1FF, 8), QStringLiteral("11111111"));
        QCOMPARE(TekstBinarny(1, 0), QString());
        QCOMPARE(TekstBinarny(1, -3), QString());
        QCOMPARE(UsunKoncoweZera(QStringLiteral("12.500")), QStringLiteral("12.5"));
        // Zeros are trimmed whether or not there is a decimal point, so 100 shrinks to 1 and 0 to
        // empty text.
        QCOMPARE(UsunKoncoweZera(QStringLiteral("100")), QStringLiteral("1"));
        QCOMPARE(UsunKoncoweZera(QStringLiteral("0")), QString());
        QCOMPARE(LiczBity(0), 0);
        QCOMPARE(LiczBity(0xFF), 8);
        QCOMPARE(LiczBity(0x1A5), 4);  // only bits 0..7 count
    }

    // Positions count from 1 and both ends are included: in "a--b", 2 to 3 covers the dashes,
    // while 2 to 4 takes in b. A range past the end or turned round gives false.
    void runOfCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("expected");
        QTest::newRow("all") << "---" << 1 << 3 << true;
        QTest::newRow("middle") << "a--b" << 2 << 3 << true;
        QTest::newRow("other char") << "a--b" << 2 << 4 << false;
        QTest::newRow("beyond end") << "--" << 1 << 3 << false;
        QTest::newRow("first after last") << "---" << 3 << 2 << false;
        QTest::newRow("single") << "x-" << 2 << 2 << true;
    }
    void runOfCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, expected);
        QCOMPARE(CiagZnakow(text, QLatin1Char('-'), first, last), expected);
    }

    void pathsAndLists()
    {
        QCOMPARE(AddSlash(QStringLiteral("/opt/vyx")), QStringLiteral("/opt/vyx/"));
        QCOMPARE(AddSlash(QStringLiteral("/opt/vyx/")), QStringLiteral("/opt/vyx/"));
        QCOMPARE(AddSlash(QStringLiteral("C:\\vyx\\")), QStringLiteral("C:\\vyx\\"));
        // Empty stays empty, so a path that is not set does not become the root folder.
        QCOMPARE(AddSlash(QString()), QString());
        QCOMPARE(DodajBackslash(QStringLiteral("data")), QStringLiteral("data/"));
        const QStringList list{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("a")};
        QCOMPARE(IndeksNaLiscie(list, QStringLiteral("a")), 0);
        QCOMPARE(IndeksNaLiscie(list, QStringLiteral("B")), 1);
        // The search is case-sensitive, and a miss gives the list's size, here 3. For an empty
        // list that is 0, so compare a result with the size before using it as an index.
        QCOMPARE(IndeksNaLiscie(list, QStringLiteral("b")), 3);
        QCOMPARE(IndeksNaLiscie({}, QStringLiteral("b")), 0);
    }

    // Expected 0 is in range, bounds included; 1 is text that is not a finite number, any comma
    // included; 2 is a number out of range.
    void rangeCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("expected");
        QTest::newRow("letters") << "12a" << 0.0 << 100.0 << 1;
        QTest::newRow("empty") << "" << 0.0 << 100.0 << 1;
        QTest::newRow("comma") << "12,5" << 0.0 << 100.0 << 1;
        QTest::newRow("group separator") << "1,000" << 0.0 << 5000.0 << 1;
        QTest::newRow("nan") << "nan" << 0.0 << 100.0 << 1;
        QTest::newRow("inf") << "inf" << 0.0 << 100.0 << 1;
        QTest::newRow("low bound") << "5" << 5.0 << 10.0 << 0;
        QTest::newRow("high bound") << "12.5" << 0.0 << 12.5 << 0;
        QTest::newRow("above") << "10.5" << 5.0 << 10.0 << 2;
        QTest::newRow("below") << "-1" << 0.0 << 10.0 << 2;
        QTest::newRow("exponent") << "1e1" << 0.0 << 10.0 << 0;
        QTest::newRow("blanks") << " 7 " << 0.0 << 10.0 << 0;
    }
    void rangeCheck()
    {
        QFETCH(QString, text);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, expected);
        QCOMPARE(SprawdzZakres(text, minimum, maximum), expected);
    }

    void bufferFill_data()
    {
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("write");
        QTest::addColumn<bool>("plusOne");
        QTest::addColumn<bool>("asPercent");
        QTest::addColumn<int>("expected");
        QTest::newRow("read wraps to 0") << 3071 << 10 << true << true << 0;  // 11*100/3071
        QTest::newRow("distance") << 100 << 300 << false << false << 200;
        QTest::newRow("distance plus one") << 100 << 300 << true << false << 199;
        // The negative distance is brought round by the size: 20 - 3000 + 3071 = 91.
        QTest::newRow("write behind read") << 3000 << 20 << false << false << 91;
        // Fits (1535 + 1) * 100 / 3071 in whole numbers, 50; without the added one it would be 49.
        QTest::newRow("percent") << 0 << 1535 << false << true << 50;
        QTest::newRow("capped at 100") << 0 << 3071 << false << true << 100;
    }
    void bufferFill()
    {
        QFETCH(int, read);
        QFETCH(int, write);
        QFETCH(bool, plusOne);
        QFETCH(bool, asPercent);
        QFETCH(int, expected);
        QCOMPARE(ProcentZapelnienia(0, 3071, read, write, plusOne, asPercent), expected);
    }

    // Both limits are 5, so the size is zero, and the percentage must be 0 rather than a division
    // by zero.
    void bufferOfNoSizeGivesZero() { QCOMPARE(ProcentZapelnienia(5, 5, 5, 5, false, true), 0); }
};

int runTextUtilsTest(int argc, char** argv)
{
    TextUtilsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TextUtilsTest.moc"
