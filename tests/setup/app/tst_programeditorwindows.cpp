/*
 * Drives the program list and the step editor as real Qt windows, with key events, button clicks
 * and closes, and compares the edited record, the grid text and the messages shown. Most tests put
 * a window on the context of an EditorBench; the last starts a whole SetupProgram and goes from
 * the main window to the list and on to the editor. Opening a window modally blocks the caller, so
 * whenOpen is armed before the call that opens it, and its results are checked after that call
 * returns. Installed translators belong to the one application object, so they are dropped between
 * tests.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "common/report/GridPrintout.h"
#include "common/ui/TpasekPostepu.h"
#include "setup/app/SetupProgram.h"
#include "setup/app/SetupTranslations.h"
#include "setup/editors/programs/ProgramEditorOpeners.h"
#include "setup/editors/programs/TFProgramMycia.h"
#include "setup/editors/programs/Tflistaprojektow.h"
#include "setup/editors/programs/ProgramStepTable.h"
#include "setup/editors/shared/OneBarTransferProgress.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/report/PdfText.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using editortest::sampleProgram;
namespace grid = setup::programgrid;

namespace {

// Runs `act` once the modal window of class T is up (from a timer; a test sets its
// own window going modally).
template <typename T>
void whenOpen(const std::function<void(T*)>& act)
{
    // On the heap because it outlives this call: whenOpen returns at once and the timer fires
    // later, inside the modal window's event loop. If no such window shows, it goes on polling
    // every 10 ms.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda holds its own copy of act, as the caller's temporary std::function is gone when
    // the timer fires. What act captures by reference has to live until the window has closed.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                // Stopped before act runs: act may turn the event loop again, through a nested
                // dialog for instance, and another tick would run it twice on the same window.
                timer->stop();
                // Deleted later, since this code runs inside the timer's own timeout signal.
                timer->deleteLater();
                act(t);
                return;
            }
    });
    timer->start();
}

// Only uninstalls: the QTranslator objects stay children of the application, so a later call finds
// them again and removing them once more has no effect.
void dropTranslations()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

// Returns what pdftotext writes to standard output (the dash as last argument); -layout keeps the
// columns apart as on the page. When the tool fails, the reason is only logged and the caller's
// checks on the text are what fail.
QString pdfText(const QString& pdf)
{
    const helpers::HelperRun pdftotext
        = helpers::run(helpers::program("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.ok)
        qWarning("%s", qPrintable(pdftotext.failure));
    return QString::fromUtf8(pdftotext.output);
}

}  // namespace

// The program list and the program editor as windows: the cell editors over the grid,
// how the editor is left, the list opening the editor, the printout, and each build's
// windows as the program opens them (screenshots into $SETUP_EDITOR_SHOTS when set).
class TestProgramEditorWindows : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every data row too, so the texts of one build do not stay on for
    // the next.
    void cleanup() { dropTranslations(); }
    void cellEditorsCommitOnEnterAndEsc_data();
    void cellEditorsCommitOnEnterAndEsc();
    void leavingTheEditor_data();
    void leavingTheEditor();
    void washingProgramNameLocked();
    void listEditsThroughTheEditor();
    void printoutTitlesAndColumns();
    void progressCancelReachableFromEditor();
    void windowsOfEachBuild_data();
    void windowsOfEachBuild();
};

// The field column is what the step must hold afterwards, also when the input is refused: then it
// is the sample program's own value, 102 for the chamber and 13 for Delta.
void TestProgramEditorWindows::cellEditorsCommitOnEnterAndEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("messages");
    QTest::newRow("Esc keeps the typed value") << int(Qt::Key_Escape) << int(grid::Chamber) << "123" << 123 << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(grid::Minutes) << "45" << 45 << 0;
    QTest::newRow("Esc, out of range: refused") << int(Qt::Key_Escape) << int(grid::Chamber) << "950" << 102 << 1;
    // Delta is kept in tenths and not rounded up: 2.25 becomes 22, not 23.
    QTest::newRow("Delta by Enter") << int(Qt::Key_Enter) << int(grid::Delta) << "2.25" << 22 << 0;
    QTest::newRow("Delta not numeric: refused") << int(Qt::Key_Escape) << int(grid::Delta) << "12,5" << 13 << 1;
}

void TestProgramEditorWindows::cellEditorsCommitOnEnterAndEsc()
{
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(int, messages);
    EditorBench b(BuildProfile::setupQvex500());
    TFProgramMycia w(b.context, sampleProgram(BuildProfile::setupQvex500(), 7, "SEVEN"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.openCellEditor(2, column);
    QLineEdit* editor = column == grid::Delta ? w.deltaEditor() : w.spinEditor();
    QVERIFY(editor->isVisible());
    QVERIFY(!w.spinEditor()->isVisible() || !w.deltaEditor()->isVisible());
    // Without the selection the typed digits would be added to the old text instead of replacing
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key(key));
    // The editor goes away after a refused value as well; the old value stays and the message is
    // the only trace.
    QVERIFY(!editor->isVisible());
    QVERIFY(w.isVisible());  // Esc in a cell editor does not close the window
    QCOMPARE(grid::field(w.editing().record().steps[2], column), field);
    QCOMPARE(b.ownMessages().size(), messages);
    // Compared with the text made anew from the record, so a cell still showing a refused input
    // would be caught.
    QCOMPARE(w.grid()->item(2, column)->text(), w.editing().cell(2, column, w.noDataText()));

    // The process combo: the first item stores 0 and shows "Brak danych".
    w.openCellEditor(4, grid::Process);
    QVERIFY(w.processEditor()->isVisible());
    // Item 0 stands for no process, so process n sits at index n and the index can be compared
    // with the stored number directly.
    QCOMPARE(w.processEditor()->currentIndex(), w.editing().record().steps[4].processNumber);
    w.processEditor()->setCurrentIndex(0);
    QTest::keyClick(w.processEditor(), Qt::Key_Escape);
    QCOMPARE(w.editing().record().steps[4].processNumber, 0);
    QCOMPARE(w.grid()->item(4, grid::Process)->text(), QStringLiteral("Brak danych"));
    w.close();
}

void TestProgramEditorWindows::leavingTheEditor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("taken");
    QTest::newRow("close box after a read") << "close box" << false;
    QTest::newRow("Anuluj zmiany after a read") << "cancel" << false;
    QTest::newRow("Wyjscie z zatwierdzeniem after a read") << "accept" << true;
}

// Reads program 7 from the simulated controller inside the editor, then leaves in one of three
// ways. Only the accepting button may pass the read values on to the caller's record; after the
// other two its packed bytes must be the same as before.
void TestProgramEditorWindows::leavingTheEditor()
{
    QFETCH(QString, how);
    QFETCH(bool, taken);
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device(
        [](sim::HlsPersonality& d) { d.sections().programs[6].name = QByteArray("FROM DEVICE").leftJustified(14); });
    TProgramProj record = sampleProgram(BuildProfile::setupHls(), 7, "IN PROJECT");
    const QByteArray before = record.pack();
    b.prompt.answerOwnYesNo(ui::kOwnYes);  // the sample program is kept nowhere: the read asks
    // Taken inside the dialog and checked after it: this proves that the read reached the editor,
    // without which the two refusing rows would pass for nothing.
    QString shownAfterRead;
    whenOpen<TFProgramMycia>([&](TFProgramMycia* w) {
        w->button(1)->click();
        shownAfterRead = w->nameBox()->text();
        if (how == QLatin1String("close box"))
            w->close();
        else
            w->button(how == QLatin1String("cancel") ? 5 : 6)->click();
    });
    // Blocks until the editor is closed; the actions armed above run in its event loop meanwhile.
    const bool accepted = EdytujProgram(b.context, record);
    QCOMPARE(shownAfterRead, QStringLiteral("FROM DEVICE"));
    QCOMPARE(accepted, taken);
    if (taken)
        QCOMPARE(record.name, QByteArray("FROM DEVICE"));
    else
        QCOMPARE(record.pack(), before);
}

// The name of program 101 is fixed, so its box is disabled, while program 7 takes up to 14
// characters. Typing shows the two forms of a name: the box keeps the Polish letter in upper case,
// the record gets the plain one.
void TestProgramEditorWindows::washingProgramNameLocked()
{
    EditorBench b(BuildProfile::setupQvex1000());
    TFProgramMycia washing(b.context, sampleProgram(BuildProfile::setupQvex1000(), 101, "WASHING"));
    QVERIFY(!washing.nameBox()->isEnabled());
    TFProgramMycia seven(b.context, sampleProgram(BuildProfile::setupQvex1000(), 7, "SEVEN"));
    QVERIFY(seven.nameBox()->isEnabled());
    QCOMPARE(seven.nameBox()->maxLength(), 14);
    // Puts the cursor behind SEVEN without selecting it, so the typed letters are appended.
    seven.nameBox()->end(false);
    // keyClicks works from Latin-1 characters, which this letter is not, so it goes as a key event
    // that carries its own text.
    QTest::sendKeyEvent(QTest::Click, seven.nameBox(), Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
    QTest::keyClicks(seven.nameBox(), QStringLiteral("b"));
    QCOMPARE(seven.nameBox()->text(), QStringLiteral("SEVENĄB"));
    QCOMPARE(seven.editing().record().name, QByteArray("SEVENAB"));
    QVERIFY(seven.button(7) == nullptr);  // no printing in the second build
}

// Row r of the list is program r + 1: selecting row 4 must open program 5 and change programs[4],
// and the whole edit counts as one change.
void TestProgramEditorWindows::listEditsThroughTheEditor()
{
    EditorBench b(BuildProfile::setupHls());
    Tflistaprojektow list(b.context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.grid()->rowCount(), 99);
    QVERIFY(celltest::cutOutsideTextColumns(list.grid()).isEmpty());
    QCOMPARE(list.grid()->item(4, 0)->text(), QStringLiteral("5"));
    list.grid()->setCurrentCell(4, 1);
    int openedOn = 0;
    whenOpen<TFProgramMycia>([&](TFProgramMycia* w) {
        openedOn = w->editing().record().number;
        w->nameBox()->clear();
        QTest::keyClicks(w->nameBox(), QStringLiteral("fifth"));
        w->button(6)->click();
    });
    QTest::keyClick(list.grid(), Qt::Key_Return);  // taken on release
    QCOMPARE(openedOn, 5);
    QCOMPARE(b.doc.projekt().programs[4].name, QByteArray("FIFTH"));
    QCOMPARE(list.grid()->item(4, 1)->text(), QStringLiteral("FIFTH"));
    QCOMPARE(b.changes, 1);
    QTest::keyClick(list.grid(), Qt::Key_Escape);
    QVERIFY(!list.isVisible());
}

// Checks the sheet first as data (30 steps by 11 columns, steps numbered from 1, so row 2 reads
// 3), then as text taken back from the PDF.
void TestProgramEditorWindows::printoutTitlesAndColumns()
{
    EditorBench b(BuildProfile::setupQvex500());
    TFProgramMycia w(b.context, sampleProgram(BuildProfile::setupQvex500(), 7, "SEVEN"));
    QVERIFY(w.button(7));
    const report::SiatkaDoDruku sheet = w.editing().printout(w.printTitles(), w.noDataText());
    QCOMPARE(sheet.kolumny.size(), 11);
    QCOMPARE(sheet.wiersze.size(), 30);
    QCOMPARE(sheet.wiersze[2][0], QStringLiteral("3"));
    const QString pdf = b.folder.filePath("program.pdf");
    {
        // The writer is gone at the end of this block, before pdftotext opens the file.
        QPdfWriter writer(pdf);
        QVERIFY(report::DrukujSiatke(writer, sheet));
    }
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Program 7: SEVEN")), qPrintable(text.left(400)));
    // The titles, wrapped inside their columns where they are wider, none running into the next.
    const QStringList titles{"Krok",       "Nazwa", "Godzina", "Minuta",    "Temp komory", "Temp baton",
                             "Wilgotność", "Delta", "DeltaOn", "Dodatek 1", "Dodatek 2"};
    for (const QString& title : titles)
        QVERIFY2(pdftest::maTytul(text, title), qPrintable(title));
    const QStringList foreign = pdftest::obceSlowa(text, titles);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral(" / "))));
    QVERIFY(!text.contains(QStringLiteral("Czas pracy")));

    Tflistaprojektow list(b.context);
    const QString listPdf = b.folder.filePath("list.pdf");
    {
        QPdfWriter writer(listPdf);
        QVERIFY(report::DrukujSiatke(writer, list.listing().printout(list.printTitle(), list.columnTitles())));
    }
    const QString listText = pdfText(listPdf);
    QVERIFY(listText.contains(QStringLiteral("Lista programów")));
    QVERIFY(listText.contains(QStringLiteral("100")));
}

// While an editor runs a transfer, its progress window takes the input, so its cancel
// button works for a mouse click; afterwards the editor has it back.
void TestProgramEditorWindows::progressCancelReachableFromEditor()
{
    EditorBench b(BuildProfile::setupHls());
    OneBarTransferProgress progress;
    TFProgramMycia w(b.context, sampleProgram(BuildProfile::setupHls(), 7, "SEVEN"));
    QWidget* modalDuring = nullptr;
    bool cancelled = false;
    // open() makes the window modal but returns at once, unlike exec(), so the test can go on in
    // plain order.
    w.open();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(QApplication::activeModalWidget(), &w);
    progress.clearCancel();
    progress.show(1, 3, QString());
    // Only stored here and compared after hide(): a failing check leaves the function, and the
    // shared progress window would stay up for the tests that follow.
    modalDuring = QApplication::activeModalWidget();
    QVERIFY(QTest::qWaitForWindowExposed(&ui::pasekPostepu()));
    // A plain click() on the button would work even on a window blocked by another modal one, so
    // it would prove nothing about the input.
    controltest::clickAsAUser(ui::pasekPostepu().cancelButton());
    cancelled = progress.cancelled();
    progress.hide();
    QCOMPARE(modalDuring, static_cast<QWidget*>(&ui::pasekPostepu()));
    QVERIFY(cancelled);
    QVERIFY(!progress.cancelled());
    QCOMPARE(QApplication::activeModalWidget(), &w);
    w.close();
}

// The buttons column is 7 where the editor has the printing button and 6 where it has none; the
// test asks whether button(7) exists.
void TestProgramEditorWindows::windowsOfEachBuild_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("listCaption");
    QTest::addColumn<QString>("editorCaption");
    QTest::addColumn<QString>("firstColumn");
    QTest::addColumn<QString>("noData");
    QTest::addColumn<int>("buttons");
    QTest::newRow("SetupQvex500") << "SetupQvex500"
                                  << "Lista programów"
                                  << "Program"
                                  << "Krok"
                                  << "Brak danych" << 7;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                   << "Programs"
                                   << "Programs"
                                   << "Step"
                                   << "No data" << 6;
    QTest::newRow("SetupHLS") << "SetupHLS"
                              << "Programs"
                              << "Programs"
                              << "Step"
                              << "No data" << 6;
}

// The program as main() puts it together: "Programy" opens the list, a double click the
// editor; in the second and third builds the washing-program button opens program 101.
void TestProgramEditorWindows::windowsOfEachBuild()
{
    QFETCH(QString, build);
    QFETCH(QString, listCaption);
    QFETCH(QString, editorCaption);
    QFETCH(QString, firstColumn);
    QFETCH(QString, noData);
    QFETCH(int, buttons);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    QTemporaryDir dir;
    qputenv("PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    ui::ScriptedPrompt prompt;
    ui::ScopedPrompt promptInUse(prompt);
    SetupProgram program(profile, dir.path(), StartupOptions{});
    SetupMainWindow& main = program.window();
    main.show();
    main.newProject();
    // A reference into the open document, so the value checked after the dialogs is the one the
    // editor wrote.
    TProjekt& p = main.document().projekt();
    for (int i = 0; i < p.processes.size(); ++i)
        p.processes[i].name = "PROCESS " + QByteArray::number(i + 1);
    for (int i = 0; i < p.washingProcesses.size(); ++i)
        p.washingProcesses[i].name = "WASHING " + QByteArray::number(i + 1);
    p.programs[6] = sampleProgram(profile, 7, "SMOKED HAM");
    // Step 2 gets no process, so its cell must show the no-data text of the build, while step 1
    // keeps the sample's process 8.
    p.programs[6].steps[1].processNumber = 0;
    const QString shots = qEnvironmentVariable("SETUP_EDITOR_SHOTS");
    const auto shoot = [&](QWidget* w, const QString& name) {
        if (!shots.isEmpty())
            w->grab().save(QDir(shots).filePath(build + "-" + name + ".png"));
    };

    QString seenList;
    QString seenEditor;
    bool modified = false;
    // Two waits, one inside the other: the outer acts on the list and arms the inner one before it
    // clicks the button that opens the editor, as that click returns only when the editor is
    // closed.
    whenOpen<Tflistaprojektow>([&](Tflistaprojektow* list) {
        seenList = list->windowTitle();
        QCOMPARE(list->grid()->rowCount(), profile.programsShown);
        QCOMPARE(list->grid()->horizontalHeaderItem(1)->text(), build == "SetupQvex500" ? "Nazwa" : "Name");
        list->grid()->setCurrentCell(6, 1);
        shoot(list, "program-list");
        whenOpen<TFProgramMycia>([&](TFProgramMycia* editor) {
            seenEditor = editor->windowTitle();
            QCOMPARE(editor->grid()->horizontalHeaderItem(0)->text(), firstColumn);
            QCOMPARE(editor->grid()->item(1, grid::Process)->text(), noData);
            QCOMPARE(editor->grid()->item(0, grid::Process)->text(), QStringLiteral("PROCESS 8"));
            QCOMPARE(editor->button(7) != nullptr, buttons == 7);
            editor->resize(1370, 700);
            editor->openCellEditor(2, grid::Process);
            shoot(editor, "program-editor-combo");
            editor->closeCellEditor();
            editor->openCellEditor(3, grid::Delta);
            shoot(editor, "program-editor-delta");
            editor->closeCellEditor();
            editor->openCellEditor(4, grid::Chamber);
            QTest::keyClicks(editor->spinEditor(), QStringLiteral("5"));
            shoot(editor, "program-editor-spin");
            // Closing the cell editor commits the 5, so accepting with button 6 takes it into the
            // project.
            editor->closeCellEditor();
            editor->button(6)->click();
        });
        list->button(5)->click();  // "Edycja"
        modified = main.document().isModified();
        list->button(6)->click();
    });
    main.findChild<QPushButton*>(QStringLiteral("AOLButton5"))->click();
    QCOMPARE(seenList, listCaption);
    QCOMPARE(seenEditor, editorCaption);
    QVERIFY(modified);                                // an accepted edit is a project change
    QCOMPARE(p.programs[6].steps[4].chamberTemp, 5);  // the editor opens with its text selected

    if (profile.kind != BuildKind::SetupQvex500) {
        int number = 0;
        bool nameLocked = false;
        whenOpen<TFProgramMycia>([&](TFProgramMycia* editor) {
            number = editor->editing().record().number;
            nameLocked = !editor->nameBox()->isEnabled();
            editor->openCellEditor(0, grid::Process);
            // One more than the washing processes, because item 0 is the entry for no process; the
            // first washing process is therefore item 1.
            QCOMPARE(editor->processEditor()->count(), 1 + profile.washingProcessCount);
            QCOMPARE(editor->processEditor()->itemText(1), QStringLiteral("WASHING 1"));
            shoot(editor, "washing-program");
            editor->closeCellEditor();
            editor->close();
        });
        main.findChild<QPushButton*>(QStringLiteral("AOLButton12"))->click();
        QCOMPARE(number, 101);
        QVERIFY(nameLocked);
    }
    main.close();
}

QTEST_MAIN(TestProgramEditorWindows)
#include "tst_programeditorwindows.moc"
