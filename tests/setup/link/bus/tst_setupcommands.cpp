/*
 * Checks the setup commands from the bytes of their frames up to whole exchanges with a simulated
 * controller. The first tests compare built frames and decoded readings with values worked out by
 * hand. The later ones run commands on a bench and count the journal entries by letter and block
 * number, which shows how many hand-overs, polls, collects and retries went out. A command through
 * the module hands over an inner block with 'G' 0x09, polls the readings with 'F' 0x00 until the
 * panel is ready, then collects the answer with 'F' 0x09. The bench runs in virtual time unless
 * its second argument asks for real time.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "SimBench.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "sim/PersonalityFactory.h"
#include <QJsonObject>

using namespace setuplink;

namespace {

using Bench = SimBench;

// fromHex skips characters that are not hex digits, so the frames below can be written in spaced
// groups.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

}  // namespace

class TestSetupCommands : public QObject {
    Q_OBJECT

private slots:
    void fixedValues();
    void clockFrameByHand();
    void moduleClockYear_data();
    void moduleClockYear();
    void restartFrames();
    void readingsDecoded();
    void directClockSetsTheController();
    void directRestart();
    void moduleSetClockWaitsForPanel();
    void moduleNeverReadyFailsAfterWaitingTime();
    void modulePollThatKeepsFailingTimesOut();
    void moduleCollectReturnsQueuedAnswer();
    void moduleReadHandOverWithWrongLetter();
    void collectOfShortAnswerGivesThree();
    void moduleRestartIsNotCollected();
    void injectedFaults_data();
    void injectedFaults();
    void threeTriesAtLeast100msApart();
    void retryRecoversAfterFailures();
    void cancelStopsTheWait();
    void personalityFromScenario();
};

void TestSetupCommands::fixedValues()
{
    SetupLinkSettings s;
    QCOMPARE(s.WaitForPanel, 5);
    QCOMPARE(s.timeoutStand, 2000);
    QVERIFY(s.PytajOReset);
    SimBench b;
    SetupBusMaster& master = b.master;
    SetupCommands cmds(master, s);
    // WaitForPanel is in seconds and panelWaitMs in milliseconds: 5 gives 5000.
    QCOMPARE(cmds.panelWaitMs(), 5000);
    QCOMPARE(kTries, 3);
    QCOMPARE(kRetryPauseMs, 100);
    QCOMPARE(kModuleSettleMs, 100);
    QCOMPARE(master.readTimeoutConstant(), 2500);
    // The procedure sets the read time-out to timeoutStand first.
    bus::TOdczyty o;
    // The result is not checked, as only the time-out left on the port matters: it moves from the
    // master's 2500 to the 2000 of timeoutStand.
    cmds.CzytajBiezace(o, 1, TParamTrans{});
    QCOMPARE(b.port.readTimeouts().constantMs, 2000);
    QCOMPARE(b.port.readTimeouts().multiplierMs, 1);
}

void TestSetupCommands::clockFrameByHand()
{
    // 2105-03-07 10:20:30 at address 1: 'G' 0x01, length 13, hour, minute,
    // second, day, month, year mod 100, CRC-16/MODBUS 0xF527 low byte first.
    const QDateTime when(QDate(2105, 3, 7), QTime(10, 20, 30));
    QCOMPARE(clockFrame(1, when), hex("0147 01 000D 0A141E070305 27F5"));
}

void TestSetupCommands::moduleClockYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("byte");
    QTest::newRow("2026") << 2026 << 26;
    QTest::newRow("2000") << 2000 << 0;
    QTest::newRow("2105") << 2105 << 5;
    // 1999 is 0x07CF and its low byte 0xCF is what goes out, not 99. From 2000 on the rows hold
    // the year within its century, so 2105 gives 5.
    QTest::newRow("1999") << 1999 << 0xCF;
}

void TestSetupCommands::moduleClockYear()
{
    QFETCH(int, year);
    QFETCH(int, byte);
    const QByteArray inner = moduleClockInner(QDateTime(QDate(year, 12, 31), QTime(23, 59, 58)));
    // The inner block has its own length, 000A: 4 bytes of header and 6 of data, without a CRC.
    // Its data run year, month, day, hour, minute, second, unlike the direct clock frame, which
    // starts with the hour.
    QByteArray expected = hex("4706000A");
    expected += char(byte);
    expected += hex("0C1F173B3A");
    QCOMPARE(inner, expected);
}

void TestSetupCommands::restartFrames()
{
    QCOMPARE(restartFrame(1), hex("0146 08 000B 47E60004 5BFB"));
    // Inner and outer lengths are separate. The inner block 47 E6 0006 0000 counts its own 6
    // bytes; the frame adds 5 of header and 2 of CRC, which gives 000D.
    QCOMPARE(moduleRestartFrame(1), hex("0147 09 000D 47E600060000 E126"));
    QCOMPARE(moduleCollectFrame(1), hex("0146 09 0007 9D48"));
    QCOMPARE(readingsFrame(1), hex("0146 00 0007 4D4A"));
}

void TestSetupCommands::readingsDecoded()
{
    QByteArray r(64, '\0');
    r[0] = 1;
    r[1] = 'F';
    r[4] = 64;
    r[5] = 26;  // 2026
    r[6] = 12;
    r[7] = 13;
    r[8] = 9;
    r[9] = 45;
    r[10] = 30;
    // Temperatures are signed 16-bit tenths, high byte first: 0xFF85 is -123, so -12.3, and 0x03E8
    // is 1000, so 100.0.
    r[11] = char(0xFF);  // -12.3
    r[12] = char(0x85);
    r[13] = 0x03;  // 100.0
    r[14] = char(0xE8);
    r[17] = 0x12;
    r[18] = 0x34;
    // The upper bits are set on purpose: 0xC3 must decode to state 3, so they have to be masked
    // off.
    r[22] = char(0xC3);
    r[23] = 7;
    r[25] = 4;
    // The relay bytes are stored in reverse: byte 39 goes to przekazniki[3] and byte 42 to
    // przekazniki[0].
    r[39] = 0x11;
    r[42] = 0x44;
    r[60] = 9;
    r[61] = 1;
    bus::TOdczyty o;
    QVERIFY(bus::DekodujBiezaceHLS2000(r, o, bus::kSetupToolReading));
    QCOMPARE(o.rok, 2026);
    QCOMPARE(o.miesiac, 12);
    QCOMPARE(o.dzien, 13);
    QCOMPARE(o.godzina, 9);
    QCOMPARE(o.minuta, 45);
    QCOMPARE(o.sekunda, 30);
    QCOMPARE(o.TempKom, -12.3);
    QCOMPARE(o.TempBat, 100.0);
    QCOMPARE(o.AdresOstRej, 0x1234);
    QCOMPARE(int(o.stan1), 3);
    QCOMPARE(int(o.stan2), 7);
    QCOMPARE(o.nr_prog, 4);
    QCOMPARE(int(o.przekazniki[3]), 0x11);
    QCOMPARE(int(o.przekazniki[0]), 0x44);
    QCOMPARE(o.oper, 9);
    QVERIFY(o.JestOdpowiedzPanela);
    QCOMPARE(o.K11, -300.0);
    QCOMPARE(o.K12, -300.0);
}

void TestSetupCommands::directClockSetsTheController()
{
    Bench b;
    const QDateTime when(QDate(2031, 5, 6), QTime(7, 8, 9));
    QCOMPARE(b.cmds.ZapiszCzas(when, 1, b.param), 0);
    QCOMPARE(b.device->clock(), when);
    bus::TOdczyty o;
    QCOMPARE(b.cmds.CzytajBiezace(o, 1, b.param), 0);
    QCOMPARE(o.rok, 2031);
    QCOMPARE(o.sekunda, 9);
}

void TestSetupCommands::directRestart()
{
    Bench b;
    b.device->setModuleMode(false);
    QCOMPARE(b.cmds.ResetujSterownik(1, b.param), 0);
    QCOMPARE(b.device->restartCount(), 1);
    QCOMPARE(b.journal().size(), std::size_t(1));
    // The restart is sent once, and its 11-byte reply is enough to end the command without any
    // further frame.
    QCOMPARE(b.journal()[0].request, restartFrame(1));
    QCOMPARE(b.journal()[0].reply.size(), 11);
}

void TestSetupCommands::moduleSetClockWaitsForPanel()
{
    Bench b;
    // The number is how many polls answer "not ready" first: 0 means ready at the first poll, and
    // a negative number means never ready.
    b.device->setReadyAfterPolls(2);
    const QDateTime when(QDate(2027, 2, 3), QTime(4, 5, 6));
    QCOMPARE(b.cmds.moduleSetClock(when, 1, b.param), 0);
    QCOMPARE(b.device->clock(), when);
    QCOMPARE(b.count('G', 0x09), 1);
    QCOMPARE(b.count('F', 0x00), 3);  // two not ready, the third ready
    QCOMPARE(b.count('F', 0x09), 1);
    QCOMPARE(b.journal().back().reply.size(), 11);
}

void TestSetupCommands::moduleNeverReadyFailsAfterWaitingTime()
{
    // The real waiting time (WaitForPanel = 5 s) in virtual time.
    Bench b;
    b.device->setReadyAfterPolls(-1);
    const int result = b.cmds.moduleSetClock(QDateTime(QDate(2027, 1, 1), QTime(0, 0)), 1, b.param);
    QCOMPARE(result, int(kPanelTimeout));
    const qint64 waited = b.timing.nowMs();
    // The sum is one 10 ms transaction pause for the hand-over, the 100 ms settling time and the
    // 5000 ms wait. The 20 ms on top leave room for a last poll that starts just before the limit.
    QVERIFY2(waited >= 10 + 100 + 5000 && waited < 10 + 100 + 5000 + 20, qPrintable(QString::number(waited)));
    QCOMPARE(b.count('F', 0x09), 0);
    QCOMPARE(b.count('F', 0x00), 500);  // one poll per 10 ms transaction pause

    // Real time with a short wait.
    Bench r(1, true);
    r.device->setReadyAfterPolls(-1);
    r.cmds.overridePanelWaitMs(150);
    QElapsedTimer t;
    t.start();
    QCOMPARE(r.cmds.moduleSetClock(QDateTime(QDate(2027, 1, 1), QTime(0, 0)), 1, r.param), int(kPanelTimeout));
    // The lower bound is the 100 ms settling time plus the 150 ms wait set above.
    QVERIFY(t.elapsed() >= 250);
}

void TestSetupCommands::modulePollThatKeepsFailingTimesOut()
{
    Bench b;
    b.device->setReadyAfterPolls(0);
    b.fault(sim::FaultKind::BadCrc, -1, 'F', 0x00);  // every readings reply spoilt
    QCOMPARE(b.cmds.moduleWrite(innerBlock('G', 0x0A, QByteArray(202, '\0')), 1, b.param), int(kPanelTimeout));
    // Each failed poll is three tries 100 ms apart: about 5000 / 230 polls.
    QVERIFY(b.count('F', 0x00) >= 3 * 20);
    QCOMPARE(b.count('F', 0x09), 0);
}

void TestSetupCommands::moduleCollectReturnsQueuedAnswer()
{
    Bench b;
    b.device->setReadyAfterPolls(0);
    QByteArray data;
    for (int k = 0; k < 100; ++k) {
        // Each word holds two different bytes, high byte first, so swapped bytes or shifted words
        // would show. For k = 1 the word is 0x0203 and the data get 02 03; the last word ends in
        // 199, which still fits a byte.
        b.device->sections().setup[std::size_t(k)] = 2 * k * 256 + 2 * k + 1;
        data.append(char(2 * k));
        data.append(char(2 * k + 1));
    }
    QByteArray reply;
    // 211 is 5 bytes of frame header, 4 of inner header, 200 of data and 2 of CRC. The inner
    // length 00CC checked below is 204, the inner header plus the data.
    QCOMPARE(b.cmds.moduleRead(innerBlock('F', 0x0A), 211, reply, 1, b.param), 0);
    QCOMPARE(reply.size(), 211);
    QCOMPARE(reply.mid(kAnswerDataOffset, 200), data);
    QCOMPARE(reply.mid(5, 4), hex("460A00CC"));
    // Direct read of the same block gives the same answer data.
    b.device->setModuleMode(false);
    QByteArray direct;
    QCOMPARE(b.cmds.directRead(innerBlock('F', 0x0A), 211, direct, 1, b.param), 0);
    QCOMPARE(direct.mid(kAnswerDataOffset, 200), data);
}

void TestSetupCommands::moduleReadHandOverWithWrongLetter()
{
    Bench b;
    // The hand-over goes out as 'G', so a reply with 'F' is the wrong letter. A read stops there
    // with 7 and never starts polling.
    b.answerAlways(setupFrame(1, 'F', 0x09, {}));
    QByteArray reply;
    QCOMPARE(b.cmds.moduleRead(innerBlock('F', 0x0A), 211, reply, 1, b.param), 7);
    QCOMPARE(b.count('F', 0x00), 0);
    // A write hand-over takes the same reply as it comes.
    QCOMPARE(b.cmds.moduleHandOverWrite(innerBlock('G', 0x0A), 1, b.param), 0);
}

void TestSetupCommands::collectOfShortAnswerGivesThree()
{
    Bench b;
    b.answerAlways(setupFrame(1, 'F', 0x09, hex("46")));  // 9 bytes
    QCOMPARE(b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param), 3);
    // The earlier fixed answer is removed from address 1 before the next one is set.
    b.bus.clearFaults(1);
    b.answerAlways(setupFrame(1, 'F', 0x09, hex("4624000600AA")));
    // The first argument is the length of the inner answer, to which the frame adds 7 bytes: 6
    // asks for 13 bytes and 4 for 11.
    QCOMPARE(b.cmds.ModulOdbierzOdpowiedz(6, 1, b.param), 0);
    QCOMPARE(b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param), 4);  // a 13-byte answer read as 11: CRC wrong
}

void TestSetupCommands::moduleRestartIsNotCollected()
{
    Bench b;
    QCOMPARE(b.cmds.ModulResetujSterownik(1, b.param), 0);
    QCOMPARE(b.device->restartCount(), 1);
    // A single journal entry proves that neither a poll nor a collect follows the hand-over of a
    // restart.
    QCOMPARE(b.journal().size(), std::size_t(1));
    QCOMPARE(b.journal()[0].request, moduleRestartFrame(1));
}

void TestSetupCommands::injectedFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("short reply") << int(sim::FaultKind::Short) << 3;
    QTest::newRow("bad crc") << int(sim::FaultKind::BadCrc) << 4;
    QTest::newRow("silent") << int(sim::FaultKind::Silent) << 8;
    QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << 10;
    QTest::newRow("wrong letter") << int(sim::FaultKind::WrongLetter) << 7;
}

void TestSetupCommands::injectedFaults()
{
    QFETCH(int, fault);
    QFETCH(int, code);
    Bench b;
    b.fault(sim::FaultKind(fault));
    QCOMPARE(b.cmds.ZapiszCzas(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1, b.param), code);
    QCOMPARE(b.journal().size(), std::size_t(3));
    // The collect of a write answer checks its letter too.
    Bench m;
    m.device->setReadyAfterPolls(0);
    // The fault is limited to the collect frame, so the hand-over and the poll still work and the
    // code must come from the collect. The collect is retried three times like a direct command.
    m.fault(sim::FaultKind(fault), -1, 'F', 0x09);
    QCOMPARE(m.cmds.moduleWrite(innerBlock('G', 0x0A, QByteArray(202, '\0')), 1, m.param), code);
    QCOMPARE(m.count('F', 0x09), 3);
}

void TestSetupCommands::threeTriesAtLeast100msApart()
{
    Bench b(1, true);
    b.fault(sim::FaultKind::Silent);
    bus::TOdczyty o;
    // A value left over from an earlier reading. It must not survive a failed read, or the caller
    // would take an old state for the current one.
    o.stan1 = 9;
    QCOMPARE(b.cmds.CzytajBiezace(o, 1, b.param), 8);
    QCOMPARE(int(o.stan1), 0);  // cleared before the request
    const auto journal = b.journal();
    QCOMPARE(journal.size(), std::size_t(3));
    for (std::size_t i = 1; i < 3; ++i) {
        const qint64 gap = journal[i].elapsedMs - journal[i - 1].elapsedMs;
        QVERIFY2(gap >= 100, qPrintable(QString::number(gap)));
    }
}

void TestSetupCommands::retryRecoversAfterFailures()
{
    Bench b;
    // The two spoilt replies use up the first two tries, so the third and last one succeeds.
    b.fault(sim::FaultKind::BadCrc, 2);
    bus::TOdczyty o;
    QCOMPARE(b.cmds.CzytajBiezace(o, 1, b.param), 0);
    QCOMPARE(b.journal().size(), std::size_t(3));
    // The restart procedure tries once only.
    Bench r;
    r.device->setModuleMode(false);
    r.fault(sim::FaultKind::Silent);
    QCOMPARE(r.cmds.ResetujSterownik(1, r.param), 8);
    QCOMPARE(r.journal().size(), std::size_t(1));
}

void TestSetupCommands::cancelStopsTheWait()
{
    Bench b;
    b.device->setReadyAfterPolls(-1);
    int polls = 0;
    QCOMPARE(
        b.cmds.moduleWrite(innerBlock('G', 0x0A, QByteArray(202, '\0')), 1, b.param, 4, [&] { return ++polls > 2; }),
        int(kCancelled));
    // The predicate is asked before each poll. Its first two calls return false and let two polls
    // go out; the third returns true and ends the wait.
    QCOMPARE(b.count('F', 0x00), 2);
}

void TestSetupCommands::personalityFromScenario()
{
    auto p = sim::createPersonality("hls2000");
    QVERIFY(p);
    // The factory returns a general personality, so the cast also checks that the name leads to
    // the right class.
    auto* hls = dynamic_cast<sim::HlsPersonality*>(p.get());
    QVERIFY(hls);
    hls->configure(QJsonObject{{"moduleMode", false}, {"readyAfterPolls", 3}, {"state", 2}});
    QVERIFY(!hls->moduleMode());
    QCOMPARE(hls->state().state1, 2);
}

// The return value is that of qExec, 0 when all tests passed.
int runSetupCommandsTests(int argc, char** argv)
{
    TestSetupCommands tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_setupcommands.moc"
