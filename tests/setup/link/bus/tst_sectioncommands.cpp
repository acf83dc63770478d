/*
 * Checks the setup link's section commands against the simulated device of SimBench. Frame
 * builders are compared with byte strings written by hand, then reads and writes run over the
 * direct link and over the module link, where a request is handed over, polled for and its answer
 * collected. Tests make their own bench, set its link mode, build and device contents before the
 * first command, and judge the result code, the records and the journal of requests. The last test
 * covers values that do not fit their field, which must be refused before anything is sent.
 */
#include <functional>
#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "SimBench.h"
#include "common/bus/Crc16.h"
#include "common/bus/FrameTrace.h"
#include "common/text/TextUtils.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/AlarmCommands.h"
#include "setup/link/bus/AnalogOutputCommands.h"
#include "setup/link/bus/ProgramCommands.h"
#include "setup/link/bus/PasswordCommands.h"
#include "setup/link/bus/RelayCommands.h"
#include "setup/link/bus/SetupBlockWrite.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/StateTableCommands.h"

using namespace setuplink;
using setup::TAlarmProj;
using setup::TPrzekaznikProj;
using setup::TStanSpecProj;

namespace {

// A frame written out by hand, its CRC appended.
QByteArray withCrc(const char* hexText)
{
    // fromHex skips the spaces, so the literals can be grouped by field: address, letter,
    // sub-command, then a two-byte length that counts the whole frame with its CRC.
    QByteArray frame = QByteArray::fromHex(hexText);
    bus::appendCrc(frame);
    return frame;
}

// Names travel in fixed fields of 14 bytes padded with spaces, so a five-letter name is followed
// by spaces(9).
QByteArray spaces(int n)
{
    return QByteArray(n, ' ');
}

// A relay whose fields all differ, so that swapped fields show up in a frame comparison. The input
// word 0x1102 goes out low byte first, as 02 11, unlike the two-byte times. p5 becomes the offset,
// which is multiplied by 100 on the wire together with the window and the hystereses: the window
// -15 is sent as -1500, or FFFFFA24.
TPrzekaznikProj relay(const QByteArray& name, qint32 p5)
{
    TPrzekaznikProj r;
    r.name = name;
    r.timingType = 3;
    r.timeA = 300;
    r.timeB = 65535;
    r.regulatorType = 5;
    r.inputWord = 0x1102;
    r.offset = p5;
    r.window = -15;
    r.lowerHysteresis = 7;
    r.upperHysteresis = 0;
    return r;
}

// Relays 1 and 10 are switched on because they fall into different bytes of the relay mask: bit 0
// of the first byte and bit 1 of the second give 01 02 00 00.
TAlarmProj alarm(const QByteArray& message, int delay)
{
    TAlarmProj a;
    a.message = message;
    a.delay = delay;
    a.status = 1;
    a.relayLogic = 2;
    a.relays[0] = 1;
    a.relays[9] = 1;
    return a;
}

// onRelay counts from 1 and must not be 0, since the array index is one less. Relay 32 ends up as
// the top bit of the last mask byte, 00 00 00 80.
TStanSpecProj state(int switchOffTime, int onRelay)
{
    TStanSpecProj s;
    s.switchOffTime = switchOffTime;
    s.relayLogic = 1;
    s.relays[std::size_t(onRelay - 1)] = 1;
    return s;
}

// The requests of the journal as "letter sub" pairs with the reply length.
struct Step {
    char letter;
    int sub;
    // Size of the whole reply frame, so an answer without data counts 7: five header bytes and two
    // of CRC.
    int replyLength;
};

// Condenses the journal so that a test need not know how often the module was polled. A request F
// 00 is dropped when the step kept last also has sub-command 0x00; anything else is kept. A
// hand-over, three polls and a collection therefore give three steps.
std::vector<Step> steps(const SimBench& b)
{
    std::vector<Step> out;
    for (const auto& e : b.journal())
        if (out.empty() || e.request.at(1) != 'F' || e.request.at(2) != 0x00 || out.back().sub != 0x00)
            out.push_back({e.request.at(1), int(quint8(e.request.at(2))), int(e.reply.size())});
    return out;  // a run of readings polls counts as one step
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot's _data
// partner first to fill the rows. As the class with its Q_OBJECT sits in a .cpp file, the moc
// output has to be included further down, or the meta-object would be missing at link time.
class TestSectionCommands : public QObject {
    Q_OBJECT

private slots:
    void framesByHand_data();
    void framesByHand();
    void relayValuesFromController_data();
    void relayValuesFromController();
    void relayAnswerForAnotherBlock();
    void alarmPartOneFillsThirteenToTwentyFour();
    void passwordEntriesAsTheyCome();
    void specialStatesByBuildAndLink_data();
    void specialStatesByBuildAndLink();
    void readsStayInsideTheirRecords();
    void directRoundTrip();
    void moduleLinkSequences_data();
    void moduleLinkSequences();
    void relayIconsOnlyInFirstBuild();
    void traceHidesPasswords();
    void faultOnOneSection();
    void wireCheckBeforeTheLine_data();
    void wireCheckBeforeTheLine();
};

void TestSectionCommands::framesByHand_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");

    // Only words 0, 1 and 100 are set, so the expected data are two words, 98 zero words and FFFE,
    // 101 words in all. Word 0 holds 123 to prove that its value is not sent.
    SetupBlock block{};
    block[0] = 123;
    block[1] = 1;
    block[100] = -2;
    QByteArray setupData = QByteArray::fromHex("0000 0001") + QByteArray(98 * 2, '\0') + QByteArray::fromHex("FFFE");
    // The lengths nest: 202 data bytes and the inner header of 4 make 206 (00CE), and the outer
    // header of 5 and the CRC of 2 bring the frame to 213 (00D5).
    QByteArray setupFrame = QByteArray::fromHex("01 46 08 00D5 47 0A 00CE") + setupData;
    bus::appendCrc(setupFrame);
    QTest::newRow("setup write, word 0 = 123 sent as 0") << directCommandFrame(1, setupWriteInner(block)) << setupFrame;

    // Block 0: relay 1 is "PUMPA" with P5 = 12, the other five are empty.
    std::vector<TPrzekaznikProj> relays{relay("PUMPA", 12)};
    // The inner length 00F5 is 245: six relays of 40 bytes, four header bytes and the block
    // number, which is the last byte here. The outer length 00FC is 252.
    QByteArray relayFrame = QByteArray::fromHex("01 46 08 00FC 47 0C 00F5 00");
    relayFrame
        += "PUMPA" + spaces(9) + QByteArray::fromHex("0003 012C FFFF 0005 02 11 000004B0 FFFFFA24 000002BC 00000000");
    // A block has a fixed size, so the five relays absent from the vector still take their 40
    // bytes: a name of spaces and 26 zero bytes.
    for (int i = 1; i < 6; ++i)
        relayFrame += spaces(14) + QByteArray(26, '\0');
    bus::appendCrc(relayFrame);
    QTest::newRow("relay block, P5 = 12, five-letter name")
        << directCommandFrame(1, relayWriteInner(relays, 0, 0)) << relayFrame;

    // A single alarm takes 22 bytes after its index 04: name, delay FDE8 (65000, so the field is
    // unsigned), status, relay logic and the four mask bytes. With the inner header and the index
    // that makes 27, or 001B.
    QByteArray alarmFrame = QByteArray::fromHex("01 46 08 0022 47 17 001B 04") + "ZIMNO" + spaces(9)
        + QByteArray::fromHex("FDE8 01 02 01020000");
    bus::appendCrc(alarmFrame);
    QTest::newRow("one alarm, delay 65000, relays 1 and 10")
        << directCommandFrame(1, setup::sectionwire::singleAlarmInner(alarm("ZIMNO", 65000), 4, {})) << alarmFrame;

    // The hand-over to the module uses 47 09 as its outer command, where the direct link uses 46
    // 08. The switch-off time -1 becomes FFFF.
    QTest::newRow("one special state, switch-off -1") << moduleHandOverFrame(1, singleStateInner(state(-1, 32), 2))
                                                      << withCrc("01 47 09 0013 47 16 000C 02 FFFF 01 00000080");

    // The three entries cover an exact fit, a short and a long password. Each place is six bytes
    // wide, so "xy" is filled up with zero bytes rather than spaces and "LONGER1234" is cut to
    // "LONGER". Entry 36 is the last one sent: 37 places make 222 bytes.
    setup::THaslaProj passwords;
    passwords.entries[0] = "ABC123";
    passwords.entries[1] = "xy";
    passwords.entries[36] = "LONGER1234";
    QByteArray passwordFrame = QByteArray::fromHex("01 46 08 00E9 47 11 00E2") + "ABC123"
        + QByteArray::fromHex("7879 0000 0000") + QByteArray(34 * 6, '\0') + "LONGER";
    bus::appendCrc(passwordFrame);
    QTest::newRow("password table") << directCommandFrame(1, passwordWriteInner(passwords)) << passwordFrame;

    // Icons run downwards from 31 to 0, so that neither a reversed order nor a shifted index can
    // match by chance. They go out as one byte each, straight after the outer header with no inner
    // command.
    setup::RelayIcons icons{};
    for (int i = 0; i < 32; ++i)
        icons[std::size_t(i)] = quint8(31 - i);
    QByteArray iconFrame = QByteArray::fromHex("01 47 03 0027");
    for (int i = 0; i < 32; ++i)
        iconFrame.append(char(31 - i));
    bus::appendCrc(iconFrame);
    QTest::newRow("relay icons") << relayIconWriteFrame(1, icons) << iconFrame;
    QTest::newRow("relay icon read") << relayIconReadFrame(1) << withCrc("01 46 03 0007");
    QTest::newRow("alarm part read") << directCommandFrame(1, setup::sectionwire::alarmReadInner(1))
                                     << withCrc("01 46 08 000C 46 0F 0005 01");
    QTest::newRow("relay block read") << directCommandFrame(1, relayReadInner(5))
                                      << withCrc("01 46 08 000C 46 0C 0005 05");
}

void TestSectionCommands::framesByHand()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Compared as hex text, so that a failure prints readable bytes.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestSectionCommands::relayValuesFromController_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("tenths");
    QTest::newRow("1249") << 1249 << 12;
    QTest::newRow("1250 (tie to even)") << 1250 << 12;
    QTest::newRow("1251") << 1251 << 13;
    QTest::newRow("1350 (tie to even)") << 1350 << 14;
    QTest::newRow("-1250") << -1250 << -12;
}

void TestSectionCommands::relayValuesFromController()
{
    QFETCH(int, wire);
    QFETCH(int, tenths);
    SimBench b;
    b.device->setModuleMode(false);
    b.settings.codePage = setup::Cyrylica;
    // Blocks hold six relays, so index 7 is 1 * 6 + 1 and has to arrive in records[1].
    auto& slot = b.device->sections().relays[7];                            // block 1, position 1
    // The length 7 is given because the literal contains a zero byte, at which the plain
    // constructor would stop. With the seven spaces the name fills its 14 bytes.
    slot.name = QByteArray("\x20\x00\x8D\x80\x91\x8E\x91", 7) + spaces(7);  // " НАСОС" in the device's Cyrillic page
    slot.p[0] = wire;
    slot.timing = 2;
    slot.input = 3;
    slot.source = 18;
    std::vector<TPrzekaznikProj> records(6);
    QCOMPARE(CzytajPrzekazniki(b.cmds, records, 5, 1, 1, b.param), 0);
    QCOMPARE(records[1].offset, tenths);
    QCOMPARE(records[1].name, QByteArray("\xCD\xC0\xD1\xCE\xD1"));  // Windows-1251, spaces and zero bytes gone
    QCOMPARE(records[1].timingType, 2);
    // The input and source bytes are joined with the source on top: 3 + 256 * 18 = 4611.
    QCOMPARE(records[1].inputWord, 3 + 256 * 18);
    // Numbers count from 1 over all blocks, so block 1 gives 7 to 12, also to relays whose name is
    // empty.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(records[std::size_t(p)].number, 7 + p);
    QCOMPARE(records[0].name, QByteArray());
}

void TestSectionCommands::relayAnswerForAnotherBlock()
{
    SimBench b;
    b.device->setModuleMode(false);
    // A well-formed answer of the right length, 5 + 240 = 245 bytes, that names block 2 although
    // block 1 is asked for. Only the block number can make the read reject it.
    QByteArray answer = QByteArray::fromHex("46 0C 00F5 02") + QByteArray(240, '\0');
    b.answerAlways(setupFrame(1, 'F', 0x08, answer));
    // Filled beforehand, so the checks below show that a failed read clears the old contents
    // instead of leaving them.
    std::vector<TPrzekaznikProj> records(6, relay("OLD", 5));
    QCOMPARE(CzytajPrzekazniki(b.cmds, records, 5, 1, 1, b.param), 7);
    QCOMPARE(b.journal().size(), std::size_t(3));  // a wrong block counts as a failed try
    for (const auto& r : records) {
        QCOMPARE(r.name, QByteArray());
        QCOMPARE(r.number, 0);
        QCOMPARE(r.offset, 0);
    }
}

void TestSectionCommands::alarmPartOneFillsThirteenToTwentyFour()
{
    SimBench b;
    b.device->setModuleMode(false);
    auto& places = b.device->sections().alarms;
    // An alarm part holds 12 places, so part 1 covers the indices 12 to 23. The delays fall from
    // 64988 to 64977, all above the signed 16-bit limit, and differ per place so that a shift
    // would be noticed.
    for (int i = 12; i < 24; ++i) {
        places[std::size_t(i)].name = "A" + QByteArray::number(i + 1) + spaces(11);
        places[std::size_t(i)].delay = 65000 - i;
        places[std::size_t(i)].status = 2;
        places[std::size_t(i)].logic = 1;
        places[std::size_t(i)].relays = 0x80000201u;  // relays 1, 10 and 32
    }
    std::vector<TAlarmProj> records(12);
    QCOMPARE(CzytajAlarmy(b.cmds, records, 11, 1, 1, b.param), 0);
    for (int p = 0; p < 12; ++p) {
        const TAlarmProj& a = records[std::size_t(p)];
        QCOMPARE(a.number, 13 + p);
        QCOMPARE(a.message, "A" + QByteArray::number(13 + p));
        QCOMPARE(a.delay, 65000 - 12 - p);
        QCOMPARE(a.status, 2);
        QCOMPARE(a.relayLogic, 1);
        // All 32 relays are checked, not just the three set in 0x80000201, so a stray or mirrored
        // bit fails too.
        for (int r = 1; r <= 32; ++r)
            QCOMPARE(int(a.relays[std::size_t(r - 1)]), int(r == 1 || r == 10 || r == 32));
    }
}

void TestSectionCommands::passwordEntriesAsTheyCome()
{
    SimBench b;
    b.device->setModuleMode(false);
    // A place of six zero bytes must come back as those six bytes and not as an empty entry;
    // passwords are not trimmed the way names are.
    b.device->sections().passwords[0] = QByteArray(6, '\0');
    b.device->sections().passwords[36] = "Q1W2E3";
    setup::THaslaProj table;
    // Entry 40 lies beyond the 37 places on the wire, so no answer can overwrite it and only the
    // clearing can empty it.
    table.entries[40] = "KEEP";
    QCOMPARE(CzytajHasla(b.cmds, table, 1, b.param), 0);
    QCOMPARE(table.entries[0], QByteArray(6, '\0'));
    QCOMPARE(table.entries[36], QByteArray("Q1W2E3"));
    QCOMPARE(table.entries[40], QByteArray());  // the whole record is cleared first
    // A failed read leaves it cleared.
    b.fault(sim::FaultKind::Silent);
    QCOMPARE(CzytajHasla(b.cmds, table, 1, b.param), 8);
    QCOMPARE(table.entries[36], QByteArray());
}

// The reply length follows from the number of states: 7 bytes each plus 11 bytes of headers and
// CRC, so 10 states give 81 and 6 give 53. Only the direct link of SetupQvex500 carries ten.
void TestSectionCommands::specialStatesByBuildAndLink_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("items");
    QTest::newRow("SetupQvex500 direct") << int(BuildKind::SetupQvex500) << false << 81 << 10;
    QTest::newRow("SetupQvex500 module") << int(BuildKind::SetupQvex500) << true << 53 << 6;
    QTest::newRow("SetupQvex1000 direct") << int(BuildKind::SetupQvex1000) << false << 53 << 6;
    QTest::newRow("SetupHLS direct") << int(BuildKind::SetupHLS) << false << 53 << 6;
    QTest::newRow("SetupHLS module") << int(BuildKind::SetupHLS) << true << 53 << 6;
}

void TestSectionCommands::specialStatesByBuildAndLink()
{
    QFETCH(int, build);
    QFETCH(bool, module);
    QFETCH(int, replyLength);
    QFETCH(int, items);
    SimBench b;
    b.settings.build = BuildKind(build);
    b.device->setModuleMode(module);
    b.device->setReadyAfterPolls(0);
    // The simulator's number of states is set separately from the build, so the two have to be
    // kept in step here, or the reply would not have the length the read expects.
    b.device->sections().directSpecialStates = build == int(BuildKind::SetupQvex500) ? 10 : 6;
    // Each state k gets relay k + 1 alone, a time of its own and a logic cycling through 0, 1 and
    // 2, so that a state landing in the wrong record is seen.
    for (int k = 0; k < 10; ++k)
        b.device->sections().specialStates[std::size_t(k)] = {k == 0 ? -1 : 100 * k, k % 3, 1u << k};
    // Ten records are passed in every case and start with logic 1. Those past the answered states
    // must read 0 afterwards, so the read clears them as well.
    std::vector<TStanSpecProj> records(10, state(5, 5));
    int result = 0;
    // Over the module the read takes two commands: the first lambda hands the request over, the
    // second collects the answer into the records once the module is ready.
    if (module)
        result = b.cmds.moduleSequence([&] { return ModulCzytajFunkcjeSpec(b.cmds, 1, b.param); }, 1, b.param, {},
                                       [&] { return ModulOdbierzFunkcjeSpec(b.cmds, records, 9, 1, b.param); });
    else
        result = CzytajFunkcjeSpec(b.cmds, records, 9, 1, b.param);
    QCOMPARE(result, 0);
    QCOMPARE(int(b.journal().back().reply.size()), replyLength);
    QCOMPARE(records[0].switchOffTime, -1);
    for (int k = 0; k < 10; ++k) {
        const TStanSpecProj& s = records[std::size_t(k)];
        QCOMPARE(s.number, k < items ? k + 1 : 0);
        QCOMPARE(s.relayLogic, k < items ? k % 3 : 0);
        QCOMPARE(int(s.relays[std::size_t(k)]), int(k < items));
    }
}

void TestSectionCommands::readsStayInsideTheirRecords()
{
    SimBench b;
    b.device->setModuleMode(false);
    for (auto& r : b.device->sections().relays)
        r.name = "FROMDEVICE" + spaces(4);
    const TPrzekaznikProj guardRelay = relay("GUARD", 99);
    std::vector<TPrzekaznikProj> relays(8, guardRelay);
    // The span is shorter than the last index 8 passed with it, so the span's size has to limit
    // the read. The two records behind it act as guards and must keep their name, offset and
    // number.
    QCOMPARE(CzytajPrzekazniki(b.cmds, std::span(relays).first(6), 8, 0, 1, b.param), 0);
    QCOMPARE(relays[5].name, QByteArray("FROMDEVICE"));
    for (int i = 6; i < 8; ++i) {
        QCOMPARE(relays[std::size_t(i)].name, QByteArray("GUARD"));
        QCOMPARE(relays[std::size_t(i)].offset, 99);
        QCOMPARE(relays[std::size_t(i)].number, 0);
    }

    const TStanSpecProj guardState = state(1234, 3);
    b.settings.build = BuildKind::SetupQvex500;  // ten items answered for six records
    b.device->sections().directSpecialStates = 10;
    std::vector<TStanSpecProj> states(8, guardState);
    QCOMPARE(CzytajFunkcjeSpec(b.cmds, std::span(states).first(6), 9, 1, b.param), 0);
    QCOMPARE(states[5].number, 6);
    for (int i = 6; i < 8; ++i) {
        QCOMPARE(states[std::size_t(i)].switchOffTime, 1234);
        QCOMPARE(states[std::size_t(i)].number, 0);
    }

    // The 21 alarms of a project: part 1 has nine of them.
    std::vector<TAlarmProj> alarms(12, alarm("GUARD", 1));
    QCOMPARE(CzytajAlarmy(b.cmds, std::span(alarms).first(9), 11, 1, 1, b.param), 0);
    QCOMPARE(alarms[8].number, 21);
    QCOMPARE(alarms[9].message, QByteArray("GUARD"));
}

void TestSectionCommands::directRoundTrip()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.settings.codePage = setup::Polska;

    // The words run from -16000 to 16100, which fits qint16 and covers both signs.
    SetupBlock block{};
    for (int k = 0; k < 101; ++k)
        block[std::size_t(k)] = qint16(k * 321 - 16000);
    QCOMPARE(ZapiszKomSetup(b.cmds, block, 1, b.param), 0);
    QCOMPARE(b.device->sections().setup[0], 1);  // kept: the write's first word is a placeholder
    QCOMPARE(b.device->sections().setup[100], 100 * 321 - 16000);
    SetupBlock back{};
    QCOMPARE(CzytajKomSetup(b.cmds, back, 1, b.param), 0);
    // Word 99 is compared because the setup answer carries 200 data bytes, one word fewer than the
    // write.
    QCOMPARE(int(back[99]), 99 * 321 - 16000);

    // The name is longer than 14 bytes and has letters that differ between the two code pages, so
    // one write tests both conversion and cutting. The literal is split before the D because D is
    // a hex digit and would otherwise be taken into the escape \xD3.
    std::vector<TPrzekaznikProj> relays;
    for (int i = 0; i < 6; ++i)
        relays.push_back(relay("\xA3\xD3"
                               "D\x8F NR "
                                   + QByteArray::number(i) + " TOO LONG NAME",
                               10 * i - 25));
    QCOMPARE(ZapiszPrzekazniki(b.cmds, relays, 3, 1, b.param), 0);
    QCOMPARE(b.device->sections().relays[18].name,
             QByteArray("\x9D\xE0"
                        "D\x8D NR 0 TOO "));  // device page, 14 bytes
    // Block 3 starts at index 3 * 6 = 18, hence the numbers from 19. The name comes back without
    // the space that was its fourteenth byte, and the offsets from -25 to 25 survive the factor of
    // 100 exactly.
    std::vector<TPrzekaznikProj> relaysBack(6);
    QCOMPARE(CzytajPrzekazniki(b.cmds, relaysBack, 5, 3, 1, b.param), 0);
    for (int i = 0; i < 6; ++i) {
        const TPrzekaznikProj& r = relaysBack[std::size_t(i)];
        QCOMPARE(r.number, 19 + i);
        QCOMPARE(r.name,
                 QByteArray("\xA3\xD3"
                            "D\x8F NR ")
                     + QByteArray::number(i) + " TOO");
        QCOMPARE(r.offset, 10 * i - 25);
        QCOMPARE(r.window, -15);
        QCOMPARE(r.timeB, 65535);
        QCOMPARE(r.inputWord, 0x1102);
    }

    // A single write takes the alarm's index in the whole list, while the read takes a part: index
    // 20 is place 8 of part 1, since 20 - 12 = 8.
    QCOMPARE(ZapiszAlarm(b.cmds, alarm("ONE", 65000), 20, 1, b.param), 0);
    std::vector<TAlarmProj> alarms(12);
    QCOMPARE(CzytajAlarmy(b.cmds, alarms, 11, 1, 1, b.param), 0);
    QCOMPARE(alarms[8].message, QByteArray("ONE"));
    QCOMPARE(alarms[8].delay, 65000);
    QCOMPARE(int(alarms[8].relays[9]), 1);

    QCOMPARE(ZapiszStanSpec(b.cmds, state(-1, 32), 4, 1, b.param), 0);
    std::vector<TStanSpecProj> states(6);
    QCOMPARE(CzytajFunkcjeSpec(b.cmds, states, 5, 1, b.param), 0);
    QCOMPARE(states[4].switchOffTime, -1);
    QCOMPARE(int(states[4].relays[31]), 1);
}

namespace {

// One command pair of the module link: how it is handed over, how its answer is collected and what
// both must look like on the line.
struct ModuleCase {
    const char* name;
    int innerId;
    // Length of the collected reply frame. For a read it is 11 plus the data, and one more where a
    // block or part number is sent: relays give 12 + 6 * 40 = 252, alarms 12 + 12 * 22 = 276.
    int collectLength;  // 11 after a write
    std::function<int(SimBench&)> handOver;
    std::function<int(SimBench&)> collect;  // empty: ModulOdbierzOdpowiedz with 4
};

// Builds the table once and hands out the same one afterwards. The records are static so that the
// lambdas can use them without a capture and find them alive whenever they are called. The read
// cases write into them, so rows share this state; the test therefore compares only frames and
// result codes, not record contents.
const std::vector<ModuleCase>& moduleCases()
{
    static std::vector<TPrzekaznikProj> relays(6, relay("R", 1));
    static std::vector<TAlarmProj> alarms(12, alarm("A", 2));
    static std::vector<TStanSpecProj> states(6, state(3, 4));
    static setup::THaslaProj passwords;
    static SetupBlock block{};
    static const std::vector<ModuleCase> cases{
        {"setup write", 0x0A, 11, [](SimBench& b) { return ModulZapiszSetup(b.cmds, block, 1, b.param); }, {}},
        {"password write", 0x11, 11, [](SimBench& b) { return ModulZapiszHasla(b.cmds, passwords, 1, b.param); }, {}},
        {"relay write",
         0x0C,
         11,
         [](SimBench& b) { return ModulZapiszPrzekazniki(b.cmds, relays, 2, 1, b.param); },
         {}},
        {"alarm write", 0x0F, 11, [](SimBench& b) { return ModulZapiszAlarmy(b.cmds, alarms, 1, 1, b.param); }, {}},
        {"one alarm", 0x17, 11, [](SimBench& b) { return ModulZapiszAlarm(b.cmds, alarms[0], 3, 1, b.param); }, {}},
        {"special states write",
         0x0E,
         11,
         [](SimBench& b) { return ModulZapiszFunkcjeSpec(b.cmds, states, 1, b.param); },
         {}},
        {"one special state",
         0x16,
         11,
         [](SimBench& b) { return ModulZapiszStanSpec(b.cmds, states[0], 1, 1, b.param); },
         {}},
        {"setup read", 0x0A, 211, [](SimBench& b) { return ModulCzytajSetup(b.cmds, 1, b.param); },
         [](SimBench& b) { return ModulOdbierzSetup(b.cmds, block, 1, b.param); }},
        {"password read", 0x11, 233, [](SimBench& b) { return ModulCzytajHasla(b.cmds, 1, b.param); },
         [](SimBench& b) { return ModulOdbierzHasla(b.cmds, passwords, 1, b.param); }},
        {"relay read", 0x0C, 252, [](SimBench& b) { return ModulCzytajPrzekazniki(b.cmds, 2, 1, b.param); },
         [](SimBench& b) { return ModulOdbierzPrzekazniki(b.cmds, relays, 5, 2, 1, b.param); }},
        {"alarm read", 0x0F, 276, [](SimBench& b) { return ModulCzytajAlarmy(b.cmds, 1, 1, b.param); },
         [](SimBench& b) { return ModulOdbierzAlarmy(b.cmds, alarms, 11, 1, 1, b.param); }},
        {"special states read", 0x0E, 53, [](SimBench& b) { return ModulCzytajFunkcjeSpec(b.cmds, 1, b.param); },
         [](SimBench& b) { return ModulOdbierzFunkcjeSpec(b.cmds, states, 5, 1, b.param); }},
    };
    return cases;
}

}  // namespace

void TestSectionCommands::moduleLinkSequences_data()
{
    QTest::addColumn<int>("which");
    // The row carries just the index, as a ModuleCase with its std::function members is not a
    // registered column type.
    for (int i = 0; i < int(moduleCases().size()); ++i)
        QTest::newRow(moduleCases()[std::size_t(i)].name) << i;
}

void TestSectionCommands::moduleLinkSequences()
{
    QFETCH(int, which);
    const ModuleCase& c = moduleCases()[std::size_t(which)];
    SimBench b;
    b.settings.build = BuildKind::SetupQvex500;  // the module link carries six states in every build
    // With one poll needed before the module is ready, the polling step is sure to appear in the
    // journal.
    b.device->setReadyAfterPolls(1);
    // Writes have no data to fetch and share one collecting command; a case that has its own
    // collect function is a read.
    const auto collect = c.collect ? std::function<int()>([&] { return c.collect(b); })
                                   : std::function<int()>([&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); });
    QCOMPARE(b.cmds.moduleSequence([&] { return c.handOver(b); }, 1, b.param, {}, collect), 0);
    const auto s = steps(b);
    QCOMPARE(int(s.size()), 3);
    QCOMPARE(s[0].letter, 'G');
    QCOMPARE(s[0].sub, 0x09);
    QCOMPARE(s[0].replyLength, 7);
    // Byte 6 is the inner command id: five bytes of outer header and the inner letter come before
    // it.
    QCOMPARE(int(quint8(b.journal().front().request.at(6))), c.innerId);
    QCOMPARE(s[1].letter, 'F');
    QCOMPARE(s[1].sub, 0x00);
    QCOMPARE(s[2].letter, 'F');
    QCOMPARE(s[2].sub, 0x09);
    QCOMPARE(s[2].replyLength, c.collectLength);
}

void TestSectionCommands::relayIconsOnlyInFirstBuild()
{
    SimBench b;
    b.device->setModuleMode(false);
    setup::RelayIcons icons = setup::sidefile::iconsInOrder();
    // The icon commands are tied to the build. In the bench's starting build both are turned down
    // with a result code, and the empty journal shows that no request was sent.
    QCOMPARE(ZapiszIkonyPrzekaznikow(b.cmds, icons, 1, b.param), int(bus::ResultInvalidRequest));
    QCOMPARE(CzytajIkonyPrzekaznikow(b.cmds, icons, 1, b.param), int(bus::ResultInvalidRequest));
    QVERIFY(b.journal().empty());

    b.settings.build = BuildKind::SetupQvex500;
    // One icon is moved away from the plain order, so reading back a default list would not pass.
    icons[31] = 16;
    QCOMPARE(ZapiszIkonyPrzekaznikow(b.cmds, icons, 1, b.param), 0);
    QCOMPARE(b.device->sections().icons[31], 16);
    QCOMPARE(b.journal().back().reply.size(), 39);
    setup::RelayIcons back = setup::sidefile::iconsAll(0);
    QCOMPARE(CzytajIkonyPrzekaznikow(b.cmds, back, 1, b.param), 0);
    QCOMPARE(back, icons);
    // A failed read leaves the icons as they were.
    b.fault(sim::FaultKind::BadCrc);
    // Icons differ from the other sections here: a failed password or relay read empties its
    // records, while a failed icon read keeps the previous values.
    back = setup::sidefile::iconsAll(7);
    QCOMPARE(CzytajIkonyPrzekaznikow(b.cmds, back, 1, b.param), 4);
    QCOMPARE(back, setup::sidefile::iconsAll(7));
}

void TestSectionCommands::traceHidesPasswords()
{
    // Declared before the bench, so the directory is destroyed after it and still exists while the
    // trace is in use.
    QTemporaryDir dir;
    SimBench b;
    b.master.setTrace(true, dir.path());
    b.device->setModuleMode(false);
    setup::THaslaProj table;
    // All 37 places get a different six-letter password, which fills them without padding, so each
    // can be searched for in the trace by its own hex text.
    for (int k = 0; k < 37; ++k)
        table.entries[std::size_t(k)] = "Z" + QByteArray::number(10000 + k);
    QCOMPARE(ZapiszHasla(b.cmds, table, 1, b.param), 0);
    QCOMPARE(CzytajHasla(b.cmds, table, 1, b.param), 0);
    QCOMPARE(table.entries[5], QByteArray("Z10005"));
    // Through the module: the hand-over of the write and the collected answer of the read.
    b.device->setModuleMode(true);
    b.device->setReadyAfterPolls(0);
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulZapiszHasla(b.cmds, table, 1, b.param); }, 1, b.param, {},
                                   [&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); }),
             0);
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajHasla(b.cmds, 1, b.param); }, 1, b.param, {},
                                   [&] { return ModulOdbierzHasla(b.cmds, table, 1, b.param); }),
             0);
    b.device->setModuleMode(false);
    std::vector<TPrzekaznikProj> relays(6, relay("TRACED", 12));
    QCOMPARE(ZapiszPrzekazniki(b.cmds, relays, 0, 1, b.param), 0);

    QFile file(dir.filePath("trans.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLocal8Bit(file.readAll());
    for (int k = 0; k < 37; ++k)
        QVERIFY2(!trace.contains(text::TekstHex("Z" + QByteArray::number(10000 + k)).toUpper()), qPrintable(trace));
    // One masked byte takes the same three characters as a printed one, and 37 * 6 = 222 bytes are
    // masked.
    const QString hiddenTable = QString("** ").repeated(222);
    QCOMPARE(trace.count(hiddenTable), 4);  // two writes, two answers
    // The rest of a password frame stays as it is: header before, CRC after.
    const QByteArray write = directCommandFrame(1, passwordWriteInner(table));
    QVERIFY(trace.contains("  M: " + text::TekstHex(write.left(9)).toUpper() + hiddenTable
                           + text::TekstHex(write.right(2)).toUpper() + "   [233]"));
    // A relay frame has to appear in full, which shows that the masking is limited to password
    // frames.
    const QByteArray relayWrite = directCommandFrame(1, relayWriteInner(relays, 0, 0));
    QVERIFY(trace.contains("  M: " + text::TekstHex(relayWrite).toUpper() + "   [252]"));
}

void TestSectionCommands::faultOnOneSection()
{
    SimBench b;
    b.device->setModuleMode(false);
    // The rule matches on the inner command, letter G with id 0F, so it hits only the writing of a
    // whole alarm part. Reading alarms has the letter F, and a single alarm has the id 17; both
    // must still succeed, and the silent write alone returns 8.
    sim::FaultRule rule;
    rule.kind = sim::FaultKind::Silent;
    rule.innerLetter = 'G';
    rule.innerId = 0x0F;
    b.bus.addFault(1, rule);
    std::vector<TAlarmProj> alarms(12);
    std::vector<TPrzekaznikProj> relays(6);
    QCOMPARE(ZapiszPrzekazniki(b.cmds, relays, 0, 1, b.param), 0);
    QCOMPARE(CzytajAlarmy(b.cmds, alarms, 11, 0, 1, b.param), 0);
    QCOMPARE(ZapiszAlarmy(b.cmds, alarms, 0, 1, b.param), 8);
    QCOMPARE(ZapiszAlarm(b.cmds, alarms[0], 0, 1, b.param), 0);
}

// Returns the result of qExec, which is 0 when all tests passed.
int runSectionCommandsTests(int argc, char** argv)
{
    TestSectionCommands tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_sectioncommands.moc"

// Every section's write goes through the wire check: a value its field carries goes out and
// reads back as itself; one it cannot carry refuses the command with nothing on the line.
void TestSectionCommands::wireCheckBeforeTheLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("travels");
    // The value -1 is sent as FFFF, so 65534 is the largest time that can travel; 65535 would read
    // back as -1 and has to be refused.
    for (const qint64 v : {-1, 0, 65000, 65534})
        QTest::addRow("switch-off %lld", v) << "switch-off" << v << true;
    QTest::newRow("switch-off 65535") << "switch-off" << qint64(65535) << false;
    QTest::newRow("switch-off -2") << "switch-off" << qint64(-2) << false;
    QTest::newRow("alarm delay 65535") << "alarm delay" << qint64(65535) << true;
    QTest::newRow("alarm delay 70000") << "alarm delay" << qint64(70000) << false;
    // The limit comes from the factor of 100 in a signed 32-bit field: -21474836 gives
    // -2147483600, which just fits, while 30000000 would give 3000000000.
    QTest::newRow("relay P5 -21474836") << "relay P5" << qint64(-21474836) << true;
    QTest::newRow("relay P5 30000000") << "relay P5" << qint64(30000000) << false;
    QTest::newRow("analog output 20000") << "analog output" << qint64(20000) << true;
    QTest::newRow("analog output 65535") << "analog output" << qint64(65535) << true;
    QTest::newRow("analog output 65536") << "analog output" << qint64(65536) << false;
    // The delta travels as one signed byte, so -128 is the lowest value that fits.
    QTest::newRow("ON/OFF delta -128") << "ON/OFF delta" << qint64(-128) << true;
    QTest::newRow("ON/OFF delta -129") << "ON/OFF delta" << qint64(-129) << false;
    QTest::newRow("ON/OFF delta -200") << "ON/OFF delta" << qint64(-200) << false;
}

void TestSectionCommands::wireCheckBeforeTheLine()
{
    QFETCH(QString, field);
    QFETCH(qint64, value);
    QFETCH(bool, travels);
    SimBench b;
    b.settings.build = BuildKind::SetupHLS;
    b.device->setModuleMode(false);
    const int v = int(value);
    // Each branch below sets one field and fills these two functions, so that the end of the test
    // can write, compare the result and read back the same way for every field.
    std::function<int()> write;
    std::function<qint64()> readBack;
    // The records live outside the branches because the lambdas hold them by reference and run
    // only after the branch has ended.
    std::vector<TStanSpecProj> states(6);
    TAlarmProj oneAlarm;
    std::vector<TPrzekaznikProj> relays(6);
    std::vector<setup::TWyjscieAnalogoweProj> outputs(5);
    setup::TProgramProj program = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
    if (field == "switch-off") {
        states[1].switchOffTime = v;
        write = [&] { return ZapiszFunkcjeSpec(b.cmds, states, 1, b.param); };
        // Reads into fresh records, so the value can only come from the device. A failed read
        // gives -99999, which is in no row and therefore fails the comparison.
        readBack = [&] {
            std::vector<TStanSpecProj> back(6);
            return CzytajFunkcjeSpec(b.cmds, back, 5, 1, b.param) == 0 ? back[1].switchOffTime : -99999;
        };
    } else if (field == "alarm delay") {
        oneAlarm = alarm("A3", v);
        write = [&] { return ZapiszAlarm(b.cmds, oneAlarm, 2, 1, b.param); };
        readBack = [&] {
            std::vector<TAlarmProj> back(12);
            return CzytajAlarmy(b.cmds, back, 11, 0, 1, b.param) == 0 ? back[2].delay : -99999;
        };
    } else if (field == "relay P5") {
        relays[4] = relay("R5", v);
        write = [&] { return ZapiszPrzekazniki(b.cmds, relays, 0, 1, b.param); };
        readBack = [&] {
            std::vector<TPrzekaznikProj> back(6);
            return CzytajPrzekazniki(b.cmds, back, 5, 0, 1, b.param) == 0 ? back[4].offset : -99999;
        };
    } else if (field == "analog output") {
        // The index is neither the first nor the last of the five outputs, so a value written to
        // the wrong place would not read back.
        outputs[3].valueAt10V = v;
        write = [&] { return ZapiszWyjsciaAnalogowe(b.cmds, outputs, 1, b.param); };
        readBack = [&] {
            std::vector<setup::TWyjscieAnalogoweProj> back(5);
            return CzytajWyjsciaAnalogowe(b.cmds, back, 4, 1, b.param) == 0 ? back[3].valueAt10V : -99999;
        };
    } else {
        // Number 8 goes with the index 7 in the read below, as programs are numbered from 1. The
        // whole program takes three blocks, sent one after the other, and the first failure ends
        // the write.
        program.number = 8;
        program.steps[13].onOffDelta = v;  // in block 1 of 3
        write = [&] {
            for (int blok = 0; blok < 3; ++blok)
                if (const int r = ZapiszKomProgram(b.cmds, program, 3, blok, 1, b.param); r != 0)
                    return r;
            return 0;
        };
        readBack = [&] {
            setup::TProgramProj back = setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
            for (int blok = 0; blok < 3; ++blok)
                if (CzytajKomProgram(b.cmds, back, 7, 3, blok, 1, b.param) != 0)
                    return qint64(-99999);
            // Both returns are cast to qint64 because a lambda with a deduced return type needs
            // the same type in each of them.
            return qint64(back.steps[13].onOffDelta);
        };
        // A refused block is refused before the line; the earlier block stands alone here,
        // so the program's whole check comes first, as every send of programs runs it.
        setup::wire::WireCheck check;
        checkProgramWire(program, programBlockLayout(BuildKind::SetupHLS, 3), check);
        QCOMPARE(check.passed(), travels);
        if (!travels) {
            QCOMPARE(check.faults().size(), 1);
            // The fault names step and record as counted from 1: steps[13] is step 14.
            QCOMPARE(check.faults()[0].step, 14);
            QCOMPARE(check.faults()[0].record, 8);
            QCOMPARE(check.faults()[0].value, value);
            QCOMPARE(check.faults()[0].range.minimum, -128);
            QCOMPARE(check.faults()[0].range.maximum, 127);
            // Only block 1, the one with the bad step, is sent here. Running write() would start
            // with block 0, which passes and would put a request in the journal, so this case
            // returns before the common part.
            QCOMPARE(ZapiszKomProgram(b.cmds, program, 3, 1, 1, b.param), setup::wire::kRefused);
            QVERIFY(b.journal().empty());
            return;
        }
    }
    const int result = write();
    if (!travels) {
        QCOMPARE(result, setup::wire::kRefused);
        QVERIFY(b.journal().empty());
        return;
    }
    QCOMPARE(result, 0);
    QCOMPARE(readBack(), value);
}
