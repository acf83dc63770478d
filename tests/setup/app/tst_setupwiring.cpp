/*
 * Walks the main window of each of three build profiles, uses the controls that are enabled and
 * reachable, and checks that the effect named for each in a table was seen. The effect text is the
 * link between the parts: it selects the window class to expect or the check to make. Mismatches
 * are collected and reported together after the walk, and a list of names that must have been used
 * catches controls the walk skipped. A second test cancels the save dialog when an edited project
 * is about to be left, and expects the edits to survive.
 */
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "common/prompt/ScriptedPrompt.h"
#include "setup/app/SetupProgram.h"
#include "setup/app/SetupTranslations.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/ui/WindowFitWatch.h"

using namespace setup;

namespace {

// A marker compared by value with the effect texts, so no working control may use the same
// wording.
const QString kNotBuilt = QStringLiteral("not built");

// What each control of the setup tool's main window does in the running program; a
// control "not built" must be disabled. Extend a row when its command gets built.
const QMap<QString, QString>& windowControls()
{
    // The texts are matched literally, by the keys of editorWindows() or by the comparisons in the
    // walk. One that matches neither is reported as "not seen" once its control can be reached.
    // That holds for the rows marked hidden: "menu texts opened (hidden)" is not a key, so showing
    // AOLButton1 in a build means changing its row.
    static const QMap<QString, QString> rows = {
        {"PlikNowy", "project loaded"},
        {"PlikOtworz", "file picker"},
        {"PlikZapisz", "file picker"},
        {"PlikZapiszJako", "file picker"},
        {"PlikWyjscie", "window closed"},
        {"ResetUrzadzenia", "reset asked"},
        {"EmulatorHLS", "emulator started"},
        {"AOLButton2", "test result shown"},
        {"CheckBox1", "module link switched"},
        {"CheckBox2", "kept for the settings file (hidden)"},
        {"AOLButton4", "data-flash dump (hidden)"},
        {"OdczytajProjekt", "read dialog opened"},
        {"WyslijProjekt", "send dialog opened"},
        {"UstawieniaMenuJezykowego", "menu texts opened"},
        {"AOLButton1", "menu texts opened (hidden)"},
        {"AOLButton3", "picture window opened (hidden)"},
        {"AOLButton5", "program list opened"},
        {"AOLButton6", "process list opened"},
        {"AOLButton7", "alarm list opened"},
        {"AOLButton8", "relay list opened"},
        {"AOLButton9", "special-state list opened"},
        {"AOLButton10", "setup window opened"},
        {"AOLButton11", "readings window opened"},
        {"AOLButton12", "program editor opened"},  // the washing program (second and third builds)
        {"AOLButton13", "process list opened"},    // the washing processes (second and third builds)
        {"AOLButton15", "analog output list opened"},
        {"AOLButton16", "PID list opened"},
    };
    return rows;
}

// The window class each editor button opens.
const QMap<QString, QString>& editorWindows()
{
    // Keys are effect texts, values the class names modalOpenedBy returns. Several buttons may
    // share an entry, as AOLButton6 and AOLButton13 do with the process list; "input types opened"
    // is reached only through a build's own row.
    static const QMap<QString, QString> windows = {
        {"program list opened", "setup::Tflistaprojektow"},     {"program editor opened", "setup::TFProgramMycia"},
        {"process list opened", "setup::TfListakrokow"},        {"relay list opened", "setup::Tflistaprzekaznikow"},
        {"setup window opened", "setup::TFsetupKPX"},           {"input types opened", "setup::TFTypWejscPomiarowych"},
        {"readings window opened", "setup::TFOdczyty"},         {"menu texts opened", "setup::Tfmenu"},
        {"alarm list opened", "setup::TFListaAlarmow"},         {"special-state list opened", "setup::Tflistafunkcji"},
        {"analog output list opened", "setup::TfListaWyjAnal"}, {"PID list opened", "setup::Tflistapid"},
    };
    return windows;
}

// A user reaches a hidden control by no means.
bool reachable(QObject* control, QWidget* window)
{
    // An action in a hidden menu still reports itself visible, so the menu's own action is asked
    // as well. An action whose parent is not a menu is judged by itself.
    if (auto* a = qobject_cast<QAction*>(control)) {
        auto* menu = qobject_cast<QMenu*>(a->parent());
        return a->isVisible() && (!menu || menu->menuAction()->isVisible());
    }
    // Tells whether the widget would show along with the window, so the answer does not depend on
    // the window being on screen. The cast requires that whatever is not an action is a widget.
    return static_cast<QWidget*>(control)->isVisibleTo(window);
}

// A short write counts as failure too, since the returned count must equal the size of the text.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

// Each build as its main() puts it together: every reachable enabled control does what its
// row says, and every control not built stays disabled, before and after a project is made.
class TestSetupWiring : public QObject {
    Q_OBJECT
private slots:
    void everyEnabledControlIsWired_data()
    {
        // buildControls is added to the names that must have been used by the end; the other two
        // lists change what is expected of a control. A working control left out of buildControls
        // is still tried, but nobody notices if it is disabled.
        QTest::addColumn<QString>("build");
        QTest::addColumn<QStringList>("buildControls");  // working controls this build shows
        // Empty in every row below, and the common table has no such entry, so a control is
        // expected to be disabled only when a row names it here.
        QTest::addColumn<QStringList>("notBuiltHere");   // controls of the table not built in this build
        QTest::addColumn<QStringList>("ownRows");        // "name=what it does" in this build only
        QTest::newRow("SetupQvex500") << "SetupQvex500" << QStringList{"AOLButton10", "AOLButton11", "AOLButton12"}
                                      << QStringList{} << QStringList{"AOLButton12=input types opened"};
        QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                       << QStringList{"ResetUrzadzenia", "AOLButton10", "AOLButton11", "AOLButton12",
                                                      "AOLButton13"}
                                       << QStringList{} << QStringList{};
        QTest::newRow("SetupHLS") << "SetupHLS" << QStringList{"ResetUrzadzenia",
                                                               "CheckBox1",
                                                               "EmulatorHLS",
                                                               "AOLButton10",
                                                               "AOLButton12",
                                                               "AOLButton13",
                                                               "UstawieniaMenuJezykowego"}
                                  << QStringList{} << QStringList{};
    }
    void everyEnabledControlIsWired()
    {
        QFETCH(QString, build);
        QFETCH(QStringList, buildControls);
        QFETCH(QStringList, notBuiltHere);
        QFETCH(QStringList, ownRows);
        // In the first build AOLButton12 is the measuring-input types button.
        const auto expectedOf = [&](const QString& name) {
            // The build's own row goes before the other two sources. The "=" in the prefix keeps
            // "AOLButton1" from matching a row for AOLButton12. For "AOLButton12=input types
            // opened" the name has 11 characters, so mid(12) starts right after the "=".
            for (const QString& row : ownRows)
                if (row.startsWith(name + QLatin1Char('=')))
                    return row.mid(name.size() + 1);
            // A name missing from the table gives an empty string, which the callers take as "not
            // in the table".
            return notBuiltHere.contains(name) ? kNotBuilt : windowControls().value(name);
        };
        // Every window the walk opens fits the screen (1024 x 700), in the build's texts as
        // its main() loads them.
        controltest::WindowFitWatch fit;
        // Names other than the first two select the HLS profile, so a new row needs a branch here.
        const BuildProfile& profile = build == "SetupQvex500" ? BuildProfile::setupQvex500()
            : build == "SetupQvex1000"                        ? BuildProfile::setupQvex1000()
                                                              : BuildProfile::setupHls();
        QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
        // Removes this row's translators on every way out, including a failed check, so the next
        // build does not start with texts left over from this one.
        const auto dropTranslations = qScopeGuard([] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(t);
        });
        QTemporaryDir dir;
        const QDir folder(dir.path());
        qputenv("PROGRAM_FOLDER", QFile::encodeName(dir.path()));
        // No controller on the line; the emulator is a script that notes its start.
        QVERIFY(writeText(folder.filePath("ustawienia.ini"),
                          "[Parametry]\r\nJestModul=0\r\n[Porty]\r\nCOM1=" + QFile::encodeName(folder.filePath("none"))
                              + "\r\n"));
        // The script writes to a relative path, so the note lands in the folder the emulator is
        // started in. The check below looks for it in the program folder and passes only if that
        // is the working directory.
        QVERIFY(writeText(folder.filePath("EmulHLS"), "#!/bin/sh\necho \"$@\" > emulator-started\n"));
        // Sets the permissions anew: the execute bit lets the script be started, and the shell
        // needs the read bit to load it.
        QFile::setPermissions(folder.filePath("EmulHLS"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        SetupProgram program(profile, dir.path(), StartupOptions{});
        SetupMainWindow& w = program.window();
        testshots::save(w, build);
        w.show();

        QStringList problems;
        QStringList used;
        // Run twice, before the walk and after it, because a project may enable controls that were
        // off at the start. It also reports controls that have no row at all, so a new control
        // cannot be added without describing it.
        const auto notBuiltDisabled = [&](const char* when) {
            for (QObject* c : controltest::commandControls(&w)) {
                const QString name = controltest::controlName(c);
                const QString expected = expectedOf(name);
                if (expected.isEmpty())
                    problems << name + ": not in the table";
                else if (expected == kNotBuilt && controltest::isEnabled(c))
                    problems << name + ": enabled but not built, " + when;
            }
        };
        notBuiltDisabled("at start");

        QObject* exit = nullptr;
        // The list of controls is taken once, but whether each is enabled is asked when its turn
        // comes, so a control switched on by an earlier step is still tried.
        for (QObject* c : controltest::commandControls(&w)) {
            const QString name = controltest::controlName(c);
            const QString expected = expectedOf(name);
            // Skipping is silent here; a control that should have worked is caught by the list of
            // used names at the end.
            if (expected.isEmpty() || expected == kNotBuilt || !controltest::isEnabled(c) || !reachable(c, &w))
                continue;
            // Noted before the effect is checked: this list says the control was tried, while a
            // missing effect goes to the problems.
            used << name;
            if (expected == "window closed") {
                // Kept for the end, since closing the window here would cut the walk short.
                exit = c;
                continue;
            }
            if (expected == "file picker" && !w.document().isLoaded())
                w.newProject();  // the save items ask for a name for a new project
            // State from before the command, so that the checks below see what this control
            // changed and not what an earlier one left.
            const qsizetype promptCalls = prompt.calls().size();
            const bool moduleLink = w.moduleLinkOn();
            bool seen = false;
            // These open modal windows, which would hold up the walk if used directly;
            // modalOpenedBy takes care of the window and returns its class name.
            if (expected == "read dialog opened" || expected == "send dialog opened") {
                const QString opened = controltest::modalOpenedBy([c] { controltest::use(c); }, &w);
                seen = opened
                    == (expected == "read dialog opened" ? QLatin1String("setup::TFProjektRSIn")
                                                         : QLatin1String("setup::TFProjektRsOut"));
                // The editors must also be enabled after the read dialog has gone, not just the
                // right window opened.
                if (expected == "read dialog opened")
                    seen = seen && w.shell().editorsEnabled();
            } else if (editorWindows().contains(expected)) {
                const QString opened = controltest::modalOpenedBy([c] { controltest::use(c); }, &w);
                seen = opened == editorWindows().value(expected);
            } else {
                controltest::use(c);
            }
            if (expected == "project loaded")
                seen = w.document().isLoaded();
            else if (expected == "file picker")
                seen = prompt.calls().size() > promptCalls
                    && (prompt.calls().last().kind == ui::ScriptedPrompt::Kind::OpenFile
                        || prompt.calls().last().kind == ui::ScriptedPrompt::Kind::SaveFile);
            else if (expected == "reset asked")
                // The third build asks at once (a "no" clears the mark); the others keep the mark.
                seen = w.build().kind == BuildKind::SetupHLS
                    ? prompt.calls().size() > promptCalls && prompt.calls().last().text == "Reset device?"
                    : program.link().linkSettings().WyslanoDoSterownika;
            else if (expected == "emulator started")
                seen = QTest::qWaitFor([&] { return QFile::exists(folder.filePath("emulator-started")); }, 5000);
            else if (expected == "test result shown")
                seen = w.testResultLabel()->isVisible() && !w.testResultLabel()->text().isEmpty();
            else if (expected == "module link switched")
                seen = w.moduleLinkOn() != moduleLink;
            if (!seen)
                problems << name + ": expected \"" + expected + "\", not seen";
        }
        notBuiltDisabled("with a project");
        // The picture button stays hidden in every build; its opener still works.
        auto* pictures = w.findChild<QPushButton*>(QStringLiteral("AOLButton3"));
        // The walk passes over this button as unreachable, so it is pressed directly. click()
        // works on a hidden button but does nothing on a disabled one, hence the check that it is
        // enabled.
        QVERIFY(pictures && !pictures->isVisibleTo(&w) && pictures->isEnabled());
        QCOMPARE(controltest::modalOpenedBy([pictures] { pictures->click(); }, &w), QStringLiteral("setup::Tfobrazki"));
        // Null if the walk never met an enabled, reachable control whose effect is "window
        // closed".
        QVERIFY(exit);
        controltest::use(exit);
        QVERIFY(!w.isVisible());

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Fifteen names common to the three builds, plus the build's own. Without this a control
        // that stayed disabled or hidden would pass unnoticed.
        for (const QString& name :
             QStringList{"PlikNowy", "PlikOtworz", "PlikZapisz", "PlikZapiszJako", "PlikWyjscie", "AOLButton2",
                         "OdczytajProjekt", "WyslijProjekt", "AOLButton5", "AOLButton6", "AOLButton7", "AOLButton8",
                         "AOLButton9", "AOLButton15", "AOLButton16"}
                 + buildControls)
            QVERIFY2(used.contains(name), qPrintable(name + " was not used"));
        // A failed check ends the test function, so window sizes are reported only once the wiring
        // has passed.
        fit.list();
        QVERIFY2(fit.tooLarge().isEmpty(), qPrintable(fit.tooLarge().join('\n')));
        QVERIFY2(fit.offScreen().isEmpty(), qPrintable(fit.offScreen().join('\n')));
    }

    // Close, "yes" to the save question, the file dialog cancelled: the program runs on
    // with the edits; a second close answered "no" ends it. New and Open stop the same way.
    void saveCancelledOnCloseKeepsTheEdits()
    {
        // The folder stays empty and no translators are installed, so the program starts without
        // settings files and with its source texts.
        QTemporaryDir dir;
        qputenv("PROGRAM_FOLDER", QFile::encodeName(dir.path()));
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        SetupProgram program(BuildProfile::setupHls(), dir.path(), StartupOptions{});
        SetupMainWindow& w = program.window();
        w.show();
        w.newProject();
        QVERIFY(w.document().isLoaded());
        // The field is written directly, past the editors, so the shell is told of the change by
        // hand; the commands below need a project that counts as modified.
        w.document().projekt().title = "edited";
        w.shell().projectChanged();

        QAction* exit = w.findChild<QAction*>(QStringLiteral("PlikWyjscie"));
        QVERIFY(exit);
        // Each command must leave the project loaded, edited and unsaved, which is also what the
        // next one in the list starts from.
        for (const char* command : {"PlikWyjscie", "PlikNowy", "PlikOtworz"}) {
            prompt.clear();
            // Both answers are queued before the command runs: yes to saving, then an empty path,
            // which stands for a cancelled file dialog.
            prompt.answerOwnYesNo(ui::kOwnYes);
            prompt.answerPicker(QString());  // the save dialog cancelled
            w.findChild<QAction*>(QString::fromLatin1(command))->trigger();
            // Lets events posted by the command run first, so a close that was only queued would
            // show in the next check.
            QCoreApplication::processEvents();
            QVERIFY2(w.isVisible(), command);
            QCOMPARE(w.document().projekt().title, QByteArray("edited"));
            QVERIFY(w.document().isModified());
            // The last box must be the file dialog; a command that gave up right after the
            // question would also keep the edits, but would fail here.
            QCOMPARE(prompt.calls().last().kind, ui::ScriptedPrompt::Kind::SaveFile);
        }

        prompt.clear();
        // With "no" the program ends without a file dialog, although the project is still
        // modified.
        prompt.answerOwnYesNo(ui::kOwnNo);
        exit->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestSetupWiring)
#include "tst_setupwiring.moc"
