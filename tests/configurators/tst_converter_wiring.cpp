/*
 * Checks that the controls of the CFGBELORA and Vq02 windows reach the model and the line. Each
 * test builds a ConverterProgram over an in-memory bus with scripted dialogs, clicks and types
 * into the real widgets found by object name, and then reads the effect from the bus journal, the
 * Belora line or the dialogs. The programs keep their ports and address in a settings file inside
 * a temporary folder that all tests share; it is written afresh before each test. The folder
 * variable must be set before the first program is built.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ConverterTestKit.h"
#include "configurators/BeloraPatternTable.h"
#include "configurators/ConverterModel.h"
#include "configurators/converter_window/ConverterProgram.h"
#include "configurators/converter_window/ConverterWindow.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "sim/Vq02ConverterPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/ControlWalk.h"

using namespace vq02;

namespace {

// What each control of the CFGBELORA and Vq02 window does with a converter on the line.
// Extend the table when the window gets a control.
const QMap<QString, QString>& windowControls()
{
    // The key is the control's object name and the value one of the outcomes that
    // everyEnabledControlIsWired can check. A new outcome text needs a branch there as well, or
    // the control is reported as not seen. The map is built once, at the first call.
    static const QMap<QString, QString> rows = {
        {"butComPc", "converter port open"},    {"butComBl", "Belora port open"},
        {"butSendSettings", "frames sent"},     {"butSendTiming", "frames sent"},
        {"butInitialise", "frames sent later"}, {"cbDeleteRecords", "flag switched"},
        {"cbClearCounter", "flag switched"},    {"butSendQuery", "frames sent"},
        {"butEeprom", "frames sent"},           {"butReadInfo", "frames sent"},
        {"butReadReadings", "frames sent"},     {"butDataTest", "frames sent"},
        {"butSendPatterns", "frames sent"},     {"butReadPatterns", "frames sent"},
        {"butAskBelora", "text to Belora"},     {"butSaveCapture", "file saved"},
    };
    return rows;
}

// The Vq02 run must not be able to use these six, which leaves it the other ten of the sixteen
// rows; the CFGBELORA run must use them all.
const QStringList beloraOnly
    = {"butComBl", "butSendQuery", "butSendPatterns", "butReadPatterns", "butAskBelora", "butSaveCapture"};

}  // namespace

// Each program as main() builds it, over a converter on an in-memory line: every enabled
// control a user can reach does what its row says.
class TestConverterWiring : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    // Points the programs at the temporary folder through the environment, which holds for the
    // whole process. The folder is a member of the test object, so it outlives every program the
    // tests build.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        qputenv("PROGRAM_FOLDER", folder.path().toLocal8Bit());
    }
    // Each test starts from a folder where CFGBELORA has worked at nothing yet.
    void init()
    {
        // WriteOnly truncates the file, which drops the port and address kept by the test before.
        // COM7 and COM2 are the names the status texts below expect.
        QFile ini(folder.filePath("ustawienia.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[ust]\r\nCOM_PC=COM7\r\nCOM_BL=COM2\r\n");
    }

    // CFGBELORA starts at the port and address it last worked with: the port it opened,
    // the address the converter answered at (not one that went unanswered). Vq02, which
    // keeps its port in the same file, still starts at its own.
    void startsWhereItLastWorked()
    {
        // Neither 0, where CFGBELORA starts, nor 246, where Vq02 does, so finding 17 again means
        // it was kept.
        constexpr int kAt = 17;
        sim::SimBus bus;
        auto c = std::make_unique<sim::Vq02ConverterPersonality>();
        c->belora = true;
        bus.addDevice(kAt, std::move(c));
        sim::MemoryPort port(bus);
        TextLinePort beloraLine;
        ScriptedConverterDialogs dialogs;
        {
            ConverterProgram program(
                beloraConfigurator(), port, &beloraLine,
                [] {
                    return QStringList{"COM7", "COM9"};
                },
                &dialogs);
            ConverterWindow& w = program.mainWindow();
            auto* address = w.findChild<QSpinBox*>("seAddress");
            QCOMPARE(port.name(), QStringLiteral("COM7"));  // nothing kept yet: the settings' port
            QCOMPARE(address->value(), 0);
            // The scripted answer to the port dialog that "butComPc" opens. It differs from the
            // COM7 in the settings file, so the second start shows which of the two was used.
            dialogs.port = QStringLiteral("COM9");
            w.findChild<QPushButton*>("butComPc")->click();
            QVERIFY(program.model().converterOpen());
            address->setValue(kAt);
            w.findChild<QPushButton*>("butReadInfo")->click();
            QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
            // The unanswered read gives one message and must not replace the 17 that worked
            // before.
            address->setValue(kAt + 1);  // nobody there
            w.findChild<QPushButton*>("butReadInfo")->click();
            QCOMPARE(dialogs.messages.size(), 1);
            w.close();
        }
        {
            // The first program ended with its block, so what this one knows can only have come
            // from the folder. The port object is shared, and its name shows what the latest
            // program chose.
            ConverterProgram again(
                beloraConfigurator(), port, &beloraLine,
                [] {
                    return QStringList{"COM7", "COM9"};
                },
                &dialogs);
            QCOMPARE(port.name(), QStringLiteral("COM9"));
            QCOMPARE(again.mainWindow().findChild<QSpinBox*>("seAddress")->value(), kAt);
        }
        ConverterProgram vq02(
            vq02Configurator(), port, nullptr,
            [] {
                return QStringList{"COM7", "COM9"};
            },
            &dialogs);
        // The name goes back from COM9 to COM7: what CFGBELORA remembers does not carry over to
        // Vq02, though both use one settings file.
        QCOMPARE(port.name(), QStringLiteral("COM7"));
        QCOMPARE(vq02.mainWindow().findChild<QSpinBox*>("seAddress")->value(), 246);
    }

    void everyEnabledControlIsWired_data()
    {
        QTest::addColumn<bool>("belora");
        QTest::newRow("CFGBELORA") << true;
        QTest::newRow("Vq02") << false;
    }
    // Finds the controls by walking the window, not from the table, so a control without a row is
    // reported too. Problems are collected and shown together at the end, so one run lists them
    // all.
    void everyEnabledControlIsWired()
    {
        QFETCH(bool, belora);
        const ConverterProgramKind kind = belora ? beloraConfigurator() : vq02Configurator();
        sim::SimBus bus;
        // A converter is needed at the program's starting address for the ordinary frames and at
        // 0xF6 because the settings frames go there whatever the address box says.
        for (std::uint8_t address : {std::uint8_t(kind.defaultAddress), std::uint8_t(0xF6)}) {
            auto c = std::make_unique<sim::Vq02ConverterPersonality>();
            c->belora = belora;
            c->patternTable = QByteArray(c->patternTable.size(), 'p');  // every box filled by a read
            bus.addDevice(address, std::move(c));
        }
        sim::MemoryPort port(bus);
        TextLinePort beloraLine;
        ScriptedConverterDialogs dialogs;
        dialogs.saveName = folder.filePath(belora ? "capture-belora" : "capture-vq02");
        ConverterProgram program(
            kind, port, &beloraLine, [] { return QStringList{"COM7"}; }, &dialogs);
        ConverterModel& model = program.model();
        ConverterWindow& w = program.mainWindow();
        QCOMPARE(w.windowTitle(), kind.caption);
        // CFGBELORA starts on the ports it keeps, opened at once with one form of status;
        // Vq02 waits for "COM PC".
        QCOMPARE(model.converterOpen(), belora);
        QCOMPARE(model.converterStatus(),
                 belora ? QStringLiteral("COM PC: %1,połączony").arg(port.name())
                        : QStringLiteral("Com PC : rozłączony"));
        model.patterns = [] {
            QStringList texts;
            for (const PatternField& f : patternFields())
                texts << QString(f.editLimit(), QLatin1Char('p'));
            return texts;
        }();
        w.show();
        // The patterns were put straight into the model, so the window has to be told to show
        // them; otherwise the boxes would stay empty and sending would stop at the first one.
        w.showModel();
        QTabWidget* tabs = w.tabs();

        QStringList problems;
        QStringList used;
        // Using one control can enable another, as a read does for the send buttons. The passes
        // therefore repeat until one adds nothing to the list; -1 makes sure the first pass runs.
        for (qsizetype before = -1; before != used.size();) {
            before = used.size();
            // Using a control may destroy others in the list. A QPointer turns null when that
            // happens, which the check at the top of the inner loop relies on.
            QList<QPointer<QObject>> controls;
            for (QObject* c : controltest::commandControls(&w))
                controls << c;
            for (QObject* c : std::as_const(controls)) {
                if (!c)
                    continue;
                const QString name = controltest::controlName(c);
                const QString expected = windowControls().value(name);
                if (expected.isEmpty()) {
                    // The passes repeat, so the same name comes by more than once; it is reported
                    // only the first time.
                    if (!problems.contains(name + ": not in the table"))
                        problems << name + ": not in the table";
                    continue;
                }
                // The cast is not checked, so a row of the table may only name a widget.
                auto* widget = static_cast<QWidget*>(c);
                // Brings the control's page to the front, since a control on a hidden page doesn't
                // count as visible and would be skipped. This must come before the Belora text
                // below: a tab change empties the capture and would disable saving again.
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(widget))
                        tabs->setCurrentIndex(i);
                // Saving is enabled only once something was captured. Without an open Belora port
                // nothing would arrive and the wait would end the test, so earlier passes leave
                // the button alone.
                if (name == "butSaveCapture" && model.beloraOpen()) {
                    beloraLine.incoming = "#C 000 000 ok\r\n";  // the Belora controller answers
                    QTRY_VERIFY_WITH_TIMEOUT(controltest::isEnabled(c), helpers::testLimitMs());
                }
                if (name == "butInitialise") {
                    // Both flags are set so that initialising sends two frames, the number waited
                    // for further down. The check boxes may have been switched either way by then.
                    model.deleteRecords = true;
                    model.clearProcessCounter = true;
                }
                if (used.contains(name) || !controltest::isEnabled(c) || !widget->isVisibleTo(&w))
                    continue;
                used << name;
                // The state before the click. The journal and the Belora text only grow, so each
                // check compares with these and not with zero.
                const int frames = bus.journal().count();
                const QByteArray text = beloraLine.written;
                // std::pair copies the two values, so flagsBefore stays as it was when the model's
                // flags change.
                const auto flags = [&] { return std::pair{model.deleteRecords, model.clearProcessCounter}; };
                const auto flagsBefore = flags();
                controltest::use(c);
                QCoreApplication::processEvents();
                bool seen = false;
                if (expected == "converter port open")
                    seen = model.converterOpen();
                else if (expected == "Belora port open")
                    seen = model.beloraOpen();
                else if (expected == "frames sent")
                    seen = bus.journal().count() > frames;
                else if (expected == "frames sent later") {
                    // The timers fire on this thread: wait with its events running.
                    QElapsedTimer waited;
                    waited.start();
                    while (waited.elapsed() < helpers::testLimitMs() && bus.journal().count() < frames + 2)
                        QTest::qWait(20);
                    seen = bus.journal().count() >= frames + 2;
                } else if (expected == "flag switched")
                    seen = flags() != flagsBefore;
                else if (expected == "text to Belora")
                    seen = beloraLine.written.size() > text.size();
                else if (expected == "file saved")
                    seen = QFile::exists(dialogs.saveName + ".txt");
                if (!seen)
                    problems << name + ": expected \"" + expected + "\", not seen";
            }
        }

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The loop above skips disabled and hidden controls silently, so this is where a control
        // that never became usable is found.
        for (const QString& name : windowControls().keys()) {
            if (belora || !beloraOnly.contains(name))
                QVERIFY2(used.contains(name), qPrintable(name));
            else
                QVERIFY2(!used.contains(name), qPrintable(name));
        }
        QCOMPARE(model.converterStatus(), QStringLiteral("COM PC: COM7,połączony"));
        if (belora)
            QCOMPARE(model.beloraStatus(), QStringLiteral("COM BL: COM2,połączony"));
        QCOMPARE(dialogs.portDialogs.first(), QStringLiteral("COM PC"));

        // Pictures of every tab, for a person to look at.
        const QString shots = qEnvironmentVariable("CONVERTER_SCREENSHOTS");
        // The variable names a folder, which must exist already, as saving a picture doesn't
        // create it. The tabs count from 0, so the first picture is CFGBELORA-tab0.png or
        // Vq02-tab0.png.
        if (!shots.isEmpty()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QVERIFY(
                    w.grab().save(QStringLiteral("%1/%2-tab%3.png").arg(shots, belora ? "CFGBELORA" : "Vq02").arg(i)));
            }
        }
        // Closing the window has to release both ports, not just hide the form.
        w.close();
        QVERIFY(!model.converterOpen());
        QVERIFY(!model.beloraOpen());
    }

    // "Wyslij" stays disabled until "Czytaj" has put the converter's values into the form;
    // then the form shows them, whatever their size, and a send says what it did. The
    // converter at the factory's address 246: the PC address read is 246 (CFGBELORA: the
    // address it answered at, which its one-character record cannot hold), the settings
    // sent as read leave it answering there, and an address the user types moves it.
    void formFilledByRead_data()
    {
        QTest::addColumn<bool>("belora");
        QTest::newRow("CFGBELORA") << true;
        QTest::newRow("Vq02") << false;
    }
    void formFilledByRead()
    {
        QFETCH(bool, belora);
        const ConverterProgramKind kind = belora ? beloraConfigurator() : vq02Configurator();
        constexpr std::uint8_t kFactory = 246;
        sim::SimBus bus;
        auto c = std::make_unique<sim::Vq02ConverterPersonality>();
        c->belora = belora;
        // Values unlike those a form starts with, and larger than one byte for the sampling time,
        // so the boxes can show them only after a read that took both bytes and a range that
        // admits them.
        c->samplingMs = 20000;
        c->loggingMin = 90;
        c->controllerAddress = 100;
        c->beloraAddressText = "#C 001 002^.";
        bus.addDevice(kFactory, std::move(c));
        sim::MemoryPort port(bus);
        TextLinePort beloraLine;
        ScriptedConverterDialogs dialogs;
        // The speed chosen in the port dialog; after the read, the PC baud box has to show this
        // same 19200.
        dialogs.baud = 19200;
        ConverterProgram program(
            kind, port, &beloraLine, [] { return QStringList{"COM7"}; }, &dialogs);
        ConverterWindow& w = program.mainWindow();
        w.show();
        auto* address = w.findChild<QSpinBox*>("seAddress");
        // Selecting the old number first makes the typed digits replace it; otherwise they would
        // be added to it.
        address->selectAll();
        QTest::keyClicks(address, "246");
        QCOMPARE(address->value(), 246);
        w.findChild<QPushButton*>("butComPc")->click();
        // Only CFGBELORA has the query frame, so its button joins the list for that run alone.
        QStringList sends{"butSendSettings", "butSendTiming"};
        if (belora)
            sends << "butSendQuery";
        for (const QString& name : sends)
            QVERIFY2(!w.findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));

        auto* read = w.findChild<QPushButton*>("butReadInfo");
        read->click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        for (const QString& name : sends)
            QVERIFY2(w.findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
        QCOMPARE(w.findChild<QSpinBox*>("seSampling")->value(), 20000);
        QCOMPARE(w.findChild<QSpinBox*>("seLogging")->value(), 90);
        QCOMPARE(w.findChild<QComboBox*>("cbPcBaud")->currentText(), QStringLiteral("19200"));
        auto* pcAddress = w.findChild<QSpinBox*>("sePcAddress");
        QCOMPARE(pcAddress->value(), 246);
        if (belora) {
            QCOMPARE(program.model().info.value(7), QStringLiteral("246"));
            QCOMPARE(w.findChild<QLineEdit*>("edQueryFrame")->text(), QStringLiteral("#C 001 002^."));
        } else {
            QCOMPARE(w.findChild<QSpinBox*>("seControllerAddress")->value(), 100);
        }
        // What the form shows goes out as it is, and the window says so.
        const int frames = bus.journal().count();
        w.findChild<QPushButton*>("butSendTiming")->click();
        QCOMPARE(bus.journal().count(), frames + 1);
        // After the 5 header bytes come the two times, high byte first: 20000 is 0x4e20 and 90 is
        // 0x005a.
        QCOMPARE(bus.journal().entries().back().request.mid(5, 4).toHex(), QByteArray("4e20005a"));
        QCOMPARE(dialogs.messages, QStringList{"Wysłano zależności czasowe (20000 ms, 90 min)"});

        // The settings as read: the converter still answers at 246.
        auto* send = w.findChild<QPushButton*>("butSendSettings");
        send->click();
        QByteArray settings = bus.journal().entries().back().request;
        QCOMPARE(std::uint8_t(settings.at(0)), kFactory);
        // The first 5 bytes are the header and the PC address is the third data byte. The cast
        // matters where char is signed, as 246 would otherwise compare as -10.
        QCOMPARE(std::uint8_t(settings.at(5 + 2)), kFactory);
        QCOMPARE(dialogs.messages.last(), QStringLiteral("Wysłano ustawienia transmisji (adres PC 246)"));
        QVERIFY(bus.hasDevice(kFactory));
        // Emptied so that the check after the second read sees only what that read reported.
        dialogs.messages.clear();
        read->click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        QCOMPARE(pcAddress->value(), 246);

        // The address a user types is the address sent (the settings go to 246 always),
        // and the converter answers there from then on.
        pcAddress->selectAll();
        QTest::keyClicks(pcAddress, "247");
        QCOMPARE(pcAddress->value(), 247);
        send->click();
        settings = bus.journal().entries().back().request;
        QCOMPARE(std::uint8_t(settings.at(0)), kFactory);
        QCOMPARE(std::uint8_t(settings.at(5 + 2)), std::uint8_t(247));
        // The controller address is the sixth data byte, which only Vq02 sends. In a CFGBELORA
        // frame the data end after five, and this position already holds the CRC.
        if (!belora)
            QCOMPARE(std::uint8_t(settings.at(5 + 5)), std::uint8_t(100));
        QCOMPARE(dialogs.messages.last(), QStringLiteral("Wysłano ustawienia transmisji (adres PC 247)"));
        // The simulated converter moves when it takes the settings: it must be found at 247 and no
        // longer at 246.
        QVERIFY(bus.hasDevice(247));
        QVERIFY(!bus.hasDevice(kFactory));
    }

    // An empty pattern box takes the focus and nothing goes out; a read fills the boxes
    // and a tab change empties the capture memo.
    void patternsTabInTheWindow()
    {
        sim::SimBus bus;
        auto c = std::make_unique<sim::Vq02ConverterPersonality>();
        c->belora = true;
        c->patternTable.replace(2, 5, QByteArray("LOGO\0", 5));
        // Address 0 is where CFGBELORA starts with nothing kept, so the test can read without
        // touching the address box.
        bus.addDevice(0, std::move(c));
        sim::MemoryPort port(bus);
        TextLinePort beloraLine;
        ScriptedConverterDialogs dialogs;
        ConverterProgram program(
            beloraConfigurator(), port, &beloraLine, [] { return QStringList{"COM7"}; }, &dialogs);
        ConverterWindow& w = program.mainWindow();
        w.show();
        w.activateWindow();
        // Without an active window the application has no focus widget, and the focus check
        // further down would fail whatever the program did.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QPushButton*>("butComPc")->click();
        // The pattern page must be in front, because a box on a hidden page can't take the focus.
        w.tabs()->setCurrentIndex(4);
        auto* logo = w.findChild<QLineEdit*>("pattern2");
        QVERIFY(logo);
        // The logo field has 10 bytes in the table and the box takes 9, leaving one for the
        // closing zero. A field of a single byte takes its one character without a zero.
        QCOMPARE(logo->maxLength(), 9);
        QCOMPARE(w.findChild<QLineEdit*>("pattern0")->maxLength(), 1);
        auto* send = w.findChild<QPushButton*>("butSendPatterns");
        QVERIFY(!send->isEnabled());  // nothing read yet

        w.findChild<QPushButton*>("butReadPatterns")->click();
        QCOMPARE(logo->text(), QStringLiteral("LOGO"));
        QCOMPARE(w.findChild<QLineEdit*>("pattern5")->text(), QString());
        QVERIFY(send->isEnabled());
        // Every box but number 5 gets text, so that box alone stops the sending. The limit still
        // holds while typing: a box for one character keeps only that many of "ab".
        for (int i = 0; i < 30; ++i)
            if (i != 5)
                QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("pattern%1").arg(i)), "ab");
        send->click();
        QCOMPARE(dialogs.messages, QStringList{"Puste pole: nom"});
        QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit*>("pattern5"));
        QCOMPARE(bus.journal().count(), 1);  // the read only

        w.tabs()->setCurrentIndex(5);
        w.findChild<QPushButton*>("butComBl")->click();
        // The program picks this text up by itself while events run, so the next line waits for it
        // to appear in the memo.
        beloraLine.incoming = "abc";
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QPlainTextEdit*>("memoCapture")->toPlainText(), QStringLiteral("abc"),
                                  helpers::testLimitMs());
        QVERIFY(w.findChild<QPushButton*>("butSaveCapture")->isEnabled());
        w.tabs()->setCurrentIndex(0);
        QCOMPARE(w.findChild<QPlainTextEdit*>("memoCapture")->toPlainText(), QString());
        QVERIFY(!w.findChild<QPushButton*>("butSaveCapture")->isEnabled());
    }
};

QTEST_MAIN(TestConverterWiring)
#include "tst_converter_wiring.moc"
