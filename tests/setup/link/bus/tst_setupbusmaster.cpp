#include <QTemporaryDir>
#include <QtTest>

#include "FakeLine.h"
#include "common/bus/Crc16.h"
#include "setup/link/bus/PortOrdinals.h"
#include "setup/link/bus/SetupBusMaster.h"

using namespace setuplink;

namespace {

QByteArray withCrc(QByteArray bytes)
{
    bus::appendCrc(bytes);
    return bytes;
}

// A device that answers every request with the same 9-byte reply.
const QByteArray kRequest = withCrc(QByteArray::fromHex("0146000007"));
const QByteArray kReply = withCrc(QByteArray::fromHex("01460000090102"));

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
    void ordinals();
};

void TestSetupBusMaster::resultCodes_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("ok") << int(FakeLine::Fault::None) << 0;
    QTest::newRow("short") << int(FakeLine::Fault::Short) << 3;
    QTest::newRow("bad crc") << int(FakeLine::Fault::BadCrc) << 4;
    QTest::newRow("silent") << int(FakeLine::Fault::Silent) << 8;
    QTest::newRow("other address") << int(FakeLine::Fault::OtherAddress) << 10;
}

void TestSetupBusMaster::resultCodes()
{
    QFETCH(int, fault);
    QFETCH(int, code);
    FakeLine line;
    line.responder = [](const QByteArray&) { return kReply; };
    line.fault = FakeLine::Fault(fault);
    SetupBusMaster master(line);
    QByteArray reply;
    int received = -1;
    QCOMPARE(master.Transakcja(kRequest, reply, kReply.size(), received, com(0)), code);
    QCOMPARE(master.IloscWszystkichRamek, 1);
    QCOMPARE(master.iloscUtraconych, code == 0 ? 0 : 1);
    if (code == 0)
        QCOMPARE(reply, kReply);
}

void TestSetupBusMaster::workEndingReturnsAtOnce()
{
    FakeLine line;
    SetupBusMaster master(line);
    master.setKoniecPracy(true);
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), -200000);
    QVERIFY(line.opens.isEmpty());
    QVERIFY(line.journal.empty());
}

void TestSetupBusMaster::invalidLengthDoesNotOpenThePort()
{
    FakeLine line;
    SetupBusMaster master(line);
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 3, received, com(0)), 5);
    QVERIFY(line.opens.isEmpty());
}

void TestSetupBusMaster::portThatCannotBeOpenedGivesOne()
{
    FakeLine line;
    line.openFails = true;
    SetupBusMaster master(line);
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(5)), 1);
    QCOMPARE(master.IloscWszystkichRamek, 0);
}

void TestSetupBusMaster::noReplyRequestReturnsAfterSend()
{
    QTemporaryDir dir;
    FakeLine line;
    line.responder = [](const QByteArray&) { return kReply; };
    SetupBusMaster master(line);
    master.setTrace(true, dir.path());
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 0, received, com(0), true), 0);
    QCOMPARE(line.journal.size(), std::size_t(1));
    QCOMPARE(line.lastReadRequest, 0);
    QVERIFY(!QFile::exists(dir.filePath("trans.txt")));
}

void TestSetupBusMaster::leadingZeroOption_data()
{
    QTest::addColumn<bool>("optionOn");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("asked");
    QTest::newRow("on, extra zero dropped") << true << true << 0 << 10;
    QTest::newRow("on, no extra byte") << true << false << 0 << 10;
    QTest::newRow("off, extra zero is garbage") << false << true << 4 << 9;
}

void TestSetupBusMaster::leadingZeroOption()
{
    QFETCH(bool, optionOn);
    QFETCH(bool, leadingZero);
    QFETCH(int, code);
    QFETCH(int, asked);
    FakeLine line;
    line.responder = [](const QByteArray&) { return kReply; };
    line.fault = leadingZero ? FakeLine::Fault::LeadingZero : FakeLine::Fault::None;
    SetupBusMaster master(line);
    master.setUjemneOfesty(3, optionOn);
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2)), code);
    QCOMPARE(line.lastReadRequest, asked);
    QCOMPARE(received, 9);
    if (code == 0)
        QCOMPARE(reply, kReply);
}

void TestSetupBusMaster::baudChangeReopensThePort()
{
    FakeLine line;
    line.responder = [](const QByteArray&) { return kReply; };
    SetupBusMaster master(line);
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 6)), 0);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 6)), 0);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(2, 8)), 0);
    QCOMPARE(line.opens, QStringList({"COM3@9600/2", "COM3@19200/2"}));
    QCOMPARE(line.closes, 1);
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0, 12)), 0);
    QCOMPARE(line.opens.last(), QStringLiteral("COM1@115200/2"));
}

void TestSetupBusMaster::traceFile()
{
    QTemporaryDir dir;
    FakeLine line;
    line.responder = [](const QByteArray&) { return kReply; };
    SetupBusMaster master(line);
    master.setTrace(true, dir.path());
    QByteArray reply;
    int received = 0;
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), 0);
    line.fault = FakeLine::Fault::Silent;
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
    QCOMPARE(lines[4], "  S: " + traceHex(kReply) + "   [9] 0");
    QVERIFY(lines[4].contains("01 46 00 00 09 01 02 "));
    QCOMPARE(lines[9], "  S:    [0] 8");

    master.setTrace(false, dir.path());
    QCOMPARE(master.Transakcja(kRequest, reply, 9, received, com(0)), 8);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()).split("\r\n").size(), 11);
}

void TestSetupBusMaster::ordinals()
{
    QCOMPARE(wezBaudRate("110"), 1);
    QCOMPARE(wezBaudRate("9600"), 7);
    QCOMPARE(wezBaudRate("115200"), 13);
    QCOMPARE(wezBaudRate("12345"), 7);
    QCOMPARE(WezOpisBaudRate(9), QStringLiteral("19200"));
    QCOMPARE(WezOpisBaudRate(0), QStringLiteral("9600"));
    QCOMPARE(WezOpisBaudRate(14), QStringLiteral("9600"));
    QCOMPARE(wezBityStopu("1"), 0);
    QCOMPARE(wezBityStopu("1.5"), 1);
    QCOMPARE(wezBityStopu("x"), 2);
    QCOMPARE(WezOpisBityStopu(0), QStringLiteral("1"));
    QCOMPARE(WezOpisBityStopu(1), QStringLiteral("1.5"));
    QCOMPARE(WezOpisBityStopu(7), QStringLiteral("2"));
}

int runSetupBusMasterTests(int argc, char** argv)
{
    TestSetupBusMaster tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_setupbusmaster.moc"
