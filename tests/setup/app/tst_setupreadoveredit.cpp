/*
 * Runs the setup program of three build profiles inside the test process, against simulated
 * controllers, and checks what a read does to edits that were neither sent nor saved. The
 * simulators are started once and serve every row. Each test writes its own two ini files to a
 * temporary folder before it constructs the program, which finds its port and address there. Modal
 * windows are driven from callbacks handed to modalOpenedBy. The scripted prompt answers the boxes
 * and records them; the tests clear it before a step and then compare the whole record.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "common/prompt/ScriptedPrompt.h"
#include "setup/app/ProjectTransferDialog.h"
#include "setup/link/bus/UnkeptEdits.h"
#include "setup/app/SetupProgram.h"
#include "setup/app/SetupTranslations.h"
#include "setup/editors/parameters/TFEdycjaParametru.h"
#include "setup/editors/parameters/TFsetupKPX.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/DemoSimulators.h"
#include "tests/common/ui/Screenshot.h"

using namespace setup;

namespace {

// Grid rows count from zero, so F12 sits in row 11, while words() and the parameter calls take 12
// for it. Both constants must change together if another parameter is used.
constexpr int kRestartRow = 11;  // F12, "Czas do restartu" ("TIME FOR RESTART")
constexpr int kRestartWord = 12;

// True only when the file opened and every byte was accepted: write() returns -1 or a smaller
// count otherwise. The QFile closes as it goes out of scope, so the text is flushed before the
// caller goes on.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The scripted prompt that also notes, at each of the tool's own boxes, what a grid then shows.
class GridWatchingPrompt : public ui::ScriptedPrompt {
public:
    // Empty until the setup window is open, because the grid it looks at does not exist before; a
    // box that comes up without it is noted as an empty string.
    std::function<QString()> shown;
    QStringList shownAtBox;

    // The grid is noted before the message is passed on, so a read that reported success first and
    // filled the grid afterwards would leave the old value in the list.
    void ownMessage(const QString& text) override
    {
        shownAtBox << (shown ? shown() : QString());
        ScriptedPrompt::ownMessage(text);
    }
};

// Keeps the order and drops the texts, so one comparison catches a missing, an extra or a
// misplaced box.
QList<ui::ScriptedPrompt::Kind> kindsOf(const ui::ScriptedPrompt& prompt)
{
    QList<ui::ScriptedPrompt::Kind> kinds;
    for (const auto& c : prompt.calls())
        kinds << c.kind;
    return kinds;
}

// The caption is translated with the same context and source text as the window's own, so the
// search works in whichever language the build has installed. The match is exact, the first hit
// wins, and the result is null when there is none.
QPushButton* buttonTitled(QWidget* window, const char* context, const char* text)
{
    const QString caption = QCoreApplication::translate(context, text);
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

}  // namespace

// The Setup editor of each build as its main() puts the program together, against the
// demonstration's controller of its family: a parameter edited, then "Czytaj" asks first;
// "No" keeps the edit and reads nothing, "Yes" reads; a read says so once the grid shows
// what came.
class TestSetupReadOverEdit : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first and the folder it was given still exists at
    // that moment. The simulated controllers keep running from row to row.
    DemoSimulators sims_;

private slots:
    // QtTest calls this before the first test and skips the tests if it fails, so none of them
    // runs without simulators.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QString error;
        QVERIFY2(sims_.start(qEnvironmentVariable("DEVSIM_EXECUTABLE"),
                             helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"), dir_.path(),
                             error),
                 qPrintable(error));
    }

    // The line and the address together choose the controller: both Qvex rows use COM3 and differ
    // by address 1 and 2. moduleLink becomes JestModul in the settings file.
    void readAsksOverAnEdit_data()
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
    void readAsksOverAnEdit()
    {
        QFETCH(QString, build);
        QFETCH(QString, line);
        QFETCH(int, address);
        QFETCH(bool, moduleLink);
        // Any name other than the two compared here falls through to the HLS profile, so a row for
        // a further build needs its own branch.
        const BuildProfile& profile = build == "SetupQvex500" ? BuildProfile::setupQvex500()
            : build == "SetupQvex1000"                        ? BuildProfile::setupQvex1000()
                                                              : BuildProfile::setupHls();
        // Has to come before the program is built and before the expected texts below are looked
        // up, since both go through the installed translators.
        QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
        // Translators belong to the application and would outlive the row, leaving the next build
        // with two sets of texts. Being declared before the program, the guard runs after the
        // program is destroyed.
        const auto dropTranslations = qScopeGuard([] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(t);
        });
        const QString device = sims_.lines().value(line);
        QVERIFY2(!device.isEmpty(), qPrintable(line));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir d(folder.path());
        qputenv("PROGRAM_FOLDER", QFile::encodeName(folder.path()));
        QVERIFY(writeText(d.filePath("ustawienia.ini"),
                          "[Parametry]\r\nJestModul=" + QByteArray(moduleLink ? "1" : "0") + "\r\n[Porty]\r\n"
                              + line.toLatin1() + "=" + QFile::encodeName(device) + "\r\n"));
        // The combo box index counts from zero: "COM3" gives 3 from mid(3) and so index 2, "COM1"
        // gives index 0.
        QVERIFY(writeText(d.filePath("setupHLSust.ini"),
                          "[Parametry]\r\nComboBoxPort.ItemIndex=" + QByteArray::number(line.mid(3).toInt() - 1)
                              + "\r\nIntEditAdres.Value=" + QByteArray::number(address) + "\r\n"));
        // The prompt and its scope are declared before the program, so they are still in place for
        // boxes raised while it shuts down.
        GridWatchingPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        SetupProgram program(profile, folder.path(), StartupOptions{});
        SetupMainWindow& w = program.window();
        w.show();
        w.newProject();
        auto* open = w.findChild<QPushButton*>("AOLButton10");
        QVERIFY(open && open->isEnabled());

        // Put together from translated pieces, as the build shows it, with the translated section
        // name in place of %1.
        const QString readSaid = QCoreApplication::translate("setup::TransferReport", "Odczytano ze sterownika: %1.")
                                     .arg(QCoreApplication::translate("setup::TransferReport", "Setup"));
        using Kind = ui::ScriptedPrompt::Kind;
        // The callback runs while the window is open, and the call returns the class name of that
        // window. A QVERIFY or QCOMPARE that fails in the callback leaves only the callback; the
        // test is marked failed, but the lines after this call still run.
        const QString opened = controltest::modalOpenedBy(
            [open] { open->click(); }, &w,
            [&](QWidget* window) {
                auto* setupWindow = qobject_cast<TFsetupKPX*>(window);
                QVERIFY(setupWindow);
                QTableWidget* grid = setupWindow->grid();
                prompt.shown = [grid] { return grid->item(kRestartRow, 2)->text(); };
                QPushButton* read = buttonTitled(window, "setup::TFsetupKPX", "Czytaj");
                QVERIFY(read);

                // Nothing edited: the read goes at once and says so over the values it brought.
                prompt.clear();
                // clear() is inherited from the scripted prompt and does not touch this list, so
                // it is emptied separately.
                prompt.shownAtBox.clear();
                read->click();
                QCOMPARE(kindsOf(prompt), QList<Kind>{Kind::OwnMessage});
                QCOMPARE(prompt.calls().first().text, readSaid);
                // The value just read from the controller: the starting point for the edit, and
                // what the last read has to bring back.
                const int held = setupWindow->words()[kRestartWord];
                QCOMPARE(prompt.shownAtBox, QStringList{setupWindow->parameters().TekstWartosci(kRestartWord, held)});

                // F12 edited in its dialog (Enter on its row) and kept there by "OK", not by a
                // button that reads as the file's "Save".
                const int edited = held < setupWindow->parameters().MaxParametru(kRestartWord) ? held + 1 : held - 1;
                const QString dialog = controltest::modalOpenedBy(
                    [grid] {
                        grid->setCurrentCell(kRestartRow, 1);
                        QTest::keyClick(grid, Qt::Key_Return);
                    },
                    window,
                    [edited, &build, save = w.findChild<QAction*>("PlikZapisz")->text()](QWidget* editor) {
                        auto* e = qobject_cast<TFEdycjaParametru*>(editor);
                        QVERIFY(e && e->integerField());
                        e->integerField()->setValue(edited);
                        QStringList texts;
                        for (QPushButton* b : e->findChildren<QPushButton*>())
                            texts << b->text();
                        QVERIFY2(!texts.contains(save), qPrintable(texts.join('|')));
                        testshots::save(*editor, build + QStringLiteral("-parameter-dialog"));
                        // The button Enter would press is used, and its caption is checked before
                        // the click because the click may close the dialog.
                        for (QPushButton* b : e->findChildren<QPushButton*>())
                            if (b->isDefault()) {
                                QCOMPARE(b->text(), QStringLiteral("OK"));
                                b->click();
                            }
                    });
                QCOMPARE(dialog, QStringLiteral("setup::TFEdycjaParametru"));
                QCOMPARE(setupWindow->words()[kRestartWord], edited);

                // "Czytaj" over the edit asks; "No" keeps it and reads nothing.
                prompt.clear();
                // Answers are queued before the click, since the box is raised and answered while
                // click() is still running.
                prompt.answerOwnYesNo(ui::kOwnNo);
                read->click();
                // The question must be the only box: a read that went ahead would have added its
                // own message.
                QCOMPARE(kindsOf(prompt), QList<Kind>{Kind::OwnYesNo});
                QCOMPARE(prompt.calls().first().text,
                         QCoreApplication::translate("setup::ReadOverEdits",
                                                     "Odczyt ze sterownika zastąpi zmiany, których "
                                                     "nie wysłano do sterownika i nie zapisano w pliku. "
                                                     "Czytać?"));
                QCOMPARE(setupWindow->words()[kRestartWord], edited);
                QCOMPARE(grid->item(kRestartRow, 2)->text(),
                         setupWindow->parameters().TekstWartosci(kRestartWord, edited));
                testshots::save(*window, build + QStringLiteral("-setup-edit-kept"));

                // "Yes" reads: the controller's value is back, and the read says so.
                prompt.clear();
                prompt.shownAtBox.clear();
                prompt.answerOwnYesNo(ui::kOwnYes);
                read->click();
                // The edit never reached the controller, so a real read brings the held value
                // back. shownAtBox gets one entry here, not two, because only ownMessage is noted
                // and the question is not.
                QCOMPARE(kindsOf(prompt), (QList<Kind>{Kind::OwnYesNo, Kind::OwnMessage}));
                QCOMPARE(prompt.calls().last().text, readSaid);
                QCOMPARE(setupWindow->words()[kRestartWord], held);
                QCOMPARE(prompt.shownAtBox, QStringList{setupWindow->parameters().TekstWartosci(kRestartWord, held)});
            });
        QCOMPARE(opened, QStringLiteral("setup::TFsetupKPX"));
        w.close();
    }

    // A whole-project read that fails (the port names no line) leaves the project as it was
    // (its sections' records are cleared before each group is read) and says why on every
    // row; with the port put right, the read of a project nobody edited asks nothing.
    void failedReadLeavesNoEdit()
    {
        const BuildProfile& profile = BuildProfile::setupQvex500();
        QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
        const auto dropTranslations = qScopeGuard([] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(t);
        });
        const QString device = sims_.lines().value(QStringLiteral("COM3"));
        QVERIFY(!device.isEmpty());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir d(folder.path());
        qputenv("PROGRAM_FOLDER", QFile::encodeName(folder.path()));
        // COM9 is mapped to a path that is never created, so opening it fails, while COM3 leads to
        // a running simulator. ItemIndex=8 in the second file selects COM9 at the start.
        QVERIFY(writeText(d.filePath("ustawienia.ini"),
                          "[Parametry]\r\nJestModul=0\r\n[Porty]\r\nCOM3=" + QFile::encodeName(device)
                              + "\r\nCOM9=" + QFile::encodeName(d.filePath("no-such-line")) + "\r\n"));
        QVERIFY(writeText(d.filePath("setupHLSust.ini"),
                          "[Parametry]\r\nComboBoxPort.ItemIndex=8\r\nIntEditAdres.Value=1\r\n"));
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        SetupProgram program(profile, folder.path(), StartupOptions{});
        SetupMainWindow& w = program.window();
        w.show();
        w.newProject();
        QAction* read = w.findChild<QAction*>(QStringLiteral("OdczytajProjekt"));
        QVERIFY(read && read->isEnabled());
        // Opens the read dialog, ticks all sections, starts, and polls with the event loop running
        // until the transfer has ended. Texts are appended to the list, so callers pass an empty
        // one. Sections without a label, or with an empty one, are left out, and reject() ends the
        // modal window.
        const auto readAll = [&](QStringList& results) {
            return controltest::modalOpenedBy(
                [read] { read->trigger(); }, &w,
                [&](QWidget* window) {
                    auto* dialog = qobject_cast<ProjectTransferDialog*>(window);
                    QVERIFY(dialog);
                    dialog->selectAllButton()->click();
                    dialog->startButton()->click();
                    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->running(); }, helpers::testLimitMs()));
                    for (int s = 0; s <= int(setuplink::TransferSection::AnalogOutputs); ++s)
                        if (QLabel* l = dialog->resultLabel(setuplink::TransferSection(s)); l && !l->text().isEmpty())
                            results << l->text();
                    dialog->reject();
                });
        };
        // Measures the project and its PIDs against both kept copies, the one last read and the
        // one on disk, taken afresh on each call. Returning section numbers lets a failed
        // comparison print which sections differ.
        const auto edited = [&w] {
            QList<int> sections;
            const setuplink::KeptCopies kept{w.shell().asRead(), w.document().onDisk()};
            for (int s = 0; s <= int(setuplink::TransferSection::AnalogOutputs); ++s)
                if (setuplink::sectionHoldsEdits(kept, setuplink::TransferSection(s), w.document().projekt(),
                                                 w.document().pids()))
                    sections << s;
            return sections;
        };
        QVERIFY(edited().isEmpty());

        QStringList failed;
        QCOMPARE(readAll(failed), QStringLiteral("setup::TFProjektRSIn"));
        // Without this an empty list would pass the loop below unchecked.
        QVERIFY(!failed.isEmpty());
        for (const QString& r : std::as_const(failed))
            QVERIFY2(r.contains(QStringLiteral("(kod 1)")), qPrintable(failed.join(QLatin1Char('|'))));
        QCOMPARE(edited(), QList<int>{});

        prompt.clear();
        // Index 2 is COM3. The port is changed in the running window, so the second read starts
        // from whatever the failed one left behind.
        w.findChild<QComboBox*>(QStringLiteral("ComboBoxPort"))->setCurrentIndex(2);  // COM3
        QStringList read2;
        QCOMPARE(readAll(read2), QStringLiteral("setup::TFProjektRSIn"));
        QCOMPARE(kindsOf(prompt), QList<ui::ScriptedPrompt::Kind>{ui::ScriptedPrompt::Kind::OwnMessage});
        // At least as many rows as in the failed read, hence not zero; an empty list would satisfy
        // the "OK" count by itself.
        QVERIFY(read2.size() >= failed.size());
        QCOMPARE(read2.count(QStringLiteral("OK")), read2.size());
        w.close();
    }

    void cleanupTestCase() { sims_.stop(); }
};

QTEST_MAIN(TestSetupReadOverEdit)
#include "tst_setupreadoveredit.moc"
