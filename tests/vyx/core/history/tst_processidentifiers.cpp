/*
 * Checks the helpers that work on process identifiers and on the queries for the process list, all
 * without a database. An identifier is cut into numbered parts, and a part becomes a name through
 * a lookup function that the caller passes in, here a lambda or none. The other cases cover
 * terminal types, the columns a list may be sorted by and the query for a single process.
 */
#include <QtTest>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/history/ProcessIdentifiers.h"
#include "vyx/core/history/ProcessList.h"

using namespace vyx;

class TestProcessIdentifiers : public QObject {
    Q_OBJECT
private slots:
    void terminalTypes()
    {
        for (const char* t : {"kev120", "rav120", "fyn120"})
            QVERIFY(isTerminal(QString::fromLatin1(t)));
        // The match is case-sensitive, so the upper-case form of an accepted type is refused.
        for (const char* t : {"KEV120", "hls-500", "tks026", ""})
            QVERIFY(!isTerminal(QString::fromLatin1(t)));
    }

    // Parts count from 1 and start every 16 characters, whatever the length; length only limits
    // how much is taken. Part 2 with length 4 thus starts at character 17 and gives "ABCD", not
    // the zeros at characters 5 to 8. A part of zeros only, or one past the end, gives an empty
    // name.
    void parts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("name");
        const QString id = QStringLiteral("0000000000000000ABCDEFGHIJKLMNOP00000000000000009");
        QTest::newRow("zeros only") << id << 16 << 1 << "";
        QTest::newRow("code") << id << 16 << 2 << "ABCDEFGHIJKLMNOP";
        QTest::newRow("shorter length") << id << 4 << 2 << "ABCD";
        QTest::newRow("short last part") << id << 16 << 4 << "9";
        QTest::newRow("beyond the text") << id << 16 << 5 << "";
        QTest::newRow("empty text") << QString() << 16 << 1 << "";
        QTest::newRow("trailing zeros kept") << QStringLiteral("1200") << 16 << 1 << "1200";
    }
    void parts()
    {
        QFETCH(QString, id);
        QFETCH(int, length);
        QFETCH(int, part);
        QFETCH(QString, name);
        QCOMPARE(NazwaIdentyfikatora(id, length, 1, part, {}), name);
    }

    void namesFromTheTerminalLists()
    {
        // Knows one code in list 2 and returns any other code unchanged, which is why 0008 comes
        // back with its zeros.
        const NazwaIdKevFn lists = [](int list, const QString& code) {
            return list == 2 && code == QLatin1String("0007") ? QStringLiteral("Szynka") : code;
        };
        QCOMPARE(NazwaIdentyfikatora("0007", 4, 2, 1, lists), QString("Szynka"));
        QCOMPARE(NazwaIdentyfikatora("0008", 4, 2, 1, lists), QString("0008"));
    }

    void sortOrigins()
    {
        QCOMPARE(pochodzeniePola("START_DT"), QString("C.START_DT"));
        QCOMPARE(pochodzeniePola("id9"), QString("C.ID9"));
        QCOMPARE(pochodzeniePola("CAPTION_LOGGER"), QString("D.CAPTION_LOGGER"));
        QVERIFY(pochodzeniePola("PRODUKT_NAME").isEmpty());
        // The whole text must be a known column name, so a known name followed by more SQL gives
        // an empty origin.
        QVERIFY(pochodzeniePola("START_DT; drop table X").isEmpty());
    }

    void oneProcessSql()
    {
        const QStringList sql = zapytanieJednegoProcesu(42);
        QVERIFY(sql.first().endsWith("and c.ID_PROCES= 42"));
        QCOMPARE(sql.last(), QString(" ORDER BY C.START_DT "));
    }
};

QTEST_GUILESS_MAIN(TestProcessIdentifiers)
#include "tst_processidentifiers.moc"
