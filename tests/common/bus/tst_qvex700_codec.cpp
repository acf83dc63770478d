/*
 * Each test hands hand-built bytes to free functions in bus and checks the result against
 * literals, so no port or device takes part. Requests are compared byte by byte, and decoders get
 * one full reply and one cut short. Output variables start at 9 or 7, so a value left untouched
 * can be told from one that was cleared.
 */
#include <QtTest>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/Qvex700Codec.h"

// The Qvex 700 requests and the decoders vyx and config_vq02 share: the request bytes,
// and what a reply too short for its layout leaves behind.
class TestQvex700Codec : public QObject {
    Q_OBJECT

private slots:
    void requests_data()
    {
        // Bytes four and five hold the whole frame length, high byte first, CRC included: the
        // clock write has 5 + 6 + 2 = 13, hence 000d.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("status") << bus::ZapytanieStatusuQVEX700(3) << QByteArray::fromHex("0346010007");
        QTest::newRow("current values") << bus::ZapytanieBiezacychQVEX700(3) << QByteArray::fromHex("034602000800");
        QTest::newRow("setup") << bus::ZapytanieSetupQvex700(3) << QByteArray::fromHex("0346060007");
        QTest::newRow("serial number") << bus::ZapytanieNumeruSeryjnegoQVEX700(3) << QByteArray::fromHex("0346070007");
        QTest::newRow("clock write, hour first") << bus::ZapytanieZapisuCzasuQvex700(3, 23, 59, 58, 31, 12, 26)
                                                 << QByteArray::fromHex("034704000d173b3a1f0c1a");
    }
    void requests()
    {
        // The last two bytes are the CRC, left out of the literal and checked separately.
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, head);
        QCOMPARE(request.left(request.size() - 2).toHex(' '), head.toHex(' '));
        QVERIFY(bus::crcMatches(request));
    }

    void setupValues()
    {
        // Value i sits at 5 + 4 * (i - 1), so v[100] is read from offset 401; v[0] has no bytes in
        // the reply and must come out 0. A short reply clears the whole array.
        QByteArray reply(bus::kDlugoscSetupQvex700, '\0');
        bus::putI32Le(reply, 5, -1);
        bus::putI32Le(reply, 5 + 4 * 99, 123456);
        bus::TSetupQvex700 v;
        v.fill(9);
        QVERIFY(bus::DekodujSetupQvex700(reply, v));
        QCOMPARE(v[0], 0);
        QCOMPARE(v[1], -1);
        QCOMPARE(v[100], 123456);
        v.fill(9);
        QVERIFY(!bus::DekodujSetupQvex700(reply.left(1030), v));
        QCOMPARE(v, bus::TSetupQvex700{});
    }

    void serialNumberBigEndian()
    {
        // Unlike the setup values, the number comes high byte first, and a short reply leaves the
        // caller's variable as it was.
        QByteArray reply = QByteArray::fromHex("0346070b0001020304");
        bus::appendCrc(reply);
        std::int32_t n = 7;
        QVERIFY(bus::DekodujNumerSeryjnyQVEX700(reply, n));
        QCOMPARE(n, 0x01020304);
        n = 7;
        QVERIFY(!bus::DekodujNumerSeryjnyQVEX700(reply.left(10), n));
        QCOMPARE(n, 7);
    }

    void clockWriteTakenOnLetterG_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("taken");
        QTest::newRow("G") << 'G' << true;
        QTest::newRow("H") << 'H' << false;
    }
    void clockWriteTakenOnLetterG()
    {
        // Address and function code stay the same in both rows, so the letter alone decides.
        QFETCH(char, letter);
        QFETCH(bool, taken);
        QCOMPARE(bus::ZapisCzasuQvex700Przyjety(bus::buildFrame(3, std::uint8_t(letter), 0x04)), taken);
    }
};

QTEST_GUILESS_MAIN(TestQvex700Codec)
#include "tst_qvex700_codec.moc"
