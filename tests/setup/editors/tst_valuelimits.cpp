/*
 * Checks that values outside their allowed ranges are found, named and kept off the line. The
 * table-driven tests take a fresh project, put a value into it through spoil or a setter from
 * kFields, run projectOutOfLimits over the sections and compare the finding's text or limits with
 * the row. Setup words are probed in the same way, with the limits read from a fixture file
 * instead of rows. The last two tests go through EditorBench, where a refused send must leave one
 * message and an empty journal. A new limited field needs a setter in kFields and a row that
 * spells its key alike.
 */
#include <QtTest>

#include "EditorBench.h"
#include "setup/editors/processes/ProcessListing.h"
#include "setup/editors/programs/ProgramEditing.h"
#include "setup/editors/shared/SectionFile.h"
#include "setup/editors/ProjectLimits.h"
#include "tests/common/platform/TestFolders.h"

using namespace setup;
using editortest::EditorBench;

namespace {

// One field of a fresh project set outside its limits, by name.
void spoil(const QString& what, TProjekt& p, PidSet& pids)
{
    // The keys are those of the rows in oneFieldOutside_data. An unknown key changes nothing, so
    // the test then fails for want of a finding. Indices count from 0 and the messages from 1:
    // programs[2].steps[4] is reported as "Program 3, krok 5".
    if (what == "step")
        p.programs[2].steps[4].chamberTemp = 5000;
    else if (what == "step process")
        p.programs[0].steps[0].processNumber = 19;
    else if (what == "washing delta")
        p.washingProgram.steps[1].delta = -3;
    else if (what == "process")
        p.processes[1].endCondition = 40;
    else if (what == "washing process relay")
        p.washingProcesses[0].relays[6] = 9;
    else if (what == "relay time")
        p.relays[3].timeB = 70000;
    else if (what == "relay input")
        p.relays[0].inputWord = 12;  // channel 13 of 10
    else if (what == "alarm")
        p.alarms[20].status = 3;
    else if (what == "alarm logic")
        p.alarms[2].relayLogic = 3;
    else if (what == "state")
        p.specialStates[0].switchOffTime = -2;
    else if (what == "state relay")
        p.specialStates[1].relays[31] = 2;
    else if (what == "output")
        p.analogOutputs[4].functionValues[3] = 10000;
    else if (what == "pid")
        pids[1].channel = 10;
    else if (what == "setup")
        p.setupBlock[1] = 0;
}

// One field of a clean project set to a value: the record's fields, programs and PID records.
using Setter = void (*)(TProjekt&, PidSet&, qint64);

// Ties a row's key to the code that writes its field. The lambdas in the table capture nothing,
// which is what lets them convert to the plain function pointer held here.
struct LimitedField {
    const char* key;
    // Takes qint64 so that one signature serves fields of different widths; the setter narrows the
    // value itself, and one below 0 wraps in an unsigned field.
    Setter set;
};

// Several keys may write the same member and differ only in the message they are checked against.
// The relay's input word carries two values: "relay source" shifts its value into the high byte
// (18 becomes 0x1200), while "relay channel" leaves it in the low byte. Indices are spread over
// the records, first and last relays among them, so the reported numbers are tested as well.
const LimitedField kFields[] = {
    {"process end", [](TProjekt& p, PidSet&, qint64 v) { p.processes[1].endCondition = qint32(v); }},
    {"process relay", [](TProjekt& p, PidSet&, qint64 v) { p.processes[0].relays[31] = quint8(v); }},
    {"washing end", [](TProjekt& p, PidSet&, qint64 v) { p.washingProcesses[2].endCondition = qint32(v); }},
    {"relay timing", [](TProjekt& p, PidSet&, qint64 v) { p.relays[0].timingType = qint32(v); }},
    {"relay Ta", [](TProjekt& p, PidSet&, qint64 v) { p.relays[0].timeA = qint32(v); }},
    {"relay Tb", [](TProjekt& p, PidSet&, qint64 v) { p.relays[1].timeB = qint32(v); }},
    {"relay regulator", [](TProjekt& p, PidSet&, qint64 v) { p.relays[2].regulatorType = qint32(v); }},
    {"relay source", [](TProjekt& p, PidSet&, qint64 v) { p.relays[0].inputWord = qint32(v << 8); }},
    {"relay input word", [](TProjekt& p, PidSet&, qint64 v) { p.relays[0].inputWord = qint32(v); }},
    {"relay channel", [](TProjekt& p, PidSet&, qint64 v) { p.relays[0].inputWord = qint32(v); }},
    {"relay pid input",
     [](TProjekt& p, PidSet&, qint64 v) {
         // The regulator type decides which range the input is held to: with type 5 it is 0..4,
         // where a clean project's type 0 allows 0..9. Both fields have to be written for the
         // narrower range to apply.
         p.relays[0].regulatorType = 5;
         p.relays[0].inputWord = qint32(v);
     }},
    {"relay counter input",
     [](TProjekt& p, PidSet&, qint64 v) {
         // Type 6 widens the input range to 0..10, so the value 10 passes here but is refused
         // under "relay channel".
         p.relays[0].regulatorType = 6;
         p.relays[0].inputWord = qint32(v);
     }},
    {"relay P5", [](TProjekt& p, PidSet&, qint64 v) { p.relays[3].offset = qint32(v); }},
    {"relay P6", [](TProjekt& p, PidSet&, qint64 v) { p.relays[3].window = qint32(v); }},
    {"relay P7", [](TProjekt& p, PidSet&, qint64 v) { p.relays[3].lowerHysteresis = qint32(v); }},
    {"relay P8", [](TProjekt& p, PidSet&, qint64 v) { p.relays[3].upperHysteresis = qint32(v); }},
    {"alarm delay", [](TProjekt& p, PidSet&, qint64 v) { p.alarms[0].delay = qint32(v); }},
    {"alarm status", [](TProjekt& p, PidSet&, qint64 v) { p.alarms[1].status = qint32(v); }},
    {"alarm logic", [](TProjekt& p, PidSet&, qint64 v) { p.alarms[2].relayLogic = qint32(v); }},
    {"alarm relay", [](TProjekt& p, PidSet&, qint64 v) { p.alarms[3].relays[0] = quint8(v); }},
    {"state time", [](TProjekt& p, PidSet&, qint64 v) { p.specialStates[0].switchOffTime = qint32(v); }},
    {"state logic", [](TProjekt& p, PidSet&, qint64 v) { p.specialStates[1].relayLogic = qint32(v); }},
    {"state relay", [](TProjekt& p, PidSet&, qint64 v) { p.specialStates[2].relays[15] = quint8(v); }},
    {"output type", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[0].outputType = quint16(v); }},
    {"output channel", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[0].channel = quint16(v); }},
    {"output source", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[0].setValueSource = quint16(v); }},
    {"output pid", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[0].pidNumber = quint8(v); }},
    {"output 0V", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[1].valueAt0V = qint32(v); }},
    {"output 10V", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[1].valueAt10V = qint32(v); }},
    {"output stop", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[1].stopValue = qint32(v); }},
    {"output pause", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[1].pauseValue = qint32(v); }},
    {"output F1", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[2].functionValues[0] = qint32(v); }},
    {"output F4", [](TProjekt& p, PidSet&, qint64 v) { p.analogOutputs[2].functionValues[3] = qint32(v); }},
    {"pid type", [](TProjekt&, PidSet& pids, qint64 v) { pids[0].type = quint16(v); }},
    {"pid channel", [](TProjekt&, PidSet& pids, qint64 v) { pids[1].channel = quint16(v); }},
    {"pid source", [](TProjekt&, PidSet& pids, qint64 v) { pids[2].setValueSource = quint16(v); }},
    {"pid Tp", [](TProjekt&, PidSet& pids, qint64 v) { pids[3].tp = double(v); }},
    {"input type", [](TProjekt& p, PidSet&, qint64 v) { p.inputTypes[3] = qint32(v); }},
    {"step process", [](TProjekt& p, PidSet&, qint64 v) { p.programs[0].steps[0].processNumber = qint32(v); }},
    {"step minutes", [](TProjekt& p, PidSet&, qint64 v) { p.programs[0].steps[1].minutes = qint32(v); }},
    {"step chamber", [](TProjekt& p, PidSet&, qint64 v) { p.programs[1].steps[0].chamberTemp = qint32(v); }},
    {"washing step process",
     [](TProjekt& p, PidSet&, qint64 v) { p.washingProgram.steps[0].processNumber = qint32(v); }},
};

// Looks the key up by its text, first match first. The result is null for a key missing from
// kFields, and the caller has to check it before calling.
Setter setterOf(const QString& key)
{
    for (const LimitedField& f : kFields)
        if (key == QLatin1String(f.key))
            return f.set;
    return nullptr;
}

// Turns the build column of a row, or the first word of a fixture line, into its profile. Any name
// other than the two tested here gives the HLS profile, "SetupHLS" included.
const BuildProfile& buildNamed(const QString& name)
{
    if (name == "SetupQvex500")
        return BuildProfile::setupQvex500();
    if (name == "SetupQvex1000")
        return BuildProfile::setupQvex1000();
    return BuildProfile::setupHls();
}

// A clean project of the build (setup parameter 1 is 1, the only value a fresh project
// holds outside its limits).
TProjekt cleanProject(const BuildProfile& build)
{
    // Built anew on each call, so a value written for one probe cannot leak into the next.
    TProjekt p = projectrules::freshProject(build);
    p.setupBlock[1] = 1;
    return p;
}

}  // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first, to
// supply the rows of the test with the same name. Renaming one of such a pair without the other
// cuts the test off from its rows.
class TestValueLimits : public QObject {
    Q_OBJECT
private slots:
    void freshProjectsHoldNothingOutside();
    void oneFieldOutside_data();
    void oneFieldOutside();
    void everyLimitAsItStands_data();
    void everyLimitAsItStands();
    void setupWordLimitsAsTheyStand();
    void sectionSendRefusedBeforeTheLine();
    void programFileOpensWithTheList();
};

// A project made without a template holds zeros: only setup parameter 1 (from 1) is
// outside; with it set the project is clean. Steps read from a controller without a
// process (process 21 in every build) are clean too: they go back out as "none".
void TestValueLimits::freshProjectsHoldNothingOutside()
{
    // Held as pointers because an initializer list cannot hold references.
    for (const BuildProfile* build :
         {&BuildProfile::setupQvex500(), &BuildProfile::setupQvex1000(), &BuildProfile::setupHls()}) {
        TProjekt p = projectrules::freshProject(*build);
        const QVector<OutOfLimits> found = projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind));
        // Exactly one finding is demanded, so a new field whose zero lies outside its limits makes
        // this test fail, even if the first finding is still setup word 1.
        QCOMPARE(found.size(), 1);
        QCOMPARE(outOfLimitsLine(found.first()), QString("Setup 1: 0 (dozwolone 1 .. 32)"));
        p.setupBlock[1] = 1;
        QVERIFY(projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind)).isEmpty());
        // 21 is above the 0..16 that the HLS rows give for a step's process and still passes,
        // whereas oneFieldOutside expects 19 to be reported. The check therefore lets this one
        // number through as a special case rather than by a wider range.
        p.programs[0].steps[0].processNumber = 21;
        p.washingProgram.steps[0].processNumber = 21;
        QVERIFY(projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind)).isEmpty());
    }
}

void TestValueLimits::oneFieldOutside_data()
{
    // Holds the key that spoil understands; the second column is the whole expected line, compared
    // without any tolerance for spacing or punctuation.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("line");  // as the untranslated message shows it
    QTest::newRow("program step") << "step"
                                  << "Program 3, krok 5, Temp. komory: 5000 (dozwolone -99 .. 400)";
    QTest::newRow("process number of a step") << "step process"
                                              << "Program 1, krok 1, Proces: 19 (dozwolone 0 .. 16)";
    // Delta is stored in tenths: spoil writes -3 and the message shows -0.3, with its limits
    // written with one decimal too.
    QTest::newRow("washing program Delta") << "washing delta"
                                           << "Program mycia, krok 2, Delta: -0.3 (dozwolone 0.0 .. 40.0)";
    QTest::newRow("process") << "process"
                             << "Proces 2, Warunek końca: 40 (dozwolone 0 .. 24)";
    QTest::newRow("washing process relay") << "washing process relay"
                                           << "Proces mycia 1, Przekaźnik 7: 9 (dozwolone 0 .. 1)";
    QTest::newRow("relay time") << "relay time"
                                << "Przekaźnik 4, Tb: 70000 (dozwolone 0 .. 65535)";
    // The fresh project leaves the regulator type at 0, so the input is checked as a channel. The
    // value 12 sits in the low byte and the high byte stays 0, which keeps the relay's source
    // within its limits and the finding single.
    QTest::newRow("relay input") << "relay input"
                                 << "Przekaźnik 1, Wejście: 12 (dozwolone 0 .. 9)";
    QTest::newRow("alarm") << "alarm"
                           << "Alarm 21, Status: 3 (dozwolone 0 .. 2)";
    QTest::newRow("alarm relay logic") << "alarm logic"
                                       << "Alarm 3, Logika przekaźników: 3 (dozwolone 0 .. 2)";
    QTest::newRow("special state") << "state"
                                   << "Stan specjalny 1, Czas wyłączenia: -2 (dozwolone -1 .. 65000)";
    QTest::newRow("special state relay") << "state relay"
                                         << "Stan specjalny 2, Przekaźnik 32: 2 (dozwolone 0 .. 1)";
    QTest::newRow("analog output") << "output"
                                   << "Wyjście analogowe 5, Wartość zadana dla F4: 10000 (dozwolone 0 .. 9999)";
    QTest::newRow("PID") << "pid"
                         << "PID 2, Kanał pomiarowy: 10 (dozwolone 0 .. 9)";
    QTest::newRow("setup") << "setup"
                           << "Setup 1: 0 (dozwolone 1 .. 32)";
}

// The SetupHLS project: each spoilt field is found alone, named with its section, record,
// field, value and limits; a check of the other sections does not see it.
void TestValueLimits::oneFieldOutside()
{
    QFETCH(QString, what);
    QFETCH(QString, line);
    const BuildProfile& build = BuildProfile::setupHls();
    TProjekt p = projectrules::freshProject(build);
    // Has to come before spoil. Left at 0, this word would add a second finding to every row, and
    // set afterwards it would undo the "setup" row, which puts the 0 back.
    p.setupBlock[1] = 1;
    PidSet pids{};
    spoil(what, p, pids);
    const QSet<setuplink::TransferSection> all = allSections(build.kind);
    const QVector<OutOfLimits> found = projectOutOfLimits(build, p, pids, all);
    QCOMPARE(found.size(), 1);
    QCOMPARE(outOfLimitsLine(found.first()), line);
    // The row does not say which section owns the field. Checking the sections one at a time
    // reveals it, and the remaining ones, checked together, must then report nothing.
    for (const setuplink::TransferSection s : all)
        if (!projectOutOfLimits(build, p, pids, {s}).isEmpty())
            QVERIFY(projectOutOfLimits(build, p, pids, all - QSet<setuplink::TransferSection>{s}).isEmpty());
}

void TestValueLimits::everyLimitAsItStands_data()
{
    // Rows pass plain C strings for the text columns; QtTest stores those as QString, which is why
    // the column type is QString and not const char*.
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QString>("where");  // the message's section, record, step and field
    // Local form of a row without its build. The limits are inclusive and given as plain whole
    // numbers, and the last member is the message text up to the colon before the value.
    struct Row {
        const char* key;
        qint64 minimum;
        qint64 maximum;
        const char* where;
    };
    // The limits that are the same in the three builds.
    const Row common[] = {
        {"process end", 0, 24, "Proces 2, Warunek końca"},
        {"process relay", 0, 1, "Proces 1, Przekaźnik 32"},
        {"washing end", 0, 24, "Proces mycia 3, Warunek końca"},
        {"relay Ta", 0, 65535, "Przekaźnik 1, Ta"},
        {"relay Tb", 0, 65535, "Przekaźnik 2, Tb"},
        {"relay regulator", 0, 6, "Przekaźnik 3, Typ regulatora"},
        {"relay source", 0, 18, "Przekaźnik 1, Wartość zadana"},
        {"relay input word", 0, 0xFFFF, "Przekaźnik 1, Słowo wejścia"},
        {"relay channel", 0, 9, "Przekaźnik 1, Wejście"},
        {"relay pid input", 0, 4, "Przekaźnik 1, Wejście"},
        {"relay counter input", 0, 10, "Przekaźnik 1, Wejście"},
        {"relay P5", -125, 125, "Przekaźnik 4, P5"},
        {"relay P6", 0, 255, "Przekaźnik 4, P6"},
        {"relay P7", 0, 255, "Przekaźnik 4, P7"},
        {"relay P8", 0, 255, "Przekaźnik 4, P8"},
        {"alarm delay", 0, 65000, "Alarm 1, Opóźnienie"},
        {"alarm status", 0, 2, "Alarm 2, Status"},
        {"alarm logic", 0, 2, "Alarm 3, Logika przekaźników"},
        {"alarm relay", 0, 1, "Alarm 4, Przekaźnik 1"},
        {"state time", -1, 65000, "Stan specjalny 1, Czas wyłączenia"},
        {"state logic", 0, 2, "Stan specjalny 2, Logika przekaźników"},
        {"state relay", 0, 1, "Stan specjalny 3, Przekaźnik 16"},
        {"output type", 0, 2, "Wyjście analogowe 1, Typ wyjścia"},
        {"output channel", 0, 9, "Wyjście analogowe 1, Kanał pomiarowy"},
        {"output source", 0, 18, "Wyjście analogowe 1, Wartość zadana"},
        {"output pid", 0, 4, "Wyjście analogowe 1, Nr PID"},
        {"output 0V", 0, 9999, "Wyjście analogowe 2, Wartość dla 0V"},
        {"output 10V", 0, 9999, "Wyjście analogowe 2, Wartość dla 10V"},
        {"output stop", 0, 9999, "Wyjście analogowe 2, Wartość zadana dla STOP"},
        {"output pause", 0, 9999, "Wyjście analogowe 2, Wartość zadana dla PAUZA"},
        {"output F1", 0, 9999, "Wyjście analogowe 3, Wartość zadana dla F1"},
        {"output F4", 0, 9999, "Wyjście analogowe 3, Wartość zadana dla F4"},
        {"pid type", 0, 1, "PID 1, Typ"},
        {"pid channel", 0, 9, "PID 2, Kanał pomiarowy"},
        {"pid source", 0, 18, "PID 3, Zadane"},
        {"pid Tp", 0, 9999, "PID 4, Tp"},
        {"step minutes", 0, 59, "Program 1, krok 2, Minuty"},
    };
    // Crosses the shared rows with the builds. The build is part of the row name, as in "SetupHLS
    // relay Ta", so a failure tells which profile broke and the names stay distinct.
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        for (const Row& r : common)
            QTest::addRow("%s %s", build, r.key) << build << r.key << r.minimum << r.maximum << r.where;
    // The limits a build sets apart: timing types, temperatures, process tables, input types.
    const struct {
        // Adds the build to a row, for limits that differ: a chamber temperature of 300 passes in
        // SetupQvex500 and SetupHLS but is beyond the 200 of SetupQvex1000. A build without a row
        // for a key is not probed for it, as with "input type".
        const char* build;
        Row row;
    } own[] = {
        {"SetupQvex500", {"relay timing", 0, 7, "Przekaźnik 1, Typ czasowy"}},
        {"SetupQvex1000", {"relay timing", 0, 5, "Przekaźnik 1, Typ czasowy"}},
        {"SetupHLS", {"relay timing", 0, 5, "Przekaźnik 1, Typ czasowy"}},
        {"SetupQvex500", {"step chamber", -99, 900, "Program 2, krok 1, Temp. komory"}},
        {"SetupQvex1000", {"step chamber", -99, 200, "Program 2, krok 1, Temp. komory"}},
        {"SetupHLS", {"step chamber", -99, 400, "Program 2, krok 1, Temp. komory"}},
        // The process number past the others' tables is their "none" (21, 33): HLS only.
        {"SetupHLS", {"step process", 0, 16, "Program 1, krok 1, Proces"}},
        {"SetupQvex1000", {"washing step process", 0, 16, "Program mycia, krok 1, Proces"}},
        {"SetupHLS", {"washing step process", 0, 16, "Program mycia, krok 1, Proces"}},
        {"SetupQvex500", {"input type", 0, 12, "Typ wejścia pomiarowego 4, Typ"}},
    };
    for (const auto& o : own)
        QTest::addRow("%s %s", o.build, o.row.key)
            << o.build << o.row.key << o.row.minimum << o.row.maximum << o.row.where;
}

// Each limited field of a clean project, in each build: its two limits pass, one step
// beyond either is found alone, named with the limits the message shows.
void TestValueLimits::everyLimitAsItStands()
{
    QFETCH(QString, build);
    QFETCH(QString, key);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(QString, where);
    const BuildProfile& profile = buildNamed(build);
    const Setter set = setterOf(key);
    // A key with no setter stops here as a failed row; without this check the lambda below would
    // call a null pointer.
    QVERIFY(set);
    // Sets the value in a new clean project and returns the findings on the row's own field, so
    // the four probes below are independent of each other.
    const auto found = [&](qint64 value) {
        TProjekt p = cleanProject(profile);
        PidSet pids{};
        set(p, pids, value);
        // A value may break other limits besides the one under test. The input word's own maximum
        // 0xFFFF has 255 in both bytes, beyond the 9 of the channel and the 18 of the source, yet
        // it must pass as a word. Only lines starting with the row's text count, and the added
        // colon stops a field name from matching a longer one.
        QVector<OutOfLimits> named;
        for (const OutOfLimits& v : projectOutOfLimits(profile, p, pids, allSections(profile.kind)))
            if (outOfLimitsLine(v).startsWith(where + ": "))
                named << v;
        return named;
    };
    QVERIFY(found(minimum).isEmpty());
    QVERIFY(found(maximum).isEmpty());
    // An unsigned field set one below 0 holds its highest value: beyond the maximum too.
    for (const qint64 beyond : {minimum - 1, maximum + 1}) {
        // In a quint8 field -1 becomes 255 and in a quint16 field 65535, above maxima such as 4 or
        // 18. The probe below the minimum is then caught by the upper limit, but the finding still
        // has to show both limits.
        const QVector<OutOfLimits> named = found(beyond);
        QCOMPARE(named.size(), 1);
        // A finding holds its limits as text, hence the conversion of the row's numbers.
        QCOMPARE(named.first().minimum, QString::number(minimum));
        QCOMPARE(named.first().maximum, QString::number(maximum));
    }
}

// The setup words of each build, 1..100 but the firmware word, against the limits they
// had when the table was written down (fixtures/setup_word_limits.txt: build, word,
// minimum, maximum): each limit passes, one step beyond is found.
void TestValueLimits::setupWordLimitsAsTheyStand()
{
    QFile file(helpers::testSourceDir() + QStringLiteral("/fixtures/setup_word_limits.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    QMap<QString, int> perBuild;
    while (!file.atEnd()) {
        // simplified() strips the line end and folds runs of blanks, so columns may be aligned
        // freely. Lines without exactly four parts, empty ones for instance, are passed over.
        const QStringList f = QString::fromLatin1(file.readLine()).simplified().split(' ');
        if (f.size() != 4)
            continue;
        const BuildProfile& profile = buildNamed(f[0]);
        const int word = f[1].toInt();
        const int minimum = f[2].toInt();
        const int maximum = f[3].toInt();
        // Checks the Setup section alone, with one word changed in a new clean project. The cast
        // to qint16 is why the probes further down stay inside -32768..32767.
        const auto at = [&](int value) {
            TProjekt p = cleanProject(profile);
            p.setupBlock[word] = qint16(value);
            return projectOutOfLimits(profile, p, PidSet{}, {setuplink::TransferSection::Setup});
        };
        // In this section a finding's record is the word's number, so findings on other words are
        // left out of the count.
        const auto onlyThisWord = [&](int value) {
            QVector<OutOfLimits> named;
            for (const OutOfLimits& v : at(value))
                if (v.record == word)
                    named << v;
            return named;
        };
        // This test has no data rows, so the fixture line is given as the failure message;
        // otherwise nothing would tell which word failed. The first failure ends the whole test.
        QVERIFY2(onlyThisWord(minimum).isEmpty(), qPrintable(f.join(' ')));
        QVERIFY2(onlyThisWord(maximum).isEmpty(), qPrintable(f.join(' ')));
        for (const int beyond : {minimum - 1, maximum + 1}) {
            // With a maximum of 32767 the probe would be 32768, which the cast turns into -32768:
            // a different value, not one step beyond.
            if (beyond < -32768 || beyond > 32767)
                continue;  // a word holds nothing beyond
            const QVector<OutOfLimits> named = onlyThisWord(beyond);
            QVERIFY2(named.size() == 1, qPrintable(f.join(' ')));
            QCOMPARE(named.first().minimum, QString::number(minimum));
            QCOMPARE(named.first().maximum, QString::number(maximum));
        }
        ++rows;
        // Lines that are passed over leave no trace of their own, so the totals checked after the
        // loop are what reveals a shortened or badly split fixture.
        ++perBuild[f[0]];
    }
    // Every word the setup window shows: 100 in the first build less word 99, 97 in the others.
    QCOMPARE(perBuild.value("SetupQvex500"), 99);
    QCOMPARE(perBuild.value("SetupQvex1000"), 97);
    QCOMPARE(perBuild.value("SetupHLS"), 97);
}

// A list send with a value outside its limits shows the refusal and puts nothing on the line.
void TestValueLimits::sectionSendRefusedBeforeTheLine()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    // The fourth process, far beyond the 0..24 allowed for this field.
    b.doc.projekt().processes[3].endCondition = 99;
    ProcessListing listing(b.context, false);
    QCOMPARE(listing.send(), SectionTransferResult::Failed);
    QCOMPARE(b.ownMessages().size(), 1);
    // The text built from an empty list is the refusal's opening, so this tests the wording
    // without repeating it; the following line looks for the finding itself.
    QVERIFY(b.ownMessages().first().startsWith(sendRefusedText({})));
    QVERIFY(b.ownMessages().first().contains("Proces 4, Warunek końca: 99"));
    // The journal would hold a request had the send reached the line before the check.
    QVERIFY(b.journal().empty());
}

// A program file with values outside their limits opens, with one message listing them;
// its send is refused.
void TestValueLimits::programFileOpensWithTheList()
{
    EditorBench b(BuildProfile::setupQvex1000());
    TProgramProj spoilt = TProgramProj::blank(b.build.stepsPerProgram);
    // Both values are one above their maxima, 59 and 65000, and lie in different steps, so the
    // message must list more than the first finding.
    spoilt.steps[0].minutes = 60;
    spoilt.steps[7].workTime = 65001;
    const QString path = b.folder.filePath("p.plw");
    QVERIFY(saveSectionFile(path, {spoilt.pack()}).isEmpty());
    TProgramProj record = TProgramProj::blank(b.build.stepsPerProgram);
    // The number is set on the record being edited and not on the one saved. The expected "Program
    // 7" thus shows that the editor's own number is reported after loading.
    record.number = 7;
    ProgramEditing editing(b.context, record);
    // Loading succeeds in spite of the values, and the single message afterwards covers both of
    // them.
    QVERIFY(editing.load(path));
    QCOMPARE(b.ownMessages().size(), 1);
    const QString text = b.ownMessages().first();
    QVERIFY(text.startsWith(openedOutOfLimitsText(path, {})));
    QVERIFY(text.contains("Program 7, krok 1, Minuty: 60 (dozwolone 0 .. 59)"));
    QVERIFY(text.contains("Program 7, krok 8, Czas pracy: 65001 (dozwolone 0 .. 65000)"));
    // The refusal also shows that loading kept the values as they were: had they been pulled into
    // range, the send would have nothing to refuse.
    QCOMPARE(editing.send(), ProgramTransferResult::Refused);
    QVERIFY(b.journal().empty());
}

// Supplies main() for the test. The class is declared in a .cpp file, so its moc output has to be
// included after it.
QTEST_MAIN(TestValueLimits)
#include "tst_valuelimits.moc"
