/*
 * Checks the helpers that sit above the setup commands: the start log, the connection parameters,
 * the restart question after sending, and the reading of the setup block. The bench joins a
 * simulated controller with a scripted prompt, so a test queues the user's answers first and then
 * reads back which questions and messages were shown. Settings changed on the bench take effect in
 * the commands that follow. The device's module mode is set apart from the setting JestModul, and
 * the tests make the two agree, except where a direct command is meant to go unanswered.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "SimBench.h"
#include "common/prompt/ScriptedPrompt.h"
#include "setup/link/bus/ControllerSetupRead.h"
#include "setup/link/bus/ResetQuestion.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/SetupHelpers.h"

using namespace setuplink;

namespace {

// The texts the setup tool's own boxes showed, by kind.
QStringList shown(const ui::ScriptedPrompt& prompt, ui::ScriptedPrompt::Kind kind)
{
    QStringList texts;
    // The calls are kept in the order they were made, so first() on the result is the first box
    // shown.
    for (const auto& call : prompt.calls())
        if (call.kind == kind)
            texts << call.text;
    return texts;
}

// Adds the prompt and the connection to the common bench. The address 3 given to SimBench and
// connection.adres must stay the same, or the requests would reach no device.
struct Bench : SimBench {
    ui::ScriptedPrompt prompt;
    SetupConnection connection;

    Bench()
        : SimBench(3)
    {
        // A short time-out in place of the default 2000 ms, so that reads without an answer end
        // early.
        settings.timeoutStand = 20;
        settings.build = BuildKind::SetupHLS;
        settings.WyslanoDoSterownika = true;
        connection.adres = 3;
    }
    QStringList messages() const { return shown(prompt, ui::ScriptedPrompt::Kind::OwnMessage); }
    QStringList questions() const { return shown(prompt, ui::ScriptedPrompt::Kind::OwnYesNo); }
    ResetQuestionResult ask()
    {
        // The connection is passed as a callback that returns the bench's current value.
        return PytajOResetPoWysylce(cmds, settings, prompt, [this] { return connection; });
    }
};

}  // namespace

class TestSetupHelpers : public QObject {
    Q_OBJECT

private slots:
    void logStart();
    void connectionParameters_data();
    void connectionParameters();

    void resetQuestion_data();
    void resetQuestion();
    void resetRetriesReadingWhenAsked();
    void resetOnlyInThirdBuild();

    void setupReadDirect();
    void setupReadThroughModule();
    void setupReadFailureShowsMessage();
};

void TestSetupHelpers::logStart()
{
    QTemporaryDir dir;
    ZapiszLogStart("first", dir.path());
    ZapiszLogStart("second", dir.path());
    ZapiszLogStart("lost", dir.filePath("missing/folder"));  // swallowed
    QFile f(dir.filePath("LogStart.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The second call appends to the file, and each text ends with CR LF. The call with a missing
    // folder must neither throw nor change this file.
    QCOMPARE(f.readAll(), QByteArray("first\r\nsecond\r\n"));
    QCOMPARE(QString::fromUtf8(brakKomunikacjiText(BuildKind::SetupQvex500)), QStringLiteral("Brak komunikacji"));
    QCOMPARE(QString::fromUtf8(brakKomunikacjiText(BuildKind::SetupQvex1000)), QStringLiteral("No communication"));
}

void TestSetupHelpers::connectionParameters_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<int>("predkosc");
    QTest::newRow("9600") << int(BuildKind::SetupHLS) << 0 << 6;
    QTest::newRow("19200") << int(BuildKind::SetupHLS) << 1 << 8;
    QTest::newRow("115200") << int(BuildKind::SetupHLS) << 2 << 12;
    // Index 3 means 38400 only in this build. In the row below, the same index in another build
    // falls to code 12, the one for 115200.
    QTest::newRow("38400 second build") << int(BuildKind::SetupQvex1000) << 3 << 9;
    QTest::newRow("index 3 first build") << int(BuildKind::SetupQvex500) << 3 << 12;
}

void TestSetupHelpers::connectionParameters()
{
    QFETCH(int, build);
    QFETCH(int, baudIndex);
    QFETCH(int, predkosc);
    const SetupConnection c = PobierzParametryPolaczenia(BuildKind(build), 4, baudIndex, 17);
    QCOMPARE(int(c.adres), 17);
    QCOMPARE(c.param.port, 4);
    QCOMPARE(c.param.predkosc, predkosc);
}

void TestSetupHelpers::resetQuestion_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<bool>("flagAfter");
    QTest::newRow("module, stopped") << true << 0 << true << ui::kOwnYes << int(ResetOutcome::Restarted) << 1 << false;
    QTest::newRow("module, state 1") << true << 1 << true << ui::kOwnYes << int(ResetOutcome::Restarted) << 1 << false;
    // States 0 and 1 allow a restart, while 2 and 5 are refused as busy.
    QTest::newRow("module, in process") << true << 2 << true << ui::kOwnYes << int(ResetOutcome::ControllerBusy) << 0
                                        << true;
    QTest::newRow("direct, stopped") << false << 0 << true << ui::kOwnYes << int(ResetOutcome::Restarted) << 1 << false;
    QTest::newRow("direct, in process") << false << 5 << true << ui::kOwnYes << int(ResetOutcome::ControllerBusy) << 0
                                        << true;
    // Declining clears the flag just as a restart does, so the question is not repeated for the
    // same sending. A busy controller or an unknown state leaves it set, so the question can come
    // again.
    QTest::newRow("declined") << true << 0 << true << ui::kOwnNo << int(ResetOutcome::Declined) << 0 << false;
    QTest::newRow("state unknown") << true << 0 << false << ui::kOwnYes << int(ResetOutcome::StateUnknown) << 0 << true;
}

void TestSetupHelpers::resetQuestion()
{
    QFETCH(bool, module);
    QFETCH(int, state);
    QFETCH(bool, reachable);
    QFETCH(int, answer);
    QFETCH(int, outcome);
    QFETCH(int, restarts);
    QFETCH(bool, flagAfter);
    Bench b;
    b.settings.JestModul = module;
    // The simulated device has to match the setting, because a device in module mode leaves direct
    // commands unanswered.
    b.device->setModuleMode(module);
    b.device->setState(quint8(state));
    if (!reachable)
        b.fault(sim::FaultKind::BadCrc);
    // The default "no" matters when the state cannot be read: the second question, whether to read
    // again, is then declined and the loop ends.
    b.prompt.answerOwnYesNo(answer);  // then "no" to any further question
    const ResetQuestionResult r = b.ask();
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(b.device->restartCount(), restarts);
    QCOMPARE(b.settings.WyslanoDoSterownika, flagAfter);
    QCOMPARE(b.questions().first(), QStringLiteral("Reset device?"));
    if (outcome == int(ResetOutcome::ControllerBusy))
        QCOMPARE(b.messages(), QStringList{"Controller must be in STOP mode"});
    else
        QVERIFY(b.messages().isEmpty());
    if (outcome == int(ResetOutcome::StateUnknown)) {
        QCOMPARE(b.questions().size(), 2);
        // Through the module a restart would go out as 'G' 0x09, so checking the letter is enough
        // to rule it out here. A direct restart also carries 'F' and would not be told apart this
        // way.
        for (const auto& e : b.journal())  // nothing but readings went out
            QCOMPARE(e.request.at(1), 'F');
    }
}

void TestSetupHelpers::resetRetriesReadingWhenAsked()
{
    Bench b;
    b.settings.JestModul = true;
    b.fault(sim::FaultKind::Silent, 3);  // the first read (three tries) fails, the next one works
    // The first yes agrees to the reset, the second to reading the state again after the failure.
    // Without the second the outcome would be StateUnknown.
    b.prompt.answerOwnYesNo(ui::kOwnYes);
    b.prompt.answerOwnYesNo(ui::kOwnYes);
    const ResetQuestionResult r = b.ask();
    QCOMPARE(int(r.outcome), int(ResetOutcome::Restarted));
    QCOMPARE(r.restartResult, 0);
    QCOMPARE(b.device->restartCount(), 1);
    QCOMPARE(b.questions().size(), 2);
    QVERIFY(!b.settings.WyslanoDoSterownika);
}

void TestSetupHelpers::resetOnlyInThirdBuild()
{
    // The question depends on three conditions: the build, PytajOReset and WyslanoDoSterownika.
    // Each bench below breaks one of them and expects neither a restart nor a question to be
    // asked.
    for (BuildKind build : {BuildKind::SetupQvex500, BuildKind::SetupQvex1000}) {
        Bench b;
        b.settings.build = build;
        b.prompt.answerOwnYesNo(ui::kOwnYes);
        QCOMPARE(int(b.ask().outcome), int(ResetOutcome::NotAsked));
        QVERIFY(b.questions().isEmpty());
        QVERIFY(b.journal().empty());
    }
    Bench off;
    off.settings.PytajOReset = false;
    QCOMPARE(int(off.ask().outcome), int(ResetOutcome::NotAsked));
    Bench nothingSent;
    nothingSent.settings.WyslanoDoSterownika = false;
    QCOMPARE(int(nothingSent.ask().outcome), int(ResetOutcome::NotAsked));
    QVERIFY(nothingSent.questions().isEmpty());
}

namespace {
// Fills the 100 words with values from -1000 to 28700 in steps of 300. They fit a signed 16-bit
// word, and the negative ones show whether the sign survives the transfer.
void storeSetupValues(sim::HlsPersonality& device)
{
    for (int k = 0; k < 100; ++k)
        device.sections().setup[std::size_t(k)] = k * 300 - 1000;
}
}  // namespace

void TestSetupHelpers::setupReadDirect()
{
    Bench b;
    b.device->setModuleMode(false);
    storeSetupValues(*b.device);
    // Starts at zero, so the values checked below can only come from the read.
    SetupBlock block{};
    QVERIFY(CzytajSetupSterownika(b.cmds, b.prompt, b.connection, block));
    QCOMPARE(int(block[0]), -1000);
    QCOMPARE(int(block[99]), 99 * 300 - 1000);
    QCOMPARE(int(block[100]), -1000);  // direct read copies word 0
    QVERIFY(b.messages().isEmpty());
}

void TestSetupHelpers::setupReadThroughModule()
{
    Bench b;
    b.settings.JestModul = true;
    b.device->setReadyAfterPolls(1);
    storeSetupValues(*b.device);
    SetupBlock block{};
    // A value other than 0 is put in first, so that the 0 expected afterwards proves the word was
    // cleared and not just left alone.
    block[100] = 77;
    QVERIFY(CzytajSetupSterownika(b.cmds, b.prompt, b.connection, block));
    QCOMPARE(int(block[1]), -700);
    QCOMPARE(int(block[100]), 0);  // the collect leaves word 100 at 0
}

void TestSetupHelpers::setupReadFailureShowsMessage()
{
    Bench b;
    b.settings.JestModul = true;
    b.device->setReadyAfterPolls(-1);
    // Shortens the panel wait, which then runs out because the device never becomes ready. The
    // message names the step that failed and the code.
    b.cmds.overridePanelWaitMs(50);
    SetupBlock block{};
    QVERIFY(!CzytajSetupSterownika(b.cmds, b.prompt, b.connection, block));
    QCOMPARE(b.messages(),
             QStringList{"No communication: odczyt, oczekiwanie na panel, przekroczony czas oczekiwania (kod -1)"});
    Bench d;
    d.settings.build = BuildKind::SetupQvex500;
    d.device->setModuleMode(true);  // direct commands go unanswered
    // Filled with 5 to show that a failed read does not keep the old contents: word 0 must be 0
    // afterwards.
    block.fill(5);
    QVERIFY(!CzytajSetupSterownika(d.cmds, d.prompt, d.connection, block));
    QCOMPARE(d.messages(), QStringList{"Brak komunikacji: odczyt, brak odpowiedzi (kod 8)"});
    QCOMPARE(int(block[0]), 0);
}

// Returns 0 when all tests passed, as qExec does.
int runSetupHelpersTests(int argc, char** argv)
{
    TestSetupHelpers tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_setuphelpers.moc"
