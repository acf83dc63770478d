/*
 * Drives SetupBusMaster::Transakcja against a simulated device and checks its result codes, its
 * frame counters, when it opens the port, its trace file and its byte-by-byte sending. Each test
 * builds its own bench, so faults, counters and port state do not pass from one test to the next.
 * A test plants a fault, a fixed answer or a port limit, runs a transaction, then compares the
 * code with what the port and the journal recorded. Within one test the order of transactions
 * matters, because the open port, the counters and the remaining faults persist between them.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "SimBench.h"
#include "common/text/TextUtils.h"
#include "common/bus/Crc16.h"
#include "setup/link/bus/SetupBusMaster.h"

using namespace setuplink;

namespace {

// Takes the bytes by value, so the CRC goes onto a copy. The 5 bytes of kRequest become 7, ending
// in 4D 4A, which agrees with the length 0007 inside the frame.
QByteArray withCrc(QByteArray bytes)
{
    bus::appendCrc(bytes);
    return bytes;
}

// A device that answers every request with the same 9-byte reply.
const QByteArray kRequest = withCrc(QByteArray::fromHex("0146000007"));
// The length field counts the whole frame here too: 7 bytes plus 2 of CRC give 0009.
const QByteArray kReply = withCrc(QByteArray::fromHex("01460000090102"));

// A bench whose device answers every request with kReply.
struct Fixed : SimBench {
    Fixed() { answerAlways(kReply); }
};

// The port index counts from 0: com(0) is COM1, com(2) is COM3, com(5) is COM6. Speed code 6
// stands for 9600 baud, 8 for 19200 and 12 for 115200.
TParamTrans com(int index, int predkosc = 6)
{
    TParamTrans p;
    p.port = index;
    p.predkosc = predkosc;
    return p;
}

}  // namespace

class TestSetupBusMaster : public QObject {
    Q_OBJECT

private slots:
    void resultCodes_data();
    void resultCodes();
    void workEndingReturnsAtOnce();
    void invalidLengthDoesNotOpenThePort();
    void portThatCannotBeOpenedGivesOne();
    void noReplyRequestReturnsAfterSend();
    void leadingZeroOption_data();
    void leadingZeroOption();
    void baudChangeReopensThePort();
    void traceFile();
    void byteModeSwitchesRts();
};

void TestSetupBusMaster::resultCodes_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("ok") << int(sim::FaultKind::None) << 0;
    QTest::newRow("short") << int(sim::FaultKind::Short) << 3;
    QTest::newRow("long, tail left unread") << int(sim::FaultKind::Long) << 0;
    QTest::newRow("bad crc") << int(sim::FaultKind::BadCrc) << 4;
    QTest::newRow("silent") << int(sim::FaultKind::Silent) << 8;
    QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << 10;
}

void TestSetupBusMaster::resultCodes()
{
    QFETCH(int, fault);
    QFETCH(int, code);
    // kRequest is the readings request: the device answers 64 bytes.
    SimBench b;
    b.fault(sim::FaultKind(fault));
    SetupBusMaster& master = b.master;
    QByteArray reply;
    int received = -1;
    QCOMPARE(master.Transakcja(kRequest, reply, 64, received, com(0)), code);
    QCOMPARE(master.IloscWszystkichRamek, 1);
    // One transaction counts as one frame whatever its result, and each non-zero code in the table
    // also counts as one lost frame.
    QCOMPARE(master.iloscUtraconych, code == 0 ? 0 : 1);
    if (code == 0)
        QCOMPARE(reply.size(), 64);
}

void TestSetupBusMaster::workEndingReturnsAtOnce()
{
    SimBench b;
    b.master.setKoniecPracy(true);
    QByteArray reply;
    int received = 0;
    // The end-of-work flag is looked at before the port is touched, so nothing is opened and
    // nothing reaches the device.
    QCOMPARE(b.master.Transakcja(kRequest, reply, 64, received, com(0)), -200000);
    QCOMPARE(b.port.openCount(), 0);
    QVERIFY(b.journal().empty());
}

void TestSetupBusMaster::invalidLengthDoesNotOpenThePort()
{
    SimBench b;
    QByteArray reply;
    int received = 0;
    // An expected length of 3 is refused with 5 before the port is opened. A length of 0 passes
    // when the last argument says that no reply is wanted, as in noReplyRequestReturnsAfterSend.
    QCOMPARE(b.master.Transakcja(kRequest, reply, 3, received, com(0)), 5);
    QCOMPARE(b.port.openCount(), 0);
}

void TestSetupBusMaster::portThatCannotBeOpenedGivesOne()
{
    SimBench b;
    b.port.setMissingNames({"COM6"});
    QByteArray reply;
    int received = 0;
    QCOMPARE(b.master.Transakcja(kRequest, reply, 9, received, com(5)), 1);  // never 300
    // A failed open is not counted as a frame. The transaction on COM1 that follows must succeed,
    // so the failure on COM6 leaves no state that blocks another port.
    QCOMPARE(b.master.IloscWszystkichRamek, 0);
    QCOMPARE(b.master.Transakcja(kRequest, reply, 64, received, com(0)), 0);
}

void TestSetupBusMaster::noReplyRequestReturnsAfterSend()
{
    QTemporaryDir dir;
    Fixed b;
    b.master.setTrace(true, dir.path());
    QByteArray reply;
    int received = 0;
    // The device does answer here, but the last argument ends the transaction after sending, so
    // reply stays empty and no trace entry is written.
    QCOMPARE(b.master.Transakcja(kRequest, reply, 0, received, com(0), true), 0);
    QCOMPARE(b.journal().size(), std::size_t(1));
    QVERIFY(reply.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("trans.txt")));
    // A short write gives 2 and no trace either.
    b.port.setWriteLimit(3);
    // Only 3 of the 7 request bytes can go out, so the transaction ends before any reply is
    // awaited.
    QCOMPARE(b.master.Transakcja(kRequest, reply, 9, received, com(0)), 2);
    QVERIFY(!QFile::exists(dir.filePath("trans.txt")));
}

void TestSetupBusMaster::leadingZeroOption_data()
{
    QTest::addColumn<bool>("optionOn");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<int>("code");
    QTest::newRow("on, extra zero dropped") << true << true << 0;
    QTest::newRow("on, no extra byte") << true << false << 0;
    QTest::newRow("off, extra zero is garbage") << false << true << 4;
}

void TestSetupBusMaster::leadingZeroOption()
{
    QFETCH(bool, optionOn);
    QFETCH(bool, leadingZero);
    QFETCH(int, code);
    SimBench b;
    b.answerAlways(leadingZero ? QByteArray(1, '\0') + kReply : kReply);
    // The option is set by port number counted from 1, so 3 belongs to com(2). A mismatch would
    // leave the option without effect in this test.
    b.master.setUjemneOfesty(3, optionOn);
    QByteArray reply;
    int received = 0;
    QCOMPARE(b.master.Transakcja(kRequest, reply, 9, received, com(2)), code);
    // With the option off, the 9 bytes taken are the zero and the first 8 of kReply, so the CRC
    // cannot match and the code is 4. With it on, the dropped zero is not counted either.
    QCOMPARE(received, 9);
    if (code == 0)
        QCOMPARE(reply, kReply);
}

void TestSetupBusMaster::baudChangeReopensThePort()
{
    Fixed b;
    SetupBusMaster& master = b.master;
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 6)), 0);
    QCOMPARE(b.port.name(), QStringLiteral("COM3"));
    QCOMPARE(b.port.settings().baudRate, 9600);
    QCOMPARE(int(b.port.settings().stopBits), int(bus::StopBits::Two));
    QCOMPARE(int(b.port.settings().parity), int(bus::Parity::None));
    QCOMPARE(b.port.readTimeouts().multiplierMs, 1);
    QCOMPARE(b.port.readTimeouts().constantMs, 2500);
    // The same port and speed keep the line open, so the count stays at 1. The new speed raises it
    // to 2, the move to COM1 to 3, and the reopening after closePort to 4.
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 6)), 0);
    QCOMPARE(b.port.openCount(), 1);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 8)), 0);
    QCOMPARE(b.port.openCount(), 2);
    QCOMPARE(b.port.settings().baudRate, 19200);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0, 12)), 0);
    QCOMPARE(b.port.name(), QStringLiteral("COM1"));
    QCOMPARE(b.port.settings().baudRate, 115200);
    // A port closed by somebody else is opened again.
    master.closePort();
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0, 12)), 0);
    QCOMPARE(b.port.openCount(), 4);
}

void TestSetupBusMaster::traceFile()
{
    QTemporaryDir dir;
    SimBench b;
    // The first rule is used up by one reply, after which the silent rule takes over. The order of
    // these two calls therefore decides which transaction gives 0 and which gives 8.
    b.fault(sim::FaultKind::Replace, 1, -1, -1, kReply);
    b.fault(sim::FaultKind::Silent);
    SetupBusMaster& master = b.master;
    master.setTrace(true, dir.path());
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), 0);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), 8);
    QCOMPARE(master.Transakcja(kRequest, reply, 3, received, com(0)), 5);  // not traced

    QFile file(dir.filePath("trans.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split("\r\n");
    QCOMPARE(lines.size(), 11);  // two entries of five lines and the empty tail
    QCOMPARE(lines[0], " ");
    QVERIFY(!lines[1].trimmed().isEmpty());
    QCOMPARE(lines[2], " ");
    QCOMPARE(lines[3], "  M: 01 46 00 00 07 4D 4A    [7]");
    QCOMPARE(lines[4], "  S: " + text::TekstHex(kReply).toUpper() + "   [9] 0");
    QVERIFY(lines[4].startsWith("  S: 01 46 00 00 09 01 02 "));
    // Index 9 is the fifth line of the second entry: no bytes, a count of 0 and the result code 8.
    QCOMPARE(lines[9], "  S:    [0] 8");

    master.setTrace(false, dir.path());
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), 8);
    file.close();
    // Reopening reads the file from its start again. It still has 11 pieces, so the transaction
    // made after the trace was switched off added nothing.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()).split("\r\n").size(), 11);
}

void TestSetupBusMaster::byteModeSwitchesRts()
{
    SimBench b;
    b.master.setWholeFrame(false);
    b.master.setIleSleep(2);
    QByteArray reply;
    int received = 0;
    QCOMPARE(b.master.Transakcja(kRequest, reply, 64, received, com(0)), 0);
    QCOMPARE(b.port.written().right(kRequest.size()), kRequest);
    QVERIFY(!b.port.rts());  // dropped after the last byte
    // A byte that cannot be sent is given up after 1000 more tries: 2.
    b.port.setWriteLimit(2);
    // Two bytes of the request go out and the third never does, so the code is the same as for a
    // short write of a whole frame.
    QCOMPARE(b.master.Transakcja(kRequest, reply, 64, received, com(0)), 2);
}

// qExec returns 0 when all tests pass, so the caller can add up or test the results of several
// such runners.
int runSetupBusMasterTests(int argc, char** argv)
{
    TestSetupBusMaster tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_setupbusmaster.moc"
