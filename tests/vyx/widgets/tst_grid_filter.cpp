/*
 * Drives a filter panel attached to a table view and compares its line edits with the header
 * sections and its in-memory filter with expected rows. The two window tests build a fresh Window,
 * so no state passes between them, and show it before geometry or input is checked. The
 * data-driven test works on an unshown dialog and asks the filter directly whether it accepts a
 * value.
 */
#include <QtTest>

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "vyx/widgets/TGridFilter.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The filter panel over a grid, offscreen: its edits follow the columns, negation and Esc,
// date-time edits, and the row filter of the in-memory mode.
class TestGridFilter : public QObject {
    Q_OBJECT

    struct Window {
        QDialog dialog;
        // The dialog owns the grid and the filter as child widgets, so these plain pointers stay
        // valid while the Window lives and must not be deleted separately.
        QTableView* grid = new QTableView(&dialog);
        QStandardItemModel model{3, 8};
        TGridFilter* filter = new TGridFilter(&dialog);
        Window()
        {
            auto* l = new QVBoxLayout(&dialog);
            l->addWidget(grid);
            grid->setModel(&model);
            KolumnySiatki k;
            // Eight columns of 90 need 720 pixels in a 420-pixel dialog, so some always start
            // outside the view. Only column 2 sets the fifth member, and negationEscAndDates
            // expects its edit to be read-only.
            for (int i = 0; i < 8; ++i)
                k.append(
                    {QStringLiteral("F%1").arg(i), QStringLiteral("T%1").arg(i), 90, RodzajPola::Dane, i == 2, {}});
            grid->horizontalHeader()->setDefaultSectionSize(90);
            filter->setGrid(grid, k);
            dialog.resize(420, 300);
        }
    };

    // A failing check returns from this helper only; the calling test records the failure and
    // carries on.
    static void checkAligned(Window& w)
    {
        const QHeaderView* h = w.grid->horizontalHeader();
        int inView = 0;
        for (int i = 0; i < w.filter->liczbaPol(); ++i) {
            QLineEdit* e = w.filter->pole(i);
            const int x = h->sectionViewportPosition(i);
            // Where a section starts decides visibility. A column cut off on the left has a
            // negative x and must hide its edit, while one cut off on the right keeps its edit at
            // full section width.
            if (x < 0 || x >= w.grid->viewport()->width()) {
                QVERIFY2(!e->isVisible(), qPrintable(QStringLiteral("edit %1 out of view shown").arg(i)));
                continue;
            }
            ++inView;
            QVERIFY(e->isVisible());
            QCOMPARE(e->mapToGlobal(QPoint(0, 0)).x(), w.grid->viewport()->mapToGlobal(QPoint(x, 0)).x());
            QCOMPARE(e->width(), h->sectionSize(i));
        }
        // Without this, a view showing no column at all would pass the loop.
        QVERIFY(inView > 0);
    }

private slots:
    void editsFollowResizeAndScroll()
    {
        Window w;
        w.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dialog));
        // The panel sits right above the grid.
        QCOMPARE(w.filter->geometry().bottom() + 1 <= w.grid->geometry().top(), true);
        QCOMPARE(w.filter->height(), TGridFilter::kWysokosc);
        checkAligned(w);
        w.grid->horizontalHeader()->resizeSection(0, 150);
        checkAligned(w);
        // Whether the bar counts columns or pixels, 3 moves the start of column 0 left of the
        // viewport.
        w.grid->horizontalScrollBar()->setValue(3);
        QVERIFY(w.grid->horizontalHeader()->sectionViewportPosition(0) < 0);
        checkAligned(w);
        w.grid->horizontalHeader()->resizeSection(4, 40);
        checkAligned(w);
        w.grid->horizontalScrollBar()->setValue(0);
        checkAligned(w);
        w.dialog.resize(700, 300);
        // The new size may reach the viewport only through later events, so the test polls before
        // comparing positions.
        QTRY_VERIFY_WITH_TIMEOUT(w.grid->viewport()->width() > 600, helpers::testLimitMs());
        checkAligned(w);
        w.dialog.resize(300, 300);
        QTRY_VERIFY_WITH_TIMEOUT(w.grid->viewport()->width() < 300, helpers::testLimitMs());
        checkAligned(w);
        testshots::save(w.dialog, QStringLiteral("grid-filter-scrolled"));
    }

    void negationEscAndDates()
    {
        Window w;
        w.filter->setDatabaseKind(TDataBaseKind::dbkRxMemData);
        // The spy starts before the window is shown, so the later count of 2 also proves that
        // showing it emits nothing.
        QSignalSpy filtered(w.filter, &TGridFilter::filtered);
        w.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dialog));
        QLineEdit* e = w.filter->pole(1);
        QTest::mouseDClick(e, Qt::LeftButton);
        QVERIFY(w.filter->zaprzeczone(1));
        QCOMPARE(e->palette().color(QPalette::Base), QColor(255, 98, 98));
        QCOMPARE(TGridFilter::kolorZaprzeczenia(), QColor(255, 98, 98));
        QTest::mouseDClick(e, Qt::LeftButton);
        QVERIFY(!w.filter->zaprzeczone(1));
        QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(filtered.count(), 2);  // each toggle filters again

        // The date-time column's edit is read-only.
        QVERIFY(w.filter->pole(2)->isReadOnly());
        QVERIFY(!w.filter->pole(1)->isReadOnly());

        w.filter->pole(0)->setText("ab");
        w.filter->pole(3)->setText("cd");
        w.filter->przelaczZaprzeczenie(3);
        // Typed text is upper-cased, empty edits add nothing and a tab ends each condition: "ab"
        // in column 0 gives F0=AB, and negated "cd" in column 3 gives F3<>CD.
        QCOMPARE(w.filter->memoryFilter().tekst(), QStringLiteral("F0=AB\tF3<>CD\t"));
        // Esc empties every edit, is consumed and leaves the window open.
        filtered.clear();
        QTest::keyClick(w.filter->pole(3), Qt::Key_Escape);
        QVERIFY(w.dialog.isVisible());
        for (int i = 0; i < w.filter->liczbaPol(); ++i)
            QVERIFY(w.filter->pole(i)->text().isEmpty());
        // Two edits held text, yet one signal is expected: clearing them together filters once.
        QCOMPARE(filtered.count(), 1);
        QVERIFY(w.filter->memoryFilter().pusty());
    }

    void memoryModeRows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("negated");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("NAME=AB, xaby") << "ab" << false << "xaby" << true;
        QTest::newRow("NAME=AB, XABY") << "AB" << false << "XABY" << true;
        QTest::newRow("NAME=AB, xy") << "ab" << false << "xy" << false;
        // Matching ignores case and looks anywhere in the value: "xAbY" contains AB, so the
        // negated condition rejects it.
        QTest::newRow("NAME<>AB, xaby") << "ab" << true << "xAbY" << false;
        QTest::newRow("NAME<>AB, xy") << "ab" << true << "xy" << true;
    }
    void memoryModeRows()
    {
        QFETCH(QString, typed);
        QFETCH(bool, negated);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        auto* grid = new QTableView(&d);
        l->addWidget(grid);
        // Declared after its parent dialog, the filter is destroyed first and detaches itself; the
        // reverse order would make the dialog delete a stack object.
        TGridFilter f(&d);
        f.setDatabaseKind(TDataBaseKind::dbkRxMemData);
        f.setGrid(grid,
                  {{"ID", "id", 40, RodzajPola::Dane, false, {}}, {"NAME", "name", 80, RodzajPola::Dane, false, {}}});
        if (negated)
            f.przelaczZaprzeczenie(1);
        f.pole(1)->setText(typed);
        // The filter fetches row values by field name through the lambda, so no model is needed.
        QCOMPARE(f.memoryFilter().przyjmuje([&](const QString& field) { return field == "NAME" ? value : QString(); }),
                 accepted);
    }
};

QTEST_MAIN(TestGridFilter)
#include "tst_grid_filter.moc"
