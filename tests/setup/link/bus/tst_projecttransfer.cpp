/*
 * Checks ProjectTransfer from end to end: sections of a project go to a simulated controller, come
 * back or are compared, and the tests then inspect the project, the controller's tables, the
 * journal of requests and the scripted prompt. Bench joins an in-memory simulation with a project
 * and hands out transfers that share its prompt and cancel flag, while one test wires the same
 * parts by hand over a pseudo-terminal. The helpers cut journal frames down to their inner blocks,
 * so that writes can be counted and decoded. Faults, observers and prompt answers have to be in
 * place before the send or read they are meant to affect.
 */
#include <QtTest>

#include <memory>

#include "SimBench.h"
#include "TransferFixture.h"
#include "common/bus/SerialLine.h"
#include "common/prompt/ScriptedPrompt.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/TransferGroups.h"
#include "sim/PtyEndpoint.h"

using namespace setuplink;
using setup::BuildKind;
using setup::BuildProfile;
using transfertest::ProjectFixture;
using S = TransferSection;

// Qt Test keeps the values of data columns as QVariant, so BuildKind has to be a known meta type
// for addColumn and QFETCH. The macro must stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(setup::BuildKind)

namespace {

// The inner block a request carries: of a direct command ('F' 0x08) or of a module
// hand-over ('G' 0x09); empty for any other frame.
QByteArray innerOf(const QByteArray& request)
{
    // The command letter is at index 1 and its sub-code at index 2, so a request must have at
    // least three bytes before it comes here.
    const bool direct = request.at(1) == 'F' && request.at(2) == kDirectSub;
    const bool handOver = request.at(1) == 'G' && request.at(2) == kModuleSub;
    // Five bytes precede the inner block and two follow it, hence the 7: a request of 20 bytes
    // gives the 13 bytes at indexes 5 to 17.
    return direct || handOver ? request.mid(5, request.size() - 7) : QByteArray();
}

// The inner blocks of the journal, in order.
QList<QByteArray> innerBlocks(const std::vector<sim::JournalEntry>& journal)
{
    QList<QByteArray> out;
    for (const auto& e : journal) {
        // Frames without an inner block are dropped here, so callers may read index 0 of an entry
        // without testing for an empty one.
        const QByteArray inner = innerOf(e.request);
        if (!inner.isEmpty())
            out << inner;
    }
    return out;
}

// Keeps the 'G' blocks with the given id and cuts off their first four bytes, so index 0 of a
// returned entry is index 4 of the inner block; the tests find the group or block number there.
// The cast to quint8 matters for ids from 0x80 up where char is signed.
QList<QByteArray> writesOf(const QList<QByteArray>& inners, std::uint8_t id)
{
    QList<QByteArray> out;
    for (const QByteArray& inner : inners)
        if (inner.at(0) == 'G' && quint8(inner.at(1)) == id)
            out << inner.mid(4);
    return out;
}

// Includes rows that are not visible: for SetupQvex500 the two washing sections are in this set,
// although that build hides them.
QSet<S> allSections(BuildKind build)
{
    const QList<S> order = transferOrder(build);
    return QSet<S>(order.begin(), order.end());
}

// Follows the selectAllTicks mark of the rows, so a send with this set leaves the hidden washing
// sections of SetupQvex500 unrun.
QSet<S> selectAll(BuildKind build)
{
    QSet<S> out;
    for (const TransferRow& row : transferRows(build))
        if (row.selectAllTicks)
            out << row.section;
    return out;
}

// The device as the controller of one build holds it.
void shapeDevice(sim::HlsPersonality& d, const BuildProfile& build, bool moduleLink)
{
    d.setModuleMode(moduleLink);
    auto& s = d.sections();
    s.directSpecialStates = build.specialStatesDirect;
    s.setValueItems = build.setValuesDirect;
    // The device takes set values in two parts when the build's module count is below its direct
    // count; with equal counts the flag stays false.
    s.setValuesInHalves = build.setValuesModule < build.setValuesDirect;
    // The starting value for each bench. A test that needs another number of blocks overwrites it
    // after the bench is built.
    s.programBlocks = 3;
}

// A transfer of one build over a simulated controller in memory (time moves only
// when the link waits).
struct Bench {
    Bench(BuildKind kind, bool moduleLink)
        : build(BuildProfile::forKind(kind))
        , fixture(transfertest::projectFixture(build))
    {
        sim.settings.build = kind;
        // The link type is set on both sides: this flag tells the sending code, and shapeDevice
        // below puts the device into the same mode.
        sim.settings.JestModul = moduleLink;
        shapeDevice(*sim.device, build, moduleLink);
        // A copy, so that fixture stays as generated and can serve as the expected value after a
        // transfer has changed members.
        members = fixture;
    }
    // Builds a transfer that works directly on the given project: a read changes it in place. Both
    // that project and the bench must therefore outlive the transfer. Several transfers may be
    // made from one bench, and they then see the same controller, settings and prompt.
    ProjectTransfer transfer(ProjectFixture& on)
    {
        ProjectTransfer t(sim.cmds, sim.settings, prompt, SetupConnection{sim.address, sim.param},
                          ProjectMembers{on.projekt, on.pids, on.icons});
        // The flag is read anew at each check, so an observer can set it in the middle of a
        // section and the transfer notices at its next check. The lambda holds the address of the
        // bench, which therefore must not move while a transfer is in use.
        t.setCancelCheck([this] { return cancel; });
        return t;
    }
    // Collects plain messages only. A yes/no question is of another kind and does not show up
    // here, so the test of that question reads the prompt's calls directly. Messages pile up over
    // several transfers until the prompt is cleared.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& c : prompt.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::OwnMessage)
                out << c.text;
        return out;
    }

    // Declared first because members are initialised in declaration order and fixture is generated
    // from it. It is a reference, so the profile is not copied.
    const BuildProfile& build;
    ProjectFixture fixture;
    ProjectFixture members;  // what the transfer works on
    SimBench sim;
    ui::ScriptedPrompt prompt;
    bool cancel = false;
};

// Expected names go through the same conversion as the sent ones, so the tests compare device
// bytes and not project text. Where the result is compared with a 14-byte slice of a frame, it
// must be 14 bytes long to match.
QByteArray deviceName(const QByteArray& name)
{
    return itemNameToDevice(0, name);
}

// Where two projects differ, member by member (for the failure message).
QStringList differences(const setup::TProjekt& a, const setup::TProjekt& b, const setup::ProjectLayout& layout)
{
    QStringList out;
    // Both projects are packed with the same layout, so that an offset means the same member in
    // both images.
    const QByteArray pa = a.pack(layout);
    const QByteArray pb = b.pack(layout);
    const struct {
        const char* name;
        int offset;
        int size;
    } members[] = {
        {"programs", setup::ProjectLayout::ProgramsOffset, 100 * layout.programSize()},
        {"washing program", layout.washingProgram, layout.programSize()},
        {"processes", layout.processes, layout.processCount * setup::TProcesProj::Size},
        {"washing processes", layout.washingProcesses, layout.washingProcessCount * setup::TProcesProj::Size},
        {"relays", layout.relays, 32 * setup::TPrzekaznikProj::Size},
        {"special states", layout.specialStates, layout.specialStateCount * setup::TStanSpecProj::Size},
        {"alarms", layout.alarms, 21 * setup::TAlarmProj::Size},
        {"input types", layout.inputTypes, 16},
        {"setup", layout.setupBlock, 202},
        {"analog outputs", layout.analogOutputs, 5 * setup::TWyjscieAnalogoweProj::Size},
    };
    for (const auto& m : members)
        if (pa.mid(m.offset, m.size) != pb.mid(m.offset, m.size))
            out << m.name;
    // Catches bytes that differ outside the listed ranges. It is reported only when no listed
    // member differs, so an empty list means that the two images are equal.
    if (out.isEmpty() && pa != pb)
        out << "elsewhere";
    return out;
}

// Comparing packed bytes covers what the record stores without naming its fields one by one, and
// needs no comparison operator on the record.
QByteArray packedPid(const setup::TPIDProj& p)
{
    QByteArray b(setup::TPIDProj::Size, '\0');
    p.packInto(b, 0);
    return b;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending. Slots that need a
// controller build their own, so a fault or a changed table does not carry over to the next one.
class TestProjectTransfer : public QObject {
    Q_OBJECT

private slots:
    void rowsPerBuild_data();
    void rowsPerBuild();
    void groupsFilledWithFirstMember();
    void fullSendFirstBuildOnSerialLine();
    void sendThenReadBack_data();
    void sendThenReadBack();
    void comparisonMarksChangedSections();
    void moduleLinkControllerNotStopped();
    void moduleNeverReady();
    void setValueWriteFails();
    void secondBuildBlocksFromSetupWord_data();
    void secondBuildBlocksFromSetupWord();
    void secondBuildSetValuesAsThirtyTwoRecords();
    void nothingTicked();
    void stopDuringPrograms();
    void cancelledComparisonRestoresProject();
    void readStoppedOrFailedAsksFirst_data();
    void readStoppedOrFailedAsksFirst();
};

void TestProjectTransfer::rowsPerBuild_data()
{
    QTest::addColumn<BuildKind>("build");
    QTest::addColumn<QList<S>>("order");
    QTest::addColumn<QList<S>>("hidden");
    // The eight sections that open the order in each build. What follows differs: SetupQvex500
    // adds three with PID before the analog outputs, while the other two builds add two with the
    // analog outputs first.
    const QList<S> common{S::Setup,  S::Relays,        S::Processes, S::WashingProcesses,
                          S::Alarms, S::SpecialStates, S::Programs,  S::WashingProgram};
    QTest::newRow("SetupQvex500") << BuildKind::SetupQvex500
                                  << (common + QList<S>{S::InputTypes, S::Pid, S::AnalogOutputs})
                                  << QList<S>{S::WashingProcesses, S::WashingProgram};
    QTest::newRow("SetupQvex1000") << BuildKind::SetupQvex1000 << (common + QList<S>{S::AnalogOutputs, S::Pid})
                                   << QList<S>{};
    QTest::newRow("SetupHLS") << BuildKind::SetupHLS << (common + QList<S>{S::AnalogOutputs, S::Pid}) << QList<S>{};
}

void TestProjectTransfer::rowsPerBuild()
{
    QFETCH(BuildKind, build);
    QFETCH(QList<S>, order);
    QFETCH(QList<S>, hidden);
    // The order is compared with the hidden sections in it: for SetupQvex500 it has 11 entries, of
    // which 2 are not visible.
    QCOMPARE(transferOrder(build), order);
    for (const TransferRow& row : transferRows(build)) {
        QCOMPARE(row.visible, !hidden.contains(row.section));
        // "Select all" leaves the hidden washing rows unticked.
        QCOMPARE(row.selectAllTicks, row.visible);
    }
}

void TestProjectTransfer::groupsFilledWithFirstMember()
{
    QVector<setup::TPrzekaznikProj> relays(32);
    // Gives the relays the numbers 1 to 32, by which the members of a group can be told apart
    // below.
    renumber(relays, 32);
    // The count is rounded up: 32 relays in groups of 6 fill five groups with 30 and need a sixth
    // for the last two. In the same way 20 in groups of 8 make 3, and 21 in groups of 12 make 2.
    QCOMPARE(groupCount(32, 6), 6);
    QCOMPARE(groupCount(20, 8), 3);
    QCOMPARE(groupCount(21, 12), 2);
    // Groups count from 0, so group 5 starts after 5 * 6 = 30 members. Only relays 31 and 32 are
    // left for it, and the other four places take member 1.
    const auto last = memberGroup(relays, 32, 6, 5);
    QCOMPARE(last.size(), 6);
    QList<int> numbers;
    for (const auto& r : last)
        numbers << r.number;
    QCOMPARE(numbers, (QList<int>{31, 32, 1, 1, 1, 1}));
}

// The first build's full send ("Zaznacz wszystko") on a pseudo-terminal to the simulated
// controller: the sections in row order, groups padded with copies of member 1, 100
// programs of 3 blocks, and the controller's tables equal to the project afterwards.
void TestProjectTransfer::fullSendFirstBuildOnSerialLine()
{
    QTemporaryDir folder;
    // The old value is kept because the environment belongs to the whole process; it is put back
    // once the send is over.
    const QByteArray oldFolder = qgetenv("PROGRAM_FOLDER");
    qputenv("PROGRAM_FOLDER", folder.path().toLocal8Bit());
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    // The bus takes ownership of the personality below, so this plain pointer is the way to its
    // tables later. It stays valid only as long as the bus lives.
    sim::HlsPersonality* device = personality.get();
    const BuildProfile& build = BuildProfile::setupQvex500();
    shapeDevice(*device, build, false);
    bus.addDevice(3, std::move(personality));
    sim::PtyEndpoint endpoint(bus);
    QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
    QFile ini(folder.filePath("ustawienia.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Maps COM1 to the slave end of the pseudo-terminal, whose path is known only after the
    // endpoint has started. Hence the file is written after start() and closed before the link is
    // used, so that its content is on disk.
    ini.write("[Porty]\r\nCOM1=" + endpoint.slavePath().toLocal8Bit() + "\r\n");
    ini.close();

    bus::SerialLine line;
    SetupLinkSettings settings;
    settings.build = BuildKind::SetupQvex500;
    SetupBusMaster master(line);
    SetupCommands cmds(master, settings);
    ui::ScriptedPrompt prompt;
    ProjectFixture f = transfertest::projectFixture(build);
    // Two values for the rule on large icon numbers: 25 lies above the limit and 20 exactly on it.
    f.icons[4] = 25;
    f.icons[5] = 20;
    // Members out of order: the send numbers them 1..n.
    f.projekt.relays[3].number = 9;
    f.projekt.processes[2].number = 0;
    // The last argument, 3, is the address under which the device was added to the bus; with
    // another one nobody would answer.
    ProjectTransfer t(cmds, settings, prompt, PobierzParametryPolaczenia(BuildKind::SetupQvex500, 0, 0, 3),
                      ProjectMembers{f.projekt, f.pids, f.icons});
    QCOMPARE(t.send(selectAll(BuildKind::SetupQvex500)), TransferOutcome::Completed);
    qputenv("PROGRAM_FOLDER", oldFolder);

    // Leaves out the two washing sections, which are hidden in this build and are checked
    // separately as not having run.
    for (const S s : {S::Setup, S::Relays, S::Processes, S::Alarms, S::SpecialStates, S::Programs, S::InputTypes,
                      S::Pid, S::AnalogOutputs})
        QVERIFY2(t.result(s) == RowResult::Ok, qPrintable(QString::number(int(s))));
    QVERIFY(!t.sectionRan(S::WashingProcesses));
    QVERIFY(!t.sectionRan(S::WashingProgram));
    QVERIFY(settings.WyslanoDoSterownika);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().text, QString("Operacja zakończona"));

    // The journal: the sections in row order.
    const auto journal = bus.journal().entries();
    QList<QByteArray> kinds;
    for (const auto& e : journal) {
        // A frame without an inner block is represented by its own letter and sub-code.
        // Neighbouring equal kinds are merged, so the 300 program writes, for instance, count as
        // one entry, and a repeated frame does not disturb the list.
        const QByteArray inner = innerOf(e.request);
        const QByteArray kind = inner.isEmpty() ? e.request.mid(1, 2) : inner.left(2);
        if (kinds.isEmpty() || kinds.last() != kind)
            kinds << kind;
    }
    // Nine sections give twelve entries: 0x03 follows the relay writes, 0x13 brings the set values
    // after the process names, and an 'F' 0x0A request comes before the programs.
    const QList<QByteArray> expected{QByteArray("G\x0A", 2), QByteArray("G\x0C", 2), QByteArray("G\x03", 2),
                                     QByteArray("G\x0D", 2), QByteArray("G\x13", 2), QByteArray("G\x0F", 2),
                                     QByteArray("G\x0E", 2), QByteArray("F\x0A", 2), QByteArray("G\x0B", 2),
                                     QByteArray("G\x3B", 2), QByteArray("G\x38", 2), QByteArray("G\x12", 2)};
    QCOMPARE(kinds, expected);
    const QList<QByteArray> inners = sim::withoutRepeats(innerBlocks(journal));  // a block sent again counts once
    // Relay group 5: relays 31 and 32, then relay 1 in slots 33..36.
    const QList<QByteArray> relayWrites = writesOf(inners, 0x0C);
    QCOMPARE(relayWrites.size(), 6);
    const QByteArray group5 = relayWrites.last();
    // A relay write is one byte with the group number followed by six records of 40 bytes, so the
    // second record starts at 1 + 40 = 41.
    QCOMPARE(quint8(group5.at(0)), quint8(5));
    QCOMPARE(group5.mid(1, 14), deviceName("RELAY 31"));
    QCOMPARE(group5.mid(41, 14), deviceName("RELAY 32"));
    // The records in places 2 to 5 are compared whole with the first record of group 0, which is
    // relay 1.
    for (int slot = 2; slot < 6; ++slot)
        QCOMPARE(group5.mid(1 + 40 * slot, 40), relayWrites.first().mid(1, 40));
    // Process-name group 2: processes 17..20, then process 1 in places 21..24.
    const QList<QByteArray> nameWrites = writesOf(inners, 0x0D);
    QCOMPARE(nameWrites.size(), 3);
    QCOMPARE(quint8(nameWrites[2].at(0)), quint8(2));
    // Name records are 19 bytes long, eight to a group. Place 3 of group 2 is process 2 * 8 + 3 +
    // 1 = 20, and its record starts at 1 + 57 = 58.
    QCOMPARE(nameWrites[2].mid(1 + 19 * 3, 14), deviceName("PROC 20"));
    for (int place = 4; place < 8; ++place)
        QCOMPARE(nameWrites[2].mid(1 + 19 * place, 19), nameWrites[0].mid(1, 19));
    // 100 programs of 3 blocks each, in order.
    const QList<QByteArray> programWrites = writesOf(inners, 0x0B);
    QCOMPARE(programWrites.size(), 300);
    for (int i = 0; i < 300; ++i) {
        // Byte 0 is the block and byte 1 the program, both counted from 0. Entry 299 is therefore
        // block 2 of program 99, and a lost or swapped block shifts the pattern.
        QCOMPARE(int(quint8(programWrites[i].at(0))), i % 3);
        QCOMPARE(int(quint8(programWrites[i].at(1))), i / 3);
    }

    // The project: members renumbered, icon numbers of 20 and above became 16.
    QCOMPARE(f.projekt.relays[3].number, 4);
    QCOMPARE(f.projekt.processes[2].number, 3);
    QCOMPARE(int(f.icons[4]), 16);
    QCOMPARE(int(f.icons[5]), 16);
    QCOMPARE(int(f.icons[6]), 6);

    // The controller's tables as its own decoders took them.
    const sim::HlsSetupSections& held = device->sections();
    const setup::TProjekt& p = f.projekt;
    QCOMPARE(held.setup[0], 1);  // the controller's own first value: the write's first word is a placeholder
    for (int w = 1; w <= 100; ++w)
        QCOMPARE(held.setup[std::size_t(w)], int(p.setupBlock[std::size_t(w)]));
    for (int i = 0; i < 32; ++i) {
        const auto& r = held.relays[std::size_t(i)];
        const auto& q = p.relays[i];
        QCOMPARE(r.name, deviceName(q.name));
        QCOMPARE(r.timing, q.timingType);
        QCOMPARE(r.p1, q.timeA);
        QCOMPARE(r.p2, q.timeB);
        QCOMPARE(r.regulator, q.regulatorType);
        // The project keeps both parts in one word, with the input in the low byte and the source
        // above it: source 2 with input 3 is 515.
        QCOMPARE(r.input + 256 * r.source, q.inputWord);
        // The controller holds these four values multiplied by 100, so an offset of 5 in the
        // project is 500 there.
        QCOMPARE(r.p,
                 (std::array<std::int32_t, 4>{q.offset * 100, q.window * 100, q.lowerHysteresis * 100,
                                              q.upperHysteresis * 100}));
        QCOMPARE(held.icons[std::size_t(i)], int(f.icons[std::size_t(i)]));
    }
    // Index 32 lies past the project's 32 relays. It shows that the padding of the last group was
    // stored as well, as a copy of relay 1.
    QCOMPARE(held.relays[32].name, deviceName("RELAY 1"));
    for (int i = 0; i < 20; ++i) {
        const auto& r = held.processes[std::size_t(i)];
        const auto& q = p.processes[i];
        QCOMPARE(r.name, deviceName(q.name));
        QCOMPARE(r.endCondition, q.endCondition);
        // The controller packs the relays of a process into one 32-bit mask, where bit n stands
        // for entry n of the project's array.
        for (int bit = 0; bit < 32; ++bit)
            QCOMPARE(int((r.relays >> bit) & 1), int(q.relays[std::size_t(bit)]));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(r.setValues[std::size_t(k)], int(q.setValues[std::size_t(k)]));
    }
    for (int i = 0; i < 21; ++i) {
        const auto& a = held.alarms[std::size_t(i)];
        QCOMPARE(a.name, deviceName(p.alarms[i].message));
        QCOMPARE(a.delay, p.alarms[i].delay);
        QCOMPARE(a.status, p.alarms[i].status);
        QCOMPARE(a.logic, p.alarms[i].relayLogic);
    }
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(held.specialStates[std::size_t(i)].switchOffTime, p.specialStates[i].switchOffTime);
        QCOMPARE(held.specialStates[std::size_t(i)].logic, p.specialStates[i].relayLogic);
    }
    for (int i = 0; i < 100; ++i) {
        const auto& program = held.programs[std::size_t(i)];
        QCOMPARE(program.name, deviceName(p.programs[i].name));
        // Thirty steps are what the three blocks of a program carry, so only these are compared.
        for (int s = 0; s < 30; ++s) {
            const auto& step = program.steps[std::size_t(s)];
            const auto& k = p.programs[i].steps[s];
            QCOMPARE(step.values,
                     (std::array<int, 5>{k.chamberTemp, k.additional1, k.coreTemp, k.additional2, k.humidity}));
            // The project numbers processes from 1 and the controller from 0: process 1 is held as
            // 0.
            QCOMPARE(step.process, k.processNumber - 1);
            QCOMPARE(step.hidden, k.hiddenValue);
            QCOMPARE(step.delta, k.delta);
            QCOMPARE(step.onOffDelta, k.onOffDelta);
            QCOMPARE(step.hours, k.hours);
            QCOMPARE(step.minutes, k.minutes);
            QCOMPARE(step.workTime, int(k.workTime));
            QCOMPARE(step.pauseTime, int(k.pauseTime));
        }
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(held.inputTypes[std::size_t(i)], p.inputTypes[std::size_t(i)]);
    for (int i = 0; i < 5; ++i) {
        const auto& r = held.pids[std::size_t(i)];
        const auto& q = f.pids[std::size_t(i)];
        QCOMPARE(r.type, int(q.type));
        QCOMPARE(r.channel, int(q.channel));
        QCOMPARE(r.source, int(q.setValueSource));
        // Only xp is scaled, by ten, and the conversion to int cuts off what is left: 2.5 is held
        // as 25. The other four values go over as whole numbers.
        QCOMPARE(r.values, (std::array<std::int32_t, 5>{int(q.tp), int(q.xp * 10), int(q.ti), int(q.td), int(q.to)}));
        const auto& o = held.analogOutputs[std::size_t(i)];
        const auto& a = p.analogOutputs[i];
        QCOMPARE(o.name, deviceName(a.name));
        QCOMPARE(o.type, int(a.outputType));
        QCOMPARE(o.channel, int(a.channel));
        QCOMPARE(o.source, int(a.setValueSource));
        QCOMPARE(o.pidNumber, int(a.pidNumber));
        // The controller keeps one flat array: the two end values, the stop and pause values, then
        // the four function values, in this order.
        QCOMPARE(o.values,
                 (std::array<int, 8>{a.valueAt0V, a.valueAt10V, a.stopValue, a.pauseValue, a.functionValues[0],
                                     a.functionValues[1], a.functionValues[2], a.functionValues[3]}));
    }
}

void TestProjectTransfer::sendThenReadBack_data()
{
    QTest::addColumn<BuildKind>("build");
    QTest::addColumn<bool>("moduleLink");
    QTest::newRow("SetupQvex500, direct") << BuildKind::SetupQvex500 << false;
    QTest::newRow("SetupQvex1000, module") << BuildKind::SetupQvex1000 << true;
    QTest::newRow("SetupHLS, direct") << BuildKind::SetupHLS << false;
    QTest::newRow("SetupHLS, module") << BuildKind::SetupHLS << true;
}

// Every section out, then back into a new project: what travels comes back equal,
// what does not travel is cleared; a comparison right after finds no difference and
// leaves the project byte for byte as it was.
void TestProjectTransfer::sendThenReadBack()
{
    QFETCH(BuildKind, build);
    QFETCH(bool, moduleLink);
    Bench b(build, moduleLink);
    const setup::ProjectLayout& layout = *b.build.layout;
    // Members the controller does not keep: steps past the thirtieth, the steps-in-use
    // count, an analog output's own PID reals, a relay's bytes past its fields.
    ProjectFixture noisy = b.fixture;
    // Step 151 exists only in builds with longer programs; the check keeps the index inside the
    // array for the others.
    if (b.build.stepsPerProgram > 30) {
        noisy.projekt.programs[4].steps[150].chamberTemp = 999;
        noisy.projekt.programs[4].stepCount = 50;
    }
    noisy.projekt.analogOutputs[1].pidGain = 12.5;
    noisy.projekt.relays[7].raw = QByteArray(setup::TPrzekaznikProj::Size, '\x5A');
    // The send uses the project with the extra values while the expectation below starts from the
    // untouched fixture. Any of these values that reached the controller and came back would show
    // up as a difference.
    b.members = noisy;
    ProjectTransfer out = b.transfer(b.members);
    QCOMPARE(out.send(allSections(build)), TransferOutcome::Completed);
    for (const S s : transferOrder(build))
        QVERIFY2(out.result(s) == RowResult::Ok, qPrintable(QString::number(int(s))));

    ProjectFixture readBack;
    readBack.projekt = setup::projectrules::freshProject(b.build);
    // Marks the fifth PID record and, below, the fifth analog output. Both must survive the read,
    // which shows that it leaves the last of the five alone.
    readBack.pids[4].tp = 77;
    readBack.projekt.analogOutputs[4].name = "KEPT";
    // Copied after the marks are set, so that the expected values taken from it contain them.
    const ProjectFixture fresh = readBack;
    ProjectTransfer in = b.transfer(readBack);
    QCOMPARE(in.read(allSections(build), false), TransferOutcome::Completed);
    for (const S s : transferOrder(build))
        QVERIFY2(in.result(s) == RowResult::Ok, qPrintable(QString::number(int(s))));

    // Expected: the fixture without the members that do not travel, with what the
    // read leaves alone taken from the new project.
    setup::TProjekt expected = b.fixture.projekt;
    expected.title = fresh.projekt.title;
    expected.analogOutputs[4] = fresh.projekt.analogOutputs[4];
    // Programs from this index on are not replaced by the read, so their expected content is that
    // of the new project.
    for (int i = b.build.programsNumberedAtStart; i < expected.programs.size(); ++i)
        expected.programs[i] = fresh.projekt.programs[i];
    // The controller's first SETUP value stays its own (the send's first word is a placeholder);
    // the direct read copies it into word 100, the module read leaves word 100 0.
    expected.setupBlock[0] = qint16(b.sim.device->sections().setup[0]);
    expected.setupBlock[100] = moduleLink ? 0 : expected.setupBlock[0];
    const QStringList diff = differences(readBack.projekt, expected, layout);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(", ")));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(packedPid(readBack.pids[std::size_t(i)]), packedPid(b.fixture.pids[std::size_t(i)]));
    // The marked record: its tp must still be 77 after the read.
    QCOMPARE(packedPid(readBack.pids[4]), packedPid(fresh.pids[4]));
    // Icons can only come back in builds that have commands for them, so for the others nothing is
    // claimed.
    if (b.build.hasRelayIconCommands)
        QCOMPARE(readBack.icons, b.fixture.icons);

    // A comparison right after: "OK" everywhere, the project untouched.
    const QByteArray image = readBack.projekt.pack(layout);
    ProjectTransfer compare = b.transfer(readBack);
    QCOMPARE(compare.read(allSections(build), true), TransferOutcome::Completed);
    for (const S s : transferOrder(build))
        QVERIFY2(compare.result(s) == RowResult::Ok, qPrintable(QString::number(int(s))));
    QCOMPARE(readBack.projekt.pack(layout), image);
}

void TestProjectTransfer::comparisonMarksChangedSections()
{
    Bench b(BuildKind::SetupQvex500, false);
    ProjectTransfer out = b.transfer(b.members);
    QCOMPARE(out.send(allSections(BuildKind::SetupQvex500)), TransferOutcome::Completed);
    ProjectTransfer sync = b.transfer(b.members);
    // This read takes over what the controller keeps as its own, such as SETUP word 0. Afterwards
    // both sides agree, and the comparison can find only what is changed below.
    QCOMPARE(sync.read(allSections(BuildKind::SetupQvex500), false), TransferOutcome::Completed);
    const QByteArray image = b.members.projekt.pack(*b.build.layout);

    // One relay renamed in the controller; a process at place 18 changed; the alarm reads fail.
    auto& held = b.sim.device->sections();
    held.relays[9].name = deviceName("OTHER");
    held.processes[17].setValues[2] = 4321;
    sim::FaultRule silent;
    silent.kind = sim::FaultKind::Silent;
    // The rule names the read command of the alarms, so the other sections still get their
    // answers.
    silent.innerLetter = 'F';
    silent.innerId = 0x0F;
    b.sim.bus.addFault(b.sim.address, silent);

    ProjectTransfer compare = b.transfer(b.members);
    // A failed section does not change the outcome: Completed says only that the run was not
    // stopped, and the failure has to be looked up per section.
    QCOMPARE(compare.read(allSections(BuildKind::SetupQvex500), true), TransferOutcome::Completed);
    QCOMPARE(compare.result(S::Relays), RowResult::Difference);
    QCOMPARE(compare.result(S::Processes), RowResult::Difference);
    // Each marked section says where it first differs.
    QCOMPARE(compare.difference(S::Relays).member, 10);
    QCOMPARE(compare.difference(S::Relays).part, SectionDifference::Part::Name);
    QCOMPARE(compare.difference(S::Processes).member, 18);
    QCOMPARE(compare.difference(S::Processes).part, SectionDifference::Part::Values);
    QCOMPARE(compare.result(S::Alarms), RowResult::Error);
    for (const S s : {S::Setup, S::WashingProcesses, S::SpecialStates, S::Programs, S::WashingProgram, S::InputTypes,
                      S::Pid, S::AnalogOutputs})
        QVERIFY2(compare.result(s) == RowResult::Ok, qPrintable(QString::number(int(s))));
    QCOMPARE(b.members.projekt.pack(*b.build.layout), image);
    // The end names the section that failed.
    QCOMPARE(b.messages().last(), QString("Operacja zakończona z błędami.\nBłąd: Alarmy"));
}

void TestProjectTransfer::moduleLinkControllerNotStopped()
{
    Bench b(BuildKind::SetupHLS, true);
    // Puts the controller into a state other than STOP, in which a hand-over through the module is
    // refused before any relay block is written.
    b.sim.device->setState(3);
    ProjectTransfer t = b.transfer(b.members);
    QCOMPARE(t.send({S::Relays}), TransferOutcome::Completed);
    QCOMPARE(
        b.messages(),
        (QStringList{"Controller must be in STOP mode", "Operacja zakończona z błędami.\nBłąd: Typ przekaźników"}));
    QVERIFY(writesOf(innerBlocks(b.sim.journal()), 0x0C).isEmpty());
    // The section counts as run but has no result, neither Ok nor Error. The closing message
    // nevertheless lists it among the failed ones.
    QCOMPARE(t.result(S::Relays), RowResult::None);
    QVERIFY(t.sectionRan(S::Relays));
}

void TestProjectTransfer::moduleNeverReady()
{
    Bench b(BuildKind::SetupHLS, true);
    // The wait is given in seconds, and the device below never reports ready. The send has to give
    // up by itself after at least 5000 ms of simulated time.
    b.sim.settings.WaitForPanel = 5;
    b.sim.device->setReadyAfterPolls(-1);
    ProjectTransfer t = b.transfer(b.members);
    const qint64 begin = b.sim.timing.nowMs();
    QCOMPARE(t.send({S::Setup}), TransferOutcome::Completed);
    QCOMPARE(t.result(S::Setup), RowResult::Error);
    QVERIFY(b.sim.timing.nowMs() - begin >= 5000);
    QCOMPARE(t.gauge(S::Setup), 1);  // handed over, never collected
}

void TestProjectTransfer::setValueWriteFails()
{
    Bench b(BuildKind::SetupQvex500, false);
    sim::FaultRule silent;
    silent.kind = sim::FaultKind::Silent;
    // Silences only the write of set values, the second half of the process section, so that the
    // names before it still succeed.
    silent.innerLetter = 'G';
    silent.innerId = 0x13;
    b.sim.bus.addFault(b.sim.address, silent);
    ProjectTransfer t = b.transfer(b.members);
    QCOMPARE(t.send({S::Processes, S::Alarms}), TransferOutcome::Completed);
    QCOMPARE(t.result(S::Processes), RowResult::Error);
    // The alarms come after the processes in the order, so this shows that a failed section does
    // not end the send.
    QCOMPARE(t.result(S::Alarms), RowResult::Ok);
    // Twenty processes in groups of eight make three name writes, and the gauge stops there.
    QCOMPARE(t.gauge(S::Processes), 3);  // the names went through
}

void TestProjectTransfer::secondBuildBlocksFromSetupWord_data()
{
    QTest::addColumn<int>("word99");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("washingBlocks");
    // The step from 2 to 3 blocks lies between 500 and 501. At 900 the ordinary programs need 5
    // blocks while the washing program stays at 3.
    QTest::newRow("500") << 500 << 2 << 2;
    QTest::newRow("501") << 501 << 3 << 3;
    QTest::newRow("900") << 900 << 5 << 3;
}

void TestProjectTransfer::secondBuildBlocksFromSetupWord()
{
    QFETCH(int, word99);
    QFETCH(int, blocks);
    QFETCH(int, washingBlocks);
    Bench b(BuildKind::SetupQvex1000, true);
    // The send learns the number of blocks from word 99 as the controller holds it, not from the
    // project. The simulated controller is given the matching count separately, so that it takes
    // as many blocks as are sent.
    b.sim.device->sections().setup[99] = word99;
    b.sim.device->sections().programBlocks = blocks;
    ProjectTransfer t = b.transfer(b.members);
    QCOMPARE(t.send({S::Programs}), TransferOutcome::Completed);
    QCOMPARE(t.result(S::Programs), RowResult::Ok);
    QCOMPARE(t.blocksPerProgram(), blocks);
    const QList<QByteArray> writes = writesOf(innerBlocks(b.sim.journal()), 0x0B);
    // This build sends 99 ordinary programs, numbered 0 to 98 in the frame: with 5 blocks that is
    // 495 writes.
    QCOMPARE(writes.size(), 99 * blocks);
    QCOMPARE(int(quint8(writes.last().at(1))), 98);

    // The washing program may have fewer blocks, so the device is set anew. Clearing the journal
    // keeps the earlier writes, which use the same id 0x0B, out of the count.
    b.sim.device->sections().programBlocks = washingBlocks;
    b.sim.bus.journal().clear();
    QCOMPARE(t.send({S::WashingProgram}), TransferOutcome::Completed);
    QCOMPARE(t.result(S::WashingProgram), RowResult::Ok);
    const QList<QByteArray> washing = writesOf(innerBlocks(b.sim.journal()), 0x0B);
    QCOMPARE(washing.size(), washingBlocks);
    // The washing program travels under number 100 and so does not follow directly on the last
    // ordinary one, 98.
    QCOMPARE(int(quint8(washing.first().at(1))), 100);
    QCOMPARE(t.gaugeMax(S::WashingProgram), washingBlocks);
}

void TestProjectTransfer::secondBuildSetValuesAsThirtyTwoRecords()
{
    // Direct link: each list's set values in one frame of 32 records, the washing
    // records past 16 zero; through the module, the processes in halves of 16.
    for (const bool moduleLink : {false, true}) {
        Bench b(BuildKind::SetupQvex1000, moduleLink);
        ProjectTransfer t = b.transfer(b.members);
        QCOMPARE(t.send({S::Processes, S::WashingProcesses}), TransferOutcome::Completed);
        QCOMPARE(t.result(S::Processes), RowResult::Ok);
        QCOMPARE(t.result(S::WashingProcesses), RowResult::Ok);
        const QList<QByteArray> writes = writesOf(innerBlocks(b.sim.journal()), 0x13);
        if (!moduleLink) {
            QCOMPARE(writes.size(), 2);
            // One leading byte and 32 records of 10 bytes make 321 bytes.
            QCOMPARE(writes[0].size(), 1 + 32 * 10);
            QCOMPARE(writes[1].size(), 1 + 32 * 10);
            // The washing list has 16 processes. The records after them start at 1 + 160 and must
            // be zero, not left over from other data.
            QCOMPARE(writes[1].mid(1 + 16 * 10), QByteArray(16 * 10, '\0'));
        } else {
            QCOMPARE(writes.size(), 3);
            // The leading byte tells the lists apart: 0 and 2 are the two halves of the processes,
            // 1 is the washing list, which is sent last.
            QCOMPARE(quint8(writes[0].at(0)), quint8(0));
            QCOMPARE(quint8(writes[1].at(0)), quint8(2));
            QCOMPARE(quint8(writes[2].at(0)), quint8(1));
        }
        // The last process sits at the end of the second half, so it arrives only if both parts
        // were put in the right place.
        QCOMPARE(b.sim.device->sections().processes[31].setValues[0],
                 int(b.fixture.projekt.processes[31].setValues[0]));
        QCOMPARE(b.sim.device->sections().washingProcesses[15].name, deviceName("WASH 16"));
    }
}

void TestProjectTransfer::nothingTicked()
{
    Bench b(BuildKind::SetupQvex500, false);
    ProjectTransfer t = b.transfer(b.members);
    QVERIFY(!b.sim.settings.WyslanoDoSterownika);
    QCOMPARE(t.send({}), TransferOutcome::Completed);
    // The flag is set even though no request went out: a send that completes with an empty set
    // counts as sent.
    QVERIFY(b.sim.settings.WyslanoDoSterownika);
    QCOMPARE(b.messages(), QStringList{"Operacja zakończona"});
    QVERIFY(b.sim.journal().empty());
}

void TestProjectTransfer::stopDuringPrograms()
{
    Bench b(BuildKind::SetupQvex500, false);
    ProjectTransfer t = b.transfer(b.members);
    ProjectTransfer::Observer observer;
    // The value is the number of programs finished so far. Setting the flag here lets the transfer
    // see it before the first block of program 6.
    observer.progress = [&](S section, int value) {
        if (section == S::Programs && value == 5)
            b.cancel = true;  // Stop while program 5 is the last one sent
    };
    t.setObserver(observer);
    QCOMPARE(t.send({S::Setup, S::Programs, S::Pid}), TransferOutcome::Cancelled);
    const QList<QByteArray> inners = innerBlocks(b.sim.journal());
    const QByteArray last = inners.last();
    QCOMPARE(last.left(2), QByteArray("G\x0B", 2));
    // The index is 4 because this is the whole inner block, with the four leading bytes that
    // writesOf would cut off. Both numbers count from 0, so 2 and 4 mean block 3 and program 5.
    QCOMPARE(int(quint8(last.at(4))), 2);  // block 3 ...
    QCOMPARE(int(quint8(last.at(5))), 4);  // ... of program 5
    QCOMPARE(t.result(S::Setup), RowResult::Ok);
    // A section cut off midway gets no result, although five of its programs are already in the
    // controller. The message therefore lists it as not done, together with PID, which never
    // began.
    QCOMPARE(t.result(S::Programs), RowResult::None);
    QVERIFY(!t.sectionRan(S::Pid));
    // The end says the send was stopped, and what was not sent.
    QCOMPARE(b.messages(), QStringList{"Transmisja przerwana.\nNie wykonano: Programy, PID"});
}

void TestProjectTransfer::cancelledComparisonRestoresProject()
{
    Bench b(BuildKind::SetupHLS, false);
    ProjectTransfer out = b.transfer(b.members);
    QCOMPARE(out.send({S::Relays}), TransferOutcome::Completed);
    // Relay 1 differs from the project and belongs to the first group, so it has already been read
    // when the stop comes at the third. The project must still come out unchanged.
    b.sim.device->sections().relays[0].name = deviceName("CHANGED");
    const QByteArray image = b.members.projekt.pack(*b.build.layout);
    ProjectTransfer compare = b.transfer(b.members);
    ProjectTransfer::Observer observer;
    observer.progress = [&](S section, int value) {
        if (section == S::Relays && value == 3)
            b.cancel = true;
    };
    compare.setObserver(observer);
    // Drops the closing message of the send, so that the check below sees only that of the
    // comparison.
    b.prompt.clear();
    QCOMPARE(compare.read({S::Relays, S::Alarms}, true), TransferOutcome::Cancelled);
    QCOMPARE(b.members.projekt.pack(*b.build.layout), image);
    QVERIFY(!compare.sectionRan(S::Alarms));
    // The relays count as not done because they were stopped halfway, and the alarms because they
    // were not reached.
    QCOMPARE(b.messages(), QStringList{"Transmisja przerwana.\nNie wykonano: Typ przekaźników, Alarmy"});
}

// A read stopped or with a failed section does not replace the open project without a
// question: the end names what failed and what was not done and asks whether the sections
// read well replace the project's; the others (and on "Nie" all of them, the PID records and
// the relay icons too) stay as they were. A read with nothing read well changes nothing and
// says so.
void TestProjectTransfer::readStoppedOrFailedAsksFirst_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("message");
    QTest::newRow("alarms fail, kept") << false << true << "Operacja zakończona z błędami.\nBłąd: Alarmy";
    QTest::newRow("alarms fail, not kept") << false << false << "Operacja zakończona z błędami.\nBłąd: Alarmy";
    QTest::newRow("stopped in the relays, kept")
        << true << true << "Transmisja przerwana.\nNie wykonano: Typ przekaźników, Alarmy";
}
void TestProjectTransfer::readStoppedOrFailedAsksFirst()
{
    QFETCH(bool, stop);
    QFETCH(bool, keep);
    QFETCH(QString, message);
    Bench b(BuildKind::SetupQvex500, false);
    // The controller holds the fixture; the open project has edits in the three sections.
    ProjectTransfer out = b.transfer(b.members);
    QCOMPARE(out.send({S::Setup, S::Relays, S::Alarms}), TransferOutcome::Completed);
    b.members.projekt.setupBlock[3] = 1234;
    b.members.projekt.relays[0].name = "EDITED RELAY";
    b.members.projekt.alarms[0].message = "EDITED ALARM";
    const QByteArray edited = b.members.projekt.pack(*b.build.layout);
    // Without a stop the alarm reads get no answer. With a stop no fault is needed, since the run
    // ends before the alarms.
    if (!stop) {
        sim::FaultRule silent;
        silent.kind = sim::FaultKind::Silent;
        silent.innerLetter = 'F';
        silent.innerId = 0x0F;
        b.sim.bus.addFault(b.sim.address, silent);
    }
    ProjectTransfer in = b.transfer(b.members);
    ProjectTransfer::Observer observer;
    observer.progress = [&](S section, int value) {
        if (stop && section == S::Relays && value == 3)
            b.cancel = true;
    };
    in.setObserver(observer);
    b.prompt.clear();
    // The answer is queued before the read, because the question comes up inside the call.
    b.prompt.answerOwnYesNo(keep ? ui::kOwnYes : ui::kOwnNo);
    QCOMPARE(in.read({S::Setup, S::Relays, S::Alarms}, false),
             stop ? TransferOutcome::Cancelled : TransferOutcome::Completed);

    // The question also carries the closing text, so no separate message may appear beside it.
    QCOMPARE(b.prompt.calls().size(), 1);
    QCOMPARE(b.prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnYesNo);
    // A stop at the third relay group leaves only Setup complete. Otherwise the relays were read
    // in full as well and are offered too.
    const QString readWell = stop ? "Setup" : "Setup, Typ przekaźników";
    QCOMPARE(b.prompt.calls().first().text,
             message + "\n\nZastąpić w otwartym projekcie części odczytane poprawnie (" + readWell
                 + ")?\nPozostałe części zostają takie, jak przed odczytem.");
    QCOMPARE(in.projectReplaced(), keep);
    // The cast gives both branches the type of the array element, which QCOMPARE needs because it
    // compares values of one type.
    QCOMPARE(b.members.projekt.setupBlock[3], keep ? b.fixture.projekt.setupBlock[3] : qint16(1234));
    // The edited name gives way only if the user agreed and the relays were read to the end. A
    // half-read section is left out even after a yes.
    QCOMPARE(b.members.projekt.relays[0].name,
             keep && !stop ? b.fixture.projekt.relays[0].name : QByteArray("EDITED RELAY"));
    QCOMPARE(b.members.projekt.alarms[0].message, QByteArray("EDITED ALARM"));
    if (!keep)
        QCOMPARE(b.members.projekt.pack(*b.build.layout), edited);

    // Nothing read well: nothing asked, nothing changed.
    ProjectTransfer again = b.transfer(b.members);
    // The flag is still set after a stopped run and would cancel this read too.
    b.cancel = false;
    b.sim.bus.clearFaults(b.sim.address);
    sim::FaultRule silent;
    // No command is named this time, unlike in the rules above. The alarms are the only section
    // asked for, so their failure leaves nothing to offer.
    silent.kind = sim::FaultKind::Silent;
    b.sim.bus.addFault(b.sim.address, silent);
    const QByteArray now = b.members.projekt.pack(*b.build.layout);
    b.prompt.clear();
    QCOMPARE(again.read({S::Alarms}, false), TransferOutcome::Completed);
    // Here the outcome is a plain message and not a question, which is why messages() finds it.
    QCOMPARE(b.messages(), QStringList{"Operacja zakończona z błędami.\nBłąd: Alarmy\nProjekt pozostaje bez zmian."});
    QVERIFY(!again.projectReplaced());
    QCOMPARE(b.members.projekt.pack(*b.build.layout), now);
}

// Gives the program its own main with a QCoreApplication and no GUI; the prompts are scripted, so
// no window is needed. The moc output is included after it because a class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(TestProjectTransfer)
#include "tst_projecttransfer.moc"
