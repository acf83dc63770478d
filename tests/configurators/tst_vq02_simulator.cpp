/*
 * Runs the VQ-02 commands, model, command line and main window against a simulated converter. A
 * test puts a prepared converter on a SimBus, opens the bus through a port and drives
 * Vq02BusMaster, Vq02Procedures or Vq02Program. It then compares what was left behind: the
 * requests in the bus journal, the boxes kept by RecordingPrompts and the converter's own state,
 * reached through withDevice. The first group stays in memory, while the last three tests use
 * bus::SerialLine or the built program itself. Those three share one ustawienia.ini in the
 * temporary folder, so each writes its own port mapping before it starts a program.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "FakeLink.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "common/prompt/Prompt.h"
#include "configurators/SerialPortNames.h"
#include "configurators/TransmissionResultText.h"
#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02CommandLine.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/Vq02Procedures.h"
#include "configurators/config_vq02/FormInfo.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/Vq02Program.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/Vq02ConverterPersonality.h"
#include "tests/common/bus/GatedPort.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/Screenshot.h"

using namespace vq02;
using Converter = sim::Vq02ConverterPersonality;

namespace {

// 246 is 0xf6, the first byte of the request frames spelled out in the journal checks.
constexpr std::uint8_t kConverter = 246;

// Builds the converter with start values that make a later change visible: the process counter
// begins at 17 and must be 0 after a clear, the logging period begins at 5 and must become 1.
// Build 1029 is 0x0405, which would read 1284 with its bytes swapped, so a byte-order slip shows
// up. addDevice takes ownership, which is why tests look at the converter afterwards through
// withDevice and not through this pointer.
std::unique_ptr<Converter> converter()
{
    auto c = std::make_unique<Converter>();
    c->samplingMs = 2000;
    c->loggingMin = 5;
    c->processCounter = 17;
    c->readPage = 40;
    c->writePage = 42;
    c->compiler = 515;
    c->build = 1029;
    c->soft = 110;
    return c;
}

// The callers here keep the default of three tries. A journal count of 1 after a failed exchange
// therefore means that the frame was deliberately not repeated, and a count of 3 that the tries
// were used up.
TParamTrans com3(int tries = 3, int timeout = 300)
{
    TParamTrans t;
    t.port = 3;
    t.predkosc = 8;
    t.IlePowtorzen = tries;
    t.ReadTotalTimeoutConstant = timeout;
    return t;
}

// Gives the journal's requests as hex, in the order they arrived, without the two checksum bytes
// at the end. The length field inside the frame still counts those two: f64b000007 shows five
// bytes but announces seven.
QStringList journalHeads(const sim::SimBus& bus)
{
    QStringList heads;
    for (const sim::JournalEntry& e : bus.journal().entries())
        heads.append(QString::fromLatin1(e.request.left(e.request.size() - 2).toHex()));
    return heads;
}

// Opening with WriteOnly truncates the file, so a call replaces the mapping left by an earlier
// test instead of adding to it. The file is flushed and closed when the function returns, before a
// program under test reads it. The result is false only when the file cannot be opened.
bool writeSettings(const QString& folder, const QString& lines)
{
    QFile file(folder + QStringLiteral("/ustawienia.ini"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.toUtf8());
    return true;
}

}  // namespace

class TestVq02Simulator : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    // Qt Test calls this once before the first test function and runs none of them if it fails.
    // PROGRAM_FOLDER has to be set this early because the port mapping is looked up in that
    // folder. Child processes are given the same folder explicitly.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        qputenv("PROGRAM_FOLDER", folder.path().toLocal8Bit());
    }

    // --- the converter commands against the simulator, through an in-memory port ---

    void infoRequestOnTheLine()
    {
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        Vq02BusMaster master(port, prompts);
        TVQ_info info;
        QCOMPARE(master.CzytajVQ_info(info, 246, com3()), 0);
        // The frame is address f6, letter 44 ('D'), subcommand 64, the length 0007 with its high
        // byte first, and the checksum. The length covers the whole frame: five bytes of head plus
        // two of checksum.
        QCOMPARE(bus.journal().entries().at(0).request.toHex(' '), QByteArray("f6 44 64 00 07 f8 f8"));
        QCOMPARE(info.czasProbkowania, std::uint16_t(2000));
        QCOMPARE(info.czestRejestracji, std::uint16_t(5));
        QCOMPARE(info.StronaZapis, std::uint16_t(42));
        QCOMPARE(info.adresPc, std::uint8_t(246));
        QCOMPARE(info.build, std::uint16_t(1029));
        QString type;
        // "kon-vq-" is what the converter answers for itself when no controllerType has been set.
        // controllerBehindTheConverterIsNamed sets another type and gets a different path through
        // the connect.
        QCOMPARE(master.CzytajTypSterownika(type, 246, com3()), 0);
        QCOMPARE(type, QStringLiteral("kon-vq-"));
    }

    // Both flags are set, so one ZapisVQ_logs call has to send three frames: the periods (0x1388
    // is 5000, then 0001), the deletion of the recordings, and the counter with the new value
    // 0000. The restart takes two more, 'K' to prepare and 'L' to carry it out. The whole list is
    // compared, so a missing, repeated or reordered frame fails the test.
    void loggingClearAndRestartFramesInOrder()
    {
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02BusMaster master(port, prompts);
        Vq02Procedures procedures(master, pauses);
        TVQ_logSetting log;
        log.sampleFreq = 5000;
        log.loggingFreq = 1;
        log.deletelogs = true;
        log.clsProcessCnt = true;
        QCOMPARE(procedures.ZapisVQ_logs(log, 246, com3()), 0);
        QCOMPARE(procedures.ZapisVQ_restart(246, com3()), 0);
        QCOMPARE(journalHeads(bus),
                 (QStringList{"f64404000b13880001", "f644000007", "f6440500090000", "f64b000007", "f64c000007"}));
        // QCOMPARE returns from the function it stands in, which here is the lambda. A mismatch
        // still marks the test as failed, but the lines after the withDevice call go on running.
        QVERIFY(bus.withDevice<Converter>(kConverter, [](Converter& c) {
            QCOMPARE(c.samplingMs, std::uint16_t(5000));
            QCOMPARE(c.loggingMin, std::uint16_t(1));
            QCOMPARE(c.recordingsDeleted, 1);
            QCOMPARE(c.processCounter, std::uint16_t(0));
            QCOMPARE(c.restarts, 1);
        }));
    }

    // framesSent counts the frames up to and including the one with the bad echo. For 'D' it is 1
    // although deletelogs is set, so the recordings are not deleted once the periods were not
    // confirmed. A fault on 'L' gives 2, because 'K' was echoed correctly before it.
    void badEchoStopsTheSequence_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("framesSent");
        QTest::newRow("logging periods") << int('D') << 0x04 << 1;
        QTest::newRow("restart prepare") << int('K') << 0x00 << 1;
        QTest::newRow("restart") << int('L') << 0x00 << 2;
    }
    void badEchoStopsTheSequence()
    {
        QFETCH(int, letter);
        QFETCH(int, sub);
        QFETCH(int, framesSent);
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::FaultRule rule;
        rule.letter = letter;
        rule.subCommand = sub;
        rule.kind = sim::FaultKind::WrongLetter;  // valid CRC, same length, not the request
        bus.addFault(kConverter, rule);
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        Vq02BusMaster master(port, prompts);
        TVQ_logSetting log;
        log.deletelogs = true;
        const int result = letter == 'D' ? master.ZapisVQ_logs(log, 246, com3()) : master.ZapisVQ_restart(246, com3());
        // Code 2 stands for an intact answer that does not match the request. It ends the exchange
        // at once: com3() allows three tries, yet the frame with the bad echo appears once in the
        // journal.
        QCOMPARE(result, 2);
        QCOMPARE(bus.journal().count(), framesSent);
        QCOMPARE(OpisBleduTransmisji(result), QStringLiteral("Transmisja z zakłóceniami"));
    }

    // Contrast to the bad echo: silence is retried. The restart begins with 'K', so all three
    // journal entries are that frame and 'L' is not sent to a converter that never confirmed the
    // preparation. The transmission code 8 becomes the exit code of the run.
    void silentConverterGivesEight()
    {
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::FaultRule rule;
        rule.kind = sim::FaultKind::Silent;
        bus.addFault(kConverter, rule);
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        // start() returns true when the run is over and exitCode() holds its result, and false
        // when the window is to stay open. The other tests rely on the same meaning.
        QVERIFY(program.start({"/COM:3", "/BAUD:19200", "/ADDRESS:246", "/COMMAND:RESTART"}));
        QCOMPARE(program.exitCode(), 8);
        QCOMPARE(prompts.shown, QStringList{"error: Device not responding (no answer, code 8)"});
        QCOMPARE(bus.journal().count(), 3);  // three tries of 'K'
    }

    // A line the program cannot carry out ends the run with one error box, sending nothing.
    void refusedCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("address too high")
            << QStringList{"/COM:3", "/ADDRESS:300", "/COMMAND:RESTART"} << "Invalid parameter /ADDRESS:300";
        QTest::newRow("negative address")
            << QStringList{"/COM:3", "/ADDRESS:-1", "/COMMAND:RESTART"} << "Invalid parameter /ADDRESS:-1";
        QTest::newRow("address not a number")
            << QStringList{"/COM:3", "/ADDRESS:abc", "/COMMAND:RESTART"} << "Invalid parameter /ADDRESS:ABC";
        QTest::newRow("unmapped port") << QStringList{"/COM:9", "/COMMAND:RESTART"}
                                       << "Port COM9 is not a port of this computer";
        QTest::newRow("restart without port") << QStringList{"/COMMAND:RESTART"} << "The restart needs the port";
        // Without /COMMAND the program would open its window, but a bad address still ends the
        // run. 256 is the first value that does not fit in one address byte.
        QTest::newRow("window run, bad address")
            << QStringList{"/COM:3", "/ADDRESS:256"} << "Invalid parameter /ADDRESS:256";
        QTest::newRow("misspelt address")
            << QStringList{"/COM:3", "/ADRES:7", "/COMMAND:RESTART"} << "Unknown parameter /ADRES:7";
        QTest::newRow("equals sign") << QStringList{"/COM:3", "/ADDRESS=7", "/COMMAND:RESTART"}
                                     << "Unknown parameter /ADDRESS=7";
        QTest::newRow("dash") << QStringList{"/COM:3", "-ADDRESS:7", "/COMMAND:RESTART"}
                              << "Unknown parameter -ADDRESS:7";
        QTest::newRow("unknown name") << QStringList{"/COM:3", "/FOO:1", "/COMMAND:RESTART"}
                                      << "Unknown parameter /FOO:1";
        QTest::newRow("unknown command") << QStringList{"/COM:3", "/COMMAND:REBOOT"}
                                         << "Unknown command /COMMAND:REBOOT";
        QTest::newRow("two addresses") << QStringList{"/COM:3", "/ADDRESS:7", "/ADDRESS:9", "/COMMAND:RESTART"}
                                       << "Parameter /ADDRESS is given twice";
        // A request for help does not hide a mistake in the same line: the unknown name is
        // reported first.
        QTest::newRow("help and unknown name") << QStringList{"/?", "/COM:3", "/FOO:1"} << "Unknown parameter /FOO:1";
    }
    void refusedCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(program.start(args));
        QCOMPARE(program.exitCode(), vq02::kCommandLineRefused);
        QCOMPARE(bus.journal().count(), 0);
        QCOMPARE(prompts.shown.size(), 1);
        // Compares only the beginning, because the box may go on after the message. The messages
        // quote the argument in upper case, so /ADDRESS:abc comes back as /ADDRESS:ABC.
        QVERIFY2(prompts.shown.first().startsWith("error: " + message), qPrintable(prompts.shown.first()));
        QVERIFY(bus.withDevice<Converter>(kConverter, [](Converter& c) { QCOMPARE(c.restarts, 0); }));
    }

    // The boxes start from the converter's own addresses: "Send" without an edit sends them back.
    void sendWithoutEditKeepsTheAddresses()
    {
        sim::SimBus bus;
        auto c = converter();
        // Must be set before the converter is moved into the bus, since the pointer is empty
        // afterwards. Address 9 differs from the 246 of the PC side, so mixed-up boxes would be
        // noticed.
        c->controllerAddress = 9;
        bus.addDevice(kConverter, std::move(c));
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({"/COM:3", "/BAUD:19200"}));
        program.model().connectConverter();
        program.mainWindow().show();
        QCOMPARE(program.mainWindow().findChild<QSpinBox*>("ie_pcAddress")->value(), 246);
        QCOMPARE(program.mainWindow().findChild<QSpinBox*>("ie_controllerAddress")->value(), 9);
        // Sends what the boxes hold at this moment. The converter receives six bytes, with the
        // PC-side address at index 2 and the controller address at index 5, the layout that
        // packSettings produces. The casts to quint8 matter because 246 read from a signed char
        // would be -10.
        program.model().sendConnectionParams();
        QVERIFY(bus.withDevice<Converter>(kConverter, [](Converter& c) {
            QCOMPARE(c.lineSettings.size(), 6);
            QCOMPARE(quint8(c.lineSettings.at(2)), quint8(246));
            QCOMPARE(quint8(c.lineSettings.at(5)), quint8(9));
        }));
        QCOMPARE(program.model().fnDajAdres485(), 246);
        QCOMPARE(prompts.shown, QStringList{"information: Settings sent."});
    }

    void controllerBehindTheConverterIsNamed()
    {
        sim::SimBus bus;
        auto c = converter();
        // A type other than the converter's own means that a controller answered through it. The
        // connect then shows the family name, "HLS 500" for "hls-500", warns once and stays on the
        // Com page instead of going on to the converter's settings.
        c->controllerType = "hls-500";
        bus.addDevice(kConverter, std::move(c));
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({"/COM:3", "/BAUD:19200"}));
        program.model().connectConverter();
        QCOMPARE(program.messageWindow().text(), QStringLiteral("VQ-02 connected with: HLS 500"));
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown.first().startsWith("warning: Communication with VQ-02 correct"));
        QCOMPARE(program.model().page, Vq02MainModel::Page::Com);
        // The info record was not asked for.
        QCOMPARE(journalHeads(bus).filter("f64464").size(), 0);
    }

    // Follows a reading from start to failure: connect, pick the readings page, start with
    // readClicked(), then call timerTick() by hand so that no real timer is waited for.
    // Temperatures travel in tenths, so 853 is shown as 85.3 °C and -15 as -1.5 °C.
    void readingsOfTheControllerBehind()
    {
        sim::SimBus bus;
        auto c = converter();
        c->chamberTenths = 853;
        c->coreTenths = -15;
        c->humidity = 64;
        c->relays = 0x80000001u;
        bus.addDevice(kConverter, std::move(c));
        sim::MemoryPort port(bus);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        program.start({"/COM:3", "/BAUD:19200"});
        Vq02MainModel& model = program.model();
        model.connectConverter();
        model.showSubPage(Vq02MainModel::SubPage::ControllerReadings);
        QCOMPARE(model.readingsPage, Vq02MainModel::ReadingsPage::Values);
        model.readClicked();
        model.timerTick();
        QCOMPARE(model.readings[0].value, QStringLiteral("OK"));
        QCOMPARE(model.readings[2].value, QStringLiteral("85.3 °C"));
        QCOMPARE(model.readings[3].value, QStringLiteral("-1.5 °C"));
        QCOMPARE(model.readings[4].value, QStringLiteral("64 %"));
        // 0x80000001 sets the highest and the lowest relay bit. The text has 32 digits with bit 31
        // on the left, hence a 1 at both ends and 30 zeros between them.
        QCOMPARE(model.readings[16].value, QStringLiteral("1") + QString(30, QLatin1Char('0')) + QStringLiteral("1"));
        // From here the converter reports month 13. The next tick must show the raw clock text in
        // a box, clear the values already displayed and disable the pause, so that old readings do
        // not pass for current ones.
        QVERIFY(bus.withDevice<Converter>(kConverter, [](Converter& c) { c.invalidClock = true; }));
        prompts.shown.clear();
        model.timerTick();
        QVERIFY(prompts.shown.value(0).startsWith("information: 2026-13-15  10:30:0 "));
        QVERIFY(model.readings[2].value.isEmpty());
        QVERIFY(!model.pauseEnabled);
    }

    // "Connect" works on a worker: the window's timer fires while it waits at the line, a
    // second "Connect" is refused, and a failure names its cause.
    void connectKeepsTheWindowLive_data()
    {
        QTest::addColumn<bool>("portMissing");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");
        // With the port missing nothing can be sent, hence 0 requests. In the other rows the port
        // opens and the three tries are used up, whether the answer is absent, damaged or from
        // another address; the code in the message tells them apart.
        QTest::newRow("port missing") << true << int(sim::FaultKind::None)
                                      << "error: Nie mogę otworzyć portu: COM3 (port missing, code 1)" << 0;
        QTest::newRow("silent converter")
            << false << int(sim::FaultKind::Silent) << "error: Device not responding! (no answer, code 8)" << 3;
        QTest::newRow("bad CRC") << false << int(sim::FaultKind::BadCrc)
                                 << "error: Device not responding! (bad answer, code 4)" << 3;
        QTest::newRow("other address") << false << int(sim::FaultKind::OtherAddress)
                                       << "error: Device not responding! (bad answer, code 10)" << 3;
    }
    void connectKeepsTheWindowLive()
    {
        QFETCH(bool, portMissing);
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(int, requests);
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        if (fault != int(sim::FaultKind::None)) {
            sim::FaultRule rule;
            rule.kind = sim::FaultKind(fault);
            bus.addFault(kConverter, rule);
        }
        sim::MemoryPort memory(bus);
        if (portMissing)
            memory.setMissingNames({"COM3"});
        // Wraps the memory port so that the worker stops at the port until the test sets released.
        // This gives the timer below a moment at which the connect is certainly still under way.
        GatedPort port(memory);
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({"/COM:3", "/BAUD:19200"}));
        FormMain& window = program.mainWindow();
        window.show();
        auto* connectButton = window.findChild<QPushButton*>("but_connect");

        bool refusedWhileBusy = false;
        QTimer tick;
        tick.setInterval(1);
        // Fires on the window's thread while the first click is still waiting for its worker. The
        // timer stops before the second click, so the check runs once. Busy state and button are
        // sampled before released is set, because the connect may finish at any time after that.
        // If the timer could not fire, the worker would stay held.
        connect(&tick, &QTimer::timeout, &window, [&] {
            if (!port.held)
                return;
            tick.stop();
            connectButton->click();
            refusedWhileBusy = program.model().linkBusy && !connectButton->isEnabled();
            port.released = true;
        });
        tick.start();
        // This click returns only after the connect has ended, yet events are handled in the
        // meantime. That is why the box, the journal and the re-enabled button can be checked
        // directly below.
        connectButton->click();
        QVERIFY(port.openedOffGuiThread);
        QVERIFY(refusedWhileBusy);
        QCOMPARE(prompts.shown.last(), message);
        QCOMPARE(bus.journal().count(), requests);
        QVERIFY(!program.model().linkBusy);
        QVERIFY(connectButton->isEnabled());
    }

    // --- over a pseudo-terminal and the real serial line ---

    void unopenablePort()
    {
        // COM9 is mapped to a path that does not exist. The name is therefore listed and passes
        // the command-line check, unlike the unmapped COM9 in refusedCommandLine, and the failure
        // comes only when the port is opened, with code 1 as the exit code.
        QVERIFY(writeSettings(folder.path(), "[Porty]\r\nCOM9=" + folder.path() + "/no-such-tty\r\n"));
        QVERIFY(serialPortNames().contains("COM9"));
        bus::SerialLine port;
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            port, [] { return serialPortNames(); }, &prompts, &pauses);
        QVERIFY(program.start({"/COM:9", "/COMMAND:RESTART"}));
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(prompts.shown, QStringList{"error: Nie mogę otworzyć portu: COM9 (port missing, code 1)"});
    }

    // Runs the built program as a separate process, so argument handling, port mapping and exit
    // code are covered as a user's script would meet them. waitForFinished() blocks this thread,
    // so the endpoint has to answer without the test's event loop.
    void commandLineRestartsTheConverter()
    {
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::PtyEndpoint endpoint(bus);
        QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
        QVERIFY(writeSettings(folder.path(), "[Porty]\r\nCOM3=" + endpoint.slavePath() + "\r\n"));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PROGRAM_FOLDER", folder.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(QString::fromLatin1(ui::kNobodyToAnswerVariable), "1");  // a box ends it with its text
        program.setProcessEnvironment(env);
        program.start(helpers::projectBinaryDir() + QStringLiteral("/configurators/config_vq02/config_vq02"),
                      {"/COM:3", "/BAUD:19200", "/ADDRESS:246", "/COMMAND:RESTART"});
        QVERIFY(program.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        // Each command once, in order (a command sent again for a late reply counted once).
        QCOMPARE(sim::withoutRepeats(journalHeads(bus)), (QStringList{"f64b000007", "f64c000007"}));
        // Read back from the pseudo-terminal to show that /BAUD:19200 reached the line itself. A
        // pseudo-terminal carries bytes at any setting, so the exchange alone would not reveal a
        // wrong rate.
        bus::LineSettings line;
        QVERIFY(endpoint.lineSettings(line));
        QCOMPARE(line.baudRate, 19200);
        QVERIFY(bus.withDevice<Converter>(kConverter, [](Converter& c) { QCOMPARE(c.restarts, 1); }));
    }

    void searchShowsTheConverterSettings()
    {
        sim::SimBus bus;
        bus.addDevice(kConverter, converter());
        sim::PtyEndpoint endpoint(bus);
        QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
        QVERIFY(writeSettings(folder.path(), "[Porty]\r\nCOM3=" + endpoint.slavePath() + "\r\n"));

        bus::SerialLine port;
        RecordingPrompts prompts;
        // The machine's own serial ports would each cost seconds of probing: only the mapped one.
        Vq02Program program(
            port, [] { return QStringList{"COM3"}; }, &prompts);
        // Started without arguments, the program knows neither port, speed nor address. The search
        // behind but_default has to find all of them before page 1 can show the converter's
        // values.
        QVERIFY(!program.start({}));
        FormMain& window = program.mainWindow();
        window.show();
        window.findChild<QPushButton*>("but_default")->click();
        QCOMPARE(window.pages()->currentIndex(), 1);
        // The labels are compared exactly, including the trailing blank. Software number 110 and
        // build 1029 are joined into "1.10 (1029)".
        QCOMPARE(window.findChild<QLabel*>("infoValue5")->text(), QStringLiteral("2000 "));
        QCOMPARE(window.findChild<QLabel*>("infoValue4")->text(), QStringLiteral("5 "));
        QCOMPARE(window.findChild<QLabel*>("infoValue0")->text(), QStringLiteral("1.10 (1029)"));
        QCOMPARE(window.findChild<QLabel*>("infoValue7")->text(), QStringLiteral("42 "));
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(testshots::save(window, QStringLiteral("vq02-main")));
    }
};

QTEST_MAIN(TestVq02Simulator)
#include "tst_vq02_simulator.moc"
