/*
 * Checks the commands that move controller tables and display pages as framed requests and
 * answers. One test compares inner frames with bytes written out by hand; the others send commands
 * to a simulated controller in SimBench, then look at its stored tables, the records read back and
 * the journal of requests and replies. A direct command does its exchange in one call, while on
 * the module link a request and a fetch are handed together to moduleSequence, so the simulator's
 * module mode has to suit the commands used. Each test that talks to the simulator builds its own
 * SimBench, so nothing carries over between tests or data rows.
 */
#include <vector>

#include <QtTest>

#include "SimBench.h"
#include "common/bus/Crc16.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/AnalogOutputCommands.h"
#include "setup/link/bus/DataFlashCommands.h"
#include "setup/link/bus/InputTypeCommands.h"
#include "setup/link/bus/PidCommands.h"
#include "setup/link/bus/ProcessCommands.h"
#include "setup/link/bus/ProgramCommands.h"
#include "setup/link/bus/SetupFrames.h"

using namespace setuplink;
using setup::TPIDProj;
using setup::TProcesProj;
using setup::TProgramProj;
using setup::TWyjscieAnalogoweProj;

namespace {

QByteArray withCrc(const QByteArray& frame)
{
    QByteArray f = frame;
    bus::appendCrc(f);
    return f;
}

// The values are easy to find in a frame: end condition 24 is 18 hex, relays 1 and 32 are the
// lowest and highest bit of a 32-bit mask sent low byte first as 01000080, and -5 is the word
// FFFB. Tests vary zk1 to tell records apart; the fixed -5 in setValues[4] also serves as a guard
// mark.
TProcesProj process(const QByteArray& name, qint16 zk1)
{
    TProcesProj p;
    p.name = name;
    p.endCondition = 24;
    p.relays[0] = 1;
    p.relays[31] = 1;
    p.setValues = {zk1, 2, 3, 4, -5};
    return p;
}

// The PID number travels in layout A and the four PID settings in layout B, so what survives a
// round trip shows which layout was used. The settings go out in hundredths: 1.5 as 150, 0.25 as
// 25, 30 as 3000. The 65535 checks the top of an unsigned word.
TWyjscieAnalogoweProj output(const QByteArray& name)
{
    TWyjscieAnalogoweProj o;
    o.name = name;
    o.outputType = 2;
    o.channel = 9;
    o.setValueSource = 18;
    o.pidNumber = 4;
    o.valueAt0V = 100;
    o.valueAt10V = 60000;  // above the signed range: the word reads back unsigned
    o.stopValue = 1;
    o.pauseValue = 2;
    o.pidFrequency = 1.5;
    o.pidGain = 0.25;
    o.pidTi = 30;
    o.pidTd = 0.125;  // 12.5 sent as 12 (ties to even)
    o.functionValues = {5, 6, 7, 65535};
    return o;
}

// Program `number` with steps 1..steps filled from their number; step 2 has no process.
TProgramProj program(int capacity, int number, int steps)
{
    TProgramProj p = TProgramProj::blank(capacity);
    p.number = number;
    p.name = "PROG " + QByteArray::number(number);
    for (int s = 0; s < steps; ++s) {
        setup::TKrokProj& k = p.steps[s];
        // Numbers run from 1 to 20 and start over: s = 19 gives 20, s = 20 gives 1. The 0 in step
        // 2 later brings out the build's own number for "none".
        k.processNumber = s == 1 ? 0 : s % 20 + 1;
        k.chamberTemp = -10 * s - 1;
        k.additional1 = s;
        k.coreTemp = 700 + s;
        k.additional2 = 2 * s;
        k.humidity = s % 100;
        k.hiddenValue = 3;
        k.onOffDelta = s % 2 ? -s : s;  // negatives travel as their low byte
        k.delta = 100 + s;
        k.hours = s % 24;
        k.minutes = s % 60;
        k.workTime = quint16(1000 + s);
        // 60000 and up does not fit a signed 16-bit word but fits an unsigned one, so a sign error
        // in the pause time would show.
        k.pauseTime = quint16(60000 + s);
    }
    return p;
}

// Reads a program through both links as the callers do: every block in order.
int readProgram(SimBench& b, bool module, TProgramProj& into, int index, int blocks)
{
    // The order matters because block 0 clears the whole record; read later, it would wipe the
    // steps of the blocks before it. The first result other than 0 ends the loop and leaves the
    // earlier blocks in the record. The index counts from 0, so program 101 is index 100.
    for (int k = 0; k < blocks; ++k) {
        const int result = module
            ? b.cmds.moduleSequence([&] { return ModulCzytajProgram(b.cmds, index, k, 1, b.param); }, 1, b.param, {},
                                    [&] { return ModulOdbierzProgram(b.cmds, into, blocks, k, 1, b.param); })
            : CzytajKomProgram(b.cmds, into, index, blocks, k, 1, b.param);
        if (result != 0)
            return result;
    }
    return 0;
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the rows for the slot with the same name, which then runs once for each row, so the two
// names have to stay in step.
class TestTableCommands : public QObject {
    Q_OBJECT

private slots:
    void framesByHand_data();
    void framesByHand();
    void pidRoundTrip();
    void analogOutputValues();
    void analogLayoutB();
    void inputTypesOnlyInFirstBuild();
    void namesReadStaysInItsGroup();
    void namesAnswerForAnotherPart();
    void setValueHalvesOfSecondBuild_data();
    void setValueHalvesOfSecondBuild();
    void washingSetValuesStayInTheirList();
    void singleProcessWrites();
    void programRoundTrip_data();
    void programRoundTrip();
    void programNameAndWrongBlock();
    void menuPagesOnBothLinks_data();
    void menuPagesOnBothLinks();
    void menuDescriptor();
    void picturePageLetter();
};

// Sets built inner frames beside bytes written by hand. An inner frame opens with two code bytes
// and a 16-bit length, high byte first, that counts these four bytes too: five PID records of 23
// bytes, one leading byte and the header make 120, or 0078. fromHex skips the blanks, so the
// grouping is just for the eye.
void TestTableCommands::framesByHand_data()
{
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<QByteArray>("expected");

    std::vector<TPIDProj> pids(1);
    pids[0].type = 1;
    pids[0].channel = 9;
    pids[0].setValueSource = 18;
    pids[0].tp = 2.5;
    pids[0].xp = 125;
    pids[0].ti = 3.5;
    pids[0].td = 0;
    pids[0].to = 1000;
    // Tp stands before Xp on the wire. Xp goes out in tenths (125 as 1250, 04E2), Tp and Ti as
    // whole numbers with ties to even: 2.5 becomes 2, 3.5 becomes 4. One record is given but the
    // table has five, so the other four follow as zeros.
    QTest::newRow("PID: Xp 125, Tp 2.5, Ti 3.5")
        << pidWriteInner(pids)
        << QByteArray::fromHex("47 38 0078 00 01 09 12 00000002 000004E2 00000004 00000000 000003E8")
            + QByteArray(4 * 23, '\0');

    std::vector<TWyjscieAnalogoweProj> outputs{output("ABCDEFGHIJKLMNOP")};
    // A name takes 14 bytes, so the last two letters are cut. A record is 34 bytes, and 4 + 1 + 5
    // * 34 is 175, or 00AF. Missing outputs get a name of blanks, not zeros, before their 20 zero
    // bytes.
    QTest::newRow("analog output A: 16-character name, 60000 for 10 V") << analogOutputsWriteInnerA(outputs, 0)
                                                                        << QByteArray::fromHex("47 12 00AF 00")
            + "ABCDEFGHIJKLMN" + QByteArray::fromHex("02 09 12 04 0064 EA60 0001 0002 0005 0006 0007 FFFF")
            + (QByteArray(14, ' ') + QByteArray(20, '\0')).repeated(4);
    // Layout B has no PID number and puts four 32-bit settings after the pause value, so a record
    // grows to 49 bytes and the length to 4 + 1 + 5 * 49 = 250, or 00FA. The cut keeps the header,
    // the leading byte and the first record.
    QTest::newRow("analog output B: settings x 100")
        << analogOutputsWriteInnerB(outputs, 0).left(4 + 1 + 49)
        << QByteArray::fromHex("47 12 00FA 00") + "ABCDEFGHIJKLMN"
            + QByteArray::fromHex(
                "02 09 12 0064 EA60 0001 0002 00000096 00000019 00000BB8 0000000C 0005 0006 0007 FFFF");

    TProcesProj third = process("P3", -5);
    // Index 2 is process 3. The set-values frame marks a washing process in the index byte, 100 +
    // 2 = 66 hex, while the name frames keep the plain 02 and differ in the second code byte, 18
    // against 15.
    QTest::newRow("washing process 3, set values")
        << oneSetValuesInner(third, 2, true) << QByteArray::fromHex("47 1A 000F 66 FFFB 0002 0003 0004 FFFB");
    QTest::newRow("washing process 3, name")
        << setup::sectionwire::oneProcessNameInner(third, 2, true, {})
        << QByteArray::fromHex("47 18 0018 02") + "P3" + QByteArray(12, ' ') + QByteArray::fromHex("18 01000080");
    QTest::newRow("process 3, name") << setup::sectionwire::oneProcessNameInner(third, 2, false, {}).left(5)
                                     << QByteArray::fromHex("47 15 0018 02");
    QTest::newRow("names read, washing part 1")
        << setup::sectionwire::processNamesReadInner(true, 1) << QByteArray::fromHex("46 10 0005 01");
    QTest::newRow("set values read, washing") << setValuesReadInner(1) << QByteArray::fromHex("46 13 0005 01");

    // The address is the page's byte offset, 3 * 264 = 792 or 0318. The selector is not sent as a
    // value; it picks the code byte, 22 for 7 and 21 for 6.
    QTest::newRow("menu page 3 read, selector 7")
        << menuPageReadInner(3 * 264, 7) << QByteArray::fromHex("44 22 0006 0318");
    QTest::newRow("menu page read, selector 6") << menuPageReadInner(0, 6) << QByteArray::fromHex("44 21 0006 0000");
    // Short pages are filled up with blanks and long ones cut, so a page write has the fixed
    // length 4 + 2 + 264 = 270, or 010E.
    QTest::newRow("100-byte menu page") << pageWriteInner(kMenuPageWriteId, 3 * 264, QByteArray(100, 'x'))
                                        << QByteArray::fromHex("44 24 010E 0318") + QByteArray(100, 'x')
            + QByteArray(164, ' ');
    QTest::newRow("picture page cut to 264") << pageWriteInner(kPictureMgkId, 264, QByteArray(300, 'y'))
                                             << QByteArray::fromHex("44 1F 010E 0108") + QByteArray(264, 'y');
    QTest::newRow("descriptor write") << menuInfoWriteInner({16, 2, 17, 0})
                                      << QByteArray::fromHex("44 23 0008 10021100");
    QTest::newRow("input types") << inputTypesWriteInner({1, 2, 3, 4}) << QByteArray::fromHex("47 3B 0008 01020304");
    QTest::newRow("input types read") << inputTypesReadInner() << QByteArray::fromHex("46 3B 0004");
    QTest::newRow("program block 2 of 3, read") << programReadInner(100, 2) << QByteArray::fromHex("46 0B 0006 02 64");
}

void TestTableCommands::framesByHand()
{
    QFETCH(QByteArray, inner);
    QFETCH(QByteArray, expected);
    QCOMPARE(inner.toHex(' '), expected.toHex(' '));
}

void TestTableCommands::pidRoundTrip()
{
    SimBench b;
    b.device->setModuleMode(false);
    std::vector<TPIDProj> pids(5);
    for (int i = 0; i < 5; ++i) {
        pids[std::size_t(i)].type = quint16(i % 2);
        pids[std::size_t(i)].xp = 125 + i;
        pids[std::size_t(i)].tp = 2.5;
        pids[std::size_t(i)].to = -1;
    }
    QCOMPARE(ZapiszPID(b.cmds, pids, 1, b.param), 0);
    QCOMPARE(b.device->sections().pids[0].values[1], 1250);
    std::vector<TPIDProj> back(6);
    back[5].xp = 99;  // past the five the table carries
    // The 5 is the last index to clear, not a count, which is why back has six records. With
    // exactly five records the caller passes 4, as the module read below does.
    QCOMPARE(CzytajPID(b.cmds, back, 5, 1, b.param), 0);
    QCOMPARE(b.journal().back().reply.size(), 257);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(back[std::size_t(i)].xp, 125.0 + i);
        QCOMPARE(back[std::size_t(i)].tp, 2.0);
        QCOMPARE(back[std::size_t(i)].to, -1.0);
        QCOMPARE(int(back[std::size_t(i)].type), i % 2);
    }
    QCOMPARE(back[5].xp, 0.0);  // cleared as record n, not filled

    // Through the module.
    b.device->setModuleMode(true);
    b.device->setReadyAfterPolls(0);
    std::vector<TPIDProj> viaModule(5);
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajPID(b.cmds, 1, b.param); }, 1, b.param, {},
                                   [&] { return ModulOdbierzPID(b.cmds, viaModule, 4, 1, b.param); }),
             0);
    QCOMPARE(viaModule[4].xp, 129.0);
}

// Layout A carries no PID settings, so a gain left in the record must be reset rather than kept.
// 60000 and 65535 have to come back unsigned; as signed words they would be -5536 and -1.
void TestTableCommands::analogOutputValues()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.settings.codePage = setup::Cyrylica;
    std::vector<TWyjscieAnalogoweProj> outputs(5, output("ABCDEFGHIJKLMNOP"));
    QCOMPARE(ZapiszWyjsciaAnalogowe(b.cmds, outputs, 1, b.param), 0);
    std::vector<TWyjscieAnalogoweProj> back(5);
    back[0].pidGain = 7;
    QCOMPARE(CzytajWyjsciaAnalogowe(b.cmds, back, 4, 1, b.param), 0);
    QCOMPARE(b.journal().back().reply.size(), 257);
    QCOMPARE(back[0].name, QByteArray("ABCDEFGHIJKLMN"));
    QCOMPARE(back[0].valueAt10V, 60000);
    QCOMPARE(back[0].functionValues[3], 65535);
    QCOMPARE(int(back[4].pidNumber), 4);
    QCOMPARE(back[0].pidGain, 0.0);  // cleared, not a layout-A field
}

// The controller holds 150 for 1.5, and the read divides by 100 again, so a third decimal is lost:
// 0.125 returns as 0.12. The PID number is not sent in this layout, so the controller keeps 0 and
// the 3 put into back[1] must be cleared by the read.
void TestTableCommands::analogLayoutB()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.device->sections().analogLayoutB = true;
    std::vector<TWyjscieAnalogoweProj> outputs(5, output("OUT"));
    QCOMPARE(ZapiszWyjsciaAnalogoweZPID(b.cmds, outputs, 1, b.param), 0);
    QCOMPARE(b.device->sections().analogOutputs[2].pidSettings[0], 150);
    QCOMPARE(b.device->sections().analogOutputs[2].pidNumber, 0);
    std::vector<TWyjscieAnalogoweProj> back(5);
    back[1].pidNumber = 3;
    QCOMPARE(CzytajWyjsciaAnalogoweZPID(b.cmds, back, 4, 1, b.param), 0);
    for (const auto& o : back) {
        QCOMPARE(o.pidFrequency, 1.5);
        QCOMPARE(o.pidGain, 0.25);
        QCOMPARE(o.pidTi, 30.0);
        QCOMPARE(o.pidTd, 0.12);
        QCOMPARE(int(o.pidNumber), 0);
        QCOMPARE(o.valueAt10V, 60000);
        QCOMPARE(o.functionValues[2], 7);
        QCOMPARE(o.pauseValue, 2);
    }
    // The first build has no layout B: nothing goes out.
    b.settings.build = BuildKind::SetupQvex500;
    const auto sent = b.journal().size();
    QCOMPARE(CzytajWyjsciaAnalogoweZPID(b.cmds, back, 4, 1, b.param), int(bus::ResultInvalidRequest));
    QCOMPARE(b.journal().size(), sent);
}

// The build is checked before anything is sent: under the bench's starting build the write is
// refused and the journal stays empty, and the same call passes once the first build is set. The
// 15-byte reply is 9 bytes of header, 4 types and 2 of CRC.
void TestTableCommands::inputTypesOnlyInFirstBuild()
{
    SimBench b;
    b.device->setModuleMode(false);
    InputTypes types{1, 2, 3, 4};
    QCOMPARE(ZapiszTypWejscPomiarowych(b.cmds, types, 1, b.param), int(bus::ResultInvalidRequest));
    QVERIFY(b.journal().empty());
    b.settings.build = BuildKind::SetupQvex500;
    QCOMPARE(ZapiszTypWejscPomiarowych(b.cmds, types, 1, b.param), 0);
    QCOMPARE(b.device->sections().inputTypes[3], 4);
    InputTypes back{};
    QCOMPARE(CzytajTypWejscPomiarowych(b.cmds, back, 1, b.param), 0);
    QCOMPARE(b.journal().back().reply.size(), 15);
    QCOMPARE(back, types);
}

// Names travel in parts of eight, so part 1 is processes 9 to 16, and they fill the span from its
// first record on. Each process gets its own relay bit, bit i for process i + 1, so a shifted mask
// would show.
void TestTableCommands::namesReadStaysInItsGroup()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.settings.codePage = setup::Polska;
    auto& list = b.device->sections().processes;
    for (int i = 8; i < 16; ++i) {
        list[std::size_t(i)].name = QByteArray("\x9D", 1) + "P" + QByteArray::number(i + 1) + QByteArray(10, ' ');
        list[std::size_t(i)].endCondition = i;
        list[std::size_t(i)].relays = 1u << i;
    }
    const TProcesProj guard = process("GUARD", 77);
    std::vector<TProcesProj> records(12, guard);
    // The clear index 8 is one past the span's eight records, where the other names reads pass 7.
    // The read must still stop at the span's end and leave the guards in records 8 to 11 alone.
    QCOMPARE(CzytajProcesyNazwy(b.cmds, std::span(records).first(8), 8, false, 1, 1, b.param), 0);
    for (int p = 0; p < 8; ++p) {
        const TProcesProj& r = records[std::size_t(p)];
        QCOMPARE(r.number, 9 + p);
        QCOMPARE(r.name, QByteArray("\xA3P") + QByteArray::number(9 + p));  // Polish page to Windows-1250
        QCOMPARE(r.endCondition, 8 + p);
        QCOMPARE(int(r.relays[std::size_t(8 + p)]), 1);
        QCOMPARE(r.setValues[0], qint16(0));  // the whole record cleared first
    }
    for (int i = 8; i < 12; ++i) {
        QCOMPARE(records[std::size_t(i)].name, QByteArray("GUARD"));
        QCOMPARE(records[std::size_t(i)].setValues[0], qint16(77));
    }
}

// The answer has the right length, 009D being 4 + 1 + 8 * 19 = 157, but its part byte says 2 where
// part 1 was asked for. The read returns 7 with the records already cleared, so a caller cannot
// count on the old names after this failure.
void TestTableCommands::namesAnswerForAnotherPart()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.answerAlways(setupFrame(1, 'F', 0x08, QByteArray::fromHex("46 0D 009D 02") + QByteArray(152, ' ')));
    std::vector<TProcesProj> records(8, process("OLD", 1));
    QCOMPARE(CzytajProcesyNazwy(b.cmds, records, 7, false, 1, 1, b.param), 7);
    QCOMPARE(records[0].name, QByteArray());
    QCOMPARE(records[7].setValues[0], qint16(0));
}

void TestTableCommands::setValueHalvesOfSecondBuild_data()
{
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("first");
    QTest::newRow("lower half") << 0 << 0;
    QTest::newRow("upper half") << int(kUpperHalf) << 16;
}

// Both calls get all 32 processes, and the command picks the 16 of the half: for the upper one
// indexes 16 to 31 with values -116 to -131. The others must stay as they were, 0 in the
// controller and 5 in the records. The first byte after the 9-byte header names the half, and the
// reply is 9 + 1 + 16 * 10 + 2 = 172 bytes.
void TestTableCommands::setValueHalvesOfSecondBuild()
{
    QFETCH(int, half);
    QFETCH(int, first);
    SimBench b;
    b.settings.build = BuildKind::SetupQvex1000;
    b.device->sections().setValueItems = 32;
    b.device->sections().setValuesInHalves = true;
    b.device->setReadyAfterPolls(0);
    std::vector<TProcesProj> processes(32);
    for (int i = 0; i < 32; ++i)
        processes[std::size_t(i)] = process("P", qint16(-100 - i));
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulZapiszProcesyZadane(b.cmds, processes, false, half, 1, b.param); },
                                   1, b.param, {}, [&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); }),
             0);
    QCOMPARE(int(quint8(b.journal().front().request.at(9))), half);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(b.device->sections().processes[std::size_t(i)].setValues[0],
                 i >= first && i < first + 16 ? -100 - i : 0);

    std::vector<TProcesProj> back(32, process("KEEP", 5));
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajProcesyZadane(b.cmds, false, half, 1, b.param); }, 1,
                                   b.param, {}, [&] { return ModulOdbierzProcesyZadane(b.cmds, back, 1, b.param); }),
             0);
    QCOMPARE(b.journal().back().reply.size(), 172);
    for (int i = 0; i < 32; ++i) {
        const bool inHalf = i >= first && i < first + 16;
        QCOMPARE(back[std::size_t(i)].setValues[0], qint16(inHalf ? -100 - i : 5));
        QCOMPARE(back[std::size_t(i)].name, QByteArray("KEEP"));  // set values only
    }
}

// The controller sends 32 items, 9 + 1 + 32 * 10 + 2 = 332 bytes, though the span has room for 16.
// The read has to drop the rest: records 16 to 19 behind the span still hold their -5.
void TestTableCommands::washingSetValuesStayInTheirList()
{
    SimBench b;
    b.device->setModuleMode(false);
    b.settings.build = BuildKind::SetupQvex1000;
    b.device->sections().setValueItems = 32;
    for (int i = 0; i < 32; ++i)
        b.device->sections().washingProcesses[std::size_t(i)].setValues[4] = 1000 + i;
    std::vector<TProcesProj> records(20, process("GUARD", 9));
    QCOMPARE(CzytajProcesyZadane(b.cmds, std::span(records).first(16), true, 1, b.param), 0);
    QCOMPARE(b.journal().back().reply.size(), 332);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(records[std::size_t(i)].setValues[4], qint16(1000 + i));
    for (int i = 16; i < 20; ++i)
        QCOMPARE(records[std::size_t(i)].setValues[4], qint16(-5));

    // The write sends the build's 32 items: empty ones past the 16 given.
    b.device->sections().washingProcesses[20].setValues[0] = 44;
    // A short list is not a partial update. The 44 planted at index 20 lies past the 16 records
    // given and is overwritten with 0, so whoever wants to keep those entries has to pass the full
    // list.
    QCOMPARE(ZapiszProcesyZadane(b.cmds, std::span(records).first(16), true, 1, b.param), 0);
    QCOMPARE(b.journal().back().request.size(), 9 + 1 + 320 + 2);
    QCOMPARE(b.device->sections().washingProcesses[3].setValues[4], 1003);
    QCOMPARE(b.device->sections().washingProcesses[20].setValues[0], 0);
}

// Both writes go to the same washing process and must not disturb each other: the name write gets
// a record whose first set value is 0, yet the -5 stays. The controller keeps the name filled with
// blanks to 14 bytes, and the read takes them off again.
void TestTableCommands::singleProcessWrites()
{
    SimBench b;
    b.device->setModuleMode(false);
    QCOMPARE(ZapiszProcesZadane(b.cmds, process("X", -5), 2, true, 1, b.param), 0);
    QCOMPARE(ZapiszProcesNazwa(b.cmds, process("WASH3", 0), 2, true, 1, b.param), 0);
    const auto& washing = b.device->sections().washingProcesses[2];
    QCOMPARE(washing.setValues[0], -5);
    QCOMPARE(washing.name, QByteArray("WASH3") + QByteArray(9, ' '));
    QCOMPARE(b.device->sections().processes[2].setValues[0], 0);
    std::vector<TProcesProj> names(8);
    QCOMPARE(CzytajProcesyNazwy(b.cmds, names, 7, true, 0, 1, b.param), 0);
    QCOMPARE(names[2].name, QByteArray("WASH3"));
    QCOMPARE(names[2].endCondition, 24);
}

// The reply length follows from the split. Thirty steps in 3 blocks, or fifty in 5, make 10 steps
// of 20 bytes: 9 + 2 + 14 + 200 + 2 = 227. Thirty in 2 blocks make 15 steps of 16 bytes: 9 + 2 +
// 14 + 240 + 2 = 267. The 4 bytes saved on a step are its work and pause times.
void TestTableCommands::programRoundTrip_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("steps");
    QTest::newRow("first build, 3 blocks") << int(BuildKind::SetupQvex500) << 3 << false << 227 << 30;
    QTest::newRow("HLS, 2 blocks") << int(BuildKind::SetupHLS) << 2 << false << 267 << 30;
    QTest::newRow("HLS, 3 blocks, module") << int(BuildKind::SetupHLS) << 3 << true << 227 << 30;
    QTest::newRow("Qvex 1000, 5 blocks, module") << int(BuildKind::SetupQvex1000) << 5 << true << 227 << 50;
    QTest::newRow("Qvex 1000, 5 blocks") << int(BuildKind::SetupQvex1000) << 5 << false << 227 << 50;
}

// Sends a program block by block, checks what the controller stored, reads it back and writes the
// result again. A record can hold more steps than travel, 200 against 30 or 50, and the steps
// beyond those must come back as zeros.
void TestTableCommands::programRoundTrip()
{
    QFETCH(int, build);
    QFETCH(int, blocks);
    QFETCH(bool, module);
    QFETCH(int, replyLength);
    QFETCH(int, steps);
    SimBench b;
    b.settings.build = BuildKind(build);
    b.device->setModuleMode(module);
    b.device->setReadyAfterPolls(0);
    b.device->sections().programBlocks = blocks;
    const int capacity = setup::BuildProfile::forKind(b.settings.build).stepsPerProgram;
    const TProgramProj sent = program(capacity, 101, steps);
    for (int k = 0; k < blocks; ++k) {
        const int result = module
            ? b.cmds.moduleSequence([&] { return ModulZapiszProgram(b.cmds, sent, blocks, k, 1, b.param); }, 1, b.param,
                                    {}, [&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); })
            : ZapiszKomProgram(b.cmds, sent, blocks, k, 1, b.param);
        QCOMPARE(result, 0);
    }
    const int none = setup::stepwire::noProcessNumber(setup::stepwire::familyOf(b.settings.build));
    // This has to be a copy, not a reference: the slot is emptied further down, and the second
    // write is compared with what was here.
    const auto stored = b.device->sections().programs[100];
    QCOMPARE(stored.steps[1].process, none - 1);  // a step without a process: the build's "none"
    // The wire counts processes from 0, so number 3 is stored as 2. The delta of -3 in the next
    // step is 256 - 3 = 253, or FD, as a low byte.
    QCOMPARE(stored.steps[2].process, 2);
    QCOMPARE(stored.steps[3].onOffDelta, 0xFD);

    TProgramProj back = program(capacity, 7, capacity);  // to be cleared by block 0
    QCOMPARE(readProgram(b, module, back, 100, blocks), 0);
    QCOMPARE(b.journal().back().reply.size(), replyLength);
    QCOMPARE(back.size(), capacity == 30 ? 2708 : 17672);
    QCOMPARE(back.pack().size(), back.size());
    QCOMPARE(back.number, 101);
    QCOMPARE(back.name, QByteArray("PROG 101"));
    const bool shortSteps = blocks == 2;
    for (int s = 0; s < capacity; ++s) {
        const setup::TKrokProj& k = back.steps[s];
        if (s >= steps) {
            QCOMPARE(k.chamberTemp, 0);
            QCOMPARE(k.processNumber, 0);
            continue;
        }
        // Step 2 was sent with 0 but returns as the build's number for "none", so the record read
        // differs from the one sent. Writing that number back must still give the same byte, which
        // the second write below checks.
        QCOMPARE(k.processNumber, s == 1 ? none : s % 20 + 1);
        QCOMPARE(k.chamberTemp, -10 * s - 1);
        QCOMPARE(k.coreTemp, 700 + s);
        QCOMPARE(k.humidity, s % 100);
        QCOMPARE(k.hiddenValue, 3);
        QCOMPARE(k.onOffDelta, s % 2 ? -s : s);
        QCOMPARE(k.delta, 100 + s);
        QCOMPARE(k.minutes, s % 60);
        QCOMPARE(int(k.workTime), shortSteps ? 0 : 1000 + s);
        QCOMPARE(int(k.pauseTime), shortSteps ? 0 : 60000 + s);
    }

    // The program as read goes back as it came: the controller holds the same bytes again.
    b.device->sections().programs[100] = {};
    for (int k = 0; k < blocks; ++k) {
        const int result = module
            ? b.cmds.moduleSequence([&] { return ModulZapiszProgram(b.cmds, back, blocks, k, 1, b.param); }, 1, b.param,
                                    {}, [&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); })
            : ZapiszKomProgram(b.cmds, back, blocks, k, 1, b.param);
        QCOMPARE(result, 0);
    }
    const auto& again = b.device->sections().programs[100];
    QCOMPARE(again.name, stored.name);
    for (std::size_t s = 0; s < again.steps.size(); ++s) {
        const auto& w = again.steps[s];
        const auto& r = stored.steps[s];
        QVERIFY2(w.values == r.values && w.hidden == r.hidden && w.onOffDelta == r.onOffDelta && w.delta == r.delta
                     && w.process == r.process && w.hours == r.hours && w.minutes == r.minutes
                     && w.workTime == r.workTime && w.pauseTime == r.pauseTime,
                 qPrintable(QString("step %1").arg(s + 1)));
    }
}

void TestTableCommands::programNameAndWrongBlock()
{
    SimBench b;
    b.device->setModuleMode(false);
    auto& stored = b.device->sections().programs[4];
    // The literal is split after FF because a hex escape swallows every hex digit that follows,
    // and C is one. The length is given because of the zero byte inside. The read must drop FF, 00
    // and the trailing blanks.
    stored.name = QByteArray("AB\xFF"
                             "C\0D",
                             6)
        + QByteArray(8, ' ');
    for (int s = 0; s < 30; ++s)
        stored.steps[std::size_t(s)].values[0] = 100 + s;
    TProgramProj p = TProgramProj::blank(200);
    QCOMPARE(CzytajKomProgram(b.cmds, p, 4, 3, 0, 1, b.param), 0);
    QCOMPARE(p.name, QByteArray("ABCD"));
    QCOMPARE(p.number, 5);
    QCOMPARE(CzytajKomProgram(b.cmds, p, 4, 3, 1, 1, b.param), 0);
    QCOMPARE(p.steps[19].chamberTemp, 119);

    // Block 2 answered as block 1: 7, the steps of blocks 0 and 1 stay.
    QByteArray answer = QByteArray::fromHex("46 0B 00DC 01 04") + QByteArray(14, ' ') + QByteArray(200, '\x11');
    // Length 00DC is 4 + 2 + 14 + 200 = 220, right for one of three blocks, and program index 04
    // fits as well. The block byte is what makes the command return 7.
    b.answerAlways(setupFrame(1, 'F', 0x08, answer));
    QCOMPARE(CzytajKomProgram(b.cmds, p, 4, 3, 2, 1, b.param), 7);
    QCOMPARE(p.steps[0].chamberTemp, 100);
    QCOMPARE(p.steps[19].chamberTemp, 119);
    QCOMPARE(p.steps[20].chamberTemp, 0);
}

void TestTableCommands::menuPagesOnBothLinks_data()
{
    QTest::addColumn<bool>("module");
    QTest::newRow("direct") << false;
    QTest::newRow("module") << true;
}

// Selector 6 reads back the page that was written, filled up with blanks; selector 7 reads the
// structure area, which the test fills straight in the simulator. A frame adds 7 bytes to its
// inner part, so the write's 6-byte answer gives 13 and the 270-byte page answer 277.
void TestTableCommands::menuPagesOnBothLinks()
{
    QFETCH(bool, module);
    SimBench b;
    b.device->setModuleMode(module);
    b.device->setReadyAfterPolls(0);
    const QByteArray last(100, 'M');
    const int write = module
        ? b.cmds.moduleSequence([&] { return ModulZapiszStroneMenu(b.cmds, last, 3 * 264, 1, b.param); }, 1, b.param,
                                {}, [&] { return b.cmds.ModulOdbierzOdpowiedz(6, 1, b.param); })
        : ZapiszStroneMenu(b.cmds, last, 3 * 264, 1, b.param);
    QCOMPARE(write, 0);
    QCOMPARE(b.journal().back().reply.size(), 13);
    b.device->dataFlash().area(sim::HlsDataFlash::StructureArea) = QByteArray(264, 'S');

    QByteArray text;
    QByteArray structure;
    if (module) {
        QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajStroneMenu(b.cmds, 3 * 264, 6, 1, b.param); }, 1,
                                       b.param, {}, [&] { return ModulOdbierzStroneMenu(b.cmds, text, 1, b.param); }),
                 0);
        QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajStroneMenu(b.cmds, 0, 7, 1, b.param); }, 1, b.param, {},
                                       [&] { return ModulOdbierzStroneMenu(b.cmds, structure, 1, b.param); }),
                 0);
    } else {
        QCOMPARE(CzytajStroneMenu(b.cmds, text, 3 * 264, 6, 1, b.param), 0);
        QCOMPARE(CzytajStroneMenu(b.cmds, structure, 0, 7, 1, b.param), 0);
    }
    QCOMPARE(b.journal().back().reply.size(), 277);
    QCOMPARE(text, last + QByteArray(164, ' '));
    QCOMPARE(structure, QByteArray(264, 'S'));
}

// The descriptor is a 16-bit value followed by four bytes. The write sends the four bytes alone,
// so the 0108, or 264, set beforehand must still be there on the read. The direct exchange at the
// end works on the same simulated descriptor.
void TestTableCommands::menuDescriptor()
{
    SimBench b;
    b.device->setReadyAfterPolls(0);
    b.device->setMenuInfo(QByteArray::fromHex("0108 00000000"));
    QCOMPARE(b.cmds.moduleSequence(
                 [&] {
                     return ModulZapiszInfoMenu(b.cmds, {16, 2, 17, 0}, 1, b.param);
                 },
                 1, b.param, {}, [&] { return b.cmds.ModulOdbierzOdpowiedz(4, 1, b.param); }),
             0);
    MenuInfo info;
    QCOMPARE(b.cmds.moduleSequence([&] { return ModulCzytajInfoMenu(b.cmds, 1, b.param); }, 1, b.param, {},
                                   [&] { return ModulOdbierzInfoMenu(b.cmds, info, 1, b.param); }),
             0);
    QCOMPARE(int(info.value), 264);
    QCOMPARE(info.d, (std::array<int, 4>{16, 2, 17, 0}));
    b.device->setModuleMode(false);
    QCOMPARE(ZapiszInfoMenu(b.cmds, {18, 0, 18, 0}, 1, b.param), 0);
    QCOMPARE(CzytajInfoMenu(b.cmds, info, 1, b.param), 0);
    QCOMPARE(info.d[2], 18);
}

void TestTableCommands::picturePageLetter()
{
    SimBench b;
    b.device->setModuleMode(false);
    QCOMPARE(ZapiszStroneMgw(b.cmds, QByteArray(264, 'w'), 264, 1, b.param), 0);
    QCOMPARE(ZapiszStroneMgk(b.cmds, QByteArray(10, 'k'), 0, 1, b.param), 0);
    QCOMPARE(b.device->dataFlash().area(sim::HlsDataFlash::PictureMgw).mid(264), QByteArray(264, 'w'));
    QCOMPARE(b.device->dataFlash().area(sim::HlsDataFlash::PictureMgk), QByteArray(10, 'k') + QByteArray(254, ' '));
    // A 13-byte answer with another letter.
    b.answerAlways(setupFrame(1, 'F', 0x08, QByteArray::fromHex("44 1E 0006 0108")));
    // The answer has the expected 13 bytes and the right address 0108, but its second code byte
    // belongs to another command. Length alone must not pass for success, so the write returns 7.
    QCOMPARE(ZapiszStroneMgw(b.cmds, QByteArray(264, 'w'), 264, 1, b.param), 7);
    QCOMPARE(b.journal().back().reply.size(), 13);
}

// This test class has no main of its own, so the program that links it calls this function. qExec
// returns 0 when the tests pass.
int runTableCommandsTests(int argc, char** argv)
{
    TestTableCommands tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_tablecommands.moc"
