/*
 * Runs the configurator's main model against a simulated converter, with no serial port and no
 * window. A model call goes through the procedures and the bus master to the fake link, whose
 * responder hands the request to the fake converter and returns its answer. Boxes, timed messages,
 * pauses and search progress go to recording objects that the tests read afterwards. The fakes are
 * renewed before each test; a test adjusts them, calls start() to build the three real objects on
 * top, then acts on the model and compares its fields, the frames written and the texts shown.
 */
#include <QtTest>

#include "FakeConverter.h"
#include "FakeLink.h"
#include "common/bus/Crc16.h"
#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02CommandLine.h"
#include "configurators/TimedMessageSink.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/Vq02Procedures.h"

using namespace vq02;

namespace {

// Keeps each timed message as one string of colour, text and milliseconds, for example "#008000
// Refreshing data ... 10000", so a test can compare all three at once.
class RecordingMessage : public TimedMessageSink {
public:
    QStringList shown;
    void pokazOkno(const QColor& colour, const QString& text, int milliseconds) override
    {
        shown.append(QStringLiteral("%1 %2 %3").arg(colour.name(), text).arg(milliseconds));
    }
    void close() override { }
};

// Counts the search steps and can cancel the search from inside a progress update, as a user would
// while it is running.
class RecordingProgress : public SearchProgressSink {
public:
    int updates = 0;
    // The count is raised before it is compared and so starts at 1, which means that -1 leaves the
    // search uncancelled.
    int cancelAfter = -1;
    // Not owned. start() sets it for each new model, and it must be set before a search that is to
    // be cancelled.
    Vq02MainModel* model = nullptr;
    QStringList outerTexts;
    void open(const QString&, int, int) override { }
    void update(int, int, const QString&, const QString& outerText) override
    {
        outerTexts.append(outerText);
        // With cancelAfter at 3, the cancel call arrives during the third update, while search()
        // is still on the stack.
        if (++updates == cancelAfter)
            model->przerwijSzukanie();
    }
    void close() override { }
};

// Counts frames by the letter in byte 1 and, unless sub is negative, the sub-command in byte 2.
// The frames must be long enough for these bytes. The cast to quint8 keeps codes from 0x80 up from
// comparing as negative numbers.
int countLetter(const QList<QByteArray>& frames, char letter, int sub = -1)
{
    int n = 0;
    for (const QByteArray& f : frames)
        if (f.at(1) == letter && (sub < 0 || quint8(f.at(2)) == sub))
            ++n;
    return n;
}

}  // namespace

class TestVq02MainModel : public QObject {
    Q_OBJECT
    FakeLink link;
    RecordingPrompts prompts;
    RecordingPauses pauses;
    RecordingMessage message;
    RecordingProgress progress;
    FakeConverter converter;
    QStringList portNames;
    // The bus master is built on the link, the procedures on the bus master and the model on the
    // procedures. They are declared after the fakes, so they are also destroyed before them.
    std::unique_ptr<Vq02BusMaster> bus;
    std::unique_ptr<Vq02Procedures> procedures;
    std::unique_ptr<Vq02MainModel> model;

    // Builds the objects under test from the bottom up and applies the arguments. Tests change
    // portNames first, since the port list comes from it through the lambda.
    void start(const QStringList& args = {})
    {
        bus = std::make_unique<Vq02BusMaster>(link, prompts);
        procedures = std::make_unique<Vq02Procedures>(*bus, pauses);
        model = std::make_unique<Vq02MainModel>(
            Vq02MainModel::Services{*procedures, prompts, pauses, message, progress}, [this] { return portNames; });
        // The model is new for each test, so the pointer used for cancelling has to be renewed
        // with it.
        progress.model = model.get();
        model->applyCommandLine(parseVq02CommandLine(args));
    }

private slots:
    // Qt Test calls this before each test function on the same test object, so whatever an earlier
    // test changed has to be assigned afresh here.
    void init()
    {
        link = FakeLink{};
        // Listing a port and being able to open it are separate settings: portNames holds the
        // first and this list the second.
        link.openablePorts = {"COM1", "COM3"};
        converter = FakeConverter{};
        converter.link = &link;
        // Set after the link was replaced, because the fresh link no longer has the earlier
        // responder.
        link.responder = [this](const QByteArray& r) { return converter.answer(r); };
        prompts = RecordingPrompts{};
        pauses = RecordingPauses{};
        message = RecordingMessage{};
        progress = RecordingProgress{};
        // Deliberately not in sorted order, so the search test can show that COM1 is tried first.
        portNames = {"COM3", "COM1"};
    }
    void cleanup()
    {
        // Taken down from the top, so that no object outlives the one it was built on.
        model.reset();
        procedures.reset();
        bus.reset();
    }

    void startUpDefaults()
    {
        start();
        // The rates for the connection start at 4800 and those for the PC side at 9600; 56000 is
        // in neither.
        QCOMPARE(model->connectionBaud.items(),
                 (QStringList{"4800", "9600", "14400", "19200", "38400", "57600", "115200"}));
        QCOMPARE(model->pcBaud.items(), (QStringList{"9600", "14400", "19200", "38400", "57600", "115200"}));
        QCOMPARE(model->connectionBaud.value(), 9600);
        QCOMPARE(model->controllerErrors, 5);
        QCOMPARE(model->characterFormat, 1);
        QCOMPARE(model->readings.size(), 19);
        QVERIFY(!model->connectEnabled);
        // 246 is the address in use while none has been given by hand.
        QCOMPARE(model->fnDajAdres485(), 246);
    }

    void commandLineRestart()
    {
        start({"/COMMAND:restart", "/COM:3", "/BAUD:19200"});
        QVERIFY(model->connectEnabled);
        // With false, a successful restart shows no box and the exit code alone carries the
        // result.
        model->restartDevice(false);
        QCOMPARE(model->exitCode, 0);
        QCOMPARE(link.opened.value(0), QStringLiteral("COM3@19200"));
        QCOMPARE(link.written.size(), 2);
        // The bytes are the address 0xf6, which is 246, the letter 0x4b or 'K', and 00; the second
        // frame has 0x4c, 'L', in its place.
        QCOMPARE(link.written[0].left(3).toHex(), QByteArray("f64b00"));
        QCOMPARE(link.written[1].left(3).toHex(), QByteArray("f64c00"));
        QVERIFY(prompts.shown.isEmpty());
    }

    void commandLineRestartSilentConverter()
    {
        converter.silent = true;
        start({"/COM:3", "/BAUD:19200", "/COMMAND:RESTART"});
        model->restartDevice(false);
        QCOMPARE(model->exitCode, 8);
        // The false argument does not silence errors: a failure still brings up one box.
        QCOMPARE(prompts.shown, QStringList{"error: Device not responding (no answer, code 8)"});
        QCOMPARE(model->page, Vq02MainModel::Page::Com);
    }

    void commandLineRestartUnopenablePort()
    {
        // COM9 is offered in the list but missing from openablePorts, so opening it is what fails.
        portNames.append("COM9");
        start({"/COM:9", "/COMMAND:RESTART"});
        model->restartDevice(false);
        QCOMPARE(model->exitCode, 1);
        // One box, in the program's language, naming the port and the cause.
        QCOMPARE(prompts.shown, QStringList{"error: Nie mogę otworzyć portu: COM9 (port missing, code 1)"});
    }

    void customAddressFromCommandLine()
    {
        // The converter is moved to 12 to match the argument; a request to 246 would not be
        // addressed to it.
        converter.address = 12;
        start({"/?", "/ADDRESS:12", "/COM:3", "/BAUD:19200"});
        QVERIFY(prompts.shown.value(0).startsWith("information: Dostępne parametry: "));
        QVERIFY(!model->automaticAddress);
        model->restartDevice(true);
        // The first byte of a frame is the device address.
        QCOMPARE(quint8(link.written.value(0).at(0)), quint8(12));
        QCOMPARE(prompts.shown.last(), QStringLiteral("information: Device restarted"));
    }

    void addressOutsideBoxIsRefused()
    {
        // The refused address leaves the automatic one in force, and a single box names the faulty
        // argument.
        start({"/ADDRESS:300"});
        QVERIFY(model->automaticAddress);
        QCOMPARE(model->fnDajAdres485(), 246);
        QCOMPARE(model->exitCode, kCommandLineRefused);
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown.first().startsWith("error: Invalid parameter /ADDRESS:300"));
    }

    void searchFindsConverterAndShowsInfo()
    {
        start();
        // The search goes through the rates of one port before it turns to the next, so COM1 uses
        // up its seven rates and COM3 is then found at 19200.
        model->search();
        QCOMPARE(model->page, Vq02MainModel::Page::Vq02);
        QVERIFY(model->connectEnabled);
        QCOMPARE(model->ports.currentText(), QStringLiteral("COM3"));
        QCOMPARE(model->connectionBaud.value(), 19200);
        QCOMPARE(model->defaultBaudPc, 19200);
        QCOMPARE(model->infoLabels[Vq02MainModel::SamplingFrequency], QStringLiteral("5000 "));
        QCOMPARE(model->infoLabels[Vq02MainModel::SoftwareVersion], QStringLiteral("1.10 (1029)"));
        QCOMPARE(model->infoLabels[Vq02MainModel::PcAddress], QStringLiteral("246 "));
        QVERIFY(!model->pauseEnabled);
        QVERIFY(model->actionsEnabled);
        QVERIFY(!model->blokada);
        // COM1 (sorted first) answered nothing at every rate before COM3 was tried.
        QCOMPARE(progress.outerTexts.count("Comport: COM1"), 7);
        QCOMPARE(message.shown.value(0), QStringLiteral("#008000 Refreshing data ... 10000"));
    }

    void searchLeavesUnusablePortAfterFirstProbe()
    {
        // COM1 stays listed but cannot be opened. Its other rates would fail in the same way, so
        // it gets one step instead of seven.
        link.openablePorts = {"COM3"};
        start();
        model->search();
        QCOMPARE(progress.outerTexts.count("Comport: COM1"), 1);
        QCOMPARE(model->page, Vq02MainModel::Page::Vq02);
    }

    void searchWithoutConverter()
    {
        converter.silent = true;
        start();
        model->search();
        // Two ports times the seven connection rates make 14 steps.
        QCOMPARE(progress.updates, 14);
        QCOMPARE(countLetter(link.written, 'F'), 28);  // 2 tries per probe
        QVERIFY(!model->connectEnabled);
        QCOMPARE(model->page, Vq02MainModel::Page::Com);
        QVERIFY(prompts.shown.isEmpty());
    }

    void cancelledSearchStartsOverNextTime()
    {
        converter.silent = true;
        start();
        progress.cancelAfter = 3;
        model->search();
        QCOMPARE(progress.updates, 3);
        progress.cancelAfter = -1;
        progress.updates = 0;
        // The full 14 steps show that the second search begins again at the first port and rate,
        // and does not carry on with the 11 left over.
        model->search();
        QCOMPARE(progress.updates, 14);
    }

    void noPorts()
    {
        portNames.clear();
        start();
        model->search();
        QCOMPARE(prompts.shown, QStringList{"warning: No comports found!"});
    }

    void connectToOtherDevice()
    {
        start({"/COM:3", "/BAUD:19200"});
        converter.address = 246;
        link.responder = [this](const QByteArray& r) {
            // The eight-byte 'F' request gets another device's type; other requests still reach
            // the normal converter.
            return r.at(1) == 'F' && r.size() == 8 ? converter.typeReply("hls2000") : converter.answer(r);
        };
        model->connectConverter();
        QCOMPARE(prompts.shown, QStringList{"error: Check connected device - This is not VQ-02!"});
        QCOMPARE(model->page, Vq02MainModel::Page::Com);
    }

    void controllerBehindConverter()
    {
        converter.controllerType = "qvex700XXX";
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        QVERIFY(message.shown.contains("#0000ff VQ-02 connected with: Qvex 700 6000"));
        QVERIFY(prompts.shown.value(0).startsWith("warning: Communication with VQ-02 correct, but configuration"));
        QCOMPARE(model->page, Vq02MainModel::Page::Com);
        // Once a controller has answered in the converter's place, no 'D' frame with sub-command
        // 0x64 may go out.
        QCOMPARE(countLetter(link.written, 'D', 0x64), 0);
    }

    void disconnectedConverter()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        // The converter falls silent after a good connection, so the read has to fail, return to
        // the first page and clear the labels.
        converter.silent = true;
        QVERIFY(!model->readAll());
        QVERIFY(message.shown.contains("#ff0000 Device disconnected ! 4000"));
        QCOMPARE(model->page, Vq02MainModel::Page::Com);
        QVERIFY(model->infoLabels[Vq02MainModel::SamplingFrequency].isEmpty());
    }

    void sendConnectionParameters()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        model->pcBaud.setValue(19200);
        model->controllerBaud.setValue(14400);
        model->pcAddress = 246;
        model->characterFormat = 4;
        model->controllerErrors = 9;
        model->controllerAddress = 2;
        // Drops the frames of the connection, so that the first entry below belongs to the send.
        link.written.clear();
        model->sendConnectionParams();
        // After the address, 'D' and 0c comes the length 000d, 13 bytes with the two closing ones.
        // The last four bytes shown are the PC address 246, character format 4, 9 errors and
        // controller address 2.
        QCOMPARE(link.written.value(0).left(11).toHex(), QByteArray("f6440c000d0106f6040902"));
        QVERIFY(prompts.shown.contains("information: Settings sent."));
        QCOMPARE(model->connectionBaud.value(), 19200);
        QCOMPARE(model->address485, 246);
        QCOMPARE(model->page, Vq02MainModel::Page::Vq02);  // read again after the write
        QVERIFY(model->actionsEnabled);
    }

    void sendLoggingWithBothFlags()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        model->deleteRecords = true;
        model->clearProcessCounter = true;
        model->logFreq = 2;
        model->sampleFreq = 1000;
        link.written.clear();
        model->sendLogging();
        // 03e8 is the sampling value 1000 and 0002 the logging value. The settings go first and
        // the two frames for the flags follow.
        QCOMPARE(link.written.value(0).left(9).toHex(), QByteArray("f64404000b03e80002"));
        QCOMPARE(link.written.value(1).left(3).toHex(), QByteArray("f64400"));
        QCOMPARE(link.written.value(2).left(3).toHex(), QByteArray("f64405"));
        QVERIFY(prompts.shown.contains("information: Settings sent."));
    }

    void initialisationAsksFirst()
    {
        start({"/COM:3", "/BAUD:19200"});
        // Answering no must leave the line untouched; the same call is then repeated with yes.
        prompts.answer = false;
        model->initializeConverter();
        QVERIFY(link.written.isEmpty());
        QCOMPARE(prompts.shown, QStringList{"question: Sending default values and init VQ-02.\rAre You sure?"});
        prompts.answer = true;
        model->initializeConverter();
        QCOMPARE(link.written.value(1).left(3).toHex(), QByteArray("f64c01"));
        QVERIFY(prompts.shown.contains("information: Init settings sent."));
        QVERIFY(pauses.pumping.contains(6000));
        QVERIFY(!model->waitVisible);
    }

    void readingsFillAndKeepRow()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        model->showSubPage(Vq02MainModel::SubPage::ControllerReadings);
        QCOMPARE(model->readingsPage, Vq02MainModel::ReadingsPage::Values);
        QVERIFY(model->readEnabled);
        // After the tab is opened the readings are paused, so a tick sends for no values until
        // readClicked() starts them.
        model->timerTick();
        QVERIFY(model->readings[2].value.isEmpty());  // paused: nothing read
        model->readClicked();
        // A row is selected before the tick to show that refilling the table does not move it.
        model->readingsRow = 4;
        model->timerTick();
        QCOMPARE(model->readings[0].value, QStringLiteral("OK"));
        QCOMPARE(model->readings[2].value, QStringLiteral("25.0 °C"));
        QCOMPARE(model->readings[3].value, QStringLiteral("20.0 °C"));
        QCOMPARE(model->readings[4].value, QStringLiteral("50 %"));
        QCOMPARE(model->readings[5].value, QStringLiteral("00001"));
        QCOMPARE(model->readings[6].value, QStringLiteral("00002"));
        QCOMPARE(model->readings[7].value, QStringLiteral("10 [min]"));
        QCOMPARE(model->readingsRow, 4);
        QVERIFY(model->actionsEnabled);
    }

    void timerProbesTheControllerOnlyOnTheReadingsTab()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        converter.silent = true;
        model->showSubPage(Vq02MainModel::SubPage::ControllerReadings);
        QCOMPARE(model->readingsPage, Vq02MainModel::ReadingsPage::Info);
        QCOMPARE(model->controllerInfo, QStringLiteral("unknown"));
        converter.silent = false;
        model->showSubPage(Vq02MainModel::SubPage::Logging);
        link.written.clear();
        model->timerTick();
        QVERIFY(link.written.isEmpty());
        // Set directly and not through showSubPage(), so that the single type request counted
        // below can come from nothing but the tick.
        model->subPage = Vq02MainModel::SubPage::ControllerReadings;
        model->timerTick();
        QCOMPARE(countLetter(link.written, 'F', 0), 1);
        QCOMPARE(model->readingsPage, Vq02MainModel::ReadingsPage::Values);
    }

    void invalidClockPausesReadings()
    {
        start({"/COM:3", "/BAUD:19200"});
        model->connectConverter();
        model->showSubPage(Vq02MainModel::SubPage::ControllerReadings);
        model->readClicked();
        // Read as 24, 13, 17, 13, 45, 30: the month is 13, so the date is impossible and the box
        // shows 2024-13-17.
        converter.clock = QByteArray::fromHex("180d11"
                                              "0d2d1e");
        prompts.shown.clear();
        QCOMPARE(model->readVyx(), 400);
        QVERIFY(prompts.shown.contains("information: 2024-13-17  13:45:30 "));
        QVERIFY(model->readings[2].value.isEmpty());
        // Pause disabled and read enabled together mean that the readings have been stopped and
        // can be started again.
        QVERIFY(!model->pauseEnabled);
        QVERIFY(model->readEnabled);
    }
};

QTEST_GUILESS_MAIN(TestVq02MainModel)
#include "tst_vq02_mainmodel.moc"
