/*
 * Checks the frame checksum against fixed values, then checks that appending and matching agree,
 * and that a byte count limits what is summed.
 */
#include <QtTest>

#include "common/bus/Crc16.h"

class TestCrc16 : public QObject {
    Q_OBJECT
private slots:
    void checkValues_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("crc");
        QTest::newRow("published check value") << QByteArray("123456789") << 0x4B37;
        // With no input the result is the starting register value, 0xFFFF.
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        // MODBUS read holding registers 01 03 00 00 00 0A goes out with C5 CD.
        QTest::newRow("modbus request") << QByteArray::fromHex("01030000000a") << 0xCDC5;
        QTest::newRow("bus request F/01") << QByteArray::fromHex("0146010007") << 0x8A1C;
    }
    void checkValues()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, crc);
        QCOMPARE(int(bus::CRC16(input, int(input.size()))), crc);
    }

    void appendAndCheck()
    {
        QByteArray frame = QByteArray::fromHex("01030000000a");
        bus::appendCrc(frame);
        // The CRC goes out low byte first: 0xCDC5 becomes C5 CD.
        QCOMPARE(frame.toHex(), QByteArray("01030000000ac5cd"));
        QVERIFY(bus::crcMatches(frame));
        frame[2] = 1;
        QVERIFY(!bus::crcMatches(frame));
        // A single byte cannot hold a 2-byte CRC, so it must fail and not be read past its end.
        QVERIFY(!bus::crcMatches(QByteArray("\x01", 1)));
    }

    void prefixOnly()
    {
        // Only the first n bytes count.
        QCOMPARE(bus::CRC16(QByteArray("123456789xyz"), 9), std::uint16_t(0x4B37));
        // A count above the size is limited to the bytes present.
        QCOMPARE(bus::CRC16(QByteArray("12"), 9), bus::CRC16(QByteArray("12"), 2));
    }
};

QTEST_APPLESS_MAIN(TestCrc16)
#include "tst_crc16.moc"
