#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ConverterTestKit.h"
#include "FakeLink.h"
#include "common/bus/SerialLine.h"
#include "configurators/ConverterModel.h"
#include "configurators/SerialPortNames.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/Vq02Program.h"
#include "configurators/converter_window/ConverterProgram.h"
#include "configurators/converter_window/ConverterWindow.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/DemoSimulators.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/ui/WindowFitWatch.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vq02;

namespace {

bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

// The demonstration tour of the converter configurators: the simulators of scripts/run, and
// config_vq02, Vq02 and CFGBELORA as their main() puts them together on the serial lines of
// the program folder: the search (or the port), the converter's info, its readings and the
// settings send, each expected to succeed.
class DemoConverterTour : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    DemoSimulators sims_;

    // The program folder's settings: every line of the demonstration mapped, the converter
    // windows' port `comPc`, and where CFGBELORA starts, as the demonstration's folder
    // holds them (vyxfolder writes them from the scenario).
    bool writeSettings(const QString& comPc)
    {
        QByteArray text = "[Porty]\r\n";
        for (auto it = sims_.lines().cbegin(); it != sims_.lines().cend(); ++it)
            text += it.key().toLatin1() + "=" + QFile::encodeName(it.value()) + "\r\n";
        text += "[ust]\r\nCOM_PC=" + comPc.toLatin1() + "\r\nCOM_BL=COM9\r\n";
        text += "[CFGBELORA]\r\nCOM_PC=COM5\r\nAdres=246\r\n";
        return writeText(dir_.filePath("ustawienia.ini"), text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        qputenv("PROGRAM_FOLDER", QFile::encodeName(dir_.path()));
        QString error;
        QVERIFY2(sims_.start(qEnvironmentVariable("DEVSIM_EXECUTABLE"),
                             helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"), dir_.path(),
                             error),
                 qPrintable(error));
    }

    void configVq02()
    {
        // The window fits the screen (1024 x 700) and lies on it from its first start.
        controltest::WindowFitWatch fit;
        QVERIFY(writeSettings(QStringLiteral("COM4")));
        bus::SerialLine port;
        RecordingPrompts prompts;
        Vq02Program program(
            port, [] { return serialPortNames(); }, &prompts);
        QVERIFY(!program.start({}));
        FormMain& window = program.mainWindow();
        Vq02MainModel& model = program.model();
        window.show();

        // The search finds the converter and shows its settings and info.
        window.findChild<QPushButton*>("but_default")->click();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" | ")));
        QCOMPARE(window.pages()->currentIndex(), 1);
        QCOMPARE(window.findChild<QLabel*>("infoValue5")->text(), QStringLiteral("5000 "));
        QCOMPARE(window.findChild<QLabel*>("infoValue7")->text(), QStringLiteral("42 "));

        // The readings of the controller behind it, read by the window's timer.
        window.findChild<QTabWidget*>("PageControl2")->setCurrentIndex(int(Vq02MainModel::SubPage::ControllerReadings));
        auto* read = window.findChild<QPushButton*>("but_contRead");
        QVERIFY(read && read->isEnabled());
        read->click();
        QTRY_COMPARE_WITH_TIMEOUT(model.readings.value(0).value, QStringLiteral("OK"), helpers::testLimitMs());
        QCOMPARE(model.readings.value(2).value, QStringLiteral("65.0 °C"));
        window.findChild<QPushButton*>("but_contPause")->click();
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" | ")));

        // The connection settings sent as the converter has them.
        window.findChild<QTabWidget*>("PageControl2")->setCurrentIndex(int(Vq02MainModel::SubPage::ConnectionParams));
        auto* send = window.findChild<QPushButton*>("but_send_con");
        QVERIFY(send && send->isEnabled());
        send->click();
        QCOMPARE(prompts.shown, QStringList{"information: Settings sent."});
        testshots::save(window, QStringLiteral("config_vq02-settings-sent"));
        window.close();
        fit.list();
        QVERIFY(fit.classes().contains(QStringLiteral("vq02::FormMain")));
        QVERIFY2(fit.tooLarge().isEmpty(), qPrintable(fit.tooLarge().join('\n')));
        QVERIFY2(fit.offScreen().isEmpty(), qPrintable(fit.offScreen().join('\n')));
    }

    void converterWindow_data()
    {
        QTest::addColumn<bool>("belora");
        QTest::addColumn<QString>("line");
        QTest::newRow("Vq02") << false << "COM4";
        QTest::newRow("CFGBELORA") << true << "COM5";
    }
    void converterWindow()
    {
        QFETCH(bool, belora);
        QFETCH(QString, line);
        // The window fits the screen (1024 x 700) and lies on it from its first start.
        controltest::WindowFitWatch fit;
        QVERIFY(writeSettings(QStringLiteral("COM4")));
        bus::SerialLine converter;
        bus::SerialLine beloraLine;
        ScriptedConverterDialogs dialogs;
        ConverterProgram program(
            belora ? beloraConfigurator() : vq02Configurator(), converter, belora ? &beloraLine : nullptr,
            [] { return serialPortNames(); }, &dialogs);
        ConverterModel& model = program.model();
        ConverterWindow& w = program.mainWindow();
        w.show();
        const auto button = [&w](const char* name) {
            auto* b = w.findChild<QPushButton*>(name);
            for (int i = 0; b && i < w.tabs()->count(); ++i)
                if (w.tabs()->widget(i)->isAncestorOf(b))
                    w.tabs()->setCurrentIndex(i);
            return b && b->isEnabled() ? b : nullptr;
        };
        // Both start at their converter's address (the settings frame goes to 246 always).
        QCOMPARE(w.findChild<QSpinBox*>("seAddress")->value(), 246);
        // CFGBELORA starts on the port it keeps, its reads at hand; Vq02 waits for "COM PC".
        QCOMPARE(model.converterOpen(), belora);
        QCOMPARE(button("butReadInfo") != nullptr, belora);
        if (belora) {
            QCOMPARE(w.findChild<QLabel*>("statusComPc")->text(), "COM PC: " + line + ",połączony");
            testshots::save(w, QStringLiteral("cfgbelora-at-start"));
        }

        QPushButton* open = button("butComPc");
        QVERIFY(open);
        open->click();
        QVERIFY(model.converterOpen());
        QCOMPARE(model.converterStatus(), "COM PC: " + line + ",połączony");

        QPushButton* info = button("butReadInfo");
        QVERIFY(info);
        const QStringList noInfo = model.info;
        info->click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(" | ")));
        QVERIFY(model.settingsRead);
        QVERIFY(model.info != noInfo);
        if (belora)
            QCOMPARE(model.info.at(7), QStringLiteral("246"));  // "Adres RS 485"
        // Every field the read carries shows the converter's value, as large as it is.
        const int periods = belora ? 2 : 0;
        QCOMPARE(w.findChild<QSpinBox*>("seSampling")->value(), model.info.at(periods).toInt());
        QCOMPARE(w.findChild<QSpinBox*>("seLogging")->value(), model.info.at(periods + 1).toInt());
        if (!belora) {
            QCOMPARE(w.findChild<QSpinBox*>("sePcAddress")->value(), model.info.at(5).toInt());
            QCOMPARE(w.findChild<QSpinBox*>("seControllerAddress")->value(), model.info.at(6).toInt());
        }

        QPushButton* readings = button("butReadReadings");
        QVERIFY(readings);
        readings->click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(" | ")));
        QVERIFY(!model.readings.join(QString()).trimmed().isEmpty());

        QPushButton* send = button("butSendSettings");
        QVERIFY(send);
        send->click();
        // The send says what it did; the converter, reached at 246, keeps that address and
        // answers there still.
        QCOMPARE(model.pcAddress, 246);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Wysłano ustawienia transmisji (adres PC 246)")});
        dialogs.messages.clear();
        QVERIFY(button("butReadInfo"));
        button("butReadInfo")->click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(" | ")));
        testshots::save(w, belora ? QStringLiteral("cfgbelora-after-read") : QStringLiteral("vq02-after-read"));
        w.close();
        fit.list();
        QVERIFY(fit.classes().contains(QStringLiteral("vq02::ConverterWindow")));
        QVERIFY2(fit.tooLarge().isEmpty(), qPrintable(fit.tooLarge().join('\n')));
        QVERIFY2(fit.offScreen().isEmpty(), qPrintable(fit.offScreen().join('\n')));
    }

    void cleanupTestCase() { sims_.stop(); }
};

QTEST_MAIN(DemoConverterTour)
#include "tst_demo_converters.moc"
