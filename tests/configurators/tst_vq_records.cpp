/*
 * Checks the byte layouts of the VQ-02 protocol without a port or a window. Fixed byte strings go
 * through the unpack functions and are compared field by field; in the other direction, filled
 * records and request builders are compared with the expected hex. The remaining tests cover the
 * lookups around them: baud codes, relay text, type text and family names. The current-values
 * tests share currentValuesData(), whose month can be replaced to produce an impossible clock.
 */
#include <QtTest>

#include "configurators/DeviceFamilyNames.h"
#include "configurators/VqFrames.h"
#include "configurators/VqRecords.h"

using namespace vq02;

namespace {
// 57 data bytes of a current-values reply: 2024-05-17 13:45:30, chamber -12.5, core 71.3,
// humidity 55, Celsius, pages 300 and 299, 5 min, status 2, program 7, cycle 3, step 4,
// set time 1:30, set chamber 80.0, set core 72.0, humidity 40, delta 6, cycle time 0:45:10,
// relays bit 0 and bit 9, humidity band 90/20.
QByteArray currentValuesData(quint8 month = 5)
{
    // clang-format off
    QByteArray d = QByteArray::fromHex("18" "05" "11" "0d" "2d" "1e"   // clock
                                       "ff83" "02c9" "37" "00"          // temps, humidity, unit
                                       "012c" "012b" "05" "02" "0000"   // pages, min, status, reserve
                                       "07" "03" "04" "01" "1e"         // program, cycle, step, set time
                                       "0320" "02d0" "28" "06"          // set chamber, core, humidity, delta
                                       "00" "2d" "0a"                   // cycle time
                                       "01020000" "5a" "14");           // relays, band
    // clang-format on
    d[1] = static_cast<char>(month);
    // The fields above take 40 bytes, and 17 zero bytes fill the record up to its 57. Tests patch
    // single bytes by offset, so inserting a field above would shift the offsets 23 and 32 used in
    // invalidCycleTimesAreZero.
    d.append(QByteArray(17, '\0'));
    return d;
}
}  // namespace

class TestVqRecords : public QObject {
    Q_OBJECT
private slots:
    // The record has 17 bytes, and its two-byte numbers carry the high byte first: 13 88 is
    // 0x1388, or 5000. Values such as 0x0102 and 0x0203 have two different bytes, so a swapped
    // order cannot give the same number.
    void infoRecordIsBigEndian()
    {
        // clang-format off
        const QByteArray data = QByteArray::fromHex("1388" "0001" "0102" "0010" "0020" "f6" "01" "0203" "0405" "6e");
        // clang-format on
        TVQ_info info;
        QVERIFY(unpackInfo(data, info));
        QCOMPARE(info.czasProbkowania, std::uint16_t(5000));
        QCOMPARE(info.czestRejestracji, std::uint16_t(1));
        QCOMPARE(info.licznikProcesow, std::uint16_t(0x0102));
        QCOMPARE(info.StronaOdczyt, std::uint16_t(0x10));
        QCOMPARE(info.StronaZapis, std::uint16_t(0x20));
        QCOMPARE(info.adresPc, std::uint8_t(246));
        QCOMPARE(info.adres, std::uint8_t(1));
        QCOMPARE(info.kompilator, std::uint16_t(0x0203));
        QCOMPARE(info.build, std::uint16_t(0x0405));
        QCOMPARE(info.soft, std::uint8_t(110));
    }

    void infoOfWrongSizeIsZero()
    {
        TVQ_info info;
        // A leftover value, set to prove that a refused record clears the whole structure. The 16
        // bytes offered are one short, and none of them may end up in a field.
        info.soft = 9;
        QVERIFY(!unpackInfo(QByteArray(16, '\x11'), info));
        QCOMPARE(info, TVQ_info{});
    }

    void settingsAndLogPeriods()
    {
        TVQ_settings s;
        s.baudPC = converterBaudCode(19200);
        s.BaudCaontroller = converterBaudCode(14400);
        s.AdresPC = 246;
        s.bityDanych = 1;
        s.mexErrors = 5;
        s.AdresController = 3;
        // One byte per field: baud code 1 for 19200, code 6 for 14400, address f6, data bits 01,
        // errors 05 and controller address 03. The two addresses are not neighbours, which the
        // simulator test relies on when it reads indexes 2 and 5.
        QCOMPARE(packSettings(s).toHex(), QByteArray("0106f6010503"));
        TVQ_logSetting log;
        log.sampleFreq = 5000;
        log.loggingFreq = 1;
        QCOMPARE(packLogPeriods(log).toHex(), QByteArray("13880001"));
    }

    void converterBaudCodes_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("code");
        QTest::newRow("9600") << 9600 << 0;
        QTest::newRow("19200") << 19200 << 1;
        QTest::newRow("38400") << 38400 << 2;
        QTest::newRow("57600") << 57600 << 3;
        QTest::newRow("115200") << 115200 << 4;
        // The codes do not rise with the rate: 4800 and 14400 come after 115200 as 5 and 6. They
        // cannot be compared or computed, only looked up.
        QTest::newRow("4800") << 4800 << 5;
        QTest::newRow("14400") << 14400 << 6;
        // An unlisted rate falls back to 0, which is also the code of 9600, so the caller cannot
        // recognise it from the result.
        QTest::newRow("unlisted 56000") << 56000 << 0;
    }
    void converterBaudCodes()
    {
        QFETCH(int, rate);
        QFETCH(int, code);
        QCOMPARE(int(converterBaudCode(rate)), code);
    }

    void currentValuesDecode()
    {
        TVQ_vyxTest r;
        r.DataTest = 0;
        const VyxTestDecoding outcome = unpackVyxTest(currentValuesData(), r);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(r.DateTime, QDateTime(QDate(2024, 5, 17), QTime(13, 45, 30)));
        // Signed tenths of a degree: ff83 is -125, or -12.5.
        QCOMPARE(r.ChamberT, std::int16_t(-125));
        QCOMPARE(r.CoreT, std::int16_t(713));
        QCOMPARE(r.Humidity, std::uint8_t(55));
        QCOMPARE(r.PageDF, std::uint16_t(300));
        QCOMPARE(r.PagePC, std::uint16_t(299));
        QCOMPARE(r.ProgramNr, std::uint8_t(7));
        QCOMPARE(r.StepNr, std::uint8_t(4));
        QCOMPARE(r.CycleSetTime, QTime(1, 30));
        QCOMPARE(r.setChamber, std::int16_t(800));
        QCOMPARE(r.setCore, std::int16_t(720));
        QCOMPARE(r.setDelta, std::uint8_t(6));
        QCOMPARE(r.CycleTime, QTime(0, 45, 10));
        // The relay word has its low byte first, unlike the other numbers of the record: 01 02 00
        // 00 gives 0x01 + 0x02 * 256 = 0x201, so bits 0 and 9 are set. In the text bit 0 is the
        // rightmost digit.
        QCOMPARE(r.przekazniki, std::uint32_t(0x201));
        QCOMPARE(r.przekaznikiStr, QString(22, QLatin1Char('0')) + QStringLiteral("1000000001"));
        QCOMPARE(r.setHumidityAdMax, std::uint8_t(90));
        QCOMPARE(r.setHumidityAdMin, std::uint8_t(20));
        QCOMPARE(r.DataTest, std::uint8_t(0));  // kept from before the read
    }

    void monthThirteenIsInvalidClock()
    {
        TVQ_vyxTest r;
        const VyxTestDecoding outcome = unpackVyxTest(currentValuesData(13), r);
        // 400 reports the bad clock without giving up the record. The text keeps the raw numbers,
        // because an invalid QDateTime could no longer show what the device sent.
        QCOMPARE(outcome.result, 400);
        QCOMPARE(outcome.invalidClockText, QStringLiteral("2024-13-17  13:45:30 "));
        QVERIFY(!r.DateTime.isValid());
        // The rest is still decoded.
        QCOMPARE(r.ChamberT, std::int16_t(-125));
        QCOMPARE(r.PageDF, std::uint16_t(300));
        QCOMPARE(r.przekazniki, std::uint32_t(0x201));
    }

    // Unlike the clock, an impossible set time or cycle time is no error: the result stays 0 and
    // the field becomes 0:00. A caller cannot tell it from a real midnight value.
    void invalidCycleTimesAreZero()
    {
        QByteArray data = currentValuesData();
        data[23] = 25;  // set time hour
        data[32] = 61;  // cycle minutes
        TVQ_vyxTest r;
        QCOMPARE(unpackVyxTest(data, r).result, 0);
        QCOMPARE(r.CycleSetTime, QTime(0, 0));
        QCOMPARE(r.CycleTime, QTime(0, 0));
    }

    void relayText()
    {
        QCOMPARE(relayBitsText(1), QString(31, QLatin1Char('0')) + QLatin1Char('1'));
        QCOMPARE(relayBitsText(0x80000000u), QLatin1Char('1') + QString(31, QLatin1Char('0')));
    }

    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("info to 246") << infoRequest(246) << QByteArray("f644640007f8f8");
        QTest::newRow("identification") << identificationRequest(246) << QByteArray("f64600000000");
        QTest::newRow("controller type") << controllerTypeRequest(246) << QByteArray("f646280007");
        QTest::newRow("log periods") << logPeriodsRequest(1, QByteArray::fromHex("13880001"))
                                     << QByteArray("014404000b13880001");
        QTest::newRow("clear counter") << clearProcessCounterRequest(1) << QByteArray("01440500090000");
        QTest::newRow("restart") << restartRequest(1) << QByteArray("014c000007");
        QTest::newRow("init") << initRequest(1) << QByteArray("014c010007");
        QTest::newRow("current values") << currentValuesRequest(1) << QByteArray("0146000007");
    }
    void requestFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, head);
        QVERIFY(frame.toHex().startsWith(head));
        // The length field, high byte first, covers the whole frame. For the log periods that is
        // five bytes of head, four of data and two of checksum, together 0x0b. The eight-byte 'F'
        // frame for identification carries 0 there and is left out; the seven-byte 'F' frames are
        // still checked.
        const int wireLength = frame.at(3) * 256 + static_cast<unsigned char>(frame.at(4));
        if (frame.at(1) != 'F' || frame.size() != 8)
            QCOMPARE(wireLength, int(frame.size()));
    }

    void typeText()
    {
        QByteArray reply(132, '\0');
        // The type text starts at offset 65 of the reply and is padded to 13 characters. Blanks on
        // either side must not reach the caller, since the text is later looked up as a name.
        reply.replace(65, 13, "kon-vq-      ");
        QCOMPARE(typeTextOfReply(reply), QStringLiteral("kon-vq-"));
        reply.replace(65, 13, "  hls-500\0\0\0\0");
        QCOMPARE(typeTextOfReply(reply), QStringLiteral("hls-500"));
    }

    void familyNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        // Capital X at the end counts as padding and is cut before the lookup, which itself
        // ignores case. A small x stays, so "kev120x" is not found. An unknown type gives an empty
        // name.
        QTest::newRow("qvex700 with X suffix") << "qvex700XXX"
                                               << "Qvex 700";
        QTest::newRow("hls-500") << "hls-500"
                                 << "HLS 500";
        QTest::newRow("upper case") << "HLS2000"
                                    << "HLS 2000";
        QTest::newRow("small x is not cut") << "kev120x"
                                            << "";
        QTest::newRow("unknown") << "abc"
                                 << "";
        QTest::newRow("kon-vq-q500") << "kon-vq-q500"
                                     << "";
    }
    void familyNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QCOMPARE(deviceFamilyDisplayName(type), name);
    }
};

// No widget is used here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestVqRecords)
#include "tst_vq_records.moc"
