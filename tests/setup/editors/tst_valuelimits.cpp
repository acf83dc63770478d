#include <QtTest>

#include "EditorBench.h"
#include "setup/editors/ProcessListing.h"
#include "setup/editors/ProgramEditing.h"
#include "setup/editors/SectionFile.h"
#include "setup/editors/ValueLimits.h"

using namespace setup;
using editortest::EditorBench;

namespace {

// One field of a fresh project set outside its limits, by name.
void spoil(const QString& what, TProjekt& p, PidSet& pids)
{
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

}  // namespace

class TestValueLimits : public QObject {
    Q_OBJECT
private slots:
    void freshProjectsHoldNothingOutside();
    void oneFieldOutside_data();
    void oneFieldOutside();
    void sectionSendRefusedBeforeTheLine();
    void programFileOpensWithTheList();
};

// A project made without a template holds zeros: only setup parameter 1 (from 1) is
// outside; with it set the project is clean. Steps read from a controller without a
// process (process 21 in every build) are clean too: they go back out as "none".
void TestValueLimits::freshProjectsHoldNothingOutside()
{
    for (const BuildProfile* build :
         {&BuildProfile::setupQvex500(), &BuildProfile::setupQvex1000(), &BuildProfile::setupHls()}) {
        TProjekt p = projectrules::freshProject(*build);
        const QVector<OutOfLimits> found = projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind));
        QCOMPARE(found.size(), 1);
        QCOMPARE(outOfLimitsLine(found.first()), QString("Setup 1: 0 (dozwolone 1 .. 32)"));
        p.setupBlock[1] = 1;
        QVERIFY(projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind)).isEmpty());
        p.programs[0].steps[0].processNumber = 21;
        p.washingProgram.steps[0].processNumber = 21;
        QVERIFY(projectOutOfLimits(*build, p, PidSet{}, allSections(build->kind)).isEmpty());
    }
}

void TestValueLimits::oneFieldOutside_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("line");  // as the untranslated message shows it
    QTest::newRow("program step") << "step"
                                  << "Program 3, krok 5, Temp. komory: 5000 (dozwolone -99 .. 400)";
    QTest::newRow("process number of a step") << "step process"
                                              << "Program 1, krok 1, Proces: 19 (dozwolone 0 .. 16)";
    QTest::newRow("washing program Delta") << "washing delta"
                                           << "Program mycia, krok 2, Delta: -0.3 (dozwolone 0.0 .. 40.0)";
    QTest::newRow("process") << "process"
                             << "Proces 2, Warunek końca: 40 (dozwolone 0 .. 24)";
    QTest::newRow("washing process relay") << "washing process relay"
                                           << "Proces mycia 1, Przekaźnik 7: 9 (dozwolone 0 .. 1)";
    QTest::newRow("relay time") << "relay time"
                                << "Przekaźnik 4, Tb: 70000 (dozwolone 0 .. 65535)";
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
    p.setupBlock[1] = 1;
    PidSet pids{};
    spoil(what, p, pids);
    const QSet<setuplink::TransferSection> all = allSections(build.kind);
    const QVector<OutOfLimits> found = projectOutOfLimits(build, p, pids, all);
    QCOMPARE(found.size(), 1);
    QCOMPARE(outOfLimitsLine(found.first()), line);
    for (const setuplink::TransferSection s : all)
        if (!projectOutOfLimits(build, p, pids, {s}).isEmpty())
            QVERIFY(projectOutOfLimits(build, p, pids, all - QSet<setuplink::TransferSection>{s}).isEmpty());
}

// A list send with a value outside its limits shows the refusal and puts nothing on the line.
void TestValueLimits::sectionSendRefusedBeforeTheLine()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.doc.projekt().processes[3].endCondition = 99;
    ProcessListing listing(b.context, false);
    QCOMPARE(listing.send(), SectionTransferResult::Failed);
    QCOMPARE(b.ownMessages().size(), 1);
    QVERIFY(b.ownMessages().first().startsWith(sendRefusedText({})));
    QVERIFY(b.ownMessages().first().contains("Proces 4, Warunek końca: 99"));
    QVERIFY(b.journal().empty());
}

// A program file with values outside their limits opens, with one message listing them;
// its send is refused.
void TestValueLimits::programFileOpensWithTheList()
{
    EditorBench b(BuildProfile::setupQvex1000());
    TProgramProj spoilt = TProgramProj::blank(b.build.stepsPerProgram);
    spoilt.steps[0].minutes = 60;
    spoilt.steps[7].workTime = 65001;
    const QString path = b.folder.filePath("p.plw");
    QVERIFY(saveSectionFile(path, {spoilt.pack()}).isEmpty());
    TProgramProj record = TProgramProj::blank(b.build.stepsPerProgram);
    record.number = 7;
    ProgramEditing editing(b.context, record);
    QVERIFY(editing.load(path));
    QCOMPARE(b.ownMessages().size(), 1);
    const QString text = b.ownMessages().first();
    QVERIFY(text.startsWith(openedOutOfLimitsText(path, {})));
    QVERIFY(text.contains("Program 7, krok 1, Minuty: 60 (dozwolone 0 .. 59)"));
    QVERIFY(text.contains("Program 7, krok 8, Czas pracy: 65001 (dozwolone 0 .. 65000)"));
    QCOMPARE(editing.send(), ProgramTransferResult::Refused);
    QVERIFY(b.journal().empty());
}

QTEST_MAIN(TestValueLimits)
#include "tst_valuelimits.moc"
