/*
 * Drives the main window through its three build profiles with a fake controller link and a
 * scripted prompt, so no hardware or user is needed. Each window works in a temporary folder,
 * where tests plant ini files or projects first and read back what closing wrote. Prompt answers
 * have to be queued before the action that asks, and the recorded calls then show what was asked.
 * Prompt and link are declared before the window because it is given both and they must outlive
 * it. Many checks need the window shown first, since child widgets report themselves visible only
 * then.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>

#include "FakeControllerLink.h"
#include "SetupTestFiles.h"
#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/TFMyMessageDLG.h"
#include "setup/editors/shared/RelayIconPictures.h"
#include "setup/app/SetupMainWindow.h"
#include "setup/editors/ProjectLimits.h"
#include "setup/app/SetupTranslations.h"

using namespace setup;
using namespace setuptest;

namespace {

// Gives null when the window has no such child, which the tests also use to check that a button is
// absent from a build.
QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

QStringList menuTitles(QMainWindow& w)
{
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            titles.append(a->text());
    return titles;
}

// With `visibleOnly` false, hidden items are listed too.
QStringList actionTexts(QMenu* menu, bool visibleOnly = true)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!visibleOnly || a->isVisible())
            texts.append(a->text());
    return texts;
}

QMenu* menuNamed(QMainWindow& w, const char* name)
{
    return w.findChild<QMenu*>(QString::fromLatin1(name));
}

// Gives every editor and the two transfers a command, as once they are all built, so the
// window's own enable rules show; notes the editors opened.
struct AllCommandsWired {
    // The openers capture `this`, so the object must stay in place for as long as a command can be
    // triggered. Tests declare it right after the window and keep it to the end of the test.
    explicit AllCommandsWired(SetupMainWindow& w)
    {
        for (EditorKind k : {EditorKind::Programs, EditorKind::Processes, EditorKind::WashingProcesses,
                             EditorKind::InputTypes, EditorKind::WashingProgram, EditorKind::Alarms, EditorKind::Relays,
                             EditorKind::SpecialStates, EditorKind::Readouts, EditorKind::SetupParameters,
                             EditorKind::AnalogOutputs, EditorKind::Pid, EditorKind::DisplayMenu, EditorKind::Pictures})
            w.setEditorOpener(k, [this, k] { opened.append(k); });
        // Empty commands are enough here: the enable rules depend on a command being there, not on
        // what it does.
        w.setProjectReader([] {});
        w.setProjectSender([] {});
    }
    // Kinds in the order their buttons were pressed, repeats included.
    QList<EditorKind> opened;
};

// The translations of the build installed for the lifetime of one window.
class BuildTexts {
public:
    // Has to be created before the window, so that the texts are already translated when its
    // widgets are built.
    explicit BuildTexts(const BuildProfile& build)
    {
        QVERIFY(installSetupTranslations(*QCoreApplication::instance(), build));
    }
    ~BuildTexts()
    {
        // Takes out every translator that is a child of the application, so one build's language
        // can't leak into the next row or test. The list is a copy, so deleting while looping over
        // it does no harm.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// Notes whether the project was loaded when the window first became visible.
class ShowWatcher : public QObject {
public:
    ShowWatcher(SetupMainWindow& w)
        : window(w)
    {
        w.installEventFilter(this);
    }
    // An event filter runs before the window handles the event itself, so the values are those the
    // window had at the moment of showing. Returning false lets the event go on to the window.
    bool eventFilter(QObject*, QEvent* e) override
    {
        // `seen` keeps the first showing only; later ones must not overwrite the noted state.
        if (e->type() == QEvent::Show && !seen) {
            seen = true;
            loadedAtShow = window.document().isLoaded();
            labelAtShow = window.projectNameLabel()->text();
        }
        return false;
    }
    SetupMainWindow& window;
    bool seen = false;
    bool loadedAtShow = false;
    QString labelAtShow;
};

}  // namespace

// One private slot per scenario; a slot with the suffix _data supplies the rows for the slot of
// the same name, which then runs once per row.
class TestSetupMainWindow : public QObject {
    Q_OBJECT

private slots:
    void captionsAndVisibility_data();
    void captionsAndVisibility();
    void moduleBoxSwitchesReadoutsAndEmulator();
    void commandLineProjectOpensBeforeShow();
    void traceSwitchOpensNothing();
    void saveAfterNewAsksForName();
    void closeAfterEditAsks_data();
    void closeAfterEditAsks();
    void closeWritesSettings();
    void connectionTestShowsResult();
    void emulatorStartsWithPortIndex();
    void washingProgramButton();
    void dataFlashDump_data();
    void dataFlashDump();
    void settingsReachTheLink();
    void relayIcons();
    void connectionChangeDropsWhatWasRead_data();
    void connectionChangeDropsWhatWasRead();
    void screenshots();
};

void TestSetupMainWindow::captionsAndVisibility_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");  // visible editor buttons, in order
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("fileItems");
    QTest::addColumn<QStringList>("projectItems");
    QTest::addColumn<bool>("moduleBoxVisible");
    QTest::addColumn<bool>("codePageVisible");
    QTest::addColumn<QString>("testCaption");

    // The first build has Polish texts, ten editor buttons without the two washing ones, and no
    // reset item in its project menu. The double space in the caption is part of the expected
    // text.
    QTest::newRow("SetupQvex500") << "SetupQvex500"
                                  << "Setup Qvex500  8.3"
                                  << QStringList{"Programy", "Procesy",     "Typ wejść pomiarowych",
                                                 "Alarmy",   "Przekaźniki", "Stany spec.",
                                                 "Odczyty",  "Setup",       "Wyjścia analogowe",
                                                 "PID"}
                                  << QStringList{"Plik", "Projekt"}
                                  << QStringList{"Nowy", "Otwórz", "Zapisz", "Zapisz jako...", "Wyjście"}
                                  << QStringList{"Odczytaj projekt ze sterownika", "Wyślij projekt do sterownika"}
                                  << false << false << "Test połączenia";
    // The two English builds share these lists; the third differs from the second by its menus,
    // its module box and the missing readouts button.
    const QStringList english{"Programs", "Processes",        "Processes WASHING", "Program WASHING", "Alarms",
                              "Relays",   "Special statuses", "Readouts",          "Setup",           "Analog OUT",
                              "PID"};
    const QStringList fileItems{"New", "Open", "Save", "Save as...", "Close"};
    const QStringList projectItems{"Read from controller", "Write to controller", "Device reset"};
    QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                   << " Setup QVEX 1000 6.5" << english << QStringList{"File", "Project"} << fileItems
                                   << projectItems << false << true << "Communication";
    QStringList hlsButtons = english;
    hlsButtons.removeAll("Readouts");  // module box unticked at start
    QTest::newRow("SetupHLS") << "SetupHLS"
                              << " HLS Setup 6.5" << hlsButtons
                              << QStringList{"File", "Project", "Languages", "Emulator HLS"} << fileItems
                              << projectItems << true << true << "Communication";
}

void TestSetupMainWindow::captionsAndVisibility()
{
    QFETCH(QString, build);
    QTemporaryDir dir;
    const BuildProfile& profile = profileNamed(build);
    BuildTexts texts(profile);
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(profile, dir.path(), StartupOptions{}, prompt, link);
    // Without commands the buttons would stay disabled for lack of one, and the checks below could
    // not tell that apart from a project not being loaded.
    AllCommandsWired wired(w);
    w.show();

    QTEST(w.windowTitle(), "caption");
    QStringList visible;
    // AOLButton2 is left out because it is the connection test, not an editor; it is checked on
    // its own below as it works without a project.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->objectName().startsWith("AOLButton") && b->isVisible() && b->objectName() != "AOLButton2")
            visible.append(b->text());
    QTEST(visible, "buttons");
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->objectName().startsWith("AOLButton") && b->isVisible() && b->objectName() != "AOLButton2")
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));  // no project yet
    QVERIFY(button(w, "AOLButton2")->isVisible());
    QVERIFY(button(w, "AOLButton2")->isEnabled());
    QTEST(button(w, "AOLButton2")->text(), "testCaption");
    // These buttons exist in each build but stay hidden, so both their presence and their
    // invisibility are checked.
    for (const char* hidden : {"AOLButton1", "AOLButton3", "AOLButton4"}) {
        QVERIFY(button(w, hidden));
        QVERIFY(!button(w, hidden)->isVisible());
    }
    QCOMPARE(button(w, "AOLButton4")->text(), profile.englishTexts ? QString("Read DF") : QString("Odczyt DF"));
    // Turns the pointer into a yes or no: the first build doesn't create this button at all,
    // rather than hiding it.
    QCOMPARE(bool(button(w, "AOLButton13")), build != "SetupQvex500");

    QTEST(menuTitles(w), "menus");
    QTEST(actionTexts(menuNamed(w, "MenuPlik")), "fileItems");
    QTEST(actionTexts(menuNamed(w, "MenuProjekt")), "projectItems");
    QVERIFY(!w.sendAction()->isEnabled());
    // Hidden items are counted too, so the single entry is checked in all three builds, although
    // only the third shows this menu in its bar.
    QCOMPARE(actionTexts(menuNamed(w, "MenuJezykowe"), false),
             QStringList{profile.englishTexts ? "Set languages" : QString::fromUtf8("Ustawienia menu językowego")});

    QTEST(w.findChild<QCheckBox*>("CheckBox1")->isVisible(), "moduleBoxVisible");
    QCOMPARE(w.findChild<QCheckBox*>("CheckBox1")->text(),
             profile.englishTexts ? QString("Communication module") : QString::fromUtf8("Moduł komunikacyjny"));
    QVERIFY(!w.findChild<QCheckBox*>("CheckBox2")->isVisible());
    auto* codePage = w.findChild<QComboBox*>("ComboBox1");
    QTEST(codePage->isVisible(), "codePageVisible");
    if (profile.englishTexts) {
        QCOMPARE(w.findChild<QLabel*>("LabelStronaKodowa")->text(), QString("Code page"));
        QStringList items;
        for (int i = 0; i < codePage->count(); ++i)
            items.append(codePage->itemText(i));
        QCOMPARE(items, QStringList({"Standard", "Cyryllic", "Polish", "PC852 (Slovakia)"}));
    }
    // The shared yes/no box speaks the build's language.
    {
        // Built while the build's translator is installed, as the box takes its captions from it.
        ui::TFMyMessageDLG box(QStringLiteral("?"));
        QStringList captions;
        for (QPushButton* b : box.findChildren<QPushButton*>())
            captions.append(b->text());
        QCOMPARE(captions, profile.englishTexts ? QStringList({"Yes", "No"}) : QStringList({"Tak", "Nie"}));
    }
    QCOMPARE(w.findChild<QComboBox*>("ComboBoxPort")->count(), 255);
    // The first build offers one speed fewer than the other two.
    QCOMPARE(w.findChild<QComboBox*>("ComboBoxPredkosc")->count(), build == "SetupQvex500" ? 3 : 4);
    QCOMPARE(w.findChild<QSpinBox*>("IntEditAdres")->value(), 1);
    // The label shows three dots as long as no project is loaded.
    QCOMPARE(w.projectNameLabel()->text(), QString("..."));

    // New enables the editors and the send command.
    w.newProject();
    // This time hidden buttons and the connection test are included: with a project loaded and all
    // commands wired, none may stay disabled.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->objectName().startsWith("AOLButton"))
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(w.sendAction()->isEnabled());
    QCOMPARE(w.projectNameLabel()->text(), ProjectDocument::untitledName());
    // The new project has not been saved, so an answer is lined up for the question on closing; No
    // lets the window close without writing a file.
    prompt.answerOwnYesNo(ui::kOwnNo);
    w.close();
}

void TestSetupMainWindow::moduleBoxSwitchesReadoutsAndEmulator()
{
    QTemporaryDir dir;
    // The stored 1 makes the third build start with the box ticked. The file is rewritten before
    // each of the following windows, as closing one saves its settings.
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\nJestModul=1\r\n"));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    {
        SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        auto* box = w.findChild<QCheckBox*>("CheckBox1");
        QVERIFY(box->isChecked());
        QVERIFY(w.moduleLinkOn());
        QVERIFY(button(w, "AOLButton11")->isVisible());
        QVERIFY(!w.emulatorAction()->isVisible());
        // The box works as a toggle between two states: ticked shows the readouts button and hides
        // the emulator, unticked does the reverse. It is clicked twice to check both directions.
        box->click();
        QVERIFY(!w.moduleLinkOn());
        QVERIFY(!button(w, "AOLButton11")->isVisible());
        QVERIFY(w.emulatorAction()->isVisible());
        box->click();
        QVERIFY(w.moduleLinkOn());
        QVERIFY(!w.emulatorAction()->isVisible());
        w.close();
    }
    // The second build ignores the stored box: always on.
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\nJestModul=0\r\n"));
    {
        SetupMainWindow w(BuildProfile::setupQvex1000(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        QVERIFY(w.moduleLinkOn());
        QVERIFY(button(w, "AOLButton11")->isVisible());
        QVERIFY(!w.emulatorAction()->isVisible());
        w.close();
    }
    // Closing stored 1 over the planted 0, so the forced setting also replaces the one in the
    // file.
    QCOMPARE(ini::IniFile(dir.filePath("ustawienia.ini")).ReadString("Parametry", "JestModul"), QString("1"));
    // The first build: link off, readings shown, no emulator, code page Polska.
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\nJestModul=1\r\nStronaKodowa=1\r\n"));
    {
        SetupMainWindow w(BuildProfile::setupQvex500(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        QVERIFY(!w.moduleLinkOn());
        QVERIFY(button(w, "AOLButton11")->isVisible());
        QVERIFY(!w.emulatorAction()->isVisible());
        // The planted file says 1, yet the first build works with code page 2 whatever is stored.
        QCOMPARE(w.settings().codePage, 2);
        w.close();
    }
    // The fixed page is not what gets saved: closing writes 0 here, neither the 2 in use nor the 1
    // planted.
    QCOMPARE(ini::IniFile(dir.filePath("ustawienia.ini")).ReadString("Parametry", "StronaKodowa"), QString("0"));
}

void TestSetupMainWindow::commandLineProjectOpensBeforeShow()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupQvex500();
    const QString path = dir.filePath("p.hv4");
    // The project must exist on disk before the window is made, since its path is passed as a
    // start option.
    QVERIFY(setuptest::saveNewProject(build, dir.path(), path));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(build, dir.path(), parseStartupOptions({path}), prompt, link);
    AllCommandsWired wired(w);
    // The constructor only takes the options; the project is opened later, in the course of
    // show().
    QVERIFY(!w.document().isLoaded());
    ShowWatcher watcher(w);
    w.show();
    QVERIFY(watcher.seen);
    // Loaded at the first Show event means the user never sees the window with an empty project
    // first.
    QVERIFY(watcher.loadedAtShow);
    QCOMPARE(watcher.labelAtShow, path);
    QVERIFY(button(w, "AOLButton5")->isEnabled());
    QVERIFY(w.sendAction()->isEnabled());
    // Opening from the command line must not bring up a file dialog or a message.
    QVERIFY(prompt.calls().isEmpty());
    w.close();
    QVERIFY(prompt.calls().isEmpty());  // nothing changed: no question on close
}

void TestSetupMainWindow::traceSwitchOpensNothing()
{
    QTemporaryDir dir;
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    // A switch must not be taken for a project path. The upper-case form is used here and the
    // lower-case one in settingsReachTheLink, so both are covered.
    const StartupOptions options = parseStartupOptions({"/D"});
    QVERIFY(options.frameTrace);
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), options, prompt, link);
    w.show();
    QVERIFY(!w.document().isLoaded());
    QCOMPARE(w.projectNameLabel()->text(), QString("..."));
    w.close();
}

void TestSetupMainWindow::saveAfterNewAsksForName()
{
    QTemporaryDir dir;
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupQvex500(), dir.path(), StartupOptions{}, prompt, link);
    w.show();
    w.newProject();
    // Queued before saving, because saveProject asks for the file name while it runs.
    prompt.answerPicker(dir.filePath("named.hv4"));
    w.saveProject();
    // The one call is the file dialog. It shows that a new project has no file of its own yet, so
    // saving it behaves like "Save as".
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::SaveFile);
    // The untitled project must not be written under a default name next to the chosen one.
    QVERIFY(!QFile::exists(dir.filePath("default.hv4")));
    QVERIFY(QFile::exists(dir.filePath("named.hv4")));
    QCOMPARE(w.projectNameLabel()->text(), dir.filePath("named.hv4"));
    w.close();
    QCOMPARE(prompt.calls().size(), 1);  // saved: no question on close
}

void TestSetupMainWindow::closeAfterEditAsks_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("answer");
    // Cancel is tried in all three builds, as the wording differs between them; Yes and No are
    // tried in the third build alone.
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        QTest::addRow("%s cancel", build) << QString::fromLatin1(build) << ui::kOwnCancel;
    QTest::newRow("SetupHLS yes") << "SetupHLS" << ui::kOwnYes;
    QTest::newRow("SetupHLS no") << "SetupHLS" << ui::kOwnNo;
}

// Closing over an edit asks whether to save the project, in the build's words for it, and
// offers Cancel: Yes saves and closes, No closes, Cancel keeps the window and the edit.
void TestSetupMainWindow::closeAfterEditAsks()
{
    QFETCH(QString, build);
    QFETCH(int, answer);
    const BuildProfile& profile = build == "SetupQvex500" ? BuildProfile::setupQvex500()
        : build == "SetupQvex1000"                        ? BuildProfile::setupQvex1000()
                                                          : BuildProfile::setupHls();
    QTemporaryDir dir;
    const QString path = dir.filePath("p." + profile.extension);
    // A real file is needed, because the last check reads it back to see whether the edit reached
    // the disk.
    QVERIFY(setuptest::saveNewProject(profile, dir.path(), path));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(profile, dir.path(), StartupOptions{}, prompt, link);
    w.show();
    prompt.answerPicker(path);
    w.openProject();
    QCOMPARE(w.projectNameLabel()->text(), path);
    // Writing to the project data directly tells nobody, so the change has to be reported through
    // the shell for the document to count as modified.
    w.document().projekt().title = "edited";
    w.shell().projectChanged();
    // Drops the file dialog recorded by openProject, so that the count after closing covers the
    // closing question alone. The answer is queued after this.
    prompt.clear();
    prompt.answerOwnYesNo(answer);
    w.close();
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnYesNoCancel);
    const QString asked = prompt.calls().first().text;
    QCOMPARE(asked, profile.savePrompt);
    // Guards the wording as well as the match with the profile: the question must speak of a
    // project, in the build's language, and not of a design.
    QVERIFY2(asked.contains(profile.englishTexts ? "project" : "projekcie") && !asked.contains("design"),
             qPrintable(asked));
    QCOMPARE(w.isVisible(), answer == ui::kOwnCancel);
    // Yes saves and so clears the modified mark; after No or Cancel the edit is still unsaved.
    QCOMPARE(w.document().isModified(), answer != ui::kOwnYes);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skips the first byte of the file and compares the next six with the new title, which is six
    // letters long. The two sides must agree: the title is on disk after Yes and missing after No
    // or Cancel.
    QCOMPARE(f.read(7).mid(1) == QByteArray("edited"), answer == ui::kOwnYes);
}

void TestSetupMainWindow::closeWritesSettings()
{
    QTemporaryDir dir;
    // The connection settings have an ini file of their own, apart from ustawienia.ini, which
    // holds the tool settings; both are checked after closing.
    QVERIFY(writeText(
        dir.filePath("setupHLSust.ini"),
        "[Parametry]\r\nComboBoxPort.ItemIndex=4\r\nComboBoxPredkosc.ItemIndex=3\r\nIntEditAdres.Value=17\r\n"));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    {
        SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
        w.show();
        // The ini stores list positions counted from 0, not the values shown: index 4 is COM5 and
        // index 3 is 38400.
        QCOMPARE(w.findChild<QComboBox*>("ComboBoxPort")->currentText(), QString("COM5"));
        QCOMPARE(w.findChild<QComboBox*>("ComboBoxPredkosc")->currentText(), QString("38400"));
        QCOMPARE(w.findChild<QSpinBox*>("IntEditAdres")->value(), 17);
        w.findChild<QComboBox*>("ComboBoxPort")->setCurrentIndex(9);
        w.findChild<QSpinBox*>("IntEditAdres")->setValue(200);
        auto* codePage = w.findChild<QComboBox*>("ComboBox1");
        codePage->setCurrentIndex(3);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to stand for that choice.
        emit codePage->activated(3);
        QCOMPARE(w.settings().codePage, 3);
        // No module setting was planted, so the box starts unticked and this click ticks it; that
        // is the 1 expected in the file below.
        w.findChild<QCheckBox*>("CheckBox1")->click();
        w.close();
    }
    // Read after the window's scope has ended, so the file holds what closing wrote. The default
    // of -1 differs from each expected value, so a missing key fails the check.
    const ini::IniFile conn(dir.filePath("setupHLSust.ini"));
    QCOMPARE(conn.ReadInteger("Parametry", "ComboBoxPort.ItemIndex", -1), 9);
    QCOMPARE(conn.ReadInteger("Parametry", "IntEditAdres.Value", -1), 200);
    const ini::IniFile tool(dir.filePath("ustawienia.ini"));
    QCOMPARE(tool.ReadInteger("Parametry", "StronaKodowa", -1), 3);
    QCOMPARE(tool.ReadInteger("Parametry", "JestModul", -1), 1);
    // This key was neither planted nor changed, yet closing writes it with 0.
    QCOMPARE(tool.ReadInteger("Parametry", "Rosyjskie", -1), 0);
}

void TestSetupMainWindow::connectionTestShowsResult()
{
    QTemporaryDir dir;
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupQvex500(), dir.path(), StartupOptions{}, prompt, link);
    w.show();
    // The result label stays hidden until the first test has been run.
    QVERIFY(!w.testResultLabel()->isVisible());
    button(w, "AOLButton2")->click();
    QCOMPARE(w.testResultLabel()->text(), QString("OK"));
    QVERIFY(w.testResultLabel()->isVisible());
    QVERIFY(w.testResultLabel()->styleSheet().contains("#00ff00"));
    // The fake link now returns a non-zero code, which the window must show as a red ERR in place
    // of the green OK.
    link.testResult = 8;
    button(w, "AOLButton2")->click();
    QCOMPARE(w.testResultLabel()->text(), QString("ERR"));
    QVERIFY(w.testResultLabel()->styleSheet().contains("#ff0000"));
    // One entry per press: the link is told each time whether the module is in use, and this build
    // keeps it off.
    QCOMPARE(link.testModuleFlags, QList<bool>({false, false}));
    w.close();
}

void TestSetupMainWindow::emulatorStartsWithPortIndex()
{
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("EmulHLS"), "#!/bin/sh\n"));
    QFile::setPermissions(dir.filePath("EmulHLS"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
    QStringList args;
    // Replaces the launch of a process: it notes the arguments and reports success.
    w.setEmulatorStarter([&](const QString&, const QStringList& a) {
        args = a;
        return true;
    });
    w.show();
    w.findChild<QComboBox*>("ComboBoxPort")->setCurrentIndex(6);
    QVERIFY(w.emulatorAction()->isVisible());
    w.emulatorAction()->trigger();
    // The window closes its link once when the emulator starts, so that the two don't hold the
    // port together.
    QCOMPARE(link.closed, 1);
    // The first argument is the position in the port list, 6 as set above, and not the COM number
    // shown there.
    QCOMPARE(args, QStringList({"6", "8"}));
    w.close();
}

void TestSetupMainWindow::washingProgramButton()
{
    QTemporaryDir dir;
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupQvex1000(), dir.path(), StartupOptions{}, prompt, link);
    AllCommandsWired wired(w);
    w.show();
    w.newProject();
    // Deliberately wrong values, so the check after the click proves that the button sets them and
    // that they were not merely there already.
    w.document().projekt().washingProgram.number = 7;
    w.document().projekt().washingProgram.name = "other";
    button(w, "AOLButton12")->click();
    // Opening the washing program editor first puts back the fixed number and name, whatever the
    // project held.
    QCOMPARE(w.document().projekt().washingProgram.number, 101);
    QCOMPARE(w.document().projekt().washingProgram.name, QByteArray("WASHING"));
    button(w, "AOLButton8")->click();
    // A second, ordinary editor is opened as well, to show that each button calls its own opener
    // and in the order pressed.
    QCOMPARE(wired.opened, QList<EditorKind>({EditorKind::WashingProgram, EditorKind::Relays}));
    prompt.answerOwnYesNo(ui::kOwnNo);
    w.close();
}

void TestSetupMainWindow::dataFlashDump_data()
{
    QTest::addColumn<QString>("build");
    // Pages count from 1 and 0 means no failure. With page 3 failing, two pages have been read,
    // hence the progress text 2/4096.
    QTest::addColumn<int>("failFromPage");
    QTest::addColumn<QString>("progressText");
    QTest::addColumn<QString>("message");
    QTest::newRow("first build, all pages") << "SetupQvex500" << 0 << "Odczyt data flash  4096/4096" << QString();
    QTest::newRow("first build, page 3 fails") << "SetupQvex500" << 3 << "Odczyt data flash  2/4096"
                                               << "Brak komunikacji: brak odpowiedzi (kod 8)";
    QTest::newRow("third build, page 2 fails") << "SetupHLS" << 2 << "Data flash readout  1/4096"
                                               << "No communication: no answer (code 8)";
}

void TestSetupMainWindow::dataFlashDump()
{
    QFETCH(QString, build);
    QFETCH(int, failFromPage);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const BuildProfile& profile = profileNamed(build);
    BuildTexts texts(profile);
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    link.failFromPage = failFromPage;
    SetupMainWindow w(profile, dir.path(), StartupOptions{}, prompt, link);
    w.show();

    // Cancelling the file dialog reads nothing.
    prompt.answerPicker(QString());
    w.dumpDataFlash();
    QVERIFY(link.addresses.isEmpty());

    const QString path = dir.filePath("df.bin");
    prompt.answerPicker(path);
    w.dumpDataFlash();
    // The progress window is shared by the program and keeps its last text after it is hidden, so
    // the final count can still be read here.
    QTEST(ui::pasekPostepu().label()->text(), "progressText");
    QVERIFY(!ui::pasekPostepu().isVisible());
    // The pages read before the failure stay in the file, 264 bytes each: a failure at page 3
    // leaves 2 pages or 528 bytes, a full read 4096 pages or 1081344 bytes.
    const int pages = failFromPage ? failFromPage - 1 : 4096;
    QCOMPARE(QFileInfo(path).size(), qint64(pages) * 264);
    QStringList messages;
    // The recorded calls also hold the two file dialogs, so only the messages are picked out. A
    // full read must give none, a failed one exactly one.
    for (const auto& call : prompt.calls())
        if (call.kind == ui::ScriptedPrompt::Kind::OwnMessage)
            messages.append(call.text);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    w.close();
}

void TestSetupMainWindow::settingsReachTheLink()
{
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\ntimeoutStand=700\r\nJestModul=1\r\n"));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), parseStartupOptions({"/d"}), prompt, link);
    // Making the window applies nothing to the link yet; the settings get there with show().
    QVERIFY(link.applied.isEmpty());
    w.show();
    QVERIFY(!link.applied.isEmpty());
    // The last entry is the one in force, as the settings may be applied more than once.
    QCOMPARE(link.applied.last().timeoutStand, 700);
    QVERIFY(link.applied.last().frameTrace);
    QVERIFY(link.applied.last().moduleLink);
    // The box starts ticked from the ini, so this click switches the module off, and the link must
    // learn of it at once rather than on the next start.
    w.findChild<QCheckBox*>("CheckBox1")->click();
    QVERIFY(!link.applied.last().moduleLink);
    button(w, "AOLButton2")->click();
    // The connection test passes on the current state of the box, not the one loaded at the start.
    QCOMPARE(link.testModuleFlags, QList<bool>{false});

    // "Device reset" marks a send and asks; closing asks again while marked.
    QVERIFY(w.resetAction()->isVisible());
    w.resetAction()->trigger();
    QCOMPARE(link.resetAsked, 1);
    w.close();
    QCOMPARE(link.resetAsked, 2);
}

void TestSetupMainWindow::connectionChangeDropsWhatWasRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("port") << "port";
    QTest::newRow("address") << "address";
    QTest::newRow("communication module") << "module";
}

// What a read brought belongs to the controller it came from: a value held outside its
// editor's limits goes back as read, until the port, the address or the link changes;
// then it is checked as typed.
void TestSetupMainWindow::connectionChangeDropsWhatWasRead()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("ustawienia.ini"), "[Parametry]\r\nJestModul=1\r\n"));
    ui::ScriptedPrompt prompt;
    FakeControllerLink link;
    SetupMainWindow w(BuildProfile::setupHls(), dir.path(), StartupOptions{}, prompt, link);
    w.show();
    TProjekt& p = w.document().projekt();
    // A value outside the editor's limits, set directly in the data because the editor itself
    // would not take it.
    p.analogOutputs[0].stopValue = 20000;
    const QSet<setuplink::TransferSection> sections{setuplink::TransferSection::AnalogOutputs};
    // Checks afresh on each call, against the project and the as-read record as they are at that
    // moment; the same question is asked three times below.
    const auto refused
        = [&] { return projectOutOfLimits(w.build(), p, w.document().pids(), sections, w.shell().asRead()); };
    QCOMPARE(refused().size(), 1);
    // A read brought it: it goes back as it came.
    w.shell().asRead().take(setuplink::TransferSection::AnalogOutputs, p, w.document().pids());
    QVERIFY(refused().isEmpty());
    // One step up from the current setting makes sure the value really changes, since Qt reports
    // no change when the same value is set again. The box starts ticked, so the click switches the
    // module off.
    if (change == QLatin1String("port"))
        w.findChild<QComboBox*>("ComboBoxPort")->setCurrentIndex(w.connection().portIndex + 1);
    else if (change == QLatin1String("address"))
        w.findChild<QSpinBox*>("IntEditAdres")->setValue(w.connection().address + 1);
    else
        w.findChild<QCheckBox*>("CheckBox1")->click();
    // The record is gone but the project still holds 20000, so the same value is refused again.
    QVERIFY(!w.shell().asRead().holdsAny(setuplink::TransferSection::AnalogOutputs));
    QCOMPARE(refused().size(), 1);
    w.close();
}

void TestSetupMainWindow::relayIcons()
{
    // Positions 0 to 31 map to one more than themselves, as in 16 to 17. Outside that range, below
    // zero as well as above, the result is 32.
    QCOMPARE(relayIconSwitch(0), 1);
    QCOMPARE(relayIconSwitch(16), 17);
    QCOMPARE(relayIconSwitch(31), 32);
    QCOMPARE(relayIconSwitch(32), 32);
    QCOMPARE(relayIconSwitch(-1), 32);
    // Compared as images because the pixmaps themselves can't be compared with ==.
    const QImage on = IkonaPrzekaznikaWl(3).toImage();
    const QImage off = IkonaPrzekaznikaWyl(3).toImage();
    QVERIFY(!on.isNull());
    QVERIFY(on != off);
    QVERIFY(IkonaPrzekaznikaWl(3).toImage() != IkonaPrzekaznikaWl(4).toImage());
    // A number past the end gives the last picture instead of an empty one.
    QCOMPARE(IkonaPrzekaznikaWl(99).toImage(), IkonaPrzekaznikaWl(31).toImage());
}

void TestSetupMainWindow::screenshots()
{
    // Runs on request only: without the variable the test is skipped, not failed. The folder has
    // to exist already, as saving a picture does not create it.
    const QString folder = qEnvironmentVariable("SETUP_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("SETUP_SCREENSHOT_DIR not set");
    for (const QString& build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"}) {
        QTemporaryDir dir;
        const BuildProfile& profile = profileNamed(build);
        BuildTexts texts(profile);
        ui::ScriptedPrompt prompt;
        FakeControllerLink link;
        SetupMainWindow w(profile, dir.path(), StartupOptions{}, prompt, link);
        w.show();
        // Taken before a project is loaded, so it shows the disabled state; the second picture of
        // each build shows a new project with a connection test result.
        QVERIFY(w.grab().save(QDir(folder).filePath(QStringLiteral("setup-%1-empty.png").arg(build))));
        w.newProject();
        button(w, "AOLButton2")->click();
        QVERIFY(w.grab().save(QDir(folder).filePath(QStringLiteral("setup-%1.png").arg(build))));
        // Lined up for the unsaved project, so that closing does not wait for an answer and the
        // next build can start.
        prompt.answerOwnYesNo(ui::kOwnNo);
        w.close();
    }
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSetupMainWindow)
#include "tst_setupmainwindow.moc"
