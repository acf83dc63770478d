/*
 * Checks request building and reply checking byte by byte, then the command-line switch for
 * tracing and the mapping of COM names to device paths. The frame tests use buildFrame both as the
 * subject and as the source of good replies, which are then damaged one way at a time. The mapping
 * tests write real ini files into a temporary folder, so they also cover a changed, removed and
 * restored file.
 */
#include <QtTest>

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/FrameTrace.h"
#include "common/bus/PortMap.h"

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void buildRequest()
    {
        // The bytes are address, letter, sub-code, a big-endian length and the CRC. The length
        // counts the whole frame, so 7 is the size without data.
        QCOMPARE(bus::buildFrame(1, 'F', 0x01).toHex(' '), QByteArray("01 46 01 00 07 1c 8a"));
        const QByteArray withData = bus::buildFrame(0x22, 'S', 0x05, QByteArray::fromHex("0a0b0c"));
        QCOMPARE(withData.size(), 10);
        QCOMPARE(withData.left(5).toHex(), QByteArray("225305000a"));
        QCOMPARE(bus::lengthField(withData), 10);
        QVERIFY(bus::crcMatches(withData));
        // Four bytes end inside the length field, which takes offsets 3 and 4, so the result is
        // -1.
        QCOMPARE(bus::lengthField(QByteArray::fromHex("01460100")), -1);
    }

    void checkReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("code");
        // 5 header bytes, 25 data bytes and 2 CRC bytes make the 32 that the rows expect.
        const QByteArray good = bus::buildFrame(1, 'F', 1, QByteArray(25, '\x11'));
        QByteArray badCrc = good;
        // Byte 31 is the second CRC byte, so the length stays right and only the CRC check can
        // fail.
        badCrc[31] = char(badCrc[31] ^ 0x40);
        QTest::newRow("good") << good << 32 << 0;
        QTest::newRow("two short") << good.left(30) << 32 << 3;
        QTest::newRow("one long") << good + QByteArray(1, '\0') << 32 << 3;
        QTest::newRow("nothing") << QByteArray() << 32 << 8;
        QTest::newRow("bad crc") << badCrc << 32 << 4;
        // Length and CRC are valid here, which leaves the address as the sole reason for code 10.
        QTest::newRow("other address") << bus::buildFrame(2, 'F', 1, QByteArray(25, '\x11')) << 32 << 10;
    }
    void checkReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, expected);
        QFETCH(int, code);
        QCOMPARE(bus::checkReply(reply, expected, 1), code);
    }

    void traceSwitch()
    {
        QVERIFY(bus::traceSwitchGiven({"vyx", "/d"}));
        QVERIFY(bus::traceSwitchGiven({"vyx", "/D"}));
        QVERIFY(bus::traceSwitchGiven({"vyx", " /D "}));
        // The switch must match a whole argument; case and outer spaces are ignored, inner spaces
        // are not.
        QVERIFY(!bus::traceSwitchGiven({"vyx", "-D", "/DD"}));
        QVERIFY(!bus::traceSwitchGiven({"vyx", "/DX"}));
        QVERIFY(!bus::traceSwitchGiven({"vyx", "/ D"}));
    }

    void comNames()
    {
        QCOMPARE(bus::comPortNumber("COM3"), 3);
        QCOMPARE(bus::comPortNumber("com12"), 12);
        QCOMPARE(bus::comPortNumber("COM 3"), 0);
        QCOMPARE(bus::comPortNumber("COM0"), 0);
        QCOMPARE(bus::comPortNumber("/dev/ttyUSB0"), 0);

        QTemporaryDir dir;
        const QString ini = dir.filePath("ustawienia.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The decoy in another section must be ignored, section and key match in any case, and an
        // empty value counts as no entry, so COM4 falls back to ttyS3, one below its number.
        f.write("[Parametry]\r\nCOM3=/wrong\r\n[porty]\r\ncom3 = /dev/ttyUSB0\r\nCOM4=\r\n");
        f.close();
        QCOMPARE(bus::serialDevicePath("COM3", ini), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(bus::serialDevicePath("COM4", ini), QStringLiteral("/dev/ttyS3"));
        QCOMPARE(bus::serialDevicePath("COM1", dir.filePath("missing.ini")), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(bus::serialDevicePath("/dev/pts/7", ini), QStringLiteral("/dev/pts/7"));
    }

    // The map is read again when the file changes, whatever its new size, and only then.
    void portMapFollowsTheFile()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("ustawienia.ini");
        const auto write = [&](const QByteArray& text, const QDateTime& at) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
            // Flushing first matters: bytes written out at close would move the modification time
            // set on the next line.
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(at, QFileDevice::FileModificationTime));
            f.close();
        };
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
        write("[Porty]\r\nCOM2=/dev/ttyUSB1\r\n", t0);
        QCOMPARE(bus::serialDevicePath("COM2", ini), QStringLiteral("/dev/ttyUSB1"));
        write("[Porty]\r\nCOM2=/dev/ttyUSB2\r\n", t0.addSecs(5));  // same size, later time
        QCOMPARE(bus::serialDevicePath("COM2", ini), QStringLiteral("/dev/ttyUSB2"));
        write("[Porty]\r\n", t0.addSecs(5));  // same time, other size
        QCOMPARE(bus::serialDevicePath("COM2", ini), QStringLiteral("/dev/ttyS1"));
        QVERIFY(QFile::remove(ini));
        QCOMPARE(bus::serialDevicePath("COM2", ini), QStringLiteral("/dev/ttyS1"));
        // The restored file is older than the last one seen, so a check for newer times alone
        // would miss it.
        write("[Porty]\r\nCOM2=/dev/ttyUSB3\r\n", t0);
        QCOMPARE(bus::serialDevicePath("COM2", ini), QStringLiteral("/dev/ttyUSB3"));
    }
};

QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"
