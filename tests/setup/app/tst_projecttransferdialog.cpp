/*
 * Tests the dialogs that send a project to a controller, read it back or compare the two, against
 * a simulated controller, by the row texts, the messages and the frames in the bus journal. Most
 * tests use a Bench, where bus, port, master and commands work in memory on virtual time; two
 * start the whole program with the simulator on a pseudo-terminal. A test acts in the middle of a
 * run through the onEvents hook of EventTiming, which the link calls whenever it lets events
 * through. runToEnd presses a button and turns the event loop until the run is over.
 */
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QTranslator>

#include "common/prompt/ScriptedPrompt.h"
#include "setup/app/PieGauge.h"
#include "setup/app/ProjectTransferDialog.h"
#include "setup/app/SetupProgram.h"
#include "setup/app/SetupTranslations.h"
#include "setup/editors/analogoutputs/AnalogOutputEditing.h"
#include "setup/editors/programs/ProgramStepTable.h"
#include "setup/editors/relays/RelayLimits.h"
#include "setup/editors/parameters/SetupParameters.h"
#include "setup/editors/ProjectLimits.h"
#include "setup/link/bus/ItemFields.h"
#include "sim/PtyEndpoint.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/setup/link/bus/SimBench.h"
#include "tests/setup/link/bus/TransferFixture.h"

using namespace setup;
using setuplink::RowResult;
using S = setuplink::TransferSection;

namespace {

// Virtual time, but the window's events run whenever the link lets them (as the
// real clock does on the window thread), and a test may act at that moment.
class EventTiming final : public platform::ManualTiming {
public:
    // Called on every processEvents, so many times in one run. A hook that must act once keeps a
    // flag of its own, and whatever it captures by reference has to outlive the run.
    std::function<void()> onEvents;
    void processEvents() override
    {
        // The hook goes first, so events it posts are handled by the processEvents call right
        // after it.
        if (onEvents)
            onEvents();
        QCoreApplication::processEvents();
    }
};

// The transfer fixture brought within the limits the editors keep (the dialogs send
// nothing outside them): setup words, relay inputs and parameters, step values, the
// analog outputs' values.
transfertest::ProjectFixture fixtureWithinLimits(const BuildProfile& build)
{
    transfertest::ProjectFixture f = transfertest::projectFixture(build);
    TProjekt& p = f.projekt;
    const SetupParameters parameters(build.kind, QString());
    // Parameter n is in word n, so the count starts at 1 and word 0 stays as the fixture has it.
    // Each word is clamped to the limits of its own parameter.
    for (int n = 1; n <= parameters.rowCount(); ++n)
        p.setupBlock[std::size_t(n)] = qint16(
            std::clamp(int(p.setupBlock[std::size_t(n)]), parameters.MinParametru(n), parameters.MaxParametru(n)));
    for (int i = 0; i < p.relays.size(); ++i) {
        TPrzekaznikProj& r = p.relays[i];
        // Spreads the inputs over the allowed combinations: the low byte runs through 0..4 and the
        // high byte through 0..17. For i = 7 this gives 2 | (7 << 8) = 1794, for i = 20 it gives 0
        // | (2 << 8) = 512.
        r.inputWord = (i % 5) | ((i % 18) << 8);
        r.offset = std::clamp(r.offset, -RelayOffsetLimit, RelayOffsetLimit);
        // Turns the sign round instead of clamping, so it depends on the sign the fixture starts
        // with, and a second pass over the same project would undo it.
        r.upperHysteresis = -r.upperHysteresis;
    }
    // The number of processes is a parameter because the washing program chooses from a list of
    // its own, with another length than that of the ordinary programs.
    const auto withinLimits = [&build](TProgramProj& program, int processes) {
        for (TKrokProj& k : program.steps) {
            // Limited from above only, so a step without a process keeps its 0.
            k.processNumber = std::min(k.processNumber, processes);
            // Walks the columns as consecutive numbers from Hours to PauseTime, so each column
            // between the two has to be a number field with limits of its own.
            for (int column = programgrid::Hours; column <= programgrid::PauseTime; ++column) {
                const programgrid::Limits l = programgrid::limits(build, column);
                programgrid::setField(k, column, std::clamp(programgrid::field(k, column), l.minimum, l.maximum));
            }
        }
    };
    for (TProgramProj& program : p.programs)
        withinLimits(program, build.processCount);
    withinLimits(p.washingProgram, build.washingProcessCount);
    for (TWyjscieAnalogoweProj& o : p.analogOutputs) {
        // Only the upper bound is applied to the output values; whatever lies below
        // AnalogValueBoxMax passes unchanged.
        for (qint32* v : {&o.valueAt0V, &o.valueAt10V, &o.stopValue, &o.pauseValue})
            *v = std::min(*v, AnalogValueBoxMax);
        for (qint32& v : o.functionValues)
            v = std::min(v, AnalogValueBoxMax);
    }
    return f;
}

// The dialogs of one build over a simulated controller at address 1, in memory.
struct Bench {
    // Sets the simulated controller up to match the build: how special states and set values are
    // laid out and whether it answers as a module. The same moduleLink goes into the device and
    // into the settings, as the two ends have to agree on it.
    explicit Bench(const BuildProfile& build, bool moduleLink = false)
        : build(build)
        , fixture(fixtureWithinLimits(build))
    {
        auto personality = std::make_unique<sim::HlsPersonality>();
        // The plain pointer is taken before the ownership moves to the bus below; it stays valid
        // as long as the bus keeps the device.
        device = personality.get();
        device->setModuleMode(moduleLink);
        device->sections().directSpecialStates = build.specialStatesDirect;
        device->sections().setValueItems = build.setValuesDirect;
        // True when the build moves fewer set values at a time through a module than directly.
        device->sections().setValuesInHalves = build.setValuesModule < build.setValuesDirect;
        // Address 1 is also the address that link() gives as the connection.
        bus.addDevice(1, std::move(personality));
        settings.build = build.kind;
        settings.JestModul = moduleLink;
        settings.timeoutStand = 50;
    }
    ProjectTransferDialog::Link link()
    {
        return {cmds, settings, prompt, [] { return setuplink::SetupConnection{1, TParamTrans{}}; }};
    }
    // As the program hands them over: with the copy of the project as the controller holds it.
    setuplink::ProjectMembers members() { return {fixture.projekt, fixture.pids, fixture.icons, &asRead}; }
    // START, then the event loop until the run has ended.
    static bool runToEnd(ProjectTransferDialog& d, QPushButton* button = nullptr)
    {
        (button ? button : d.startButton())->click();
        // A START that was refused leaves both flags false, so this returns true at once although
        // nothing ran; callers therefore check the row texts as well. False means that the run had
        // not ended after 20 seconds of real time.
        return QTest::qWaitFor([&] { return !d.running() && !d.runActive(); }, 20000);
    }
    // The texts of all prompts since the last clear(), questions included, in the order they came
    // up.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& c : prompt.calls())
            out << c.text;
        return out;
    }

    const BuildProfile& build;
    transfertest::ProjectFixture fixture;
    // One copy for all dialogs of the bench: what a read dialog leaves here is what a later send
    // dialog can recognise as values that came from the controller.
    setuplink::ProjectAsRead asRead;
    sim::SimBus bus;
    // The order of these members matters, as they are initialised from top to bottom: the port
    // needs the bus, the master needs the port and the timing, and the commands need the master
    // and the settings.
    sim::MemoryPort port{bus};
    sim::HlsPersonality* device = nullptr;
    EventTiming timing;
    setuplink::SetupLinkSettings settings;
    setuplink::SetupBusMaster master{port, timing};
    setuplink::SetupCommands cmds{master, settings};
    ui::ScriptedPrompt prompt;
};

// Any name other than the first two gives the third build, so a misspelt name in a data row runs
// as SetupHLS instead of failing.
const BuildProfile& profileNamed(const QString& build)
{
    return build == QLatin1String("SetupQvex500") ? BuildProfile::setupQvex500()
        : build == QLatin1String("SetupQvex1000") ? BuildProfile::setupQvex1000()
                                                  : BuildProfile::setupHls();
}

// The send or the read dialog over the bench.
std::unique_ptr<ProjectTransferDialog> transferDialog(Bench& b, bool sending)
{
    if (sending)
        return std::make_unique<TFProjektRsOut>(b.build, b.link(), b.members());
    return std::make_unique<TFProjektRSIn>(b.build, b.link(), b.members());
}

// Saves the dialog's picture when SETUP_SCREENSHOTS names a folder.
void screenshot(QWidget& w, const QString& name)
{
    // Without the variable nothing happens at all, not even the window being shown. The checks
    // below leave only this helper when they fail; the test is marked as failed but goes on.
    const QString folder = qEnvironmentVariable("SETUP_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    QVERIFY(w.grab().save(QDir(folder).filePath(name + ".png")));
}

}  // namespace

// There is no init or cleanup slot, so a test that installs translators or sets PROGRAM_FOLDER has
// to undo this itself before the next one runs.
class TestProjectTransferDialog : public QObject {
    Q_OBJECT
private slots:
    void firstBuildRows();
    void nothingTicked_data();
    void nothingTicked();
    void stopDuringProgramsThenStartAgain();
    void comparisonInEnglish_data();
    void comparisonInEnglish();
    void closeRefusedDuringRun();
    void fromTheMainWindowOnSerialLine();
    void randomProjectOpensWithListAndIsNotSent();
    void stopDuringAFailingRead_data();
    void stopDuringAFailingRead();
    void failedSectionShowsItsCause_data();
    void failedSectionShowsItsCause();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void resultsKeepRowsInSight_data();
    void resultsKeepRowsInSight();
    void controllerValuesGoBackAsRead_data();
    void controllerValuesGoBackAsRead();
};

// Checks the first build's own Polish texts with no translator installed; the leading spaces are
// part of the expected captions. The same section may be titled differently in the two dialogs, as
// the input types are.
void TestProjectTransferDialog::firstBuildRows()
{
    Bench b(BuildProfile::setupQvex500());
    TFProjektRsOut out(b.build, b.link(), b.members());
    TFProjektRSIn in(b.build, b.link(), b.members());
    QCOMPARE(out.windowTitle(), QString("Transmisja projektu do sterownika"));
    QCOMPARE(in.windowTitle(), QString(" Odczyt projektu ze sterownika"));
    QVERIFY(!out.comparisonButton());
    QCOMPARE(in.comparisonButton()->text(), QString(" Porównanie"));
    // findChildren counts hidden boxes too, so the number covers the rows this build does not
    // show.
    QCOMPARE(out.findChildren<QGroupBox*>().size(), 11);
    QCOMPARE(out.rowBox(S::InputTypes)->title(), QString(" Typy wejść pomiarowych "));
    QCOMPARE(in.rowBox(S::InputTypes)->title(), QString(" Wejścia pomiarowe "));
    // Needed before the visibility checks: in a window that has not been shown no child is
    // visible, and they would pass for any row.
    out.show();
    for (const S hidden : {S::WashingProcesses, S::WashingProgram})
        QVERIFY(!out.rowBox(hidden)->isVisible());
    QVERIFY(!out.findChild<QCheckBox*>("CheckBoxKasowanie")->isVisible());
    QVERIFY(!out.findChild<QCheckBox*>("CheckBoxZegar")->isVisible());
    // Ticked by hand first, so the checks below prove that the select-all button clears a hidden
    // row and does not merely skip it. Otherwise a section that the user cannot see would go out.
    out.tickBox(S::WashingProgram)->setChecked(true);
    out.selectAllButton()->click();
    QVERIFY(out.tickBox(S::Setup)->isChecked());
    QVERIFY(out.tickBox(S::AnalogOutputs)->isChecked());
    QVERIFY(!out.tickBox(S::WashingProgram)->isChecked());
    QVERIFY(!out.tickBox(S::WashingProcesses)->isChecked());
}

// The comparison rows are all on the read dialog, because the send dialog has no comparison
// button.
void TestProjectTransferDialog::nothingTicked_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("sending");
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<QString>("message");
    const QString polish = "Nic nie zaznaczono: zaznacz części projektu do transmisji.";
    const QString english = "Nothing is ticked: tick the parts of the project to transfer.";
    QTest::newRow("SetupQvex500 send") << "SetupQvex500" << true << false << polish;
    QTest::newRow("SetupQvex500 read") << "SetupQvex500" << false << false << polish;
    QTest::newRow("SetupQvex500 comparison") << "SetupQvex500" << false << true << polish;
    QTest::newRow("SetupHLS send") << "SetupHLS" << true << false << english;
    QTest::newRow("SetupQvex1000 comparison") << "SetupQvex1000" << false << true << english;
}

// START (or " Porównanie") with nothing ticked says so: nothing runs, nothing counts as sent,
// no reset question, and the dialog stays ready for a choice.
void TestProjectTransferDialog::nothingTicked()
{
    QFETCH(QString, build);
    QFETCH(bool, sending);
    QFETCH(bool, comparison);
    QFETCH(QString, message);
    const BuildProfile& profile = profileNamed(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    // A guard and not a plain loop at the end, as a failing check returns from the middle of the
    // test and the translators would stay on for the next one.
    const auto removeTranslators = qScopeGuard([] {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    });
    Bench b(profile);
    const std::unique_ptr<ProjectTransferDialog> d = transferDialog(b, sending);
    d->show();
    (comparison ? d->comparisonButton() : d->startButton())->click();
    QVERIFY(!d->running());
    QTest::qWait(sending ? 400 : 200);  // past the start delay: no run was armed
    QVERIFY(!d->runActive());
    QVERIFY(!b.settings.WyslanoDoSterownika);
    QCOMPARE(b.messages(), QStringList{message});
    // The journal holds what reached the simulated bus, so an empty one proves that not a single
    // request was made.
    QVERIFY(b.bus.journal().entries().empty());
    QVERIFY(d->startButton()->isEnabled());
    if (comparison) {
        QVERIFY(!d->comparisonMode());
        QVERIFY(d->comparisonButton()->isEnabled());
    }

    // Once something is ticked the same button runs.
    b.prompt.clear();
    d->tickBox(S::SpecialStates)->setChecked(true);
    // Waits for the end, then the row text and the journal show that this time a run really took
    // place.
    QVERIFY(Bench::runToEnd(*d, comparison ? d->comparisonButton() : d->startButton()));
    QVERIFY(!d->resultLabel(S::SpecialStates)->text().isEmpty());
    QVERIFY(!b.bus.journal().entries().empty());
}

// Stop pressed while program 5 goes out: the run ends at the next cancel check, the
// rows keep what they show and the end says what was not sent; the next START clears the
// rows and runs anew.
void TestProjectTransferDialog::stopDuringProgramsThenStartAgain()
{
    Bench b(BuildProfile::setupQvex500());
    TFProjektRsOut d(b.build, b.link(), b.members());
    d.show();
    d.selectAllButton()->click();
    bool stopped = false;
    bool startDisabledAfterStop = false;
    // Acts when the gauge reaches program 5. The hook is called again while the gauge still reads
    // 5, and also from within the click, so the flag is set before anything else is done.
    b.timing.onEvents = [&] {
        if (!stopped && d.gauge(S::Programs)->isVisible() && d.gauge(S::Programs)->value() == 5) {
            stopped = true;
            const QString folder = qEnvironmentVariable("SETUP_SCREENSHOTS");
            if (!folder.isEmpty())
                d.grab().save(QDir(folder).filePath("SetupQvex500-send-running.png"));
            // START and Stop are one button: during a run its text is Stop and a click asks for
            // the end. It is then disabled until the run has really ended, so it cannot be pressed
            // twice.
            d.startButton()->click();
            startDisabledAfterStop = !d.startButton()->isEnabled();
        }
    };
    d.startButton()->click();
    QVERIFY(d.running());
    QCOMPARE(d.startButton()->text(), QString("Stop"));
    QVERIFY(QTest::qWaitFor([&] { return stopped && !d.runActive(); }, 20000));
    // Taken away before the second START, which has to run through undisturbed.
    b.timing.onEvents = nullptr;
    QVERIFY(startDisabledAfterStop);
    QVERIFY(d.startButton()->isEnabled());
    QCOMPARE(d.startButton()->text(), QString("Start"));
    QVERIFY(d.resultLabel(S::Setup)->isVisible());
    QCOMPARE(d.resultLabel(S::Setup)->text(), QString("OK"));
    QVERIFY(d.gauge(S::Programs)->isVisible());
    // The gauge stays at the program it had reached, while the text beside it says that the row
    // was interrupted.
    QCOMPARE(d.gauge(S::Programs)->value(), 5);
    QCOMPARE(d.resultLabel(S::Programs)->text(), QString("Przerwano"));
    // The interrupted section is named among those not done, even though some of its programs went
    // out. Setup, which was finished, is not in the list.
    QCOMPARE(b.messages(),
             QStringList{"Transmisja przerwana.\nNie wykonano: Programy, Typy wejść pomiarowych, PID, "
                         "Wyjścia"});
    b.prompt.clear();
    int programWrites = 0;
    // Counts the requests with G and 0x0B at bytes 5 and 6, the writes of program blocks. Five
    // programs of three blocks make 15, so program 5 goes out whole and the stop takes effect
    // between programs, not between blocks.
    for (const auto& e : b.bus.journal().entries())
        programWrites += e.request.mid(5, 2) == QByteArray("G\x0B", 2);
    QCOMPARE(programWrites, 5 * 3);

    QVERIFY(Bench::runToEnd(d));
    QVERIFY(d.resultLabel(S::Setup)->isVisible());
    QCOMPARE(d.resultLabel(S::Setup)->text(), QString("OK"));
    QCOMPARE(d.resultLabel(S::Programs)->text(), QString("OK"));
    QVERIFY(d.resultLabel(S::Pid)->isVisible());
    QCOMPARE(d.resultLabel(S::Pid)->text(), QString("OK"));
    // The gauge counts programs, so it ends on 100 here, the last one sent.
    QCOMPARE(d.gauge(S::Programs)->value(), 100);
    QCOMPARE(b.messages(), QStringList{"Operacja zakończona"});
    screenshot(d, "SetupQvex500-send");
}

void TestProjectTransferDialog::comparisonInEnglish_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("moduleLink");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000" << true;
    QTest::newRow("SetupHLS") << "SetupHLS" << false;
}

// Send, then " Porównanie" with one relay changed in the controller: the relays row
// shows the difference, the others "OK", the project is put back; the English builds
// show their own texts.
void TestProjectTransferDialog::comparisonInEnglish()
{
    QFETCH(QString, build);
    QFETCH(bool, moduleLink);
    const BuildProfile& profile = profileNamed(build);
    const bool english = profile.englishTexts;
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    Bench b(profile, moduleLink);
    if (profile.kind != BuildKind::SetupQvex500)  // there word 99 is a parameter of 0..1
        b.fixture.projekt.setupBlock[99] = 600;
    // Three blocks a program on the controller's side. In the later builds the 600 put into word
    // 99 goes with it, as a value below 501 there means two blocks.
    b.device->sections().programBlocks = 3;
    {
        // In a block of its own, so the send dialog is gone before the read dialog is made on the
        // same bench.
        TFProjektRsOut out(b.build, b.link(), b.members());
        out.show();
        out.selectAllButton()->click();
        QVERIFY(Bench::runToEnd(out));
        // Select all leaves unticked the rows that the build does not show, and those have no
        // result to compare.
        for (const S s : setuplink::transferOrder(profile.kind))
            if (out.tickBox(s)->isChecked())
                QCOMPARE(out.resultLabel(s)->text(), QString("OK"));
        if (english) {
            QCOMPARE(out.windowTitle(), QString("Write to controller"));
            QCOMPARE(out.rowBox(S::WashingProcesses)->title(), QString("Processes WASHING"));
            QCOMPARE(out.tickBox(S::Setup)->text(), QString("For transmission?"));
            QCOMPARE(out.selectAllButton()->text(), QString("Select All"));
            // Only the first message is compared, because a send may be followed by the question
            // about resetting the device.
            QCOMPARE(b.messages().first(), QString("Operation complete"));
        }
        screenshot(out, build + "-send");
    }
    // Changed in the controller after the send, so it is the single difference between the two
    // sides. Index 2 is reported as item 3.
    b.device->sections().relays[2].name = setuplink::itemNameToDevice(0, "CHANGED");
    // The packed project before the comparison; the same bytes afterwards show that nothing read
    // for the comparison stayed in it.
    const QByteArray image = b.fixture.projekt.pack(*profile.layout);
    TFProjektRSIn in(b.build, b.link(), b.members());
    in.show();
    in.selectAllButton()->click();
    QVERIFY(Bench::runToEnd(in, in.comparisonButton()));
    // The row says where the section first differs: the third relay's name.
    QCOMPARE(in.resultLabel(S::Relays)->text(),
             english ? QString("Difference: item 3, name") : QString("Różnica: pozycja 3, nazwa"));
    QCOMPARE(in.resultLabel(S::Alarms)->text(), QString("OK"));
    QCOMPARE(in.resultLabel(S::Programs)->text(), QString("OK"));
    QCOMPARE(b.fixture.projekt.pack(*profile.layout), image);
    // Comparison mode lasts for one run, so the next START is an ordinary read again.
    QVERIFY(!in.comparisonMode());
    QVERIFY(in.comparisonButton()->isEnabled());
    if (english) {
        QCOMPARE(in.windowTitle(), QString("Read from controller"));
        QCOMPARE(in.comparisonButton()->text(), QString("Comparison"));
        QCOMPARE(in.startButton()->text(), QString("Start"));
        QCOMPARE(in.rowBox(S::AnalogOutputs)->title(), QString("Analog OUT"));
    }
    screenshot(in, build + "-read");
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

// Tries to close the dialog while program 2 comes in, and checks that it stays open, that the read
// still ends with OK and that the same reject() closes it once the run is over.
void TestProjectTransferDialog::closeRefusedDuringRun()
{
    Bench b(BuildProfile::setupHls());
    b.device->sections().setup[99] = 0;  // firmware word below 501: two blocks a program
    b.device->sections().programBlocks = 2;
    TFProjektRSIn d(b.build, b.link(), b.members());
    d.show();
    d.tickBox(S::Programs)->setChecked(true);
    bool triedToClose = false;
    bool stillOpen = false;
    b.timing.onEvents = [&] {
        if (!triedToClose && d.gauge(S::Programs)->value() == 2) {
            triedToClose = true;
            // Both ways out are tried: close() is what the window's close box does, reject() is
            // what Esc does.
            d.close();
            d.reject();
            // Stored for a check after the run: a failing QVERIFY in this lambda would leave only
            // the lambda.
            stillOpen = d.isVisible();
        }
    };
    QVERIFY(Bench::runToEnd(d));
    b.timing.onEvents = nullptr;
    QVERIFY(triedToClose);
    QVERIFY(stillOpen);
    QCOMPARE(d.resultLabel(S::Programs)->text(), QString("OK"));
    d.reject();
    QVERIFY(!d.isVisible());
}

// The third build as its main() puts it together, the simulated controller on a
// pseudo-terminal mapped to COM1: the project goes out through "Wyślij projekt do
// sterownika" and comes back through "Odczytaj projekt ze sterownika".
void TestProjectTransferDialog::fromTheMainWindowOnSerialLine()
{
    QTemporaryDir dir;
    const QByteArray oldFolder = qgetenv("PROGRAM_FOLDER");
    qputenv("PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    sim::HlsPersonality* device = personality.get();
    // Has to match JestModul=0 in the settings file written below.
    device->setModuleMode(false);
    bus.addDevice(1, std::move(personality));
    sim::PtyEndpoint endpoint(bus);
    QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
    QFile ini(QDir(dir.path()).filePath("ustawienia.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Written before SetupProgram is constructed. The path of the pseudo-terminal's far end stands
    // for COM1, so the program opens it as it would open a real serial port.
    ini.write("[Parametry]\r\nJestModul=0\r\n[Porty]\r\nCOM1=" + endpoint.slavePath().toLocal8Bit() + "\r\n");
    ini.close();
    ui::ScriptedPrompt prompt;
    ui::ScopedPrompt promptInUse(prompt);

    const BuildProfile& build = BuildProfile::setupHls();
    SetupProgram program(build, dir.path(), StartupOptions{});
    SetupMainWindow& w = program.window();
    w.show();
    w.newProject();
    const transfertest::ProjectFixture f = fixtureWithinLimits(build);
    // Put straight into the document, past the editors, which is why the fixture had to be brought
    // within their limits first.
    w.document().projekt() = f.projekt;
    w.document().pids() = f.pids;

    // Opens the transfer dialog by its menu action, ticks everything but the two program sections,
    // runs it and collects the row texts in transfer order. It serves the send and the read alike,
    // so the two lists can be compared directly.
    const auto runDialog = [&](const char* item, QStringList& results) {
        QAction* action = w.findChild<QAction*>(item);
        QVERIFY(action && action->isEnabled());
        const QString opened = controltest::modalOpenedBy([action] { action->trigger(); }, &w,
                                                          [&](QWidget* window) {
                                                              auto* d = qobject_cast<ProjectTransferDialog*>(window);
                                                              QVERIFY(d);
                                                              d->selectAllButton()->click();
                                                              d->tickBox(S::Programs)->setChecked(false);
                                                              d->tickBox(S::WashingProgram)->setChecked(false);
                                                              QVERIFY(Bench::runToEnd(*d));
                                                              for (const S s : setuplink::transferOrder(build.kind))
                                                                  results << d->resultLabel(s)->text();
                                                          });
        QVERIFY(!opened.isEmpty());
    };
    QStringList sent;
    runDialog("WyslijProjekt", sent);
    // The two empty texts are the ordinary programs and the washing program, which runDialog
    // unticks; the other eight rows were sent.
    QCOMPARE(sent, (QStringList{"OK", "OK", "OK", "OK", "OK", "OK", "", "", "OK", "OK"}));
    // The names are compared in the form the controller keeps, so the expected text goes through
    // the same conversion. Relay 5 is index 4.
    QCOMPARE(device->sections().relays[4].name, setuplink::itemNameToDevice(0, "RELAY 5"));
    QCOMPARE(device->sections().alarms[20].delay, 100);

    w.document().projekt().relays[4].name = "LOCAL";
    w.document().projekt().alarms[20].delay = 1;
    device->sections().analogOutputs[1].values[0] = 20000;  // beyond the editor's 9999
    // The two edits above were neither sent nor saved: the read asks before it replaces them.
    prompt.answerOwnYesNo(ui::kOwnYes);
    // The log still holds the prompts of the send, so the read's first prompt is found by its
    // place: the size now is the index of the next call.
    const qsizetype before = prompt.calls().size();
    QStringList read;
    runDialog("OdczytajProjekt", read);
    QCOMPARE(prompt.calls().at(before).kind, ui::ScriptedPrompt::Kind::OwnYesNo);
    QCOMPARE(read, sent);
    QCOMPARE(w.document().projekt().relays[4].name, QByteArray("RELAY 5"));
    QCOMPARE(w.document().projekt().alarms[20].delay, 100);
    QCOMPARE(w.document().projekt().analogOutputs[1].valueAt0V, 20000);
    QVERIFY(w.shell().editorsEnabled());
    QVERIFY(prompt.calls().size() >= 2);

    // The controller's 20000 goes back as it came; after New the same value is checked.
    QStringList again;
    runDialog("WyslijProjekt", again);
    QCOMPARE(again, sent);
    // Counts by kind and text, as the log also holds the question asked before the read and the
    // closing messages.
    const auto resetQuestions = [&prompt] {
        int n = 0;
        for (const auto& c : prompt.calls())
            n += c.kind == ui::ScriptedPrompt::Kind::OwnYesNo && c.text == "Reset device?";
        return n;
    };
    // The log has not been cleared since the start, so it covers both sends: the first one and the
    // one that followed the read.
    QCOMPARE(resetQuestions(), 2);  // one question a send
    w.newProject();
    // The same number that went through above. New has dropped the knowledge that it came from the
    // controller, so now it has to be refused.
    w.document().projekt().analogOutputs[1].valueAt0V = 20000;
    prompt.clear();
    QAction* send = w.findChild<QAction*>("WyslijProjekt");
    const QString refused = controltest::modalOpenedBy([send] { send->trigger(); }, &w,
                                                       [&](QWidget* window) {
                                                           auto* d = qobject_cast<ProjectTransferDialog*>(window);
                                                           QVERIFY(d);
                                                           d->tickBox(S::AnalogOutputs)->setChecked(true);
                                                           d->startButton()->click();
                                                           QVERIFY(!d->running());
                                                           // Leaves the dialog, since a refused START keeps it
                                                           // open and the call that opened it would not return.
                                                           d->reject();
                                                       });
    QVERIFY(!refused.isEmpty());
    QCOMPARE(prompt.calls().size(), 1);
    // The refusal must name the value itself, not just say that something is out of range.
    QVERIFY(prompt.calls().first().text.contains(QStringLiteral(": 20000 (")));
    w.close();
    QVERIFY(!w.isVisible());
    qputenv("PROGRAM_FOLDER", oldFolder);
    // The last send's "no" is not asked again when the program closes.
    QCOMPARE(resetQuestions(), 0);
}

// A file of random bytes of the right size: opened with one message listing the values
// outside their limits; its send refused before START with the first of them named;
// nothing on the simulator's line.
void TestProjectTransferDialog::randomProjectOpensWithListAndIsNotSent()
{
    QTemporaryDir dir;
    const QByteArray oldFolder = qgetenv("PROGRAM_FOLDER");
    qputenv("PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    sim::SimBus bus;
    bus.addDevice(1, std::make_unique<sim::HlsPersonality>());
    sim::PtyEndpoint endpoint(bus);
    QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
    QFile ini(QDir(dir.path()).filePath("ustawienia.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Parametry]\r\nJestModul=0\r\n[Porty]\r\nCOM1=" + endpoint.slavePath().toLocal8Bit() + "\r\n");
    ini.close();
    ui::ScriptedPrompt prompt;
    ui::ScopedPrompt promptInUse(prompt);

    const BuildProfile& build = BuildProfile::setupHls();
    const QString path = QDir(dir.path()).filePath("random.hv3");
    // A fixed seed, so every run opens the same bytes and finds the same values out of their
    // limits.
    QRandomGenerator random(84);
    // Exactly as long as this build's layout, so that only the contents are odd and the file is
    // accepted as a project.
    QByteArray bytes(build.layout->size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    SetupProgram program(build, dir.path(), StartupOptions{});
    SetupMainWindow& w = program.window();
    w.show();
    prompt.answerPicker(path);
    w.openProject();
    QVERIFY(w.document().isLoaded());
    QCOMPARE(prompt.calls().size(), 2);  // the file dialog, then one message
    const QString opened = prompt.calls().last().text;
    // With an empty list the function gives just the opening words, which have to start the real
    // message.
    QVERIFY2(opened.startsWith(openedOutOfLimitsText(path, {})), qPrintable(opened));
    // More than five line breaks, so the single message lists a number of values and does not stop
    // at the first.
    QVERIFY(opened.count(QLatin1Char('\n')) > 5);
    // The findings are worked out again from the loaded project, by the rule and for the sections
    // of this build, so the first one can be looked for in both messages, the one on opening and
    // the one on sending.
    const QVector<OutOfLimits> found
        = projectOutOfLimits(build, w.document().projekt(), w.document().pids(), allSections(build.kind));
    QVERIFY(opened.contains(outOfLimitsLine(found.first())));

    prompt.clear();
    QAction* send = w.findChild<QAction*>("WyslijProjekt");
    QVERIFY(send && send->isEnabled());
    const QString dialog = controltest::modalOpenedBy([send] { send->trigger(); }, &w,
                                                      [&](QWidget* window) {
                                                          auto* d = qobject_cast<ProjectTransferDialog*>(window);
                                                          QVERIFY(d);
                                                          d->selectAllButton()->click();
                                                          const QString start = d->startButton()->text();
                                                          d->startButton()->click();
                                                          QVERIFY(!d->running());
                                                          // The text would have become Stop if the run had
                                                          // been started.
                                                          QCOMPARE(d->startButton()->text(), start);
                                                          QTest::qWait(500);  // past the run's start delay
                                                          QVERIFY(!d->runActive());
                                                          d->reject();
                                                      });
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(prompt.calls().size(), 1);
    QVERIFY(prompt.calls().first().text.startsWith(sendRefusedText({})));
    QVERIFY(prompt.calls().first().text.contains(outOfLimitsLine(found.first())));
    QVERIFY(bus.journal().entries().empty());
    // The English build says it in English.
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), build));
    QVERIFY(sendRefusedText({}).startsWith(QStringLiteral("Nothing was sent")));
    // Builds a line from made-up findings; the number 3 given after the item has to come out as
    // step 3.
    QVERIFY(outOfLimitsLine({QStringLiteral("x"), 2, 3, QStringLiteral("y"), QStringLiteral("9"), QStringLiteral("0"),
                             QStringLiteral("1")})
                .contains(QStringLiteral("step 3")));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        // Deleted as well, which takes them off the application's children. The loop goes over a
        // list made beforehand, so deleting does not disturb it.
        delete t;
    }
    qputenv("PROGRAM_FOLDER", oldFolder);
    w.close();
}

// A whole-project read whose alarm section fails, stopped while the programs come in: the
// rows keep their texts (the failure with its cause), the end message names the failed
// section and those not read and asks before anything replaces the open project; "Nie"
// keeps the project as it was, and the main window is not told of a read project. In the
// English build the same in English.
void TestProjectTransferDialog::stopDuringAFailingRead_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("alarmRow");
    QTest::addColumn<QString>("message");
    QTest::newRow("SetupQvex500") << "SetupQvex500"
                                  << "Błąd: polecenie, brak odpowiedzi (kod 8)"
                                  << "Transmisja przerwana.\nBłąd: Alarmy\nNie wykonano: Programy, Wejścia "
                                     "pomiarowe, PID, Wyjścia\n\nZastąpić w otwartym projekcie części odczytane "
                                     "poprawnie (Setup, Typ przekaźników, Procesy, Stany specjalne)?\nPozostałe "
                                     "części zostają takie, jak przed odczytem.";
    QTest::newRow("SetupHLS") << "SetupHLS"
                              << "Error: command, no answer (code 8)"
                              << "Transfer stopped.\nError: Alarms\nNot done: Programs, Program WASHING, Analog "
                                 "OUT, PID\n\nReplace the parts of the open project that were read correctly "
                                 "(Setup, Relays, Processes, Processes WASHING, Special statuses)?\nThe other parts "
                                 "stay as they were before the read.";
}
void TestProjectTransferDialog::stopDuringAFailingRead()
{
    QFETCH(QString, build);
    QFETCH(QString, alarmRow);
    QFETCH(QString, message);
    const BuildProfile& profile = profileNamed(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    const auto bezTlumaczen = qScopeGuard([] {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    });
    Bench b(profile);
    if (profile.kind != BuildKind::SetupQvex500) {
        b.device->sections().setup[99] = 0;  // firmware word below 501: two blocks a program
        b.device->sections().programBlocks = 2;
    }
    // These two edits make the project differ from what the controller holds: one in a section
    // that fails, one in a section that is read correctly. Unless both survive the answer no, the
    // packed bytes at the end differ from those taken below.
    b.fixture.projekt.alarms[0].message = "EDITED ALARM";
    b.fixture.projekt.setupBlock[3] = 7;
    const QByteArray before = b.fixture.projekt.pack(*profile.layout);
    // Leaves unanswered only the requests with this letter and id, so the other sections still
    // come in and the run has both good and failed rows.
    sim::FaultRule alarmsSilent;
    alarmsSilent.kind = sim::FaultKind::Silent;
    alarmsSilent.innerLetter = 'F';
    alarmsSilent.innerId = 0x0F;
    b.bus.addFault(1, alarmsSilent);
    TFProjektRSIn d(b.build, b.link(), b.members());
    d.show();
    d.selectAllButton()->click();
    // Prepared before the run, because the question comes at its end, when the test is only
    // waiting.
    b.prompt.answerOwnYesNo(ui::kOwnNo);
    bool stopped = false;
    b.timing.onEvents = [&] {
        if (!stopped && d.gauge(S::Programs)->isVisible() && d.gauge(S::Programs)->value() == 3) {
            stopped = true;
            d.startButton()->click();
        }
    };
    d.startButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return stopped && !d.runActive(); }, 20000));
    b.timing.onEvents = nullptr;
    QCOMPARE(d.resultLabel(S::Setup)->text(), QString("OK"));
    // The alarms come before the programs, so a failed section does not end the run: it went on to
    // program 3 and was stopped there by hand.
    QCOMPARE(d.resultLabel(S::Alarms)->text(), alarmRow);
    QVERIFY(d.resultLabel(S::Alarms)->isVisible());
    QCOMPARE(d.resultLabel(S::Programs)->text(), profile.englishTexts ? QString("Stopped") : QString("Przerwano"));
    QVERIFY(d.resultLabel(S::Pid)->text().isEmpty());
    // The summary and the question are one prompt, so the user is asked once and sees what failed
    // while deciding.
    QCOMPARE(b.prompt.calls().size(), 1);
    QCOMPARE(b.prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnYesNo);
    QCOMPARE(b.prompt.calls().first().text, message);
    QVERIFY(!d.projectFilled());
    QCOMPARE(b.fixture.projekt.pack(*profile.layout), before);
    screenshot(d, build + "-read-stopped");
}

void TestProjectTransferDialog::failedSectionShowsItsCause_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("label");  // the setup row's label after the send
    QTest::newRow("no answer") << int(sim::FaultKind::Silent) << "Błąd: polecenie, brak odpowiedzi (kod 8)";
    // This and the next row share the same words and are told apart only by the code, 4 for a
    // wrong checksum and 10 for a reply from another address.
    QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc) << "Błąd: polecenie, błędna odpowiedź (kod 4)";
    QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << "Błąd: polecenie, błędna odpowiedź (kod 10)";
}

// A section that fails shows beside "Błąd" the step that failed and the cause.
void TestProjectTransferDialog::failedSectionShowsItsCause()
{
    QFETCH(int, fault);
    QFETCH(QString, label);
    Bench b(BuildProfile::setupQvex500());
    // Only the kind is set here, with no letter or id to narrow the rule to one section as the
    // alarm test does.
    sim::FaultRule rule;
    rule.kind = sim::FaultKind(fault);
    b.bus.addFault(1, rule);
    TFProjektRsOut d(b.build, b.link(), b.members());
    d.show();
    // Sets every row and not just one, so the outcome does not depend on what is ticked when the
    // dialog opens.
    for (const S s : setuplink::transferOrder(b.build.kind))
        d.tickBox(s)->setChecked(s == S::Setup);
    QVERIFY(Bench::runToEnd(d));
    QCOMPARE(d.resultLabel(S::Setup)->text(), label);
}

namespace {

// What the controller holds at the edges of the editors' tables, and what the user does.
enum class Edge {
    Factory,           // as the controller leaves the factory
    AnalogOutputs,     // every value of output 1 set to `value`
    TimingTypes,       // relays 2 and 3 with timing types 6 and 7
    SetupWordZero,     // SETUP position 0 = `value`: the direct read puts it into word 100 too
    TypedOutside,      // output 1 holds 20000; the user then types `value` into it
    OutsideFromAFile,  // no read: the project (as from a file) holds `value` in output 1
};

// The requests and replies of the journal from entry `from` on.
QList<QPair<QByteArray, QByteArray>> exchangesFrom(const sim::Journal& journal, std::size_t from)
{
    // Copies the pairs, so the list stays as it is when later runs add to the journal. It runs to
    // the journal's end, and a caller that wants one run has to cut it.
    QList<QPair<QByteArray, QByteArray>> out;
    const auto& entries = journal.entries();
    for (std::size_t i = from; i < entries.size(); ++i)
        out << qMakePair(entries[i].request, entries[i].reply);
    return out;
}

}  // namespace

void TestProjectTransferDialog::controllerValuesGoBackAsRead_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        QTest::addRow("%s, as from the factory", build) << build << int(Edge::Factory) << 0 << false;
    // The values lie around the editors' upper limit of 9999: the limit itself, one well above it,
    // and 65535, the largest that fits in 16 bits.
    const QList<QPair<const char*, int>> outputs{
        {"SetupQvex500", 9999}, {"SetupQvex500", 65535}, {"SetupQvex1000", 20000}, {"SetupHLS", 65535}};
    for (const auto& [build, value] : outputs)
        QTest::addRow("%s, analog output values %d", build, value)
            << build << int(Edge::AnalogOutputs) << value << false;
    for (const char* build : {"SetupQvex1000", "SetupHLS"})
        QTest::addRow("%s, timing types 6 and 7", build) << build << int(Edge::TimingTypes) << 0 << false;
    QTest::newRow("SetupQvex500, SETUP position 0 = 7") << "SetupQvex500" << int(Edge::SetupWordZero) << 7 << false;
    QTest::newRow("SetupQvex500, 20000 changed to 20001") << "SetupQvex500" << int(Edge::TypedOutside) << 20001 << true;
    // 10000 is one above the limit. It is nearer to the allowed range than the 20000 that was
    // read, yet it is refused, because it is no longer the value the controller gave.
    QTest::newRow("SetupHLS, 20000 changed to 10000") << "SetupHLS" << int(Edge::TypedOutside) << 10000 << true;
    QTest::newRow("SetupHLS, 20000 from a file") << "SetupHLS" << int(Edge::OutsideFromAFile) << 20000 << true;
}

// A controller holding values no editor can type is read into a new project and sent back:
// nothing is refused, every row says "OK", and a second read gets from the controller, frame
// for frame, what the first one got. A value the user changed, or one that no read brought,
// is still held to its limits: the send is refused and nothing goes on the line.
void TestProjectTransferDialog::controllerValuesGoBackAsRead()
{
    QFETCH(QString, build);
    QFETCH(int, edge);
    QFETCH(int, value);
    QFETCH(bool, refused);
    Bench b(profileNamed(build));
    // Starts from a new project, so whatever is sent back later came from the read and not from
    // the fixture.
    b.fixture.projekt = projectrules::freshProject(b.build);
    b.fixture.pids = PidSet{};
    auto& device = b.device->sections();
    // The washing program's name as the tool sends it (a read gives it the build's name).
    device.programs[100].name = setuplink::itemNameToDevice(0, b.build.washingProgramName);
    switch (Edge(edge)) {
    case Edge::Factory:
    case Edge::OutsideFromAFile:
        break;
    case Edge::AnalogOutputs:
        device.analogOutputs[0].values.fill(value);
        break;
    case Edge::TimingTypes:
        // Not relay 1: the send fills the places past relay 32 with copies of it.
        device.relays[1].timing = 6;
        device.relays[2].timing = 7;
        break;
    case Edge::SetupWordZero:
        device.setup[0] = value;
        break;
    case Edge::TypedOutside:
        // All values of the output are filled, so after one of them is changed the others still
        // hold 20000 and can show that unchanged ones are left alone.
        device.analogOutputs[0].values.fill(20000);
        break;
    }

    // Ticks every section of the build, runs the dialog and wants OK in each row. A failure here
    // leaves only the lambda, so its text carries the row's caption and all messages so far.
    const auto runAll = [&b](ProjectTransferDialog& d) {
        d.show();
        for (const S s : setuplink::transferOrder(b.build.kind))
            d.tickBox(s)->setChecked(true);
        QVERIFY(Bench::runToEnd(d));
        for (const S s : setuplink::transferOrder(b.build.kind))
            QVERIFY2(d.resultLabel(s)->text() == "OK",
                     qPrintable(d.caption(s) + ": " + d.resultLabel(s)->text() + " | " + b.messages().join(" | ")));
    };
    // The journal is never cleared in this test; the runs are told apart by the number of entries
    // before each of them.
    const std::size_t firstRead = b.bus.journal().entries().size();
    if (Edge(edge) != Edge::OutsideFromAFile) {
        TFProjektRSIn in(b.build, b.link(), b.members());
        runAll(in);
    }
    const std::size_t sent = b.bus.journal().entries().size();
    if (Edge(edge) == Edge::SetupWordZero)
        QCOMPARE(b.fixture.projekt.setupBlock[100], qint16(value));
    // Changes one value behind the dialog's back, as an editor would. Where there was no read
    // before it, nothing says that the 20000 came from a controller, so it is held to the limits
    // like a typed one.
    if (Edge(edge) == Edge::TypedOutside || Edge(edge) == Edge::OutsideFromAFile)
        b.fixture.projekt.analogOutputs[0].stopValue = value;
    b.prompt.clear();

    TFProjektRsOut out(b.build, b.link(), b.members());
    if (refused) {
        out.show();
        out.selectAllButton()->click();
        out.startButton()->click();
        QVERIFY(!out.running());
        QCOMPARE(b.messages().size(), 1);
        QVERIFY(b.messages().first().startsWith(sendRefusedText({})));
        QVERIFY2(b.messages().first().contains(QStringLiteral(": %1 (").arg(value)), qPrintable(b.messages().first()));
        // The other values of this output are out of range too, but equal to what was read, so the
        // message must not list them.
        if (Edge(edge) == Edge::TypedOutside)  // the values as read are not named
            QVERIFY(!b.messages().first().contains(QStringLiteral(": 20000 (")));
        // The number of entries has not grown, so the refusal came before any request.
        QCOMPARE(b.bus.journal().entries().size(), sent);
        return;
    }
    runAll(out);
    QVERIFY2(!b.messages().join('\n').contains(sendRefusedText({})), qPrintable(b.messages().join(" | ")));
    if (Edge(edge) == Edge::SetupWordZero) {
        // Position 0 goes out as 0, word 100 as the read gave it.
        QByteArray words;
        // The data starts at byte 9 of the request and takes 202 bytes, 101 words of two bytes
        // each, which are words 0 to 100. The first two bytes are then word 0 and the last two
        // word 100, high byte first: 00 07.
        for (const auto& [request, reply] : exchangesFrom(b.bus.journal(), sent))
            if (request.mid(5, 2) == QByteArray("G\x0A", 2))
                words = request.mid(9, 202);
        QCOMPARE(words.size(), 202);
        QCOMPARE(words.left(2), QByteArray(2, '\0'));
        QCOMPARE(words.right(2), QByteArray::fromHex("0007"));
    }

    const std::size_t secondRead = b.bus.journal().entries().size();
    TFProjektRSIn again(b.build, b.link(), b.members());
    runAll(again);
    // exchangesFrom gives everything up to the end, so the list is cut to the entries made before
    // the send, which belong to the first read.
    const auto before = exchangesFrom(b.bus.journal(), firstRead).mid(0, int(sent - firstRead));
    const auto after = exchangesFrom(b.bus.journal(), secondRead);
    // Compared before the loop, which uses the same index in both lists.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // Compared as hex text, so a difference can be read in the failure message.
        QCOMPARE(after[i].first.toHex(' '), before[i].first.toHex(' '));
        QCOMPARE(after[i].second.toHex(' '), before[i].second.toHex(' '));
    }
}

// Every row and the buttons below them on the screen the dialog opens on (1024 x 700: the
// offscreen screen of the test, or xvfb-run -s "-screen 0 1024x700x24"); with
// SETUP_SCREENSHOTS set, the whole screen is saved too.
void TestProjectTransferDialog::fitsTheScreen_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("sending");
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        for (bool sending : {true, false})
            QTest::addRow("%s %s", build, sending ? "send" : "read") << QString::fromLatin1(build) << sending;
}

void TestProjectTransferDialog::fitsTheScreen()
{
    QFETCH(QString, build);
    QFETCH(bool, sending);
    Bench b(profileNamed(build));
    const std::unique_ptr<ProjectTransferDialog> d = transferDialog(b, sending);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // The area left over by panels and docks, which is what a user has for the window.
    const QRect room = d->screen()->availableGeometry();
    // Moved to the corner, so a window no larger than the room lies inside it entirely. The events
    // have to run before the positions are measured.
    d->move(room.topLeft());
    QCoreApplication::processEvents();
    // The frame geometry counts the title bar and borders, which take room on the screen as well.
    QVERIFY2(d->frameGeometry().height() <= room.height(), qPrintable(QString::number(d->frameGeometry().height())));
    QVERIFY(d->frameGeometry().width() <= room.width());
    QList<QWidget*> reachable{d->startButton(), d->selectAllButton()};
    if (!sending)
        reachable << d->comparisonButton();
    for (const S section : {S::Setup, S::Programs, S::AnalogOutputs})
        reachable << d->tickBox(section);
    for (QWidget* w : std::as_const(reachable)) {
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        // Two conditions, since a widget scrolled out of its area can still have coordinates
        // within the screen. Its visible region is then smaller than the widget, and the second
        // condition catches that.
        QVERIFY2(room.contains(onScreen) && w->visibleRegion().boundingRect().size() == w->size(),
                 qPrintable(w->objectName()));
    }
    const QString folder = qEnvironmentVariable("SETUP_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(200);
        QVERIFY(d->screen()->grabWindow(0).save(
            QDir(folder).filePath(QStringLiteral("%1-%2-screen.png").arg(build, sending ? "send" : "read"))));
    }
}

// A read from a controller that does not answer: every row says "Error" with the step and the
// cause, and both columns of rows stay inside the window at 1024 x 700, each result shown whole.
void TestProjectTransferDialog::resultsKeepRowsInSight_data()
{
    QTest::addColumn<QString>("build");
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        QTest::newRow(build) << QString::fromLatin1(build);
}

void TestProjectTransferDialog::resultsKeepRowsInSight()
{
    QFETCH(QString, build);
    const BuildProfile& profile = profileNamed(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    const auto dropTranslations = qScopeGuard([] {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    });
    Bench b(profile);
    // A controller that stays silent gives the long error texts in the rows, which is the hard
    // case for the layout.
    sim::FaultRule rule;
    rule.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, rule);
    TFProjektRSIn d(b.build, b.link(), b.members());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.selectAllButton()->click();
    QVERIFY(Bench::runToEnd(d));
    // Lets the layout settle with the new texts before anything is measured.
    QCoreApplication::processEvents();
    testshots::save(d, build + QStringLiteral("-read-failed"));
    const QRect room = d.screen()->availableGeometry();
    QVERIFY(d.frameGeometry().width() <= room.width() && d.frameGeometry().height() <= room.height());
    auto* scroll = d.findChild<QScrollArea*>(QStringLiteral("ScrollRows"));
    QVERIFY(scroll);
    QWidget* viewport = scroll->viewport();
    int failed = 0;
    for (const S s : setuplink::transferOrder(b.build.kind)) {
        QGroupBox* box = d.rowBox(s);
        // Sections without a box, or with a hidden one, have no place in the window to check.
        if (!box || box->isHidden())
            continue;
        const QRect inViewport(box->mapTo(viewport, QPoint(0, 0)), box->size());
        // Only left and right are checked, as the rows may scroll up and down but not sideways.
        // right() is the last pixel inside the box, so in a viewport 400 wide it may be 399 at
        // most.
        QVERIFY2(inViewport.left() >= 0 && inViewport.right() < viewport->width(),
                 qPrintable(box->title()
                            + QStringLiteral(": %1..%2 of %3")
                                  .arg(inViewport.left())
                                  .arg(inViewport.right())
                                  .arg(viewport->width())));
        QLabel* label = d.resultLabel(s);
        if (label->text().startsWith(d.resultText(RowResult::Error)))
            ++failed;
        // The label has to lie inside its box and be as high as its wrapped text needs at this
        // width; a lower one would cut off the last lines.
        QVERIFY2(box->contentsRect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size()))
                     && label->height() >= label->heightForWidth(label->width()),
                 qPrintable(label->text()));
    }
    // Without at least one error text the measurements above would have been made on rows with
    // nothing long in them.
    QVERIFY(failed > 0);
}

// The class is declared in this source file, so the moc output included next has to come after it.
QTEST_MAIN(TestProjectTransferDialog)
#include "tst_projecttransferdialog.moc"
