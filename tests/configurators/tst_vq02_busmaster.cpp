/*
 * Checks the converter protocol against a fake serial link, down to the bytes sent and the result
 * code returned. A test sets the link's responder, which gets the written request and returns the
 * reply; without a responder the line stays silent. Calls on the bus object make a single try,
 * while calls on the procedures object repeat them by the try count in the transmission parameters
 * and pause between tries. Frames written, ports opened, prompts shown and pauses made are
 * recorded, and the tests compare those records.
 */
#include <QtTest>

#include "FakeLink.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "configurators/TransmissionResultText.h"
#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02Procedures.h"

using namespace vq02;

namespace {

// Works on its own copy of the frame. A frame that already ends in a CRC must lose those two bytes
// first, or the new CRC would cover the old one.
QByteArray withCrc(QByteArray frame)
{
    bus::appendCrc(frame);
    return frame;
}

// The built frame already ends in its CRC, so a responder can return it as it is.
QByteArray replyFrame(quint8 address, char letter, quint8 sub, const QByteArray& data)
{
    return bus::buildFrame(address, static_cast<std::uint8_t>(letter), sub, data);
}

// Speed code 6 opens the port at 9600, as the info test checks. The default of one try keeps a
// failing call to a single request.
TParamTrans com3(int tries = 1, int timeout = 500)
{
    TParamTrans t;
    t.port = 3;
    t.predkosc = 6;
    t.IlePowtorzen = tries;
    t.ReadTotalTimeoutConstant = timeout;
    return t;
}

// Write commands are confirmed by the converter repeating the request, so returning it whole, CRC
// included, counts as success.
QByteArray echo(const QByteArray& request)
{
    return request;
}

}  // namespace

class TestVq02BusMaster : public QObject {
    Q_OBJECT
    FakeLink* link = nullptr;
    RecordingPrompts* prompts = nullptr;
    RecordingPauses* pauses = nullptr;
    Vq02BusMaster* bus = nullptr;
    Vq02Procedures* procedures = nullptr;

private slots:
    // Runs before each test function and each data row, so the recorded lists start empty. The bus
    // keeps to the link and prompts it is given here, and the procedures to the bus and pauses,
    // hence the order.
    void init()
    {
        link = new FakeLink;
        prompts = new RecordingPrompts;
        pauses = new RecordingPauses;
        bus = new Vq02BusMaster(*link, *prompts);
        procedures = new Vq02Procedures(*bus, *pauses);
    }
    // Deletes in the reverse order of creation, users before what they use.
    void cleanup()
    {
        delete procedures;
        delete bus;
        delete pauses;
        delete prompts;
        delete link;
    }

    void infoRequestAndReply()
    {
        // Seventeen bytes, with 16-bit values high byte first: 1388 is the sampling period 5000,
        // 002a the write page, and the last byte, 6e, the software number.
        const QByteArray data = QByteArray::fromHex("1388000100070010002af60102030405"
                                                    "6e");
        link->responder = [&](const QByteArray&) { return replyFrame(0xF6, 'D', 0x64, data); };
        TVQ_info info;
        QCOMPARE(bus->CzytajVQ_info(info, 246, com3()), 0);
        // Address, letter 'D' and sub-code 64, then the length of the whole frame, 0007, and two
        // CRC bytes.
        QCOMPARE(link->written.value(0).toHex(' '), QByteArray("f6 44 64 00 07 f8 f8"));
        QCOMPARE(link->opened, QStringList{"COM3@9600"});
        QCOMPARE(info.czasProbkowania, std::uint16_t(5000));
        QCOMPARE(info.StronaZapis, std::uint16_t(0x2a));
        QCOMPARE(info.soft, std::uint8_t(0x6e));
    }

    void infoOfOtherLengthLeavesZeroRecord()
    {
        // Fifteen data bytes instead of seventeen, in a frame whose CRC is valid, so only the
        // length is at fault.
        link->responder = [&](const QByteArray&) { return replyFrame(0xF6, 'D', 0x64, QByteArray(15, '\x22')); };
        TVQ_info info;
        // A value set beforehand shows that the failed read clears the record and does not just
        // leave it alone.
        info.soft = 7;
        QCOMPARE(bus->CzytajVQ_info(info, 246, com3()), 3);
        QCOMPARE(info, TVQ_info{});
    }

    void transactionResults_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        const QByteArray good = replyFrame(0xF6, 'D', 0x0A, QByteArray(1, '\0'));
        QByteArray badCrc = good;
        // Changes a data byte from 0 to 1 and keeps the old CRC, which no longer matches.
        badCrc[5] = 1;
        QByteArray otherAddress = good;
        otherAddress[0] = 0x05;
        // The old CRC is cut off and computed anew, so the reply fails on its address alone and
        // gives 10, not the 4 of a bad CRC.
        otherAddress.chop(2);
        otherAddress = withCrc(otherAddress);
        QTest::newRow("good") << good << 0;
        QTest::newRow("silent") << QByteArray() << 8;
        QTest::newRow("short") << good.left(5) << 3;
        QTest::newRow("bad crc") << badCrc << 4;
        QTest::newRow("other address") << otherAddress << 10;
    }
    void transactionResults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        link->responder = [&](const QByteArray&) { return reply; };
        // Starts at 0 so that the 255 expected after a failure must have been written by the call.
        std::uint8_t test = 0;
        QCOMPARE(bus->czytajVq_DataProcessTest(test, 246, com3()), result);
        QCOMPARE(int(test), result == 0 ? 0 : 255);
    }

    void invalidExpectedLengthSendsNothing()
    {
        QByteArray reply;
        // Starts at -1 to prove that the count is set to 0 even when the call is refused before
        // the port is used.
        int received = -1;
        QCOMPARE(bus->Transakcja(QByteArray("\x01\x02\x03", 3), reply, 3, received, com3()), 5);
        QVERIFY(link->written.isEmpty());
        QCOMPARE(received, 0);
    }

    void partialWriteIsTwo()
    {
        link->partialWrite = 3;
        std::uint8_t test = 0;
        QCOMPARE(bus->czytajVq_DataProcessTest(test, 246, com3()), 2);
    }

    void unopenablePort()
    {
        // Three tries are allowed, yet the result is still 1 and nothing is written, since each
        // try fails at opening.
        TParamTrans t = com3(3);
        t.port = 7;
        QCOMPARE(procedures->ZapisVQ_restart(246, t), 1);
        QVERIFY(link->written.isEmpty());
        QVERIFY(prompts->shown.isEmpty());  // the caller reports it, with its cause
        QCOMPARE(OpisBleduTransmisji(1), QStringLiteral("Port jest używany"));
    }

    void portBaudCodeChoosesRate()
    {
        link->responder = echo;
        TParamTrans t = com3();
        t.predkosc = 8;
        QCOMPARE(bus->ZapisVQ_restart(246, t), 0);
        t.predkosc = 12;
        QCOMPARE(bus->ZapisVQ_restart(246, t), 0);
        QCOMPARE(link->opened, (QStringList{"COM3@19200", "COM3@115200"}));
    }

    void loggingFramesInOrder_data()
    {
        QTest::addColumn<bool>("deleteLogs");
        QTest::addColumn<bool>("clearCounter");
        QTest::addColumn<QStringList>("frames");
        // In 014404000b13880001, 000b is the length 11 (nine bytes shown and two of CRC), 1388 the
        // sampling period 5000 and 0001 the logging period. The settings frame goes first, then
        // the deletion, then the counter.
        QTest::newRow("no flags") << false << false << QStringList{"014404000b13880001"};
        QTest::newRow("both flags") << true << true
                                    << QStringList{"014404000b13880001", "0144000007", "01440500090000"};
        QTest::newRow("delete only") << true << false << QStringList{"014404000b13880001", "0144000007"};
        QTest::newRow("clear only") << false << true << QStringList{"014404000b13880001", "01440500090000"};
    }
    void loggingFramesInOrder()
    {
        QFETCH(bool, deleteLogs);
        QFETCH(bool, clearCounter);
        QFETCH(QStringList, frames);
        link->responder = echo;
        TVQ_logSetting s;
        s.sampleFreq = 5000;
        s.loggingFreq = 1;
        s.deletelogs = deleteLogs;
        s.clsProcessCnt = clearCounter;
        QCOMPARE(procedures->ZapisVQ_logs(s, 1, com3(3, 1200)), 0);
        QStringList sent;
        // The CRC is cut off before comparing, so the expected frames can be written without it.
        for (const QByteArray& f : link->written)
            sent.append(QString::fromLatin1(f.left(f.size() - 2).toHex()));
        QCOMPARE(sent, frames);
        QCOMPARE(link->timeoutConstant(), 1200);
    }

    void badEchoStopsLogging()
    {
        // The CRC is made valid again, so the reply passes the frame checks and only the
        // comparison with the request can reject it, giving 2. With both flags set, the single
        // frame written shows that the deletion and the counter frame are not sent after a failed
        // settings frame.
        link->responder = [](const QByteArray& request) {
            QByteArray reply = request.left(request.size() - 2);
            reply[6] = 0x77;  // another sampling period, valid CRC
            return withCrc(reply);
        };
        TVQ_logSetting s;
        s.deletelogs = true;
        s.clsProcessCnt = true;
        QCOMPARE(bus->ZapisVQ_logs(s, 1, com3()), 2);
        QCOMPARE(link->written.size(), 1);
    }

    // Both commands are pairs, 'K' (4b) and then 'L' (4c). They differ only in the sub-code of
    // 'L': 0 restarts, 1 initialises.
    void restartAndInitFrames()
    {
        link->responder = echo;
        QCOMPARE(bus->ZapisVQ_restart(246, com3()), 0);
        QCOMPARE(bus->ZapisVQ_init(246, com3()), 0);
        QCOMPARE(link->written.size(), 4);
        QCOMPARE(link->written[0].left(5).toHex(), QByteArray("f64b000007"));
        QCOMPARE(link->written[1].left(5).toHex(), QByteArray("f64c000007"));
        QCOMPARE(link->written[2].left(5).toHex(), QByteArray("f64b000007"));
        QCOMPARE(link->written[3].left(5).toHex(), QByteArray("f64c010007"));
    }

    void restartWithoutReplyToK()
    {
        QCOMPARE(procedures->ZapisVQ_restart(246, com3(3)), 8);
        QCOMPARE(link->written.size(), 3);  // three tries of 'K', never 'L'
        for (const QByteArray& f : link->written)
            QCOMPARE(f.at(1), 'K');
        // Three tries make two pauses: there is none after the last.
        QCOMPARE(pauses->precise, (QList<int>{100, 100}));
    }

    void retryStopsAtFirstSuccess()
    {
        int calls = 0;
        // The first request gets silence and later ones their echo, so 'K' is repeated once and
        // 'L' goes through at its first try.
        link->responder = [&](const QByteArray& request) { return ++calls < 2 ? QByteArray() : request; };
        QCOMPARE(procedures->ZapisVQ_restart(246, com3(3)), 0);
        QCOMPARE(link->written.size(), 3);  // K (silent), K, L
    }

    // Identification gives up at the first failure to open, despite its three tries, and empties
    // the type text it was given.
    void identificationStopsAtPortFailure()
    {
        TParamTrans t = com3(3);
        t.port = 9;
        QString type = QStringLiteral("x");
        QCOMPARE(procedures->CzytajTypSterownika(type, 246, t), 1);
        QCOMPARE(link->openAttempts, 1);
        QVERIFY(prompts->shown.isEmpty());  // the caller reports it
        QVERIFY(type.isEmpty());
        // Other procedures try again after a port failure.
        TVQ_info info;
        QCOMPARE(procedures->CzytajVQ_info(info, 246, t), 1);
        // One attempt by the identification and three by the info read.
        QCOMPARE(link->openAttempts, 4);
    }

    // With zero tries the loop body never runs and the result stays 0, so a 0 does not prove that
    // anything was sent.
    void noTriesSendsNothing()
    {
        QCOMPARE(procedures->ZapisVQ_restart(246, com3(0)), 0);
        QVERIFY(link->written.isEmpty());
    }

    // The pause length belongs to the procedure: 600 for the process test, 200 for the other read.
    // The list is cleared in between because the recorder keeps adding to it.
    void pausesBetweenTries()
    {
        std::uint8_t test = 0;
        QCOMPARE(procedures->czytajVq_DataProcessTest(test, 246, com3(3)), 8);
        QCOMPARE(pauses->precise, (QList<int>{600, 600}));
        TVQ_vyxTest record;
        pauses->precise.clear();
        QCOMPARE(procedures->czytajVQ_vyxTest(record, 246, com3(2)), 8);
        QCOMPARE(pauses->precise, (QList<int>{200}));
    }

    void identificationType()
    {
        link->responder = [](const QByteArray& request) {
            // The type text sits at byte 60 of the 125 data bytes, in a field of 13 padded with
            // blanks, which the read trims off.
            QByteArray data(125, ' ');
            data.replace(60, 13, "kon-vq-      ");
            QByteArray reply = replyFrame(static_cast<quint8>(request.at(0)), 'F', 0, data);
            return reply;
        };
        QString type;
        QCOMPARE(bus->CzytajTypSterownika(type, 246, com3()), 0);
        QCOMPARE(type, QStringLiteral("kon-vq-"));
        QCOMPARE(link->written.value(0).toHex(), withCrc(QByteArray::fromHex("f64600000000")).toHex());
    }

    // Month 13 makes the clock invalid. The date is shown unpadded, with the year 24 read as 2024,
    // and the result is 400, yet the record is still filled: bytes 01 00 give 256, in tenths of a
    // degree.
    void invalidClockShowsRawDateAndGives400()
    {
        link->responder = [](const QByteArray&) {
            QByteArray data(57, '\0');
            data[0] = 24;
            data[1] = 13;
            data[2] = 1;
            data[3] = 10;
            data[6] = 0x01;  // chamber 25.6
            return replyFrame(0xF6, 'F', 0, data);
        };
        TVQ_vyxTest record;
        QCOMPARE(bus->czytajVQ_vyxTest(record, 246, com3()), 400);
        QCOMPARE(prompts->shown, QStringList{"information: 2024-13-1  10:0:0 "});
        QCOMPARE(record.ChamberT, std::int16_t(256));
    }

    // Codes 2 and 3 share a text, as do 4 and 8; codes without a text of their own, such as 5 and
    // 400, show their number.
    void resultTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Transmisja poprawna";
        QTest::newRow("1") << 1 << "Port jest używany";
        QTest::newRow("2") << 2 << "Transmisja z zakłóceniami";
        QTest::newRow("3") << 3 << "Transmisja z zakłóceniami";
        QTest::newRow("4") << 4 << "Device not responding";
        QTest::newRow("8") << 8 << "Device not responding";
        QTest::newRow("5") << 5 << "Error 5";
        QTest::newRow("400") << 400 << "Error 400";
    }
    void resultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(OpisBleduTransmisji(code), text);
    }
};

// No GUI application is needed, as prompts are recorded and not shown.
QTEST_GUILESS_MAIN(TestVq02BusMaster)
#include "tst_vq02_busmaster.moc"
