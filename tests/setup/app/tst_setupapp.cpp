/*
 * Checks the non-visual side of the setup tool through Qt Test: ini settings, command-line
 * options, the project life cycle, the data-flash dump and the emulator start. Project tests build
 * a ProjectDocument and a ProjectShell over a temporary folder, queue the user's answers in a
 * ScriptedPrompt before the call, then check the returned result, the recorded prompts, the
 * document state and the files left on disk. The dump tests put a fake link in place of the
 * controller, and the emulator tests pass in a function in place of a real process start. No state
 * is shared between tests, so they can run in any order.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "FakeControllerLink.h"
#include "SetupTestFiles.h"
#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "setup/app/ConnectionSettings.h"
#include "setup/app/DataFlashDump.h"
#include "setup/app/EmulatorLauncher.h"
#include "setup/app/ProjectShell.h"
#include "setup/app/StartupOptions.h"
#include "setup/app/ToolSettings.h"

using namespace setup;
using namespace setuptest;

// Qt Test finds the tests through the private slots, so a new test has to be declared here to run.
// A slot whose name ends in _data runs before the slot of the same name and supplies its rows.
class TestSetupApp : public QObject {
    Q_OBJECT

private slots:
    void toolSettingsDefaults();
    void toolSettingsFromFile_data();
    void toolSettingsFromFile();
    void toolSettingsWrittenOnClose();
    void connectionSettingsRoundTripAndRange();
    void startupOptions_data();
    void startupOptions();

    void saveAfterNewAsksForName();
    void saveAfterNewCancelledKeepsTemplate();
    void readFromControllerIsAChange();
    void saveAsAddsDefaultExtension();
    void failedSaveIsReported();
    void closeAfterNewAsksAndSavesOnYes();
    void closeAfterOpenAndEditAsks();
    void closeAfterOpenWithoutEditDoesNotAsk();
    void openCancelledKeepsTheProject();
    void failedOpenLeavesEditorsDisabled();
    void failedOpenKeepsTheProject_data();
    void failedOpenKeepsTheProject();
    void failedNewKeepsTheProject();
    void commandLineOpen();
    void dialogFilterForQt();

    void dumpReadsEveryPageInOrder();
    void dumpStopsAtFirstFailureKeepingPages();
    void dumpCancelledAfterCurrentPage();

    void emulatorStartsFromProgramFolder();
    void emulatorMissingStartsNothing();
};

void TestSetupApp::toolSettingsDefaults()
{
    QTemporaryDir dir;
    // The ini file is never created, so the values checked below are the fallbacks that
    // readToolSettings uses when a key is absent.
    const ini::IniFile missing(dir.filePath("ustawienia.ini"));
    const ToolSettings s = readToolSettings(missing, BuildProfile::setupHls(), dir.path());
    QCOMPARE(s.ileBlokProgram, 2);
    QCOMPARE(s.transmisjaNT, false);
    QCOMPARE(s.waitForPanel, 5);
    QCOMPARE(s.pytajOReset, true);
    QCOMPARE(s.ileSleep, 5);
    QCOMPARE(s.readInterval, -1);
    QCOMPARE(s.totalMultipler, 2);
    QCOMPARE(s.timeoutStand, 2000);
    // The default project path is built from the folder passed in, not from the current directory.
    QCOMPARE(s.lastProj, QDir(dir.path()).filePath("last.prj"));
    for (bool on : s.ujemneOfesty)
        QVERIFY(!on);
    QCOMPARE(s.moduleLink, false);
    QCOMPARE(s.codePage, 0);
}

// Each row gives one build profile, an ini text and the values expected from the pair. The same
// text is used with different builds to show which keys a build obeys and which it overrides.
void TestSetupApp::toolSettingsFromFile_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("moduleBox");
    QTest::addColumn<bool>("moduleLink");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<int>("ileSleep");

    // Both texts hold a single section and end with a line break, because the test appends more
    // keys that must land in that same section. The second text changes the letter case of the
    // section and of one key, so lookups have to ignore case.
    const QByteArray stored = "[Parametry]\r\nJestModul=1\r\nStronaKodowa=1\r\nRosyjskie=1\r\nIleSleep=10\r\n";
    const QByteArray off = "[PARAMETRY]\r\njestmodul=0\r\nStronaKodowa=3\r\nIleSleep=7\r\n";
    // The file asks for code page 1 and Russian names, yet this build reports page 2, list index 0
    // and no Russian names. IleSleep=10 comes back as 5, the same value as with no file, while the
    // 7 in the other text is kept.
    QTest::newRow("first build ignores code page, ticks hidden box, link off")
        << "SetupQvex500" << stored << true << false << 2 << 0 << false << 5;
    // JestModul is 0 in this text, but both module flags are still expected to be true: this build
    // does not let the file switch the module off.
    QTest::newRow("second build: module always on") << "SetupQvex1000" << off << true << true << 3 << 3 << false << 7;
    QTest::newRow("third build: box on") << "SetupHLS" << stored << true << true << 1 << 1 << true << 5;
    QTest::newRow("third build: box off") << "SetupHLS" << off << false << false << 3 << 3 << false << 7;
}

// Only the build and the content are fetched by hand; QTEST looks up the expected value in the
// named column of the current row.
void TestSetupApp::toolSettingsFromFile()
{
    QFETCH(QString, build);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // These keys are common to all rows, so their checks below use fixed values: the build profile
    // must not affect them.
    QVERIFY(writeText(dir.filePath("ustawienia.ini"),
                      content
                          + "WaitForPanel=9\r\ntimeoutStand=1500\r\nPytajOReset=0\r\nCOM3MinusOffset=1\r\n"
                            "COM16MinusOffset=1\r\nCOM17MinusOffset=1\r\nCOM4MinusOffset=2\r\nTransmisjaNT=1\r\n"));
    const ini::IniFile file(dir.filePath("ustawienia.ini"));
    const ToolSettings s = readToolSettings(file, profileNamed(build), dir.path());
    QTEST(s.moduleBox, "moduleBox");
    QTEST(s.moduleLink, "moduleLink");
    QTEST(s.codePage, "codePage");
    QTEST(s.codePageIndex, "comboIndex");
    QTEST(s.russianNames, "russian");
    QTEST(s.ileSleep, "ileSleep");
    QCOMPARE(s.waitForPanel, 9);
    QCOMPARE(s.timeoutStand, 1500);
    QCOMPARE(s.pytajOReset, false);
    QCOMPARE(s.transmisjaNT, true);
    // The array index is one less than the COM number: COM3MinusOffset sets index 2 and
    // COM16MinusOffset sets index 15. The COM17 key is in the file as well and must not disturb
    // the entries checked here.
    QVERIFY(s.ujemneOfesty[2]);
    QVERIFY(s.ujemneOfesty[15]);
    QVERIFY(!s.ujemneOfesty[3]);  // only 1 turns the option on
    // COM1 has no key in the file, so its entry stays off.
    QVERIFY(!s.ujemneOfesty[0]);
}

// Closing the tool writes three values and must leave the other keys of the file as they were. The
// timeoutStand entry is there to prove the second part.
void TestSetupApp::toolSettingsWrittenOnClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ustawienia.ini");
    QVERIFY(writeText(path, "[Parametry]\r\ntimeoutStand=1500\r\n"));
    {
        // The writing object lives only in this block, and a second IniFile is opened afterwards,
        // so the checks see what reached the disk and not values still held in memory.
        ini::IniFile file(path);
        QVERIFY(writeToolSettingsOnClose(file, 2, true, false));
    }
    const ini::IniFile back(path);
    QCOMPARE(back.ReadString("Parametry", "StronaKodowa"), QString("2"));
    QCOMPARE(back.ReadString("Parametry", "Rosyjskie"), QString("1"));
    QCOMPARE(back.ReadString("Parametry", "JestModul"), QString("0"));
    QCOMPARE(back.ReadString("Parametry", "timeoutStand"), QString("1500"));
}

// Covers a write and read back of values inside the range, then values outside it. What counts as
// in range for the baud rate depends on the build that reads the file.
void TestSetupApp::connectionSettingsRoundTripAndRange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("setupHLSust.ini");
    {
        ini::IniFile file(path);
        // 254 is the last usable port index, since portNames() has 255 entries and index 0 is the
        // first of them. Baud index 3 needs a list of four rates.
        QVERIFY(writeConnectionSettings(file, ConnectionSettings{254, 3, 247}));
    }
    {
        const ini::IniFile file(path);
        const ConnectionSettings hls = readConnectionSettings(file, BuildProfile::setupHls());
        QCOMPARE(hls.portIndex, 254);
        QCOMPARE(hls.baudIndex, 3);
        // Index 3 is past the end of a three-entry list, so the reader returns 0. The same file
        // gave 3 for the other build just above.
        QCOMPARE(hls.address, 247);
        // The first build has no fourth baud rate.
        QCOMPARE(readConnectionSettings(file, BuildProfile::setupQvex500()).baudIndex, 0);
    }
    // Port index 255 is one past the last entry and 300 is not accepted as an address. Both are
    // replaced by their defaults, 0 and 1, and not clamped to the nearest valid value.
    QVERIFY(writeText(path, "[Parametry]\r\nComboBoxPort.ItemIndex=255\r\nIntEditAdres.Value=300\r\n"));
    const ini::IniFile bad(path);
    const ConnectionSettings c = readConnectionSettings(bad, BuildProfile::setupHls());
    QCOMPARE(c.portIndex, 0);
    QCOMPARE(c.address, 1);
    QCOMPARE(portNames().size(), 255);
    QCOMPARE(portNames().last(), QString("COM255"));
    QCOMPARE(baudRateNames(BuildProfile::setupQvex500()), QStringList({"9600", "19200", "115200"}));
    // 38400 stands at the end and not in numeric order, so indexes 0 to 2 mean the same rates in
    // both builds and a stored index keeps its meaning.
    QCOMPARE(baudRateNames(BuildProfile::setupQvex1000()), QStringList({"9600", "19200", "115200", "38400"}));
}

// The temporary folder does not exist yet when the rows are built, so paths are written as
// placeholders that the test replaces later.
void TestSetupApp::startupOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("trace");
    QTest::addColumn<bool>("opensFile");

    QTest::newRow("none") << QStringList() << false << false;
    QTest::newRow("/D") << QStringList{"/D"} << true << false;
    QTest::newRow("lower case with blanks") << QStringList{" /d "} << true << false;
    // Only the first argument is looked at: "x" is neither the switch nor an existing file, and
    // the /D after it has no effect.
    QTest::newRow("/D second is not read") << QStringList{"x", "/D"} << false << false;
    QTest::newRow("existing file") << QStringList{"@FILE@"} << false << true;
    QTest::newRow("missing file") << QStringList{"@MISSING@"} << false << false;
    // A path that exists is not enough: a folder must not be taken for a project to open.
    QTest::newRow("a folder") << QStringList{"@DIR@"} << false << false;
}

void TestSetupApp::startupOptions()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString file = dir.filePath("p.hv4");
    QVERIFY(writeText(file, "x"));
    // The loop works on references, so the placeholders are replaced inside args itself before
    // parsing. Arguments without a placeholder pass through unchanged.
    for (QString& a : args) {
        a.replace("@FILE@", file);
        a.replace("@MISSING@", dir.filePath("none.hv4"));
        a.replace("@DIR@", dir.path());
    }
    const StartupOptions o = parseStartupOptions(args);
    QTEST(o.frameTrace, "trace");
    // This column is fetched by hand because it does not hold the expected value itself; it
    // selects between the full path and an empty string.
    QFETCH(bool, opensFile);
    QCOMPARE(o.projectPath, opensFile ? file : QString());
}

// Follows a new project from the empty shell to its first file. A new project has no name of its
// own, so even a plain save has to ask for one, and the answer becomes the name for later saves.
void TestSetupApp::saveAfterNewAsksForName()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupQvex500();
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.nameLabelText(), QString("..."));
    QVERIFY(!shell.editorsEnabled());
    QVERIFY(!shell.sendEnabled());

    // The folder holds no template file here, and New still succeeds.
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    QVERIFY(shell.editorsEnabled());
    QVERIFY(shell.sendEnabled());
    QCOMPARE(shell.nameLabelText(), ProjectDocument::untitledName());

    const QString target = dir.filePath("mine.hv4");
    // The answer is queued before the call because save() shows the picker and uses the reply
    // within the same call.
    prompt.answerPicker(target);
    QCOMPARE(shell.save(false), ProjectResult::Ok);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::SaveFile);
    // For a file picker the recorded text is the folder in which the dialog starts.
    QCOMPARE(prompt.calls().first().text, dir.path());
    // The save must go to the chosen name only; a default.hv4 here would mean that the template
    // had been written instead.
    QVERIFY(!QFile::exists(dir.filePath("default.hv4")));
    QCOMPARE(QFileInfo(target).size(), qint64(287024));
    QCOMPARE(shell.nameLabelText(), target);
    QVERIFY(!doc.isModified());

    // Now it has a name: a plain Save asks nothing.
    prompt.clear();
    // No answer is queued this time, and the empty call list shows that the save went straight to
    // the known name.
    QCOMPARE(shell.save(false), ProjectResult::Ok);
    QVERIFY(prompt.calls().isEmpty());
}

// A project read from the controller with no project open exists nowhere on disk:
// Save asks for a name and closing asks first. A read dialog closed without a read
// (or a comparison) changes nothing.
void TestSetupApp::readFromControllerIsAChange()
{
    QTemporaryDir dir;
    ProjectDocument doc(BuildProfile::setupQvex500(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    // False means that nothing was read. The editors are enabled all the same, but the document is
    // not marked as modified and save() returns NoProject without showing a picker.
    shell.projectReadFromController(false);
    QVERIFY(shell.editorsEnabled());
    QVERIFY(!doc.isModified());
    QCOMPARE(shell.save(false), ProjectResult::NoProject);
    QVERIFY(prompt.calls().isEmpty());

    shell.projectReadFromController(true);
    QVERIFY(doc.isModified());
    const QString target = dir.filePath("read.hv4");
    prompt.answerPicker(target);
    QCOMPARE(shell.save(false), ProjectResult::Ok);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::SaveFile);
    QVERIFY(QFile::exists(target));
    QVERIFY(!doc.isModified());
}

// Cancelling the name dialog must write nothing at all. The template is the file most at risk,
// since the new project was started from it.
void TestSetupApp::saveAfterNewCancelledKeepsTemplate()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupHls();
    // The template is created first so that its bytes can be compared before and after the
    // cancelled save.
    QVERIFY(saveNewProject(build, dir.path(), dir.filePath("default.hv3")));
    const QByteArray before = readAll(dir.filePath("default.hv3"));

    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    // The title is changed so that the document differs from the template; without this, a wrong
    // write over the template could leave the same bytes and go unnoticed.
    doc.projekt().title = "changed";
    prompt.answerPicker(QString());  // the user cancels the save dialog
    QCOMPARE(shell.save(false), ProjectResult::NeedsName);
    QCOMPARE(readAll(dir.filePath("default.hv3")), before);
    // The unsaved work stays marked as modified, so a later close can still offer to save it.
    QVERIFY(doc.isModified());
}

void TestSetupApp::saveAsAddsDefaultExtension()
{
    QTemporaryDir dir;
    ProjectDocument doc(BuildProfile::setupHls(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    // The name is given without an extension. The build's own extension is added first and the
    // side file appends its letter to the result: plant becomes plant.hv3, then plant.hv3h.
    prompt.answerPicker(dir.filePath("plant"));
    // True asks for Save As, which shows the picker even for a project that already has a name.
    QCOMPARE(shell.save(true), ProjectResult::Ok);
    QVERIFY(QFile::exists(dir.filePath("plant.hv3")));
    QVERIFY(QFile::exists(dir.filePath("plant.hv3h")));
    QCOMPARE(doc.projectName(), dir.filePath("plant.hv3"));
}

void TestSetupApp::failedSaveIsReported()
{
    QTemporaryDir dir;
    ProjectDocument doc(BuildProfile::setupQvex500(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    // The parent folders do not exist, so the file cannot be created and the write fails after the
    // user has picked a name.
    prompt.answerPicker(dir.filePath("missing/folder/p.hv4"));
    QCOMPARE(shell.save(true), ProjectResult::WriteError);
    // Two prompts are expected in this order: the picker, then the error message.
    QCOMPARE(prompt.calls().size(), 2);
    QCOMPARE(prompt.calls().at(1).kind, ui::ScriptedPrompt::Kind::OwnMessage);
    QVERIFY(prompt.calls().at(1).text.startsWith(QString::fromUtf8("Nie udało się zapisać projektu.")));
    QVERIFY(doc.isModified());
    // The name that failed is not adopted. The project stays untitled and modified, so the user
    // can try again elsewhere.
    QCOMPARE(shell.nameLabelText(), ProjectDocument::untitledName());
}

// Yes on an untitled project leads to a second prompt, the name picker, before the file is
// written.
void TestSetupApp::closeAfterNewAsksAndSavesOnYes()
{
    QTemporaryDir dir;
    ProjectDocument doc(BuildProfile::setupQvex1000(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    prompt.answerOwnYesNo(ui::kOwnYes);
    prompt.answerPicker(dir.filePath("kept.hv4"));
    // The return value tells the caller that closing may go on. It is true here after a successful
    // save and also true when there was nothing to save.
    QVERIFY(shell.offerSaveBeforeClose());
    QCOMPARE(prompt.calls().size(), 2);
    QCOMPARE(prompt.calls().at(0).kind, ui::ScriptedPrompt::Kind::OwnYesNoCancel);
    // The wording depends on the build: this one asks in English, while closeAfterOpenAndEditAsks
    // expects Polish from another build.
    QCOMPARE(prompt.calls().at(0).text, QString("Save the changes to the project?"));
    QCOMPARE(QFileInfo(dir.filePath("kept.hv4")).size(), qint64(1798776));
}

// The project already has a file name, so Yes must save over that file with no picker. The single
// recorded prompt proves it.
void TestSetupApp::closeAfterOpenAndEditAsks()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupQvex500();
    const QString path = dir.filePath("p.hv4");
    QVERIFY(setuptest::saveNewProject(build, dir.path(), path));
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    prompt.answerPicker(path);
    QCOMPARE(shell.openProject(), ProjectResult::Ok);
    QVERIFY(!doc.isModified());

    // An editor changes a member and reports it.
    doc.projekt().title = "edited";
    shell.projectChanged();
    // Drops the prompts recorded while opening, so that the count below covers the closing step
    // alone.
    prompt.clear();
    prompt.answerOwnYesNo(ui::kOwnYes);
    QVERIFY(shell.offerSaveBeforeClose());
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().text, QString::fromUtf8("Czy zapisać zmiany w projekcie?"));
    // The title's characters start at byte 1 of the project file, so six bytes from there must
    // read "edited".
    QCOMPARE(readAll(path).mid(1, 6), QByteArray("edited"));
}

void TestSetupApp::closeAfterOpenWithoutEditDoesNotAsk()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupHls();
    const QString path = dir.filePath("p.hv3");
    QVERIFY(setuptest::saveNewProject(build, dir.path(), path));
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.openFromCommandLine(path), ProjectResult::Ok);
    QVERIFY(shell.offerSaveBeforeClose());
    QVERIFY(prompt.calls().isEmpty());
}

// Answering No to the save question does not discard anything yet. The held project is given up
// only once another one has been loaded, so cancelling the picker afterwards leaves it open,
// untitled and still modified.
void TestSetupApp::openCancelledKeepsTheProject()
{
    QTemporaryDir dir;
    ProjectDocument doc(BuildProfile::setupQvex500(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.newProject(), ProjectResult::Ok);
    // Modified after New: the question comes first.
    prompt.answerOwnYesNo(ui::kOwnNo);
    prompt.answerPicker(QString());
    // NoProject here means that no file was chosen; it says nothing about the project still held,
    // which the checks below find loaded.
    QCOMPARE(shell.openProject(), ProjectResult::NoProject);
    QCOMPARE(prompt.calls().size(), 2);
    QCOMPARE(prompt.calls().at(1).kind, ui::ScriptedPrompt::Kind::OpenFile);
    QCOMPARE(prompt.calls().at(1).text, dir.path());
    QCOMPARE(shell.nameLabelText(), ProjectDocument::untitledName());
    QVERIFY(shell.editorsEnabled());
    QVERIFY(doc.isLoaded());
    QVERIFY(doc.isModified());
}

void TestSetupApp::failedOpenLeavesEditorsDisabled()
{
    QTemporaryDir dir;
    // 100 bytes is far below the 287024 this build expects, so the open must fail on size.
    QVERIFY(writeText(dir.filePath("short.hv4"), QByteArray(100, '\0')));
    ProjectDocument doc(BuildProfile::setupQvex500(), dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    prompt.answerPicker(dir.filePath("short.hv4"));
    QCOMPARE(shell.openProject(), ProjectResult::FileTooShort);
    QVERIFY(!shell.editorsEnabled());
    QVERIFY(!shell.sendEnabled());
    // With no earlier project to fall back on, the shell keeps its starting state: the placeholder
    // label and disabled editors.
    QCOMPARE(shell.nameLabelText(), QString("..."));
}

void TestSetupApp::failedOpenKeepsTheProject_data()
{
    QTest::addColumn<QString>("badFile");   // under the folder; "p.hv4" is the project
    QTest::addColumn<QByteArray>("bytes");  // empty: a folder takes the file's place
    // Kept as int, with casts in the rows and in the comparison, so that the enum itself need not
    // be known to Qt's meta-type system.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");
    // The size must match exactly. This row and the next miss 287024 by one byte on either side
    // and expect different results.
    QTest::newRow("project one byte short")
        << "p.hv4" << QByteArray(287023, '\1') << int(ProjectResult::FileTooShort)
        << QString::fromUtf8("plik jest za krótki: ma 287023 B, a powinien mieć 287024 B");
    QTest::newRow("project one byte long")
        << "p.hv4" << QByteArray(287025, '\1') << int(ProjectResult::FileTooLong)
        << QString::fromUtf8("plik jest za długi: ma 287025 B, a powinien mieć 287024 B");
    // A wrong side file makes the whole open fail, even though the main project file has the right
    // size.
    QTest::newRow("side file of 2 bytes") << "p.hv4pid" << QByteArray(2, '\1') << int(ProjectResult::FileTooShort)
                                          << QString::fromUtf8("plik jest za krótki: ma 2 B, a powinien mieć 1360 B");
    QTest::newRow("folder for the project")
        << "p.hv4" << QByteArray() << int(ProjectResult::ReadError) << QString::fromUtf8("w miejscu pliku jest folder");
    QTest::newRow("folder for a side file") << "p.hv4ric" << QByteArray() << int(ProjectResult::ReadError)
                                            << QString::fromUtf8("w miejscu pliku jest folder");
    // The name other.hv4 is only a marker telling the test to delete p.hv4. The byte "x" is never
    // written; it just keeps the row out of the folder case, which is chosen by empty bytes.
    QTest::newRow("missing project") << "other.hv4" << QByteArray("x") << int(ProjectResult::FileMissing)
                                     << QString::fromUtf8("nie ma takiego pliku");
}

// An open that fails at any of these points must leave the held project as it was: name, label,
// modified flag and packed content.
void TestSetupApp::failedOpenKeepsTheProject()
{
    QFETCH(QString, badFile);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupQvex500();
    const QString held = dir.filePath("held.hv4");
    QVERIFY(saveNewProject(build, dir.path(), held));
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.openFromCommandLine(held), ProjectResult::Ok);
    // An edit that exists only in memory. If the failed open were to reload held.hv4 from disk,
    // this name would be lost and the final comparison would fail.
    doc.projekt().relays[0].name = "KEEP";
    shell.projectChanged();
    // The packed image covers the project's content as stored in its file, so one comparison at
    // the end can replace a check of single fields.
    const QByteArray before = doc.projekt().pack(*build.layout);

    const QString path = dir.filePath("p.hv4");
    // Lays down a project file of the exact size and its "h" side file, which the row then spoils
    // in one place. The fill byte differs from the held project, so a partly applied load would
    // show up in the comparison.
    QVERIFY(writeText(path, QByteArray(287024, '\2')));
    QVERIFY(writeText(path + "h", QByteArray(550, '\2')));
    if (bytes.isEmpty()) {
        // The file may not exist, as with p.hv4ric, and then remove() returns false. The second
        // condition accepts that; what matters is that the name is free for mkdir.
        QVERIFY(QFile::remove(dir.filePath(badFile)) || !QFile::exists(dir.filePath(badFile)));
        QVERIFY(QDir(dir.path()).mkdir(badFile));
    } else if (badFile == "other.hv4") {
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(writeText(dir.filePath(badFile), bytes));
    }

    // The held project is modified, so the save question comes before the picker. With the error
    // message that makes three prompts, and the message is at index 2.
    prompt.answerOwnYesNo(ui::kOwnNo);
    prompt.answerPicker(path);
    QCOMPARE(int(shell.openProject()), result);
    // One message naming the file and the reason.
    QCOMPARE(prompt.calls().size(), 3);
    const ui::ScriptedPrompt::Call& message = prompt.calls().at(2);
    QCOMPARE(message.kind, ui::ScriptedPrompt::Kind::OwnMessage);
    // When the project is missing, the message has to name the path that was picked and not the
    // marker from the row.
    const QString named = badFile == "other.hv4" ? path : dir.filePath(badFile);
    QVERIFY2(message.text.contains(named), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    // The project held before is as it was.
    QCOMPARE(doc.projectName(), held);
    QCOMPARE(shell.nameLabelText(), held);
    QVERIFY(shell.editorsEnabled());
    QVERIFY(doc.isModified());
    QCOMPARE(doc.projekt().pack(*build.layout), before);
}

// A damaged template makes New fail, unlike an absent one, which saveAfterNewAsksForName shows to
// be acceptable. The held project has to survive the failure.
void TestSetupApp::failedNewKeepsTheProject()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupHls();
    const QString held = dir.filePath("held.hv3");
    QVERIFY(saveNewProject(build, dir.path(), held));
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.openFromCommandLine(held), ProjectResult::Ok);
    const QByteArray before = doc.projekt().pack(*build.layout);
    // The template's password file is two bytes long.
    QVERIFY(writeText(dir.filePath(build.templateFileName), QByteArray(build.layout->size, '\3')));
    QVERIFY(writeText(dir.filePath(build.templateFileName + "h"), QByteArray(2, '\3')));

    QCOMPARE(shell.newProject(), ProjectResult::FileTooShort);
    // The held project has no changes, so no save question comes first and the error message is
    // the only prompt.
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).kind, ui::ScriptedPrompt::Kind::OwnMessage);
    QVERIFY(prompt.calls().at(0).text.contains(dir.filePath(build.templateFileName + "h")));
    QCOMPARE(doc.projectName(), held);
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.projekt().pack(*build.layout), before);
}

// A path from the command line is opened directly: neither the picker nor any question may appear.
void TestSetupApp::commandLineOpen()
{
    QTemporaryDir dir;
    const BuildProfile& build = BuildProfile::setupQvex1000();
    const QString path = dir.filePath("p.hv4");
    QVERIFY(setuptest::saveNewProject(build, dir.path(), path));
    ProjectDocument doc(build, dir.path());
    ui::ScriptedPrompt prompt;
    ProjectShell shell(doc, prompt, dir.path());
    QCOMPARE(shell.openFromCommandLine(path), ProjectResult::Ok);
    QCOMPARE(shell.nameLabelText(), path);
    QVERIFY(shell.editorsEnabled());
    QVERIFY(prompt.calls().isEmpty());
}

// The stored filters use a bar before the patterns and semicolons between them, while Qt's file
// dialogs expect the patterns in brackets, separated by blanks.
void TestSetupApp::dialogFilterForQt()
{
    QCOMPARE(ProjectShell::dialogFilter("Project HLS|*.hvp;*.hv2;*.hv3"), QString("Project HLS (*.hvp *.hv2 *.hv3)"));
    QCOMPARE(ProjectShell::dialogFilter("Project Qvex500|*.hv4"), QString("Project Qvex500 (*.hv4)"));
}

void TestSetupApp::dumpReadsEveryPageInOrder()
{
    QTemporaryDir dir;
    FakeControllerLink link;
    QList<int> seen;
    // The first callback receives the number of the page just finished, counted from 1, so the
    // last call gives 4096. The second is asked whether to cancel, and here it always says no.
    DumpObserver observer{[&](int page) { seen.append(page); }, [] { return false; }};
    const QString path = dir.filePath("flash.bin");
    QCOMPARE(dumpDataFlash(link, path, ConnectionSettings{}, false, observer), DumpResult::Complete);
    QCOMPARE(link.addresses.size(), 4096);
    QCOMPARE(link.addresses.first(), 0u);
    // Addresses advance by 264 bytes a page: index 2 is at 2 * 264 = 528 and the last page at 4095
    // * 264 = 1081080.
    QCOMPARE(link.addresses.at(2), 528u);
    QCOMPARE(link.addresses.last(), 1081080u);
    QCOMPARE(seen.size(), 4096);
    QCOMPARE(seen.last(), 4096);
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 4096 * 264);
    // Byte 5 of the page at index 2. The position shows that pages are written one after another
    // with no gaps.
    QCOMPARE(quint8(bytes.at(264 * 2 + 5)), quint8(3));
}

void TestSetupApp::dumpStopsAtFirstFailureKeepingPages()
{
    QTemporaryDir dir;
    FakeControllerLink link;
    // The fourth read fails. Four addresses are recorded because the failed request counts too,
    // but only three pages, 792 bytes, reach the file.
    link.failFromPage = 4;
    const QString path = dir.filePath("flash.bin");
    // The old file is longer than the 792 bytes that will be written, so any part left over from
    // it would change the size.
    QVERIFY(writeText(path, QByteArray(5000, 'x')));  // an older dump is replaced
    // The observer is given without callbacks, so the dump has to run with both of them empty.
    QCOMPARE(dumpDataFlash(link, path, ConnectionSettings{}, true, DumpObserver{}), DumpResult::CommunicationLost);
    QCOMPARE(link.addresses.size(), 4);
    QCOMPARE(readAll(path).size(), 3 * 264);
}

void TestSetupApp::dumpCancelledAfterCurrentPage()
{
    QTemporaryDir dir;
    FakeControllerLink link;
    int done = 0;
    bool cancel = false;
    // The cancel request is raised while page 2 is being reported. That page still has to be in
    // the file, and the third must not be, which gives 2 * 264 = 528 bytes.
    DumpObserver observer{[&](int page) {
                              done = page;
                              cancel = page == 2;
                          },
                          [&] { return cancel; }};
    const QString path = dir.filePath("flash.bin");
    QCOMPARE(dumpDataFlash(link, path, ConnectionSettings{}, false, observer), DumpResult::Cancelled);
    QCOMPARE(done, 2);
    QCOMPARE(readAll(path).size(), 2 * 264);
    // The cancel flag is still true from the run above, yet the result is FileError: failing to
    // create the file takes precedence over a cancel request.
    QCOMPARE(dumpDataFlash(link, dir.filePath("no/such/folder/f.bin"), ConnectionSettings{}, false, observer),
             DumpResult::FileError);
}

void TestSetupApp::emulatorStartsFromProgramFolder()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("EmulHLS");
    QVERIFY(writeText(program, "#!/bin/sh\n"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString startedProgram;
    QStringList startedArgs;
    // The launcher calls this function instead of starting a process. It keeps the program and its
    // arguments for the checks and returns true to report a successful start.
    EmulatorLauncher launcher(dir.path(), [&](const QString& p, const QStringList& a) {
        startedProgram = p;
        startedArgs = a;
        return true;
    });
    QVERIFY(launcher.start(2));
    QCOMPARE(startedProgram, QFileInfo(program).absoluteFilePath());
    // The number passed to start() becomes the first argument as text, followed by "8".
    QCOMPARE(startedArgs, QStringList({"2", "8"}));
}

void TestSetupApp::emulatorMissingStartsNothing()
{
    QTemporaryDir dir;
    bool started = false;
    // The assignment is also the return value, so a call would both set the flag and report
    // success. A false result from start() therefore means that the function was never reached.
    EmulatorLauncher launcher(dir.path(), [&](const QString&, const QStringList&) { return started = true; });
    QVERIFY(!launcher.start(0));
    QVERIFY(!started);
    // A file that cannot be run is not started either.
    QVERIFY(writeText(dir.filePath("EmulHLS.exe"), "MZ"));
    // The file exists under a name the launcher may look for, but it has no execute permission, so
    // finding it is not enough.
    QFile::setPermissions(dir.filePath("EmulHLS.exe"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!launcher.start(0));
    QVERIFY(!started);
}

// Runs the tests with a QCoreApplication only, so no window can be created; prompts have to go
// through ScriptedPrompt. The moc file is included afterwards because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSetupApp)
#include "tst_setupapp.moc"
