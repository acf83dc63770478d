#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/prompt/ScriptedPrompt.h"
#include "setup/app/ProjectTransferDialog.h"
#include "setup/app/SetupProgram.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/DemoSimulators.h"

using namespace setup;
using setuplink::RowResult;

namespace {

// True only when the file opens and takes every byte, so a short write fails the row at once.
// WriteOnly truncates an older file of that name, and the QFile destructor closes it before the
// program reads it.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

// The demonstration tour of the setup tool: the simulators of scripts/run, and each build as
// its main() puts it together against a controller of its family: the connection test, the
// project read, its send and the read-back with comparison, each expected to succeed.
class DemoSetupTour : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed before the folder it was started with is removed.
    DemoSimulators sims_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QString error;
        QVERIFY2(sims_.start(qEnvironmentVariable("DEVSIM_EXECUTABLE"),
                             helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"), dir_.path(),
                             error),
                 qPrintable(error));
    }

    void tour_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("moduleLink");
        QTest::newRow("SetupQvex500") << "SetupQvex500"
                                      << "COM3" << 1 << false;
        QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                       << "COM3" << 2 << true;
        QTest::newRow("SetupHLS") << "SetupHLS"
                                  << "COM1" << 1 << true;
    }
    void tour()
    {
        QFETCH(QString, build);
        QFETCH(QString, line);
        QFETCH(int, address);
        QFETCH(bool, moduleLink);
        const BuildProfile& profile = build == "SetupQvex500" ? BuildProfile::setupQvex500()
            : build == "SetupQvex1000"                        ? BuildProfile::setupQvex1000()
                                                              : BuildProfile::setupHls();
        // A line the simulators don't know gives an empty string, and the check below then names
        // that line instead of leaving the program to wait on no device.
        const QString device = sims_.lines().value(line);
        QVERIFY2(!device.isEmpty(), qPrintable(line));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir d(folder.path());
        qputenv("PROGRAM_FOLDER", QFile::encodeName(folder.path()));
        QVERIFY(writeText(d.filePath("ustawienia.ini"),
                          "[Parametry]\r\nJestModul=" + QByteArray(moduleLink ? "1" : "0") + "\r\n[Porty]\r\n"
                              + line.toLatin1() + "=" + QFile::encodeName(device) + "\r\n"));
        // The port index counts from zero: "COM3" gives 3 - 1 = 2 and "COM1" gives 0.
        QVERIFY(writeText(d.filePath("setupHLSust.ini"),
                          "[Parametry]\r\nComboBoxPort.ItemIndex=" + QByteArray::number(line.mid(3).toInt() - 1)
                              + "\r\nIntEditAdres.Value=" + QByteArray::number(address) + "\r\n"));
        // Declared before the program, so the scripted prompt is in place while the program is
        // built and is still there when it is destroyed.
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        SetupProgram program(profile, folder.path(), StartupOptions{});
        SetupMainWindow& w = program.window();
        w.show();
        QCOMPARE(w.connection().address, address);
        QCOMPARE(w.moduleLinkOn(), moduleLink);

        // The connection test.
        auto* test = w.findChild<QPushButton*>("AOLButton2");
        QVERIFY(test && test->isEnabled());
        test->click();
        // The click only starts the test. Waiting for both an idle link and a visible result
        // avoids reading the label before the answer is in; the limit is two minutes.
        QVERIFY(QTest::qWaitFor([&] { return !w.linkBusy() && w.testResultLabel()->isVisible(); }, 120000));
        QVERIFY2(w.testResultLabel()->text() == "OK", qPrintable(w.testCauseLabel()->text()));

        // Opens the transfer dialog through a menu action, runs it over all rows and collects what
        // went wrong. A QVERIFY in here leaves only the lambda, so bad rows and boxes go into
        // `failures`, which the caller checks with the build and step in its message.
        const auto runDialog = [&](const char* item, bool comparison, QStringList& failures) {
            QAction* action = w.findChild<QAction*>(item);
            QVERIFY(action && action->isEnabled());
            const QString opened = controltest::modalOpenedBy(
                [action] { action->trigger(); }, &w,
                [&](QWidget* window) {
                    auto* dialog = qobject_cast<ProjectTransferDialog*>(window);
                    QVERIFY(dialog);
                    dialog->selectAllButton()->click();
                    QPushButton* start = comparison ? dialog->comparisonButton() : dialog->startButton();
                    QVERIFY(start && start->isEnabled());
                    start->click();
                    QVERIFY(QTest::qWaitFor([&] { return !dialog->running() && !dialog->runActive(); }, 240000));
                    // Rows without a tick box, or left unticked after "select all", took no part
                    // in the run and are not judged.
                    for (const auto s : setuplink::transferOrder(profile.kind)) {
                        const QString text = dialog->resultLabel(s)->text();
                        QCheckBox* tick = dialog->tickBox(s);
                        if (tick && tick->isChecked() && text != dialog->resultText(RowResult::Ok))
                            failures << dialog->caption(s) + ": " + text;
                    }
                    // The closing notice and the reset question are expected; any other box is a failure.
                    for (const auto& c : prompt.calls())
                        if (c.text != QString::fromUtf8(setuplink::operationCompleteText(profile.kind))
                            && c.kind != ui::ScriptedPrompt::Kind::OwnYesNo)
                            failures << "[" + c.caption + "] " + c.text;
                    // Forgets this run's boxes, so that the next run is judged by its own alone.
                    prompt.clear();
                    dialog->reject();
                });
            QVERIFY(!opened.isEmpty());
        };
        // The controller's project read into a new one, sent back unchanged (what a controller
        // leaves the factory with lies within the limits; its firmware word goes back as read)
        // and compared: the controller holds what it held. (A project made from nothing would
        // not compare equal: the washing program gets its fixed name.)
        w.newProject();
        QVERIFY(w.document().isLoaded());
        QStringList read;
        runDialog("OdczytajProjekt", false, read);
        QVERIFY2(read.isEmpty(), qPrintable(build + " read: " + read.join(" | ")));
        QStringList sent;
        runDialog("WyslijProjekt", false, sent);
        QVERIFY2(sent.isEmpty(), qPrintable(build + " send: " + sent.join(" | ")));
        QStringList compared;
        // The same menu action as the read; only the button pressed in the dialog makes it a
        // comparison.
        runDialog("OdczytajProjekt", true, compared);
        QVERIFY2(compared.isEmpty(), qPrintable(build + " comparison: " + compared.join(" | ")));
        w.close();
    }

    void cleanupTestCase() { sims_.stop(); }
};

QTEST_MAIN(DemoSetupTour)
#include "tst_demo_setup.moc"
