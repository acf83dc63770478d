/*
 * Tests the controller link and the main window together, by clicking the window's test button or
 * starting a dump and checking the result label, the dumped file and the requests a simulated bus
 * wrote to its journal. Most tests run over an in-memory port; two open a real pseudo-terminal
 * through the serial line. A window test first writes the settings file into a temporary folder,
 * then builds the link on a port and the window on the link. The last tests put a gate in front of
 * the port, so that a timer can act on the window while a command is held there.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "SetupTestFiles.h"
#include "common/bus/SerialLine.h"
#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/TpasekPostepu.h"
#include "setup/app/SetupControllerLink.h"
#include "setup/app/SetupMainWindow.h"
#include "setup/app/ToolSettings.h"
#include "setup/link/bus/DataFlashCommands.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/common/bus/GatedPort.h"
#include "tests/setup/link/bus/SimBench.h"

using namespace setup;
using namespace setuptest;

namespace {

// A main window of one build on a simulated HLS-family controller at
// address 1, over an in-memory port.
struct Bench {
    // The settings file has to exist before the link and the window are built on its folder. The
    // extra settings are appended straight after timeoutStand, so a line such as JestModul=1 lands
    // in the [Parametry] section unless it opens a section of its own.
    Bench(const BuildProfile& build, bool moduleMode, const QByteArray& settings = {})
    {
        auto personality = std::make_unique<sim::HlsPersonality>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards; it
        // lets a test adjust the controller once the bus holds it.
        device = personality.get();
        device->setModuleMode(moduleMode);
        bus.addDevice(1, std::move(personality));
        writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\ntimeoutStand=50\r\n" + settings);
        link = std::make_unique<SetupControllerLink>(build, port, prompt, dir.path(), timing);
        window = std::make_unique<SetupMainWindow>(build, dir.path(), options, prompt, *link);
        window->show();
    }
    ~Bench() { window->close(); }

    // Copies the raw requests in journal order. The journal is not cleared between steps, so a
    // count covers everything sent since the bench was built.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> out;
        for (const auto& e : bus.journal().entries())
            out.append(e.request);
        return out;
    }
    // The label is read right after click(), so this relies on the click returning only when the
    // connection test has ended.
    QString testOnce()
    {
        window->findChild<QPushButton*>("AOLButton2")->click();
        return window->testResultLabel()->text();
    }
    // Fills the controller's data flash with random pages and dumps it
    // through the window; true when the file holds exactly that flash.
    bool dumpMatchesFlash(quint32 seed)
    {
        // 4096 pages of 264 bytes make 1081344 bytes. A fixed seed gives each test its own
        // repeatable contents.
        const QByteArray flash = randomBytes(4096 * 264, seed);
        device->setFlash(flash);
        const QString path = dir.filePath("df.bin");
        // The answer is queued first, because the dump asks for its target file while it runs.
        prompt.answerPicker(path);
        window->dumpDataFlash();
        return readAll(path) == flash;
    }

    // The order of these members matters: the port is built on the bus, the link on the port and
    // the window on the link. Destruction runs in reverse, so the window goes first and the folder
    // last.
    QTemporaryDir dir;
    sim::SimBus bus;
    sim::MemoryPort port{bus};
    sim::HlsPersonality* device = nullptr;
    platform::ManualTiming timing;
    ui::ScriptedPrompt prompt;
    StartupOptions options;
    std::unique_ptr<SetupControllerLink> link;
    std::unique_ptr<SetupMainWindow> window;
};

}  // namespace

// Each test builds its own bus, port and window, so no state passes from one to the next. Qt Test
// runs the private slots as tests, except the one ending in _data, which supplies the rows for the
// slot of the same name.
class TestSetupControllerLink : public QObject {
    Q_OBJECT

private slots:
    void flashFrames();
    void connectionTestDirect();
    void connectionTestModule();
    void connectionTestWithoutPeer();
    void dumpDirect();
    void dumpThroughModule();
    void frameTraceWritesTransactions();
    void connectionTestOnSerialLine();
    void lineThatComesBackWorksAgain();
    void connectionTestKeepsTheWindowLive_data();
    void connectionTestKeepsTheWindowLive();
    void connectionTestCancelled();
};

void TestSetupControllerLink::flashFrames()
{
    // The last two bytes match the length of the whole inner request: 4 here, and 8 for a page
    // read, which carries a four-byte offset as well.
    QCOMPARE(setuplink::menuInfoReadInner(), QByteArray::fromHex("44200004"));
    // The argument is a byte offset, not a page number, and is sent high byte first. This is the
    // last page: 4095 * 264 = 1081080 = 0x00107ef8.
    QCOMPARE(setuplink::flashPageReadInner(1081080),
             QByteArray::fromHex("44250008"
                                 "00107ef8"));
    // The second page starts at 264 = 0x0108.
    QCOMPARE(setuplink::flashPageReadInner(264),
             QByteArray::fromHex("44250008"
                                 "00000108"));
}

void TestSetupControllerLink::connectionTestDirect()
{
    Bench b(BuildProfile::setupQvex500(), /*moduleMode*/ false);
    // Six bytes that decode to a 16-bit value, high byte first (0x1234), and four single bytes.
    // 0xfe must come out as 254, which shows that the bytes are read as unsigned.
    b.device->setMenuInfo(QByteArray::fromHex("12340102fe03"));
    QCOMPARE(b.testOnce(), QString("OK"));
    QVERIFY(b.window->testResultLabel()->isVisible());
    const QList<QByteArray> sent = b.requests();
    // One request means that the first try succeeded and nothing was repeated.
    QCOMPARE(sent.size(), 1);
    // The frame starts with the address 1, then 0x46 ('F') and 0x08, which marks the direct route
    // here; the inner request follows from byte 5.
    QCOMPARE(sent.first().left(3), QByteArray::fromHex("014608"));
    QCOMPARE(sent.first().mid(5, 4), QByteArray::fromHex("44200004"));

    setuplink::MenuInfo info;
    // The window shows only OK, so the menu info is read a second time through the link's own
    // commands to check the decoded values.
    const setuplink::SetupConnection c = setuplink::PobierzParametryPolaczenia(BuildKind::SetupQvex500, 0, 0, 1);
    QCOMPARE(setuplink::CzytajInfoMenu(b.link->commands(), info, c.adres, c.param), 0);
    QCOMPARE(info.value, std::uint16_t(0x1234));
    QCOMPARE(info.d, (std::array<int, 4>{1, 2, 254, 3}));
}

void TestSetupControllerLink::connectionTestModule()
{
    // The second build always goes through the module: one readings request.
    Bench b(BuildProfile::setupQvex1000(), /*moduleMode*/ true);
    QCOMPARE(b.testOnce(), QString("OK"));
    QCOMPARE(b.requests().size(), 1);
    // The third byte is 0x00 here, where the direct test has 0x08.
    QCOMPARE(b.requests().first().left(3), QByteArray::fromHex("014600"));
}

void TestSetupControllerLink::connectionTestWithoutPeer()
{
    Bench b(BuildProfile::setupHls(), /*moduleMode*/ false);
    QCOMPARE(b.testOnce(), QString("OK"));
    b.window->findChild<QSpinBox*>("IntEditAdres")->setValue(5);  // nobody there
    QCOMPARE(b.testOnce(), QString("ERR"));
    QVERIFY(b.window->testResultLabel()->styleSheet().contains("#ff0000"));
    // A controller in module mode does not answer direct commands either.
    b.window->findChild<QSpinBox*>("IntEditAdres")->setValue(1);
    b.device->setModuleMode(true);
    QCOMPARE(b.testOnce(), QString("ERR"));
}

void TestSetupControllerLink::dumpDirect()
{
    Bench b(BuildProfile::setupQvex500(), false);
    QVERIFY(b.dumpMatchesFlash(7));
    // One flash read for each of the 4096 pages.
    QCOMPARE(b.device->flashReads(), 4096);
    // The final request asks for offset 0x00107ef8, the last page, so the dump ends there with no
    // read past the end.
    QCOMPARE(b.requests().last().mid(5, 8),
             QByteArray::fromHex("44250008"
                                 "00107ef8"));
    QVERIFY(b.prompt.calls().size() == 1);  // the file dialog only
}

void TestSetupControllerLink::dumpThroughModule()
{
    Bench b(BuildProfile::setupHls(), true, "JestModul=1\r\n");
    QVERIFY(b.window->moduleLinkOn());
    b.device->setReadyAfterPolls(1);
    QVERIFY(b.dumpMatchesFlash(11));
    // Through the module a page takes two steps: a 'G' request hands the read over and an 'F'
    // request collects its answer, both with 0x09 as the third byte. Each comparison adds 0 or 1,
    // so equal totals of 4096 mean one hand-over and one collect per page, with none repeated.
    int handOvers = 0;
    int collects = 0;
    for (const QByteArray& r : b.requests()) {
        handOvers += r.at(1) == 'G' && r.at(2) == 0x09;
        collects += r.at(1) == 'F' && r.at(2) == 0x09;
    }
    QCOMPARE(handOvers, 4096);
    QCOMPARE(collects, 4096);
}

void TestSetupControllerLink::frameTraceWritesTransactions()
{
    QTemporaryDir dir;
    sim::SimBus bus;
    bus.addDevice(1, std::make_unique<sim::HlsPersonality>());
    sim::MemoryPort port{bus};
    platform::ManualTiming timing;
    ui::ScriptedPrompt prompt;
    SetupControllerLink link(BuildProfile::setupHls(), port, prompt, dir.path(), timing);
    ToolSettings settings;
    settings.moduleLink = true;
    settings.frameTrace = true;
    // There is no window in this test, so the settings go straight to the link, and before the
    // transaction that is to be traced.
    link.applySettings(settings);
    QCOMPARE(link.testConnection(ConnectionSettings{}, true), 0);
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty trace.
    QVERIFY(QFileInfo(dir.filePath("trans.txt")).size() > 0);
}

void TestSetupControllerLink::connectionTestOnSerialLine()
{
    // The real serial line on a pseudo-terminal mapped to COM1 in the program
    // folder, the simulated controller at address 1 on the other end.
    QTemporaryDir dir;
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    personality->setModuleMode(false);
    bus.addDevice(1, std::move(personality));
    sim::PtyEndpoint endpoint(bus);
    QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
    QVERIFY(
        writeText(dir.filePath("ustawienia.ini"), "[Porty]\r\nCOM1=" + endpoint.slavePath().toLocal8Bit() + "\r\n"));
    const QByteArray oldFolder = qgetenv("PROGRAM_FOLDER");
    // Set before the serial line is created, since the COM1 mapping is looked up in this folder.
    qputenv("PROGRAM_FOLDER", dir.path().toLocal8Bit());
    {
        // The inner block ends the lives of the window, the link and the line before the old
        // folder is put back.
        bus::SerialLine line;
        ui::ScriptedPrompt prompt;
        SetupControllerLink link(BuildProfile::setupHls(), line, prompt, dir.path());
        SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        auto* test = w.findChild<QPushButton*>("AOLButton2");
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("OK"));
        // Shows that COM1 was resolved through the settings file to the simulator's end of the
        // line.
        QCOMPARE(line.devicePath(), endpoint.slavePath());
        // No controller at address 9: a short wait for the answer that cannot come.
        ToolSettings settings
            = readToolSettings(ini::IniFile(dir.filePath("ustawienia.ini")), BuildProfile::setupHls(), dir.path());
        // Only the timeout differs from what the file holds. It is given to the link directly and
        // the file stays as it was.
        settings.timeoutStand = 100;
        link.applySettings(settings);
        w.findChild<QSpinBox*>("IntEditAdres")->setValue(9);
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("ERR"));
        w.close();
    }
    qputenv("PROGRAM_FOLDER", oldFolder);
}

// The serial device disappears and comes back (the simulator's pseudo-terminal removed
// and made again under the same name): the next connection test opens the port again,
// whether or not one failed while the device was away.
void TestSetupControllerLink::lineThatComesBackWorksAgain()
{
    QTemporaryDir dir;
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    personality->setModuleMode(false);
    bus.addDevice(1, std::move(personality));
    // COM1 is mapped to a name inside the temporary folder rather than to the slave path, because
    // a new pseudo-terminal may get a different path while this name can be linked again.
    const QString device = dir.filePath("ttyController");
    auto endpoint = std::make_unique<sim::PtyEndpoint>(bus);
    QVERIFY2(endpoint->start(), qPrintable(endpoint->errorString()));
    QVERIFY(endpoint->linkTo(device));
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Porty]\r\nCOM1=" + device.toLocal8Bit() + "\r\n"));
    const QByteArray oldFolder = qgetenv("PROGRAM_FOLDER");
    qputenv("PROGRAM_FOLDER", dir.path().toLocal8Bit());
    {
        bus::SerialLine line;
        ui::ScriptedPrompt prompt;
        SetupControllerLink link(BuildProfile::setupHls(), line, prompt, dir.path());
        SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        auto* test = w.findChild<QPushButton*>("AOLButton2");
        // The old endpoint and its name go before the new one is made, so that the name is free
        // for linkTo. It also works when the device is already away: resetting an empty pointer
        // does nothing and removing a missing file just returns false.
        const auto replug = [&] {
            endpoint.reset();
            QFile::remove(device);
            endpoint = std::make_unique<sim::PtyEndpoint>(bus);
            QVERIFY2(endpoint->start(), qPrintable(endpoint->errorString()));
            QVERIFY(endpoint->linkTo(device));
        };
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("OK"));

        // Away and back between two tests.
        replug();
        // No test has failed since the swap, so the link has to cope with the replaced device
        // within this very click.
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("OK"));

        // A test while the device is away fails; the next one after it is back succeeds.
        endpoint.reset();
        QFile::remove(device);
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("ERR"));
        replug();
        test->click();
        QCOMPARE(w.testResultLabel()->text(), QString("OK"));
        w.close();
    }
    qputenv("PROGRAM_FOLDER", oldFolder);
}

void TestSetupControllerLink::connectionTestKeepsTheWindowLive_data()
{
    // The fault travels as an int and is cast back to the enum in the test. The last column is the
    // number of requests expected in the journal: 1 for a good answer, 3 when each try fails, and
    // 0 when the port cannot be opened.
    QTest::addColumn<bool>("portMissing");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("requests");
    const int none = int(sim::FaultKind::None);
    QTest::newRow("answers") << false << none << "OK"
                             << "" << 1;
    QTest::newRow("port missing") << true << none << "ERR"
                                  << "brak portu (kod 1)" << 0;
    QTest::newRow("silent controller") << false << int(sim::FaultKind::Silent) << "ERR"
                                       << "brak odpowiedzi (kod 8)" << 3;
    // This row and the next share the same wording, so only the code in brackets, 4 or 10, tells a
    // damaged answer from one with the wrong address.
    QTest::newRow("bad CRC") << false << int(sim::FaultKind::BadCrc) << "ERR"
                             << "błędna odpowiedź (kod 4)" << 3;
    QTest::newRow("other address") << false << int(sim::FaultKind::OtherAddress) << "ERR"
                                   << "błędna odpowiedź (kod 10)" << 3;
}

void TestSetupControllerLink::connectionTestKeepsTheWindowLive()
{
    QFETCH(bool, portMissing);
    QFETCH(int, fault);
    QFETCH(QString, cause);
    QFETCH(int, requests);
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\ntimeoutStand=50\r\n"));
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    personality->setModuleMode(false);
    bus.addDevice(1, std::move(personality));
    // The rule stays in force for the whole test, so a faulty row fails on each of its tries.
    if (fault != int(sim::FaultKind::None)) {
        sim::FaultRule rule;
        rule.kind = sim::FaultKind(fault);
        bus.addFault(1, rule);
    }
    sim::MemoryPort memory{bus};
    if (portMissing)
        memory.setMissingNames({"COM1"});
    GatedPort port(memory);
    platform::ManualTiming timing;
    ui::ScriptedPrompt prompt;
    SetupControllerLink link(BuildProfile::setupHls(), port, prompt, dir.path(), timing);
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
    w.show();
    auto* test = w.findChild<QPushButton*>("AOLButton2");

    // While the command waits at the line, a timer of the window thread fires: a second
    // test is refused, then the line is let go.
    bool refusedWhileBusy = false;
    QTimer tick;
    tick.setInterval(1);
    // This runs inside test->click() below, while the port holds the command. That is possible
    // only if the window thread still handles its events during the test.
    connect(&tick, &QTimer::timeout, &w, [&] {
        if (!port.held)
            return;
        // Stopped first, so that the steps below run once even if events are handled again during
        // the nested click.
        tick.stop();
        test->click();
        // Checked before the gate is released, while the first command is certain to be still in
        // progress.
        refusedWhileBusy = w.linkBusy() && !test->isEnabled();
        port.released = true;
    });
    // Has to start before the click, which does not return until the test is over.
    tick.start();
    test->click();
    QVERIFY(port.openedOffGuiThread);
    QVERIFY(refusedWhileBusy);
    // QTEST compares with the "result" column of the current row, which is why that column is not
    // fetched above.
    QTEST(w.testResultLabel()->text(), "result");
    QCOMPARE(w.testCauseLabel()->text(), cause);
    QCOMPARE(w.testCauseLabel()->isVisible(), !cause.isEmpty());
    // Also proves that the refused second click sent nothing: the "answers" row would otherwise
    // show more than 1.
    QCOMPARE(bus.journal().count(), requests);
    QVERIFY(test->isEnabled());
    w.close();
}

// A test to a silent address shows its progress with a cancel button; cancel ends it
// before its tries are spent, and the cause says it was cancelled.
void TestSetupControllerLink::connectionTestCancelled()
{
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\ntimeoutStand=50\r\n"));
    sim::SimBus bus;
    auto personality = std::make_unique<sim::HlsPersonality>();
    personality->setModuleMode(false);
    bus.addDevice(1, std::move(personality));
    sim::FaultRule silent;
    silent.kind = sim::FaultKind::Silent;
    // Left alone, this silence would use up three tries, as the "silent controller" row above
    // shows.
    bus.addFault(1, silent);
    sim::MemoryPort memory{bus};
    GatedPort port(memory);
    platform::ManualTiming timing;
    ui::ScriptedPrompt prompt;
    SetupControllerLink link(BuildProfile::setupHls(), port, prompt, dir.path(), timing);
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
    w.show();
    auto* test = w.findChild<QPushButton*>("AOLButton2");
    bool cancelShown = false;
    QTimer tick;
    tick.setInterval(1);
    connect(&tick, &QTimer::timeout, &w, [&] {
        if (!port.held)
            return;
        tick.stop();
        ui::TpasekPostepu& progress = ui::pasekPostepu();
        cancelShown = progress.isVisible() && progress.cancelButton()->isVisible();
        // Cancel is pressed while the command is still held, so the wish to stop is already there
        // when the line is let go.
        progress.cancelButton()->click();
        port.released = true;
    });
    tick.start();
    test->click();
    QVERIFY(cancelShown);
    QCOMPARE(w.testResultLabel()->text(), QString("ERR"));
    QVERIFY2(w.testCauseLabel()->text().startsWith(QString("przerwano")), qPrintable(w.testCauseLabel()->text()));
    // Fewer than the three requests of a full run. The exact number is left open, as it depends on
    // where the cancel takes hold.
    QVERIFY(bus.journal().count() < 3);
    QVERIFY(test->isEnabled());
    // The next test runs in full again.
    bus.clearFaults(1);
    test->click();
    QCOMPARE(w.testResultLabel()->text(), QString("OK"));
    w.close();
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSetupControllerLink)
#include "tst_setupcontrollerlink.moc"
