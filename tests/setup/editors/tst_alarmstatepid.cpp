/*
 * Runs the alarm, special-state, analog-output and PID editors through a full round trip and
 * checks three things: the frames on the bus, the simulator's memory and the project records. A
 * typical test fills records from the small builders below, sends them, blanks the project and
 * reads it back, so whatever is compared at the end must have travelled. EditorBench ties the
 * pieces together: its context goes to the editors, its journal holds the frames, its prompt
 * collects the message boxes and its settings carry the sent flag. Messages and frames pile up
 * within a bench, so a test clears the prompt or compares totals before checking a later step.
 */
#include <QtTest>

#include "tests/setup/link/ProjectReader.h"
#include "setup/editors/alarms/AlarmEditing.h"
#include "setup/editors/analogoutputs/AnalogOutputEditing.h"
#include "setup/editors/alarms/FunctionStateEditing.h"
#include "setup/editors/pid/PidListing.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "setup/link/bus/SetupLinkSettings.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using R = SectionTransferResult;

namespace {

// Block ids, matched against byte 6 of a request. The same id serves both directions: letter 'F'
// in byte 5 asks for the block and 'G' writes it.
constexpr char kAlarmPart = 0x0F;
constexpr char kOneAlarm = 0x17;
constexpr char kStates = 0x0E;
constexpr char kOneState = 0x16;
constexpr char kOutputs = 0x12;
constexpr char kPids = 0x38;
constexpr char kSetup = 0x0A;

// Inner blocks of a letter and id in the journal, direct or handed over; a block sent
// again after a late reply counted once.
QList<QByteArray> innerFrames(const EditorBench& b, char letter, char id)
{
    // The size test comes first because it guards the at() calls, and "> 9" also guarantees that
    // byte 9, the first data byte, exists for callers that read it.
    QList<QByteArray> out;
    for (const auto& e : b.journal())
        if (e.request.size() > 9 && e.request.at(5) == letter && e.request.at(6) == id)
            out << e.request;
    // Dropping repeats lets the tests demand exact frame counts even when a slow reply made the
    // link send a block twice.
    return sim::withoutRepeats(out);
}

// The length is stored high byte first in bytes 7 and 8. The quint8 casts stop a byte above 0x7F
// from turning negative: 0x01 0x0D gives 256 + 13 = 269.
int innerLength(const QByteArray& frame)
{
    return (quint8(frame.at(7)) << 8) | quint8(frame.at(8));
}

// The expected text comes from the same function the program uses, so comparisons through it check
// which message appears and when, not its wording. Literal texts are compared in pidTransfers.
QString noCommunication(const BuildProfile& build)
{
    return QString::fromUtf8(setuplink::brakKomunikacjiText(build.kind));
}

QString notInStop(const BuildProfile& build)
{
    return QString::fromUtf8(setuplink::notInStopText(build.kind));
}

// Every field except message and delay follows from the number, so a mixed-up record shows. Number
// 13 gives status 1, relayLogic 2 and relay index 13.
TAlarmProj alarm(int number, const QByteArray& message, int delay)
{
    TAlarmProj a;
    a.number = number;
    a.message = message;
    a.delay = delay;
    a.status = number % 3;
    a.relayLogic = (number + 1) % 3;
    // The remainder keeps the index within 32 relays for numbers such as 50 to 70, which alarmList
    // uses: 50 sets index 18 and 64 sets index 0.
    a.relays[std::size_t(number % 32)] = 1;
    return a;
}

// Gives each output distinct values, so that swapped fields or records do not compare equal. For i
// = 2 the name is "OUT 3", pidNumber 2, pidGain 3.25 and the last function value 72, the figures
// sectionFiles expects.
TWyjscieAnalogoweProj output(int i)
{
    TWyjscieAnalogoweProj o;
    o.name = "OUT " + QByteArray::number(i + 1);
    o.outputType = quint16(i % 3);
    o.channel = quint16(i + 2);
    o.setValueSource = quint16(10 + i);
    o.valueAt0V = 10 * i;
    o.valueAt10V = 1000 + i;
    o.stopValue = 20 + i;
    o.pauseValue = 30 + i;
    o.functionValues = {40 + i, 50 + i, 60 + i, 70 + i};
    // Counts down from 4 to 0 over the five outputs. Above i = 4 the cast wraps, 5 giving 255;
    // only the two surplus file records in outputEditingAndFile get there.
    o.pidNumber = quint8(4 - i);
    o.pidFrequency = 5 + i;
    o.pidGain = 1.25 + i;
    o.pidTi = 30 + i;
    o.pidTd = 2.5;
    return o;
}

// Leaves raw untouched, so a test that cares about the bytes outside these fields fills raw
// itself. For i = 4 this gives xp 129, to 1004 and source 14.
TPIDProj pid(int i)
{
    TPIDProj p;
    p.type = quint16(i % 2);
    p.channel = quint16(i);
    p.setValueSource = quint16(18 - i);
    p.tp = 2 + i;
    p.xp = 125 + i;
    p.ti = 60 + i;
    p.td = 10 + i;
    p.to = 1000 + i;
    return p;
}

// Comparing packed bytes covers the whole record, including bytes that no named field shows. The
// buffer starts as zeros, so the result depends on the record alone.
QByteArray packed(const TPIDProj& p)
{
    QByteArray b(TPIDProj::Size, '\0');
    p.packInto(b, 0);
    return b;
}

}  // namespace

// The alarm, special-state, analog-output and PID transfers against the simulated
// controller on a pseudo-terminal, their section files and what their editing keeps.
class TestAlarmStatePid : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared and pairs each with the slot of the same name
    // plus "_data". Renaming one of a pair without the other leaves QFETCH with no columns to
    // fetch.
    void alarmReadAlone_data();
    void alarmReadAlone();
    void alarmList_data();
    void alarmList();
    void singleAlarmSend();
    void singleAlarmSentBackAsRead();
    void specialStates_data();
    void specialStates();
    void outputLayouts_data();
    void outputLayouts();
    void outputsWithoutSetupBlock_data();
    void outputsWithoutSetupBlock();
    void outputEditingAndFile();
    void outputsSentBackAsRead();
    void pidValues_data();
    void pidValues();
    void pidTransfers();
    void sectionFiles();
};

// The two rows cover both ways to the controller: frames sent to it directly and frames handed
// over by the module.
void TestAlarmStatePid::alarmReadAlone_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::newRow("SetupQvex500 direct") << "SetupQvex500" << false;
    QTest::newRow("SetupHLS module") << "SetupHLS" << true;
}

// Alarm 13 read alone asks for part 1 and takes its first place; the project stays.
void TestAlarmStatePid::alarmReadAlone()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    // The device holds alarm 13 at index 12. Its delay of 65000 is above 32767, so reading it as a
    // signed 16-bit value would show.
    b.device([](sim::HlsPersonality& d) {
        auto& a = d.sections().alarms[12];
        a.name = QByteArray("ALARM 13").leftJustified(14, ' ');
        a.delay = 65000;
        a.status = 2;
        a.logic = 1;
        // Bit n stands for relay n + 1, so 0x201 has bits 0 and 9 set and must come back in
        // relays[0] and relays[9].
        a.relays = 0x201;  // relays 1 and 10
        // Marks alarm 1 with a name of its own, so a read that fetched part 0 would return "FIRST"
        // and not "ALARM 13".
        d.sections().alarms[0].name = QByteArray("FIRST").leftJustified(14, ' ');
    });
    // Taken before the read, to show that the result stays in the editing record and does not
    // reach the project's list.
    const QVector<TAlarmProj> before = b.doc.projekt().alarms;
    AlarmEditing editing(b.context, alarm(13, "OLD", 5));
    QCOMPARE(editing.read(), R::Completed);
    const TAlarmProj& got = editing.record();
    QCOMPARE(got.number, 13);
    QCOMPARE(got.message, QByteArray("ALARM 13"));
    QCOMPARE(got.delay, 65000);
    QCOMPARE(got.status, 2);
    QCOMPARE(got.relayLogic, 1);
    QCOMPARE(got.relays[0], quint8(1));
    QCOMPARE(got.relays[9], quint8(1));
    QCOMPARE(got.relays[12], quint8(0));
    const QList<QByteArray> asked = innerFrames(b, 'F', kAlarmPart);
    QCOMPARE(asked.size(), 1);
    // Parts count from 0 and hold 12 alarms each, so index 12 lies in part 12 / 12 = 1 at place 12
    // % 12 = 0.
    QCOMPARE(int(asked[0].at(9)), 1);
    QCOMPARE(b.doc.projekt().alarms.size(), before.size());
    QCOMPARE(b.doc.projekt().alarms[12].message, before[12].message);
    // Only sends set this flag; a read has to leave it alone.
    QVERIFY(!b.settings.WyslanoDoSterownika);
}

void TestAlarmStatePid::alarmList_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false;
    QTest::newRow("SetupQvex1000 module") << "SetupQvex1000" << true;
    QTest::newRow("SetupHLS direct") << "SetupHLS" << false;
}

// A list send renumbers the alarms and sends two parts, the second carrying alarms
// 13..21 and three copies of alarm 1; a list read brings all 21 back.
void TestAlarmStatePid::alarmList()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    auto& alarms = b.doc.projekt().alarms;
    // Numbers start at 50 so that the renumbering to 1..21 is visible. Relay and delay still
    // follow from the starting values, which the read-back relies on.
    for (int i = 0; i < 21; ++i)
        alarms[i] = alarm(50 + i, "AL" + QByteArray::number(i + 1), 100 * i);
    AlarmListing listing(b.context);
    QCOMPARE(listing.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    for (int i = 0; i < 21; ++i)
        QCOMPARE(alarms[i].number, i + 1);
    // 21 alarms at 12 to a part need two parts. The second has 9 real alarms, which leaves three
    // places to fill.
    const QList<QByteArray> parts = innerFrames(b, 'G', kAlarmPart);
    QCOMPARE(parts.size(), 2);
    QCOMPARE(innerLength(parts[0]), 269);
    QCOMPARE(int(parts[1].at(9)), 1);
    // A failing QCOMPARE returns from the lambda only. The failure is recorded, but the test
    // function carries on after this call.
    b.device([](sim::HlsPersonality& d) {
        const auto& stored = d.sections().alarms;
        for (int k = 0; k < 9; ++k)
            QCOMPARE(stored[std::size_t(12 + k)].name.trimmed(), "AL" + QByteArray::number(13 + k));
        // Places 21 to 23 are the filler. The delay is 0 because alarm 1 was built with 100 * 0,
        // so both checks identify it as the copied record.
        for (int k = 21; k < 24; ++k) {
            QCOMPARE(stored[std::size_t(k)].name.trimmed(), QByteArray("AL1"));
            QCOMPARE(stored[std::size_t(k)].delay, 0);
        }
        // The last real alarm, i = 20, sits just before the filler and keeps its own delay of 100
        // * 20 = 2000.
        QCOMPARE(stored[20].delay, 2000);
    });

    // Blanks the records so that the values checked below can only come from the controller.
    for (auto& a : alarms)
        a = TAlarmProj{};
    QCOMPARE(listing.read(), R::Completed);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(alarms[i].number, i + 1);
        QCOMPARE(alarms[i].message, "AL" + QByteArray::number(i + 1));
        QCOMPARE(alarms[i].delay, 100 * i);
        // The relay index still follows the starting number 50 + i, not the new number i + 1:
        // renumbering changes the number and leaves the relays as they were.
        QCOMPARE(alarms[i].relays[std::size_t((50 + i) % 32)], quint8(1));
    }
    QCOMPARE(alarms.size(), 21);
}

// One alarm goes out as 'G' 0x17 with its index; refused on the module link out of
// STOP, the send still marks something sent.
void TestAlarmStatePid::singleAlarmSend()
{
    {
        // The inner block ends this bench's life before the next one, on the module link, is
        // created.
        EditorBench b(BuildProfile::setupQvex500());
        QVERIFY(b.started);
        AlarmEditing editing(b.context, alarm(7, "SEVEN", 65000));
        QCOMPARE(editing.send(), R::Completed);
        const QList<QByteArray> sent = innerFrames(b, 'G', kOneAlarm);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(innerLength(sent[0]), 27);
        // The index byte counts from 0, so alarm 7 goes out as 6.
        QCOMPARE(int(sent[0].at(9)), 6);
        // Data starts at byte 9 with the index, so the record starts at 10; its 14-byte name puts
        // the delay at 10 + 14, high byte first. 65000 is 0xFDE8, hence 0xFD and then 0xE8.
        QCOMPARE(quint8(sent[0].at(10 + 14)), quint8(0xFD));
        QCOMPARE(quint8(sent[0].at(10 + 15)), quint8(0xE8));
        QVERIFY(b.settings.WyslanoDoSterownika);
    }
    EditorBench b(BuildProfile::setupHls(), true);
    QVERIFY(b.started);
    // State 3 is not STOP, so the module send has to end with the message and without a 'G' frame.
    b.device([](sim::HlsPersonality& d) { d.setState(3); });
    AlarmEditing editing(b.context, alarm(7, "SEVEN", 1));
    QCOMPARE(editing.send(), R::Failed);
    QCOMPARE(b.ownMessages(), QStringList{notInStop(b.build)});
    QVERIFY(innerFrames(b, 'G', kOneAlarm).isEmpty());
    QVERIFY(b.settings.WyslanoDoSterownika);
    FunctionStateEditing state(b.context, b.doc.projekt().specialStates[0]);
    // The refused alarm send has already set the flag. Clearing it shows that the refused state
    // send sets it by itself.
    b.settings.WyslanoDoSterownika = false;
    QCOMPARE(state.send(), R::Failed);
    QVERIFY(innerFrames(b, 'G', kOneState).isEmpty());
    QVERIFY(b.settings.WyslanoDoSterownika);
}

// An alarm delay of 65535 read alone goes back alone as it came; the same delay in a
// record no read brought is refused with nothing sent.
void TestAlarmStatePid::singleAlarmSentBackAsRead()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    // Index 3 is alarm 4. 65535 is the largest value two bytes can hold, and it passes on a send
    // only if a read brought it.
    b.device([](sim::HlsPersonality& d) { d.sections().alarms[3].delay = 65535; });
    // This record was built here and never read, so the limit applies and the message must name
    // the offending value.
    AlarmEditing fromFile(b.context, alarm(4, "FOUR", 65535));
    QCOMPARE(fromFile.send(), R::Failed);
    QVERIFY(innerFrames(b, 'G', kOneAlarm).isEmpty());
    QVERIFY(b.ownMessages().value(0).contains(QStringLiteral(": 65535 (")));
    // Clears the refusal, because the later check compares the whole list of messages.
    b.prompt.clear();

    AlarmEditing editing(b.context, alarm(4, "FOUR", 1));
    QCOMPARE(editing.read(), R::Completed);
    QCOMPARE(editing.record().delay, 65535);
    // The value refused above now passes: the editing object that read it also sends it, and the
    // delay leaves as the bytes FF FF.
    QCOMPARE(editing.send(), R::Completed);
    QCOMPARE(b.ownMessages(), QStringList{"Wysłano do sterownika: alarm 4."});
    const QList<QByteArray> sent = innerFrames(b, 'G', kOneAlarm);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].mid(10 + 14, 2), QByteArray::fromHex("ffff"));
}

// The write lengths fit 7 bytes a state plus 4: ten states give 74 and six give 46. The names are
// the ones a list read must assign, and their number is also the expected row count.
void TestAlarmStatePid::specialStates_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("writeLength");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("SetupQvex500 direct") << "SetupQvex500" << false << 74
                                         << QStringList{"stan Stop", "stan Pause", "F1", "F2", "F3",
                                                        "F4",        "F5",         "F6", "F7", "F8"};
    QTest::newRow("SetupHLS module") << "SetupHLS" << true << 46
                                     << QStringList{"Stop mode", "Pause mode", "F1", "F2", "F3", "F4"};
    QTest::newRow("SetupQvex1000 module")
        << "SetupQvex1000" << true << 46 << QStringList{"Stop mode", "Pause mode", "F1", "F2", "F3", "F4"};
}

// The states go out in one block (switch-off time -1 as 0xFF 0xFF) and come back: a
// list read gives all of them the build's names, a single read keeps the window's name.
void TestAlarmStatePid::specialStates()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(int, writeLength);
    QFETCH(QStringList, names);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    // The simulator takes its direct state count from the profile under test, so that both ends
    // agree on the block.
    b.device([&](sim::HlsPersonality& d) { d.sections().directSpecialStates = profile.specialStatesDirect; });
    auto& states = b.doc.projekt().specialStates;
    QCOMPARE(states.size(), names.size());
    for (int i = 0; i < states.size(); ++i) {
        // Numbers from 40 and names of our own are chosen so that both the renumbering on send and
        // the renaming on read can be seen.
        states[i].number = 40 + i;
        states[i].name = "MINE " + QByteArray::number(i);
        // Only state 1 gets -1; the others have ordinary times, so one block covers both cases.
        states[i].switchOffTime = i == 1 ? -1 : 100 * i;
        states[i].relayLogic = i % 3;
        states[i].relays[std::size_t(i)] = 1;
    }
    SpecialStateListing listing(b.context);
    QCOMPARE(listing.rowCount(), names.size());
    QCOMPARE(listing.send(), R::Completed);
    const QList<QByteArray> sent = innerFrames(b, 'G', kStates);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(innerLength(sent[0]), writeLength);
    // The data starts at byte 9 and state 0 takes 7 bytes, so the time of state 1 is at 9 + 7 and
    // 9 + 8.
    QCOMPARE(quint8(sent[0].at(9 + 7)), quint8(0xFF));
    QCOMPARE(quint8(sent[0].at(9 + 8)), quint8(0xFF));
    // Was 43 before the send, so the send renumbers the project's own records and not just the
    // frame.
    QCOMPARE(states[3].number, 4);

    // A copy that differs from the device in name and time. The single read must bring the time
    // back to -1 and leave "OKNO" alone.
    TStanSpecProj one = states[1];
    one.name = "OKNO";
    one.switchOffTime = 5;
    FunctionStateEditing editing(b.context, one);
    QCOMPARE(editing.read(), R::Completed);
    QCOMPARE(editing.record().switchOffTime, -1);
    QCOMPARE(editing.record().name, QByteArray("OKNO"));
    QCOMPARE(editing.record().number, 2);

    for (auto& s : states)
        s = TStanSpecProj{};
    QCOMPARE(listing.read(), R::Completed);
    // The number of states in a block depends on the link. States past it get a name from the list
    // read, but no values to compare.
    const int travelled = module ? profile.specialStatesModule : profile.specialStatesDirect;
    for (int i = 0; i < states.size(); ++i) {
        QCOMPARE(QString::fromLatin1(states[i].name), names[i]);
        if (i < travelled) {
            QCOMPARE(states[i].number, i + 1);
            QCOMPARE(states[i].switchOffTime, i == 1 ? -1 : 100 * i);
            QCOMPARE(states[i].relays[std::size_t(i)], quint8(1));
        }
    }
}

// The lengths are five outputs of 50 bytes (250, layout B) or of 35 bytes (175, layout A). 599 and
// 600 lie on either side of the limit, and the last row shows that the first build ignores word
// 99.
void TestAlarmStatePid::outputLayouts_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("word99");
    QTest::addColumn<int>("writeLength");
    QTest::newRow("SetupQvex1000 599") << "SetupQvex1000" << true << 599 << 250;
    QTest::newRow("SetupQvex1000 600") << "SetupQvex1000" << true << 600 << 175;
    QTest::newRow("SetupHLS direct 599") << "SetupHLS" << false << 599 << 250;
    QTest::newRow("SetupHLS direct 600") << "SetupHLS" << false << 600 << 175;
    QTest::newRow("SetupQvex500 599") << "SetupQvex500" << false << 599 << 175;
}

// Word 99 below 600 takes layout B (the output's own PID settings, no PID number),
// 600 and up layout A; the first build always A. Both read back what went out.
void TestAlarmStatePid::outputLayouts()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(int, word99);
    QFETCH(int, writeLength);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module, word99);
    QVERIFY(b.started);
    // The expected length alone tells the layout, so the simulator and the checks below take it
    // from there and need no column of their own.
    const bool layoutB = writeLength == 250;
    b.device([&](sim::HlsPersonality& d) { d.sections().analogLayoutB = layoutB; });
    auto& outputs = b.doc.projekt().analogOutputs;
    for (int i = 0; i < 5; ++i)
        outputs[i] = output(i);
    // A copy taken before the send, because the project's records are blanked before the read.
    const QVector<TWyjscieAnalogoweProj> sentOutputs = outputs;
    AnalogOutputListing listing(b.context);
    QCOMPARE(listing.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    const QList<QByteArray> sent = innerFrames(b, 'G', kOutputs);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(innerLength(sent[0]), writeLength);
    // The setup block has to be asked for in every row, including the build that uses layout A
    // whatever word 99 holds.
    QVERIFY(innerFrames(b, 'F', kSetup).size() >= 1);

    for (auto& o : outputs)
        o = TWyjscieAnalogoweProj{};
    QCOMPARE(listing.read(), R::Completed);
    for (int i = 0; i < 5; ++i) {
        const auto& o = outputs[i];
        const auto& s = sentOutputs[i];
        QCOMPARE(o.name, s.name);
        QCOMPARE(o.outputType, s.outputType);
        QCOMPARE(o.setValueSource, s.setValueSource);
        QCOMPARE(o.valueAt10V, s.valueAt10V);
        QCOMPARE(o.functionValues, s.functionValues);
        // The field a layout does not carry keeps the blanked record's value: pidNumber stays 0 in
        // layout B and pidGain stays 0.0 in layout A.
        QCOMPARE(o.pidNumber, layoutB ? quint8(0) : s.pidNumber);
        QCOMPARE(o.pidGain, layoutB ? s.pidGain : 0.0);
    }
}

// goesOn tells whether the build carries on with the outputs after the setup read has failed.
void TestAlarmStatePid::outputsWithoutSetupBlock_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false << true;
    QTest::newRow("SetupHLS direct") << "SetupHLS" << false << false;
    QTest::newRow("SetupHLS module") << "SetupHLS" << true << false;
}

// The setup block not read: the first build goes on in layout A after the message; the
// others end there, no output frame goes out and the project stays.
void TestAlarmStatePid::outputsWithoutSetupBlock()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(bool, goesOn);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module, 599);
    QVERIFY(b.started);
    // The setup reads here go unanswered and have to be waited out, so the wait is set to 300 ms.
    b.cmds.overridePanelWaitMs(300);
    // The rule matches the letter and the id together, so only reads of the setup block stay
    // silent. Output frames are still answered, which lets the first build complete.
    sim::FaultRule silent;
    silent.innerLetter = 'F';
    silent.innerId = kSetup;
    silent.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, silent);
    auto& outputs = b.doc.projekt().analogOutputs;
    for (int i = 0; i < 5; ++i)
        outputs[i] = output(i);
    // A name the project does not have, so outputs[2] tells afterwards whether the read reached
    // the project.
    b.device(
        [](sim::HlsPersonality& d) { d.sections().analogOutputs[2].name = QByteArray("DEVICE").leftJustified(14); });
    AnalogOutputListing listing(b.context);
    QCOMPARE(listing.read(), goesOn ? R::Completed : R::Failed);
    // On the module link the box also names the part of the exchange that failed.
    QCOMPARE(b.ownMessages().first(),
             noCommunication(profile)
                 + (module ? QStringLiteral(": odczyt, przekazanie do modułu, brak odpowiedzi (kod 8)")
                           : QStringLiteral(": odczyt, brak odpowiedzi (kod 8)")));
    // One box in every row: the first build reports the failed setup read and then finishes the
    // output read without a second message.
    QCOMPARE(b.ownMessages().size(), 1);
    QCOMPARE(innerFrames(b, 'F', kOutputs).size(), goesOn ? 1 : 0);
    QCOMPARE(outputs[2].name, goesOn ? QByteArray("DEVICE") : QByteArray("OUT 3"));
    // The fault still holds, so the send meets the same unanswered setup read and splits the
    // builds the same way.
    QCOMPARE(listing.send(), goesOn ? R::Completed : R::Failed);
    const QList<QByteArray> sent = innerFrames(b, 'G', kOutputs);
    QCOMPARE(sent.size(), goesOn ? 1 : 0);
    if (goesOn)
        QCOMPARE(innerLength(sent[0]), 175);
    // Set in every row, even where the send failed before an output frame went out.
    QVERIFY(b.settings.WyslanoDoSterownika);
}

// Accept turns a negative value into 0 and keeps the PID settings the window never
// shows; "*.aou" holds five records and a longer file loads only five.
// The controller's 20000 and 65535, beyond the boxes' 9999: read by the list and sent back
// as they came; a value typed since is held to the limits and nothing goes out.
void TestAlarmStatePid::outputsSentBackAsRead()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    // The eight values are the ones at 0 V and 10 V, stop, pause and the four functions. 9999 sits
    // exactly on the limit, while 20000 and 65535 lie beyond it.
    b.device(
        [](sim::HlsPersonality& d) { d.sections().analogOutputs[1].values = {20000, 65535, 9999, 0, 1, 2, 3, 65535}; });
    AnalogOutputListing listing(b.context);
    QCOMPARE(listing.read(), R::Completed);
    QCOMPARE(b.doc.projekt().analogOutputs[1].valueAt10V, 65535);
    QCOMPARE(listing.send(), R::Completed);
    QCOMPARE(b.ownMessages(), QStringList{"Wysłano do sterownika: wyjścia analogowe."});
    // Removes the success message, so the count of one further down belongs to the refused send.
    b.prompt.clear();
    const QList<QByteArray> sent = innerFrames(b, 'G', kOutputs);
    QCOMPARE(sent.size(), 1);
    b.device([](sim::HlsPersonality& d) {
        QCOMPARE(d.sections().analogOutputs[1].values, (std::array<int, 8>{20000, 65535, 9999, 0, 1, 2, 3, 65535}));
    });

    // Only this value changes, from 20000 to 20001. It loses the exemption, while the 65535 beside
    // it in the same record keeps its own, so the message names 20001 alone.
    b.doc.projekt().analogOutputs[1].valueAt0V = 20001;
    QCOMPARE(listing.send(), R::Failed);
    // Still the one frame from the first send, so the refused send put nothing on the bus.
    QCOMPARE(innerFrames(b, 'G', kOutputs).size(), 1);
    QCOMPARE(b.ownMessages().size(), 1);
    QVERIFY(b.ownMessages().first().contains(QStringLiteral(": 20001 (")));
    QVERIFY(!b.ownMessages().first().contains(QStringLiteral(": 65535 (")));
}

void TestAlarmStatePid::outputEditingAndFile()
{
    // No check of b.started is needed, since this test uses only the editing object and a file.
    EditorBench b(BuildProfile::setupHls());
    TWyjscieAnalogoweProj o = output(1);
    o.stopValue = -5;
    o.pidFrequency = 2.6;
    AnalogOutputEditing editing(b.context, o);
    AnalogOutputControls c = editing.controls();
    // Opening shows the stored -5 unchanged; the correction to 0 happens in accept. Index 2 is the
    // stop value, after those at 0 V and 10 V.
    QCOMPARE(c.values[2], -5);
    // The stored 2.6 is shown as the whole number 3, and accept writes back 3.0 although nobody
    // touched the box.
    QCOMPARE(c.sampling, 3);
    c.name = QStringLiteral("NOWA NAZWA");
    editing.accept(c);
    QCOMPARE(editing.record().stopValue, 0);
    QCOMPARE(editing.record().pauseValue, o.pauseValue);
    QCOMPARE(editing.record().pidGain, o.pidGain);
    QCOMPARE(editing.record().pidTi, o.pidTi);
    QCOMPARE(editing.record().pidTd, o.pidTd);
    QCOMPARE(editing.record().pidFrequency, 3.0);
    QCOMPARE(editing.record().name, QByteArray("NOWA NAZWA"));

    // Seven packed records one after the other, two more than the project has places for.
    QByteArray seven;
    for (int i = 0; i < 7; ++i) {
        QByteArray r(TWyjscieAnalogoweProj::Size, '\0');
        TWyjscieAnalogoweProj f = output(i);
        f.name = "FILE " + QByteArray::number(i + 1);
        f.packInto(r, 0);
        seven += r;
    }
    const QString path = b.folder.filePath("seven.aou");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(seven);
    file.close();
    AnalogOutputListing listing(b.context);
    QVERIFY(listing.load(path));
    // The list must stay at five, with the fifth record of the file in the last place.
    QCOMPARE(b.doc.projekt().analogOutputs.size(), 5);
    QCOMPARE(b.doc.projekt().analogOutputs[4].name, QByteArray("FILE 5"));
}

// Xp is stored in tenths and shown in units: typing 12.34 gives 123.4, stored as 123 and listed as
// "12.3". Ties go to the even number, so 0.25 gives 2.5 and is stored as 2, and a Tp of 2.5 shows
// as 2.
void TestAlarmStatePid::pidValues_data()
{
    QTest::addColumn<double>("storedTp");
    QTest::addColumn<double>("storedXp");
    QTest::addColumn<int>("shownTp");
    QTest::addColumn<double>("typedXp");
    QTest::addColumn<double>("savedXp");
    QTest::addColumn<QString>("listed");
    QTest::newRow("Xp 12.34") << 5.0 << 100.0 << 5 << 12.34 << 123.0 << "12.3";
    QTest::newRow("Tp 2.6") << 2.6 << 125.0 << 3 << 12.5 << 125.0 << "12.5";
    QTest::newRow("Xp ties to even") << 0.0 << 0.0 << 0 << 0.25 << 2.0 << "0.2";
    QTest::newRow("Tp 2.5 ties to even") << 2.5 << 10.0 << 2 << 1.0 << 10.0 << "1.0";
}

// What the dialog shows of a record and what a save stores; the list's Xp column.
void TestAlarmStatePid::pidValues()
{
    QFETCH(double, storedTp);
    QFETCH(double, storedXp);
    QFETCH(int, shownTp);
    QFETCH(double, typedXp);
    QFETCH(double, savedXp);
    QFETCH(QString, listed);
    EditorBench b(BuildProfile::setupQvex500());
    TPIDProj p = pid(0);
    p.tp = storedTp;
    p.xp = storedXp;
    // Fills the record's raw bytes with a pattern, so a save that disturbed bytes outside the
    // edited fields would show.
    p.raw = QByteArray(TPIDProj::Size, '\x5A');
    PidDialogValues v = PidDialogValues::of(p);
    QCOMPARE(v.tp, shownTp);
    QCOMPARE(v.xp, storedXp / 10);
    v.xp = typedXp;
    TPIDProj saved = p;
    v.storeInto(saved);
    // The save stores the rounded Tp even though only Xp was typed, so 2.6 becomes 3.
    QCOMPARE(saved.tp, double(shownTp));
    QCOMPARE(saved.xp, savedXp);
    // The named fields start at byte 102, so everything before it has to survive the save.
    QCOMPARE(packed(saved).mid(0, 102), packed(p).mid(0, 102));
    b.doc.pids()[2] = saved;
    PidListing listing(b.context);
    // Column 5 shows Xp and column 0 the row number counted from 1, so row 2 reads "3".
    QCOMPARE(listing.rowTexts(2).at(5), listed);
    QCOMPARE(listing.rowTexts(2).at(0), QStringLiteral("3"));
}

// A read replaces all five records (unused bytes zeroed); a failed read changes none;
// the module send refuses a controller out of STOP.
void TestAlarmStatePid::pidTransfers()
{
    {
        EditorBench b(BuildProfile::setupQvex1000(), true);
        QVERIFY(b.started);
        for (int i = 0; i < 5; ++i) {
            b.doc.pids()[std::size_t(i)] = pid(i);
            // The pattern stands in the bytes no field uses. The read has to clear it, not merge
            // the new values into the old record.
            b.doc.pids()[std::size_t(i)].raw = QByteArray(TPIDProj::Size, '\x77');
        }
        PidListing listing(b.context);
        QCOMPARE(listing.send(), R::Completed);
        QCOMPARE(b.ownMessages(), QStringList{"Wysłano do sterownika: PID."});
        b.prompt.clear();
        QCOMPARE(innerFrames(b, 'G', kPids).size(), 1);
        // Five records of 24 bytes each.
        QCOMPARE(innerLength(innerFrames(b, 'G', kPids)[0]), 120);
        // Built on fresh records with only the eight transferred fields set, so their unused bytes
        // pack as zeros.
        PidSet expected{};
        for (int i = 0; i < 5; ++i) {
            TPIDProj e;
            const TPIDProj s = pid(i);
            e.type = s.type;
            e.channel = s.channel;
            e.setValueSource = s.setValueSource;
            e.tp = s.tp;
            e.xp = s.xp;
            e.ti = s.ti;
            e.td = s.td;
            e.to = s.to;
            expected[std::size_t(i)] = e;
        }
        QCOMPARE(listing.read(), R::Completed);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(packed(b.doc.pids()[std::size_t(i)]), packed(expected[std::size_t(i)]));
        // The fields take bytes 102 to 167 of the 272-byte record. These two checks cover the 102
        // bytes before them and the 104 after.
        QCOMPARE(packed(b.doc.pids()[0]).mid(0, 102), QByteArray(102, '\0'));
        QCOMPARE(packed(b.doc.pids()[0]).mid(168), QByteArray(104, '\0'));

        b.device([](sim::HlsPersonality& d) { d.setState(3); });
        // The earlier send left the flag set, so it is cleared to show that a refused send sets it
        // too.
        b.settings.WyslanoDoSterownika = false;
        QCOMPARE(listing.send(), R::Failed);
        QCOMPARE(b.ownMessages(), QStringList{QStringLiteral("Controller must be in STOP mode")});
        // The total is still the one frame from the first send.
        QCOMPARE(innerFrames(b, 'G', kPids).size(), 1);
        QVERIFY(b.settings.WyslanoDoSterownika);
    }
    EditorBench b(BuildProfile::setupQvex500());
    QVERIFY(b.started);
    for (int i = 0; i < 5; ++i)
        b.doc.pids()[std::size_t(i)] = pid(i);
    // Gives one record non-zero unused bytes, so the comparison would also notice a failed read
    // that only cleared those.
    b.doc.pids()[1].raw = QByteArray(TPIDProj::Size, '\x33');
    QList<QByteArray> before;
    for (const TPIDProj& p : b.doc.pids())
        before << packed(p);
    // Only the PID read stays silent, so the failure comes from the missing answer to that block.
    sim::FaultRule silent;
    silent.innerLetter = 'F';
    silent.innerId = kPids;
    silent.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, silent);
    PidListing listing(b.context);
    QCOMPARE(listing.read(), R::Failed);
    QCOMPARE(b.ownMessages(), QStringList{QStringLiteral("Brak komunikacji: brak odpowiedzi (kod 8)")});
    for (int i = 0; i < 5; ++i)
        QCOMPARE(packed(b.doc.pids()[std::size_t(i)]), before[i]);
}

// The section files and the "pid" side file as the independent reader sees them.
void TestAlarmStatePid::sectionFiles()
{
    // The two builds differ in their number of special states, and so in the size of the "*.slw"
    // file.
    for (const QString build : {QStringLiteral("SetupQvex500"), QStringLiteral("SetupHLS")}) {
        const BuildProfile& profile = profileOf(build);
        EditorBench b(profile);
        TProjekt& p = b.doc.projekt();
        for (int i = 0; i < 21; ++i)
            p.alarms[i] = alarm(i + 1, "ALARM " + QByteArray::number(i + 1), 65000 - i);
        // Starts at -1 for record 0, so the file must keep a negative time.
        for (int i = 0; i < p.specialStates.size(); ++i)
            p.specialStates[i].switchOffTime = i - 1;
        for (int i = 0; i < 5; ++i) {
            p.analogOutputs[i] = output(i);
            b.doc.pids()[std::size_t(i)] = pid(i);
        }
        const QString alw = b.folder.filePath("all.alw");
        const QString a1w = b.folder.filePath("one.a1w");
        const QString slw = b.folder.filePath("all.slw");
        const QString aou = b.folder.filePath("all.aou");
        QVERIFY(AlarmListing(b.context).save(alw));
        QVERIFY(AlarmEditing(b.context, p.alarms[12]).save(a1w));
        QVERIFY(SpecialStateListing(b.context).save(slw));
        QVERIFY(AnalogOutputListing(b.context).save(aou));
        // The sizes are whole records without a header: 21 alarms of 128 bytes, 10 or 6 states of
        // 144, and 5 outputs of 264.
        QCOMPARE(QFileInfo(alw).size(), qint64(2688));
        QCOMPARE(QFileInfo(slw).size(), qint64(build == "SetupQvex500" ? 1440 : 864));
        QCOMPARE(QFileInfo(aou).size(), qint64(1320));
        const QString project = b.folder.filePath("project." + profile.extension);
        QCOMPARE(b.doc.ZapiszProjekt(true, project), ProjectResult::Ok);
        // The side file takes the project's full name with "pid" added and holds five records of
        // 272 bytes.
        QCOMPARE(QFileInfo(project + "pid").size(), qint64(5 * 272));

        const QJsonObject alarms = readProjectFile(build, alw);
        // The reader returns an empty object when it fails. Stopping here gives a clear reason in
        // place of a row of wrong values.
        QVERIFY2(!alarms.isEmpty(), "the independent reader failed (its warning above)");
        const QJsonObject a13 = alarms.value("records").toArray().at(12).toObject();
        QCOMPARE(a13.value("number").toInt(), 13);
        QCOMPARE(a13.value("message").toString(), QStringLiteral("ALARM 13"));
        // Record 12 was built with 65000 - 12 = 64988, which also checks that the delay is read
        // back as unsigned.
        QCOMPARE(a13.value("delay").toInt(), 64988);
        QCOMPARE(a13.value("relays").toArray().at(13).toInt(), 1);
        QCOMPARE(readProjectFile(build, a1w).value("records").toArray().at(0).toObject().value("delay").toInt(), 64988);
        const QJsonObject states = readProjectFile(build, slw);
        QCOMPARE(states.value("records").toArray().at(0).toObject().value("switchOffTime").toInt(), -1);
        const QJsonObject outs = readProjectFile(build, aou);
        const QJsonObject o3 = outs.value("records").toArray().at(2).toObject();
        QCOMPARE(o3.value("name").toString(), QStringLiteral("OUT 3"));
        QCOMPARE(o3.value("pidNumber").toInt(), 2);
        QCOMPARE(o3.value("pidGain").toDouble(), 3.25);
        QCOMPARE(o3.value("functions").toArray().at(3).toInt(), 72);
        // Here the reader is given the project file, not the side file, and must still return the
        // five PID records.
        const QJsonArray pids = readProjectFile(build, project).value("pids").toArray();
        QCOMPARE(pids.size(), 5);
        QCOMPARE(pids.at(4).toObject().value("xp").toDouble(), 129.0);
        QCOMPARE(pids.at(4).toObject().value("to").toDouble(), 1004.0);
        QCOMPARE(pids.at(4).toObject().value("source").toInt(), 14);
    }
}

// Supplies main and runs the slots. The class is declared in this .cpp, so moc's output has to be
// included below, after the full class definition.
QTEST_MAIN(TestAlarmStatePid)
#include "tst_alarmstatepid.moc"
