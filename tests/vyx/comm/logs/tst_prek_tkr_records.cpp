// The Prek-50 and TKR 023 record decoders against bytes written out by hand from the
// controllers' record layouts.
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/prek/PrekParser.h"
#include "vyx/comm/logs/tkr/TkrParser.h"

using namespace vyx;

class PrekTkrRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // r0 holds the kind in its top three bits and the day in its low five: 0x85 is kind 0x80, day
    // 5. The low nibble of r2 is the month and its high nibble the low bits of the second; the top
    // two bits of r3 are the second's high bits, above the hour. So f3 88 gives month 3, hour 8
    // and second 2 * 16 + 15 = 47, while f3 c8 gives 63, which a 0x20 record rejects and a 0x80
    // record ignores. Core f448 is signed: 62536 - 65536 = -3000.
    void prekRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<bool>("sample");
        QTest::addColumn<int>("core");
        const QDate d(2026, 3, 5);
        // r0 r1 r2 r3 r4 | chamber core plate (high byte first)
        QTest::newRow("0x85: day 5, no second") << QByteArray::fromHex("851a f3 c8 1e 02d0 f448 0064")
                                                << text::wallClock(d, QTime(8, 30, 0)) << true << -3000;
        QTest::newRow("0x25: day 5, second 63 is no time")
            << QByteArray::fromHex("251a f3 c8 1e 02d0 0100 0064") << QDateTime() << false << 256;
        QTest::newRow("0x25: day 5, second 47") << QByteArray::fromHex("251a f3 88 1e 02d0 0100 0064")
                                                << text::wallClock(d, QTime(8, 30, 47)) << true << 256;
        QTest::newRow("0xA5: no sample") << QByteArray::fromHex("a51a 03 08 1e 02d0 0100 0064")
                                         << text::wallClock(d, QTime(8, 30, 0)) << false << 256;
        // The kind says sample, but an impossible date leaves the time invalid, and isSample()
        // must then be false as well. The temperatures still decode.
        QTest::newRow("month 13") << QByteArray::fromHex("251a 0d 08 1e 02d0 0100 0064") << QDateTime() << false << 256;
    }
    void prekRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, time);
        QFETCH(bool, sample);
        QFETCH(int, core);
        const preklog::PrekRecord r = preklog::decodePrekRecord(bytes, 0);
        QCOMPARE(r.time, time);
        QCOMPARE(r.isSample(), sample);
        QCOMPARE(r.chamber, 720);
        QCOMPARE(r.core, core);
        QCOMPARE(r.plate, 100);
    }

    // Records are whole 11-byte units and blocks hold 24 of them, rounded up: 2,500 / 24 gives 104
    // full blocks and one of 4 records. Ten bytes left over make no record. The largest size is
    // capped at 65,536 blocks, as many as a two-byte block number can tell apart.
    void prekBlocks_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("blocks");
        QTest::newRow("25 records") << quint32(11 * 25) << 25 << 2;
        QTest::newRow("24 records and 10 bytes") << quint32(11 * 24 + 10) << 24 << 1;
        QTest::newRow("2,500 records") << quint32(11 * 2500) << 2500 << 105;
        QTest::newRow("beyond the block numbers") << quint32(0xFFFFFFFF) << 65536 * 24 << 65536;
    }
    void prekBlocks()
    {
        QFETCH(quint32, size);
        QFETCH(int, records);
        QFETCH(int, blocks);
        QCOMPARE(preklog::prekRecordCount(size), records);
        QCOMPARE(preklog::prekBlockCount(size), blocks);
    }

    // The number of records comes from the block number passed in and the log's total, not from
    // the contents: of 30 records block 0 holds 24, block 1 the other 6 and block 2 none, although
    // the reply is all filler.
    void prekBlockTakesTheLogsRecordsOnly()
    {
        // 9 header bytes, 24 * 11 record bytes and 2 closing bytes make 275, which is the 0x0113
        // in the length field.
        QByteArray reply = QByteArray::fromHex("07 44 01 0113 00010001") + QByteArray(24 * 11, '\xFF') + "cc";
        QCOMPARE(reply.size(), 275);
        QVERIFY(preklog::prekBlockLengthMatches(reply));
        QVERIFY(preklog::prekBlockEmpty(reply));
        QCOMPARE(preklog::prekBlockRecords(reply, 1, 30).size(), size_t(6));
        QCOMPARE(preklog::prekBlockRecords(reply, 0, 30).size(), size_t(24));
        QCOMPARE(preklog::prekBlockRecords(reply, 2, 30).size(), size_t(0));
        // The length field now says 0x0112, 274, against 275 bytes received.
        reply[4] = '\x12';
        QVERIFY(!preklog::prekBlockLengthMatches(reply));
    }

    void tkrRecord()
    {
        // kind 6 at 2026-03-14 08:30:15, program 4, cycle 2, step 3, humidity 60,
        // chamber 65.0, set 75.5, core -3.2, set core 72, set time 90, phases 11 and
        // 70000, process 0x1234.
        QByteArray p(45, '\0');
        // Words are low byte first, unlike the Prek-50's: 8a02 is 0x028a = 650 and e0ff is -32.
        // Program, cycle and step are stored from zero, so 3, 1 and 2 decode as 4, 2 and 3.
        const QByteArray head = QByteArray::fromHex("06 0f 1e 08 0e 03 1a 03 01 02 3c 00 8a02 f302 e0ff 4800");
        p.replace(0, head.size(), head);
        // Four-byte fields: 70110100 is 0x00011170 = 70000, a value that reading only two bytes
        // would cut to 4464.
        p.replace(24, 12, QByteArray::fromHex("5a000000 0b000000 70110100"));
        p.replace(40, 2, QByteArray::fromHex("3412"));
        const tkrlog::TkrRecord r = tkrlog::parseTkrRecord(p);
        QCOMPARE(r.kind, 6);
        QVERIFY(r.isRecord());
        QCOMPARE(r.time, text::wallClock(QDate(2026, 3, 14), QTime(8, 30, 15)));
        QCOMPARE(r.program, 4);
        QCOMPARE(r.cycle, 2);
        QCOMPARE(r.step, 3);
        QCOMPARE(r.setHumidity, 60);
        QCOMPARE(r.chamber, 650);
        QCOMPARE(r.setTemperature, 755);
        QCOMPARE(r.core, -32);
        QCOMPARE(r.setCore, 72);
        QCOMPARE(r.setCycleMinutes, 90);
        QCOMPARE(r.phaseTime1, 11);
        QCOMPARE(r.phaseTime2, 70000);
        QCOMPARE(r.controllerProcess, 0x1234);
    }
};

QTEST_GUILESS_MAIN(PrekTkrRecordsTest)
#include "tst_prek_tkr_records.moc"
