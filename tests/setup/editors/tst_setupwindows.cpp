/*
 * Opens the setup, parameter, password and input type windows, works their fields from code and
 * checks the texts they show and the values they hand back. Where a test only looks at a window,
 * it builds the window directly. EdytujSetup and EdytujHasla open theirs as a modal window and
 * return once it is closed, so closeNextModal has to be called before them to act inside the
 * window and close it. The outcome is then read from the project in bench.doc and from the bench's
 * count of changes.
 */
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "common/text/Charsets.h"
#include "setup/editors/parameters/TFTypWejscPomiarowych.h"
#include "setup/editors/parameters/TFEdycjaParametru.h"
#include "setup/editors/parameters/Tfhasla.h"
#include "setup/editors/parameters/SetupEditorOpeners.h"
#include "setup/editors/parameters/TFsetupKPX.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;

namespace {

// Where the screenshots go when SCREENSHOT_DIR is set.
void shoot(QWidget& w, const QString& name)
{
    // Without the variable the window is not shown here at all, so an ordinary run does not depend
    // on the screenshots.
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // The window has to be shown and its pending events handled before the grab, so that the
    // picture has the final layout.
    w.show();
    QApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Closes the next modal window by its close box once it shows, with `before` run on it.
void closeNextModal(const std::function<void(QWidget*)>& before = {})
{
    // The timer fires from the event loop, normally that of the modal window itself, so this must
    // be called before the window opens. While no modal window is active it sets itself again.
    // `before` is copied because this function returns long before the timer fires; whatever it
    // holds by reference must outlive the window.
    QTimer::singleShot(0, [before] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return closeNextModal(before);
        if (before)
            before(modal);
        modal->close();
    });
}

}  // namespace

// The setup, parameter, password and input type windows of each build.
class TestSetupWindows : public QObject {
    Q_OBJECT
private slots:
    void parameterEditor_data();
    void parameterEditor();
    void helpButtonWhenFileExists();
    void setupWindowOfFirstBuild();
    void setupWindowOtherBuilds_data();
    void setupWindowOtherBuilds();
    void failedReadThenCloseKeepsProject();
    void passwordsMaskedAndCopiedBack_data();
    void passwordsMaskedAndCopiedBack();
    void inputTypes();
};

// The result is the word the editor gives back, so for real parameters it is in tenths.
void TestSetupWindows::parameterEditor_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("typed");  // into the shown field; empty: leave
    QTest::addColumn<int>("result");
    QTest::newRow("500 baud list") << "SetupQvex500" << 2 << 3 << "" << 3;
    QTest::newRow("1000 baud 3 no item keeps") << "SetupQvex1000" << 2 << 3 << "" << 3;
    QTest::newRow("HLS panel list") << "SetupHLS" << 79 << 1 << "" << 1;
    QTest::newRow("500 real") << "SetupQvex500" << 26 << -15 << "" << -15;
    // The key strokes go in one by one. "2" fits, "25" would pass the maximum of 20.0, and ".0"
    // still follows, so the field holds 2.0 and the word is 20.
    QTest::newRow("1000 real typed beyond") << "SetupQvex1000" << 26 << 0 << "25.0" << 20;  // the field refuses the 5
    QTest::newRow("HLS integer held") << "SetupHLS" << 1 << 5 << "40" << 4;                 // the field refuses the 0
    QTest::newRow("500 integer") << "SetupQvex500" << 43 << 0 << "1" << 1;
    QTest::newRow("HLS smoking relay") << "SetupHLS" << 43 << 0 << "32" << 32;
    // A value the field cannot show (a controller's) stays unless the field is edited.
    QTest::newRow("500 word 100 held") << "SetupQvex500" << 100 << 7 << "" << 7;
    QTest::newRow("500 word 100 typed") << "SetupQvex500" << 100 << 7 << "0" << 0;
    QTest::newRow("HLS real beyond held") << "SetupHLS" << 26 << 250 << "" << 250;
}

// Builds the editor for one parameter, checks that only the field for its kind exists, types into
// it if the row says so and compares the resulting word.
void TestSetupWindows::parameterEditor()
{
    QFETCH(QString, build);
    QFETCH(int, n);
    QFETCH(int, value);
    QFETCH(QString, typed);
    QTemporaryDir empty;
    const SetupParameters parameters(profileOf(build).kind, empty.path());
    TFEdycjaParametru w(parameters, n, value, {});
    QCOMPARE(w.windowTitle(), QStringLiteral("Edycja parametru"));
    QVERIFY(!w.helpButton());
    QVERIFY(w.nameLabel()->font().bold());
    const auto kind = parameters.editKind(n);
    QCOMPARE(bool(w.list()), kind == SetupParameters::EditKind::Choice);
    QCOMPARE(bool(w.realField()), kind == SetupParameters::EditKind::Real);
    QCOMPARE(bool(w.integerField()), kind == SetupParameters::EditKind::Integer);
    // A word past the end of the list selects nothing. The editor must then give back the word it
    // was opened with, as the row with baud 3 expects.
    if (w.list() && value >= w.list()->count())
        QCOMPARE(w.list()->currentIndex(), -1);
    if (w.realField()) {
        QCOMPARE(w.realField()->minimum(), -20.0);
        QCOMPARE(w.realField()->maximum(), 20.0);
    }
    // For a choice parameter both pointers are null, so the typing below is skipped.
    QWidget* field = w.integerField() ? static_cast<QWidget*>(w.integerField()) : w.realField();
    if (!typed.isEmpty() && field) {
        auto* box = static_cast<QAbstractSpinBox*>(field);
        // Selecting the old text first lets the typed text replace it. interpretText() then makes
        // the field take over the text without waiting for Enter or a change of focus.
        box->selectAll();
        QTest::keyClicks(box, typed);
        box->interpretText();
    }
    shoot(w, QStringLiteral("parameter-%1-%2").arg(build).arg(n));
    QTEST(w.value(), "result");
}

// The help button depends on a file named after the parameter number in the HELP folder: 26 has
// "26.rtf" and gets a button, 27 has none and gets no button although a handler is given.
void TestSetupWindows::helpButtonWhenFileExists()
{
    EditorBench bench(BuildProfile::setupHls());  // its folder is the program folder
    QVERIFY(QDir(bench.folder.path()).mkpath(QStringLiteral("HELP")));
    QFile help(bench.folder.filePath(QStringLiteral("HELP/26.rtf")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("{\\rtf1 Korekta}");
    help.close();
    const SetupParameters parameters(BuildKind::SetupHLS, bench.folder.path());
    int shownNumber = 0;
    QString shownFile;
    const ParameterHelp show = [&](int n, const QString& file) {
        shownNumber = n;
        shownFile = file;
    };
    TFEdycjaParametru without(parameters, 27, 0, show);
    QVERIFY(!without.helpButton());
    TFEdycjaParametru with(parameters, 26, 0, show);
    QVERIFY(with.helpButton());
    with.helpButton()->click();
    QCOMPARE(shownNumber, 26);
    // Canonical paths are compared because the same file can be spelled in several ways, for
    // instance through a linked temporary folder.
    QCOMPARE(QFileInfo(shownFile).canonicalFilePath(), QFileInfo(help.fileName()).canonicalFilePath());
}

// The first window is built before "qvex.ini" exists and the second after it is written, so the
// built-in names and those from the file are both seen.
void TestSetupWindows::setupWindowOfFirstBuild()
{
    EditorBench bench(BuildProfile::setupQvex500());
    {
        TFsetupKPX w(bench.context, {}, {});
        // Row r of the grid shows parameter r + 1, with the caption in column 0, the name in
        // column 1 and the value in column 2.
        QCOMPARE(w.grid()->rowCount(), 100);
        QCOMPARE(w.grid()->item(0, 1)->text(), QStringLiteral("Adres RS-485"));  // no "qvex.ini": built in
        QCOMPARE(w.grid()->item(99, 0)->text(), QStringLiteral(" F100"));
        QVERIFY(!w.passwordsButton());
        QVERIFY(!w.versionLabel());
    }
    QFile ini(bench.folder.filePath(QStringLiteral("qvex.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(text::encode(text::CodePage::Windows1250,
                           QStringLiteral("[setup_pl]\r\ns000=Adres RS-485\r\ns001=Prędkość transmisji\r\n"
                                          "s006=Jednostka temperatury\r\ns025=Korekta komory\r\n")));
    ini.close();
    setuplink::SetupBlock words{};
    // Word 2 appears in row 1 and word 26 in row 25, where -15 is shown as "-1.5".
    words[2] = 3;
    words[26] = -15;
    TFsetupKPX w(bench.context, words, {});
    QCOMPARE(w.grid()->item(1, 1)->text(), QStringLiteral("Prędkość transmisji"));
    QCOMPARE(w.grid()->item(1, 2)->text(), QStringLiteral("3 - 57600 [b/s]"));
    QCOMPARE(w.grid()->item(25, 2)->text(), QStringLiteral("-1.5"));
    QCOMPARE(w.grid()->columnWidth(1), 360);
    shoot(w, QStringLiteral("setup-SetupQvex500"));
}

void TestSetupWindows::setupWindowOtherBuilds_data()
{
    QTest::addColumn<QString>("build");
    QTest::newRow("SetupQvex1000") << "SetupQvex1000";
    QTest::newRow("SetupHLS") << "SetupHLS";
}

// Opens the window through EdytujSetup, notes what it shows, reads from the controller and closes
// it. The notes are compared only after EdytujSetup returns, since the lambda runs while the
// window is open.
void TestSetupWindows::setupWindowOtherBuilds()
{
    QFETCH(QString, build);
    EditorBench bench(profileOf(build));
    // A reference into the project, so the checks after closing see what the window stored.
    auto& block = bench.doc.projekt().setupBlock;
    block[2] = 3;
    block[7] = 0;
    block[79] = 1;
    // Word 99 has no row in these builds, which show 97. It appears in the version label instead,
    // 600 as "v.600".
    block[99] = 600;
    bench.device([](sim::HlsPersonality& d) { d.sections().setup[5] = 2; });
    bench.prompt.answerOwnYesNo(ui::kOwnYes);  // the words set above are kept nowhere: the read asks
    QStringList seen;
    // A read goes into the window's words; closing takes them into the project.
    closeNextModal([&](QWidget* modal) {
        auto* w = static_cast<TFsetupKPX*>(modal);
        seen << QString::number(w->grid()->rowCount()) << w->versionLabel()->text() << w->grid()->item(1, 2)->text()
             << w->grid()->item(6, 2)->text() << w->grid()->item(78, 2)->text() << w->grid()->item(78, 1)->text()
             << QString::number(w->passwordsButton() != nullptr) << w->windowTitle();
        shoot(*w,
              QStringLiteral("setup-%1")
                  .arg(w->parameters().build() == BuildKind::SetupHLS ? "SetupHLS" : "SetupQvex1000"));
        w->readFromController();
    });
    EdytujSetup(bench.context);
    QCOMPARE(seen, (QStringList{"97", "v.600", "3", "0 -  Celsius", "Master", "PANEL MODE", "1", "Setup"}));
    // The 2 was only in the controller, so finding it here proves the way from the read through
    // the window to the project.
    QCOMPARE(block[5], qint16(2));
    QCOMPARE(block[100], block[0]);  // direct read: the first value also in word 100
    QCOMPARE(bench.changes, 1);
}

// Closing the window stores its words, so a failed read that had damaged them would reach the
// project. The words must be the same and no change may be counted.
void TestSetupWindows::failedReadThenCloseKeepsProject()
{
    EditorBench bench(BuildProfile::setupHls());
    auto& block = bench.doc.projekt().setupBlock;
    // The sum is computed unsigned and comes back to the meant value when narrowed to 16 bits:
    // word 0 holds -300 and word 100 holds 400.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = qint16(i * 7 - 300);
    // Plain auto makes a copy and not a second reference, so the words as they were are still
    // there to compare with.
    const auto before = block;
    bench.context.PobierzParametryPolaczenia = [] { return setuplink::SetupConnection{9, TParamTrans{}}; };
    closeNextModal([](QWidget* modal) { static_cast<TFsetupKPX*>(modal)->readFromController(); });
    EdytujSetup(bench.context);
    QCOMPARE(block, before);
    QCOMPARE(bench.changes, 0);
}

void TestSetupWindows::passwordsMaskedAndCopiedBack_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("row8");
    QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                   << "Hasła"
                                   << "User name 1";
    QTest::newRow("SetupQvex500 captions") << "SetupQvex500"
                                           << "Hasła"
                                           << "Użytkownik 1";
}

void TestSetupWindows::passwordsMaskedAndCopiedBack()
{
    QFETCH(QString, build);
    EditorBench bench(profileOf(build));
    bench.doc.passwords().entries[0] = "  1234";
    bench.doc.passwords().entries[45] = "TAIL";
    Tfhasla w(bench.context, bench.doc.passwords());
    // One header row and 37 passwords make 38 rows, so entry k is in row k + 1. Row 7 has no
    // caption but is an ordinary entry.
    QCOMPARE(w.grid()->rowCount(), 38);
    QTEST(w.grid()->item(8, 0)->text(), "row8");
    QCOMPARE(w.grid()->item(7, 0)->text(), QString());
    // The item keeps the real text with its padding. The stars are made by the delegate when the
    // cell is painted.
    QCOMPARE(w.grid()->item(1, 1)->text(), QStringLiteral("  1234"));
    // What the grid paints for the cell: stars.
    const QModelIndex cell = w.grid()->model()->index(1, 1);
    auto* delegate = static_cast<QStyledItemDelegate*>(w.grid()->itemDelegateForIndex(cell));
    QCOMPARE(delegate->displayText(cell.data(), QLocale()), QStringLiteral("******"));
    // The header is in the same column as the passwords but must stay readable, so its text is not
    // turned into stars.
    const QModelIndex header = w.grid()->model()->index(0, 1);
    QCOMPARE(static_cast<QStyledItemDelegate*>(w.grid()->itemDelegateForIndex(header))
                 ->displayText(header.data(), QLocale()),
             QStringLiteral("Hasła"));
    shoot(w, QStringLiteral("passwords-%1").arg(build));

    // Closing copies the working table back, the tail kept.
    closeNextModal([](QWidget* modal) {
        auto* window = static_cast<Tfhasla*>(modal);
        // Row 2 is entry 1. The three characters are padded on the left to six before they reach
        // the project.
        window->grid()->item(2, 1)->setText(QStringLiteral("999"));
        window->sendToController();  // the simulator takes it
    });
    EdytujHasla(bench.context);
    QCOMPARE(bench.doc.passwords().entries[1], QByteArray("   999"));
    QCOMPARE(bench.doc.passwords().entries[45], QByteArray("TAIL"));
}

void TestSetupWindows::inputTypes()
{
    EditorBench bench(BuildProfile::setupQvex500());
    // 13 is outside the known types 0 to 12. The window shows it as the first one, PT-100, but the
    // project keeps 13 until the window is accepted.
    bench.doc.projekt().inputTypes = {0, 13, 7, 12};
    {
        TFTypWejscPomiarowych w(bench.context);
        QCOMPARE(w.list(0)->currentText(), QStringLiteral("PT-100"));
        QCOMPARE(w.list(1)->currentText(), QStringLiteral("PT-100"));
        QCOMPARE(w.list(0)->itemText(12), QStringLiteral("Term N"));
        QCOMPARE(w.list(2)->currentText(), QStringLiteral("Termopara B"));
        shoot(w, QStringLiteral("inputtypes-SetupQvex500"));
        w.list(3)->setCurrentIndex(4);
        // Rejecting drops the choice made in list 3, and the 13 in the project is not tidied up
        // either.
        w.reject();  // closed without accepting
    }
    QCOMPARE(bench.doc.projekt().inputTypes, (std::array<qint32, 4>{0, 13, 7, 12}));
    TFTypWejscPomiarowych w(bench.context);
    // The two zeros leave the lists as they are, here already at 0, while 9 and 3 are taken over.
    bench.device([](sim::HlsPersonality& d) { d.sections().inputTypes = {0, 0, 9, 3}; });
    bench.prompt.answerOwnYesNo(ui::kOwnYes);  // the types set above are kept nowhere: the read asks
    w.readFromController();
    QCOMPARE(w.indexes(), (std::array<int, 4>{0, 0, 9, 3}));
    // Only accepting writes the four choices to the project, and this is where the 13 finally
    // becomes 0.
    w.acceptAndClose();
    QCOMPARE(bench.doc.projekt().inputTypes, (std::array<qint32, 4>{0, 0, 9, 3}));
}

// Widgets need a QApplication, which this main function creates when the widgets module is in use.
QTEST_MAIN(TestSetupWindows)
#include "tst_setupwindows.moc"
