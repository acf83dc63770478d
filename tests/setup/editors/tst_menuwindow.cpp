/*
 * Drives the menu window Tfmenu through its widgets, with EditorBench simulating the controller
 * behind it. A test stores a menu in the simulator, reads it into the grid and checks texts,
 * colours and button states. The entry and language dialogs are modal and hold up the call that
 * opens them, so a timer-based watcher is armed beforehand; it finds the dialog, fills it in and
 * closes it. The outcome is then checked in the window's MenuEditing object.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "setup/editors/menu/Tfmenu.h"
#include "setup/link/SetupCodePages.h"
#include "tests/setup/editors/EditorBench.h"
#include "tests/setup/editors/MenuFixture.h"

using namespace setup;
using editortest::EditorBench;
using namespace menutest;

namespace {

// Does nothing unless SCREENSHOT_DIR is set. Pending events are handled before the grab, so that
// the latest changes are painted.
void shoot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Runs `act` on the next modal dialog once it shows; `act` closes it. Clearing the
// returned flag stops the watch.
void watchModal(const std::function<void(QDialog*)>& act, const std::shared_ptr<bool>& armed, int tries)
{
    // Looks every 10 ms and re-arms itself until the tries run out; 300 of them last about 3
    // seconds. The captures are copies because the timer fires after this call has returned.
    // Variables that `act` refers to must still exist then.
    QTimer::singleShot(10, [act, armed, tries] {
        if (!*armed)
            return;
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) {
            if (tries > 0)
                watchModal(act, armed, tries - 1);
            return;
        }
        *armed = false;
        act(modal);
    });
}

// The flag is shared between the pending timer and the caller, which lets a test stop a watch
// whose dialog did not come.
std::shared_ptr<bool> onNextModal(const std::function<void(QDialog*)>& act)
{
    auto armed = std::make_shared<bool>(true);
    watchModal(act, armed, 300);
    return armed;
}

// Typing, one key event per character (also letters beyond ASCII).
void type(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void storeFourBlockMenu(EditorBench& b)
{
    // The last two names belong with the codes 17 and 18 below, which read back as Windows-1251
    // and PC852. Changing one side alone would show wrong letters in the grid. 122 is the block
    // size of the fixture's groups, 4 + 48 + 70.
    const QByteArray pages
        = pythonPages(menuRows(), "four", 122, {0, 1, 2, 3}, {"polska", "standard", "cyrylica", "pc852"});
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, pages, 17, 18);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
}

}  // namespace

class TestMenuWindow : public QObject {
    Q_OBJECT
private slots:
    void opensInHlsState();
    void readShowsRowsAndEnablesButtons();
    void editingNeedsServiceForPolishAndEnglish();
    void addLanguageDialogAndLimit();
};

void TestMenuWindow::opensInHlsState()
{
    EditorBench b(BuildProfile::setupHls());
    Tfmenu w(b.context, b.folder.path());
    QCOMPARE(w.chooser(0)->currentText(), QStringLiteral("Russian"));
    QCOMPARE(w.chooser(0)->currentData().toInt(), 2);
    QCOMPARE(w.chooser(1)->currentText(), QStringLiteral("German"));
    QCOMPARE(w.chooser(1)->currentData().toInt(), 3);
    QVERIFY(w.readButton()->isEnabled());
    QVERIFY(w.loadButton()->isEnabled());
    // Nothing has been read or loaded yet, so there are no rows to save or send.
    QVERIFY(!w.saveButton()->isEnabled());
    QVERIFY(!w.sendButton()->isEnabled());
    QCOMPARE(w.grid()->columnCount(), 5);
    QCOMPARE(w.grid()->horizontalHeaderItem(2)->text(), QStringLiteral("English"));
    QVERIFY(w.grid()->font().fixedPitch());

    // The base build lists the defined languages, on 2 and 3.
    EditorBench base(BuildProfile::setupQvex500());
    Tfmenu w500(base.context, base.folder.path());
    QCOMPARE(w500.chooser(0)->count(), 3);
    QCOMPARE(w500.chooser(0)->currentText(), QStringLiteral("LANGUAGE 2"));
    QCOMPARE(w500.chooser(1)->currentText(), QStringLiteral("LANGUAGE 3"));
}

void TestMenuWindow::readShowsRowsAndEnablesButtons()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    storeFourBlockMenu(b);
    Tfmenu w(b.context, b.folder.path());
    w.show();
    w.readFromController();
    QCOMPARE(w.grid()->rowCount(), 5);
    QVERIFY(w.saveButton()->isEnabled());
    QVERIFY(w.sendButton()->isEnabled());
    // Texts come back padded to 20 bytes, hence trimmed() here and below.
    QCOMPARE(w.grid()->item(1, Tfmenu::ColumnPolish)->text().trimmed(), QStringLiteral("ŁÓDŹ ŻÓŁW ĄĆĘŃŚ"));
    QCOMPARE(w.columnPage(Tfmenu::ColumnCust1), text::CodePage::Windows1251);
    QCOMPARE(w.grid()->item(0, Tfmenu::ColumnCust1)->text().trimmed(), QStringLiteral("НАСТРОЙКИ"));
    QCOMPARE(w.grid()->item(0, Tfmenu::ColumnCust2)->text().trimmed(), QStringLiteral("NASTAVENIA ŽLTÝ"));
    QCOMPARE(w.grid()->item(0, Tfmenu::ColumnNr)->text(), QStringLiteral("1"));
    // Odd groups white, even groups the info-tip colour.
    QCOMPARE(w.grid()->item(0, Tfmenu::ColumnPolish)->background().color(), QColor(Qt::white));
    // Rows 0 and 1 form group 1, rows 2 to 4 group 2, so row 3 has the colour of an even group.
    QCOMPARE(w.grid()->item(3, Tfmenu::ColumnPolish)->background().color(), w.palette().color(QPalette::ToolTipBase));
    QCOMPARE(w.grid()->item(3, Tfmenu::ColumnNr)->background().color(), w.palette().color(QPalette::Button));

    // A chooser pick points its column at that language's field.
    w.chooser(0)->setCurrentIndex(1);
    emit w.chooser(0)->activated(1);
    QCOMPARE(w.editing().columnField(0), 3);
    QCOMPARE(w.grid()->item(0, Tfmenu::ColumnCust1)->text().trimmed(), QStringLiteral("NASTAVENIA ŽLTÝ"));
}

void TestMenuWindow::editingNeedsServiceForPolishAndEnglish()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    storeFourBlockMenu(b);
    Tfmenu w(b.context, b.folder.path());
    w.show();
    w.readFromController();
    const QByteArray polishBefore = w.editing().rows()[0].nazwa;

    bool opened = false;
    // Should a dialog open after all, it is rejected, so the test fails on `opened` and does not
    // hang.
    auto watch = onNextModal([&](QDialog* d) {
        opened = true;
        d->reject();
    });
    w.editCell(0, Tfmenu::ColumnPolish);
    // Long enough for several looks by the watcher. It must be stopped afterwards: still running,
    // it would reject the dialog that the next step wants to fill in.
    QTest::qWait(50);
    *watch = false;
    QVERIFY(!opened);
    QCOMPARE(w.editing().rows()[0].nazwa, polishBefore);

    // "Cust" columns always: the Cyrillic language's entry in the Russian page.
    QString shown;
    QString title;
    int maxLength = 0;
    onNextModal([&](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>();
        shown = edit->text();
        title = d->windowTitle();
        maxLength = edit->maxLength();
        edit->clear();
        type(edit, QStringLiteral("меню"));
        d->accept();
    });
    w.editCell(0, Tfmenu::ColumnCust1);
    QCOMPARE(title, QCoreApplication::translate("setup::Tfzmianawpisu", "Wpis"));
    QCOMPARE(maxLength, 20);
    QCOMPARE(shown.trimmed(), QStringLiteral("НАСТРОЙКИ"));
    // Typed in lower case, stored in upper case, in the code page of the column and without
    // padding.
    QCOMPARE(w.editing().rows()[0].nazwaj[1], cp1251(QStringLiteral("МЕНЮ")));

    // F10: the Polish column may be edited.
    QTest::keyClick(w.grid(), Qt::Key_F10);
    QVERIFY(w.serviceMode());
    onNextModal([&](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>();
        edit->clear();
        type(edit, QStringLiteral("łódź nowa"));
        shoot(*d, "SetupHLS-menu-entry");
        d->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    // Return edits the current cell, so the cell has to be set first. The watcher armed above
    // closes this dialog through ButtonOK, where the earlier one used accept().
    w.grid()->setCurrentCell(1, Tfmenu::ColumnPolish);
    QTest::keyClick(w.grid(), Qt::Key_Return);
    QCOMPARE(w.editing().rows()[1].nazwa, cp1250(QStringLiteral("ŁÓDŹ NOWA")));
    w.grid()->setCurrentCell(2, Tfmenu::ColumnCust1);
    shoot(w, "SetupHLS-menu-service");
}

void TestMenuWindow::addLanguageDialogAndLimit()
{
    EditorBench b(BuildProfile::setupHls());
    Tfmenu w(b.context, b.folder.path());
    w.show();
    QString title;
    int maxLength = 0;
    bool firstChecked = false;
    onNextModal([&](QDialog* d) {
        title = d->windowTitle();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("EditNazwa"));
        maxLength = name->maxLength();
        firstChecked = d->findChild<QRadioButton*>(QStringLiteral("RadioStrona0"))->isChecked();
        QTest::keyClicks(name, QStringLiteral("Slovensky"));
        d->findChild<QRadioButton*>(QStringLiteral("RadioStrona3"))->setChecked(true);
        shoot(*d, "SetupHLS-menu-language");
        d->accept();
    });
    w.addLanguageButton()->click();
    QCOMPARE(title, QCoreApplication::translate("setup::TForm2", "Ustawienia wersji językowej"));
    QCOMPARE(maxLength, 100);
    QVERIFY(firstChecked);
    QCOMPARE(w.editing().languageCount(), 4);
    // RadioStrona3 stands for code page 3, PC852.
    QCOMPARE(w.editing().codePageOf(4), int(PC852));
    for (int i = 0; i < 2; ++i) {
        // Languages 2 and 3 were listed already, so the new one is the third entry, at index 2,
        // and carries the number 4.
        QCOMPARE(w.chooser(i)->count(), 3);
        QCOMPARE(w.chooser(i)->itemText(2), QStringLiteral("Slovensky"));
        QCOMPARE(w.chooser(i)->itemData(2).toInt(), 4);
    }
    // Adding through MenuEditing skips the dialog. With 16 languages reached, the button must give
    // the message in place of the dialog.
    while (w.editing().languageCount() < 16)
        w.editing().addLanguage(QStringLiteral("X"), 0);
    bool opened = false;
    auto watch = onNextModal([&](QDialog* d) {
        opened = true;
        d->reject();
    });
    w.addLanguageButton()->click();
    QTest::qWait(50);
    *watch = false;
    QVERIFY(!opened);
    QCOMPARE(b.ownMessages(),
             QStringList{QCoreApplication::translate("setup::MenuEditing",
                                                     "Maksymalna ilość języków to 16. Nie można dodać więcej")});
}

// Creates the QApplication that widgets need, which QTEST_GUILESS_MAIN would not do.
QTEST_MAIN(TestMenuWindow)
#include "tst_menuwindow.moc"
