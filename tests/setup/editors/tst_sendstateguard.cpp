#include <algorithm>
#include <optional>

#include <QtTest>

#include "setup/editors/alarms/AlarmEditing.h"
#include "setup/editors/analogoutputs/AnalogOutputEditing.h"
#include "setup/editors/alarms/FunctionStateEditing.h"
#include "setup/editors/pid/PidListing.h"
#include "setup/editors/processes/ProcessEditing.h"
#include "setup/editors/processes/ProcessListing.h"
#include "setup/editors/programs/ProgramEditing.h"
#include "setup/editors/programs/ProgramListing.h"
#include "setup/editors/relays/RelayListing.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "setup/link/bus/SetupLinkSettings.h"
#include "setup/link/bus/TransferRows.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;

namespace {

enum class Send {
    Project,
    ProgramEditor,
    ProgramList,
    ProcessEditor,
    ProcessList,
    WashingProcessList,
    RelayList,
    AlarmEditor,
    AlarmList,
    StateEditor,
    StateList,
    AnalogOutputList,
    PidList,
};

constexpr int kStateRead = 0x00;  // 'F' 0x00: the current values

bool isStateRead(const QByteArray& request)
{
    return request.size() > 2 && request.at(1) == 'F' && quint8(request.at(2)) == kStateRead;
}

// A request that writes into the controller: a direct 'G' command or a module hand-over
// ('G' 0x09) of a write block; the hand-over of a read carries an 'F' block.
bool writes(const QByteArray& request)
{
    if (request.size() < 3 || request.at(1) != 'G')
        return false;
    return !(quint8(request.at(2)) == 0x09 && request.size() > 5 && request.at(5) == 'F');
}

}  // namespace

// The sends of the setup tool that make the STOP check on the module link: a controller
// whose current values cannot be read gets nothing written into it; an editor says "No
// communication", the project send marks the section "Error". The reads a send makes
// before its check (the setup block before programs and analog outputs) are let
// through: how many there are is counted on a run against a controller in a process.
class TestSendStateGuard : public QObject {
    Q_OBJECT
private slots:
    void sendIntoUnknownState_data();
    void sendIntoUnknownState();
    void programReadGoesOn();
};

void TestSendStateGuard::sendIntoUnknownState_data()
{
    QTest::addColumn<int>("send");
    QTest::newRow("project") << int(Send::Project);
    QTest::newRow("program editor") << int(Send::ProgramEditor);
    QTest::newRow("program list") << int(Send::ProgramList);
    QTest::newRow("process editor") << int(Send::ProcessEditor);
    QTest::newRow("process list") << int(Send::ProcessList);
    QTest::newRow("washing process list") << int(Send::WashingProcessList);
    QTest::newRow("relay list") << int(Send::RelayList);
    QTest::newRow("alarm editor") << int(Send::AlarmEditor);
    QTest::newRow("alarm list") << int(Send::AlarmList);
    QTest::newRow("special state editor") << int(Send::StateEditor);
    QTest::newRow("special state list") << int(Send::StateList);
    QTest::newRow("analog output list") << int(Send::AnalogOutputList);
    QTest::newRow("PID list") << int(Send::PidList);
}

void TestSendStateGuard::sendIntoUnknownState()
{
    QFETCH(int, send);
    const Send which = Send(send);
    const BuildProfile& build = BuildProfile::setupHls();
    // The state reads are counted: in memory, where no read is sent again for a late reply.
    EditorBench b(build, true, 600, EditorBench::Line::InMemory);
    QVERIFY(b.started);
    b.device([](sim::HlsPersonality& d) { d.state().panelDelayPolls = 0; });
    TProjekt& projekt = b.doc.projekt();
    const TProgramProj program = projekt.programs[0];
    const TProcesProj process = projekt.processes[0];
    const TAlarmProj alarm = projekt.alarms[0];
    const TStanSpecProj state = projekt.specialStates[0];
    std::optional<setuplink::ProjectTransfer> project;
    const auto run = [&] {
        b.prompt.clear();
        b.bus.journal().clear();
        switch (which) {
        case Send::Project: {
            project.emplace(b.cmds, b.settings, b.prompt, b.context.PobierzParametryPolaczenia(),
                            setuplink::ProjectMembers{projekt, b.doc.pids(), b.doc.relayIcons()});
            const QList<setuplink::TransferSection> order = setuplink::transferOrder(build.kind);
            project->send(QSet<setuplink::TransferSection>(order.begin(), order.end()));
            break;
        }
        case Send::ProgramEditor:
            ProgramEditing(b.context, program).send();
            break;
        case Send::ProgramList:
            ProgramListing(b.context).send();
            break;
        case Send::ProcessEditor:
            ProcessEditing(b.context, process, false).send();
            break;
        case Send::ProcessList:
            ProcessListing(b.context, false).send();
            break;
        case Send::WashingProcessList:
            ProcessListing(b.context, true).send();
            break;
        case Send::RelayList:
            RelayListing(b.context).send();
            break;
        case Send::AlarmEditor:
            AlarmEditing(b.context, alarm).send();
            break;
        case Send::AlarmList:
            AlarmListing(b.context).send();
            break;
        case Send::StateEditor:
            FunctionStateEditing(b.context, state).send();
            break;
        case Send::StateList:
            SpecialStateListing(b.context).send();
            break;
        case Send::AnalogOutputList:
            AnalogOutputListing(b.context).send();
            break;
        case Send::PidList:
            PidListing(b.context).send();
            break;
        }
    };
    const auto stateReads = [&] {
        const auto entries = b.journal();
        return int(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return isStateRead(e.request); }));
    };

    // The project's sections each read the state: every one of them fails.
    int before = 0;
    if (which != Send::Project) {
        b.device([](sim::HlsPersonality& d) { d.setState(4); });
        run();
        QCOMPARE(b.ownMessages().value(0), QString::fromUtf8(setuplink::notInStopText(build.kind)));
        before = stateReads() - 1;
        QVERIFY(before >= 0);
        b.device([](sim::HlsPersonality& d) { d.setState(0); });
    }
    if (before > 0) {
        sim::FaultRule pass;
        pass.kind = sim::FaultKind::None;
        pass.letter = 'F';
        pass.subCommand = kStateRead;
        pass.times = before;
        b.bus.addFault(1, pass);
    }
    sim::FaultRule fail;
    fail.kind = sim::FaultKind::OtherAddress;
    fail.letter = 'F';
    fail.subCommand = kStateRead;
    b.bus.addFault(1, fail);
    run();

    const QString noLink = QString::fromUtf8(setuplink::brakKomunikacjiText(build.kind));
    if (which == Send::Project) {
        QCOMPARE(project->result(setuplink::TransferSection::Setup), setuplink::RowResult::Error);
        QCOMPARE(project->result(setuplink::TransferSection::Relays), setuplink::RowResult::Error);
        QCOMPARE(project->result(setuplink::TransferSection::Pid), setuplink::RowResult::Error);
    } else {
        QCOMPARE(b.ownMessages(), QStringList{noLink + QStringLiteral(": odczyt stanu sterownika")});
    }
    const auto entries = b.journal();
    const auto failed = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& e) { return e.fault == sim::FaultKind::OtherAddress; });
    QVERIFY(failed != entries.end());
    for (auto e = failed; e != entries.end(); ++e)
        QVERIFY2(!writes(e->request), e->request.left(8).toHex(' ').constData());
}

// A program read keeps its STOP check but goes on when the state cannot be read: it
// writes nothing into the controller.
void TestSendStateGuard::programReadGoesOn()
{
    const BuildProfile& build = BuildProfile::setupHls();
    // The state reads are counted: in memory, where no read is sent again for a late reply.
    EditorBench b(build, true, 600, EditorBench::Line::InMemory);
    QVERIFY(b.started);
    b.device([](sim::HlsPersonality& d) { d.state().panelDelayPolls = 0; });
    ProgramEditing editing(b.context, b.doc.projekt().programs[0]);
    // The setup block's read polls the state too: let the first polls through.
    b.device([](sim::HlsPersonality& d) { d.setState(4); });
    QCOMPARE(editing.read(), ProgramTransferResult::Failed);
    const auto entries = b.journal();
    const int before
        = int(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return isStateRead(e.request); })) - 1;
    b.device([](sim::HlsPersonality& d) { d.setState(0); });
    b.prompt.clear();
    b.bus.journal().clear();
    sim::FaultRule pass;
    pass.kind = sim::FaultKind::None;
    pass.letter = 'F';
    pass.subCommand = kStateRead;
    pass.times = before;
    b.bus.addFault(1, pass);
    sim::FaultRule once;
    once.kind = sim::FaultKind::OtherAddress;
    once.letter = 'F';
    once.subCommand = kStateRead;
    once.times = setuplink::kTries;  // the STOP check's read, all its tries
    b.bus.addFault(1, once);
    QCOMPARE(editing.read(), ProgramTransferResult::Completed);
    QVERIFY(b.ownMessages().isEmpty());
    QVERIFY(!b.programFrames('F').isEmpty());
}

QTEST_GUILESS_MAIN(TestSendStateGuard)
#include "tst_sendstateguard.moc"
