/*
 * Tests an editor laid over the cells of a grid by sending mouse and key events to a real window.
 * The bench plays the part of the program: when the overlay asks for a cell to be opened, it fills
 * the list or the text field and calls show(), and when the overlay announces that a value is
 * being taken, it records editor, cell and text. The tests then compare the overlay's state and
 * these records. Focus decides much of the behaviour, so the tests that rely on it first wait for
 * the window to be active.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/CellOverlayEditor.h"
#include "tests/common/platform/HelperPrograms.h"

using ui::CellOverlayEditor;

namespace {

// One taking as announced. The text is copied at that moment, since the same editor is filled anew
// for the next cell.
struct Taken {
    QWidget* editor;
    int row;
    int column;
    QString value;
};

// A window with a 4 x 3 grid: a list over column 0, a text field over the others, and a
// field outside the grid to take the focus.
struct Bench {
    // Declared first and so destroyed last: the overlay is gone before the window deletes the grid
    // and the editors, its children.
    QDialog window;
    QTableWidget* grid = new QTableWidget(4, 3, &window);
    QLineEdit* outside = new QLineEdit(&window);
    // Both editors are children of the viewport, so their positions can be compared directly with
    // visualRect().
    QComboBox* list = new QComboBox(grid->viewport());
    QLineEdit* field = new QLineEdit(grid->viewport());
    CellOverlayEditor overlay{grid};
    QList<Taken> taken;

    Bench()
    {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(outside);
        l->addWidget(grid);
        // Without this the grid could open its own editor on a double click, beside the overlay's.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setDefaultSectionSize(20);
        list->addItems({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
        overlay.addEditor(list);
        overlay.addEditor(field);
        QObject::connect(&overlay, &CellOverlayEditor::openRequested, &window, [this](int r, int c) {
            // A request without a valid cell opens nothing.
            if (r < 0 || c < 0)
                return;
            // The text tells the cell: row 2, column 1 gives "2/1". The list has three entries for
            // four rows, so row 3 starts again at "zero".
            if (c == 0)
                list->setCurrentIndex(r % 3);
            else
                field->setText(QStringLiteral("%1/%2").arg(r).arg(c));
            // The last argument is the least width: 150 px for the list, while 0 leaves the field
            // as wide as its cell.
            overlay.show(c == 0 ? static_cast<QWidget*>(list) : field, r, c, c == 0 ? 150 : 0);
        });
        QObject::connect(&overlay, &CellOverlayEditor::taking, &window, [this](QWidget* e, int r, int c) {
            taken.append({e, r, c, e == list ? list->currentText() : field->text()});
        });
        window.resize(500, 300);
        window.show();
    }

    QPoint centre(int row, int column) const { return grid->visualRect(grid->model()->index(row, column)).center(); }

    // A double click as the user gives it: the first click, then the second.
    void doubleClick(int row, int column) const
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(row, column));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(row, column));
    }
};

}  // namespace

class TestCellOverlay : public QObject {
    Q_OBJECT

private slots:
    void opensByDoubleClickAndEnter()
    {
        Bench b;
        // A widget has the focus only in an active window, so the hasFocus() checks would fail
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&b.window));
        b.doubleClick(2, 1);
        QVERIFY(b.overlay.isOpen());
        QCOMPARE(b.overlay.openEditor(), b.field);
        QCOMPARE(b.overlay.row(), 2);
        QCOMPARE(b.overlay.column(), 1);
        QVERIFY(b.field->isVisible());
        QVERIFY(b.field->hasFocus());
        const QRect cell = b.grid->visualRect(b.grid->model()->index(2, 1));
        // The bench sets rows of 20 px, yet the field must be 22 px high; its width is the cell's.
        QCOMPARE(b.field->geometry(), QRect(cell.topLeft(), QSize(cell.width(), 22)));
        QVERIFY(b.taken.isEmpty());

        // Enter in the grid opens its current cell; the list at least 150 px wide. Opening
        // another cell takes the open one first.
        b.grid->setCurrentCell(1, 0);
        // Sent to the grid while the field over cell 2, 1 is still open, so this one key both ends
        // that edit and opens the next.
        QTest::keyClick(b.grid, Qt::Key_Return);
        QCOMPARE(b.taken.size(), 1);
        QCOMPARE(b.taken[0].row, 2);
        QCOMPARE(b.taken[0].value, QStringLiteral("2/1"));
        QCOMPARE(b.overlay.openEditor(), b.list);
        QVERIFY(!b.field->isVisible());
        QVERIFY(b.list->isVisible());
        QCOMPARE(b.list->pos(), b.grid->visualRect(b.grid->model()->index(1, 0)).topLeft());
        QCOMPARE(b.list->width(), std::max(150, b.grid->columnWidth(0)));
        QVERIFY(b.window.isVisible());
    }

    void ends_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("keypad Enter") << "keypad";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("focus out") << "focus";
        QTest::newRow("click into the grid") << "click";
        QTest::newRow("finish()") << "finish";
    }

    void ends()
    {
        QFETCH(QString, how);
        Bench b;
        QVERIFY(QTest::qWaitForWindowActive(&b.window));
        b.grid->setCurrentCell(3, 2);
        QTest::keyClick(b.grid, Qt::Key_Enter);
        QVERIFY(b.field->hasFocus());
        // The field holds "3/2"; selected, it is replaced by the typed 77 instead of being added
        // to.
        b.field->selectAll();
        QTest::keyClicks(b.field, QStringLiteral("77"));
        // All six ways must give the same result. Escape too takes the typed value; it does not
        // discard it.
        if (how == QLatin1String("enter"))
            QTest::keyClick(b.field, Qt::Key_Return);
        else if (how == QLatin1String("keypad"))
            QTest::keyClick(b.field, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(b.field, Qt::Key_Escape);
        else if (how == QLatin1String("focus"))
            b.outside->setFocus();
        else if (how == QLatin1String("click"))
            QTest::mouseClick(b.grid->viewport(), Qt::LeftButton, {}, b.centre(0, 1));
        else
            b.overlay.finish();
        // Hiding an editor that has the focus makes it lose the focus, which is itself a way to
        // end the edit; the value must still be taken once.
        QCOMPARE(b.taken.size(), 1);
        QCOMPARE(b.taken[0].editor, b.field);
        QCOMPARE(b.taken[0].row, 3);
        QCOMPARE(b.taken[0].column, 2);
        QCOMPARE(b.taken[0].value, QStringLiteral("77"));
        QVERIFY(!b.overlay.isOpen());
        QVERIFY(!b.field->isVisible());
        // Holds for the focus row as well: the grid gets the focus back though the outside field
        // had just been given it.
        QVERIFY(b.grid->hasFocus());
        // Neither key reached the dialog, and a second end takes nothing.
        QVERIFY(b.window.isVisible());
        b.overlay.finish();
        QCOMPARE(b.taken.size(), 1);
    }

    void listPopupDoesNotEndTheEdit()
    {
        Bench b;
        QVERIFY(QTest::qWaitForWindowActive(&b.window));
        b.doubleClick(0, 0);
        QCOMPARE(b.overlay.openEditor(), b.list);
        b.list->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(b.list->view()->isVisible(), helpers::testLimitMs());
        // Waits until the popup has drawn the focus away from the list, the moment at which the
        // edit could wrongly end.
        QTRY_VERIFY_WITH_TIMEOUT(!b.list->hasFocus() || b.list->view()->hasFocus(), helpers::testLimitMs());
        QVERIFY(b.overlay.isOpen());
        // Row 0 opened the list at "zero"; the "two" taken below shows that the value is read at
        // the end of the edit.
        b.list->setCurrentIndex(2);
        b.list->hidePopup();
        QTRY_VERIFY_WITH_TIMEOUT(!b.list->view()->isVisible(), helpers::testLimitMs());
        QVERIFY(b.overlay.isOpen());
        QVERIFY(b.taken.isEmpty());
        QTest::keyClick(b.list, Qt::Key_Return);
        QCOMPARE(b.taken.size(), 1);
        QCOMPARE(b.taken[0].value, QStringLiteral("two"));
    }

    void messageWhileTakingTakesOnce()
    {
        // Taking the value shows a message (a modal window takes the focus) and ends the
        // edit again from inside: the value is taken once.
        Bench b;
        QVERIFY(QTest::qWaitForWindowActive(&b.window));
        int takes = 0;
        // Slots run in the order they were connected, so the bench has recorded the value before
        // this one ends the edit again.
        connect(&b.overlay, &CellOverlayEditor::taking, &b.window, [&] {
            ++takes;
            b.overlay.finish();
            QDialog message(&b.window);
            auto* ok = new QLineEdit(&message);
            // Runs once exec() has started its event loop. The message then holds the focus for 20
            // ms before it closes, time for a late focus change to reach the overlay.
            QTimer::singleShot(0, &message, [&] {
                ok->setFocus();
                QTimer::singleShot(20, &message, &QDialog::accept);
            });
            message.exec();
        });
        b.doubleClick(1, 1);
        QVERIFY(b.overlay.isOpen());
        QTest::keyClick(b.field, Qt::Key_Return);
        QCOMPARE(takes, 1);
        QCOMPARE(b.taken.size(), 1);
        QVERIFY(!b.overlay.isOpen());
        QVERIFY(!b.field->isVisible());
    }

    void showTakesOnlyItsEditors()
    {
        Bench b;
        // Lies in the viewport like the others but was never given to addEditor(), so show() must
        // ignore it.
        QLineEdit stranger(b.grid->viewport());
        b.overlay.show(&stranger, 0, 1);
        QVERIFY(!b.overlay.isOpen());
    }
};

// Widgets need the full application object, not just a core one.
QTEST_MAIN(TestCellOverlay)
#include "tst_celloverlay.moc"
