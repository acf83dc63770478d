/*
 * Fills one throwaway database with 34 event rows, then opens a fresh window on that shared
 * connection in each test function. Expected lists of keys come from isqlKeys, where a separate
 * tool runs an independently written condition; shownKeys reads the window's query to its end, so
 * the two lists compare element by element. Displayed texts are read through the window's model,
 * raw column values through its query. The tests rely on the same 34 rows, so the one that adds
 * 100000 more deletes them at its end.
 */
#include <QtTest>

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/ColumnTitleHeader.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/core/events/EventList.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/ui/events/TFormZdarzenia.h"
#include "vyx/widgets/QueryColumnsModel.h"
#include "vyx/widgets/TFrameOknoGrid.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The events list on an embedded database, held against isql-fb running the same
// category conditions: the filter buttons, the user and description columns, the title
// sort, rows fetched as they are scrolled to, and a picture of the window.
class TestEventsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so members are destroyed in the order that lets the database go before
    // the temporary folder holding its file.
    std::unique_ptr<Tdm1> dm_;
    ui::ScriptedPrompt prompt_;
    // Built from prompt_ and declared after it, so it is destroyed first. While it exists, tests
    // can ask prompt_.calls() whether a window raised a message.
    std::unique_ptr<ui::ScopedPrompt> scoped_;

    // Runs one writing statement. A failing QVERIFY2 returns from this helper alone: the test is
    // marked as failed with the SQL as its message, but the caller goes on with its next line.
    void exec(const QString& sql, bool psql = false)
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        // A PSQL body uses a colon for its own variables, such as :i in the long table test. With
        // the parameter check left on, these would be taken for parameters waiting for a value.
        q.setParamCheck(!psql);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // ID_EV of isql-fb's answer, in its order.
    QStringList isqlKeys(const QString& where)
    {
        // The order, newest first, is the one the window opens with, so results need no sorting
        // before a comparison. An empty condition selects the whole table. Headings are switched
        // off so that the lines left after trimming are the keys themselves.
        const dbtest::ToolResult r = dbtest::isql(
            dir_.filePath("vyx3.gdb"),
            QStringLiteral("set heading off;\nselect ID_EV from MYEVENTS %1 order by DT desc;\n").arg(where));
        QStringList keys;
        for (const QString& l : r.output.split('\n', Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty())
                keys << l.trimmed();
        return keys;
    }
    // Every row read: the next batches come from the window's worker as they are asked for.
    static void fetchAll(TFormZdarzenia& w)
    {
        // Both conditions are needed: canFetchMore says that another batch can be asked for now,
        // moreToCome that the result has not ended yet. Stopping on the first alone could leave
        // the loop while a batch is still under way.
        while (w.model()->canFetchMore(QModelIndex()) || w.zapytanie().model().moreToCome()) {
            if (w.model()->canFetchMore(QModelIndex()))
                w.model()->fetchMore(QModelIndex());
            // Gives the event loop up to 10 ms, in which rows read by the worker can reach the
            // model. Without it the loop would spin and the model would not grow.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    // Reads the keys from the query's own result model, since ID_EV is addressed there by column
    // name. The list is complete only because fetchAll runs first; otherwise it would stop at the
    // batches loaded so far.
    static QStringList shownKeys(TFormZdarzenia& w)
    {
        fetchAll(w);
        QStringList keys;
        const db::ResultTableModel& m = w.zapytanie().model();
        for (int r = 0; r < m.rowCount(); ++r)
            keys << m.value(r, "ID_EV").toString();
        return keys;
    }
    // Text as the grid shows it, taken by position: 0 is the date, 1 the description, 2 the user.
    // A null value comes back as an empty string, which is what the tests expect for an operator
    // without a user row.
    static QString cell(TFormZdarzenia& w, int row, int column)
    {
        return w.model()->data(w.model()->index(row, column)).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        // Installed before the first window is built, so that a message raised by a window is
        // recorded in prompt_ instead of waiting for someone to answer it.
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // These two names must turn up in the descriptions of events whose status holds 12 or 5.
        // No controller 40 is added, which the second row with code 50 depends on.
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (12, 'Komora 12', 'hls2000')");
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (5, 'Wędzarnia 5', 'hls-500')");
        exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, ID_OPERATOR, USER_RIGHTS) values ('jan', 'Jan Kowalski', 3, "
             "100)");
        exec(
            "insert into USER_VYX (LOGIN_VYX, USER_NAME, ID_OPERATOR, USER_RIGHTS) values ('ola', 'Ola Nowak', 4, 99)");
        // One row per code of every category and a few others, a minute apart, with several
        // operators (0: nobody logged in, 77: no user row).
        const int codes[] = {1,  2,  3,  5,  30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                             43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 60, 1,  50, 5,  53, 99};
        int id = 1;
        for (int code : codes) {
            // Operators rotate with the id: 4 gives 0, 5 gives 3, 6 gives 4, 7 gives 77. The
            // joined user name is therefore present for about half of the rows and absent for the
            // rest.
            const int op = id % 4 == 0 ? 0 : id % 4 == 1 ? 3 : id % 4 == 2 ? 4 : 77;
            qint32 status = 0;
            // The two rows with code 50 have ids 25 and 31, so the limit of 30 gives each a status
            // of its own. The number packs level, error and controller: 3 * 16777216 + 7 * 65536 +
            // 12 = 50790412 reads as level 3, error 7, controller 12.
            if (code == 50)
                status = id < 30 ? 3 * 16777216 + 7 * 65536 + 12 : 2 * 16777216 + 9 * 65536 + 40;
            else if (ZdarzenieSterownika(code))
                status = id % 2 ? 12 : 5;
            else if (code == 60)
                status = 4321;
            // As 7 and 40 share no factor, id * 7 % 40 gives a different minute for each id below
            // 40: id 1 gets 08:07, id 6 gets 08:02, id 34 gets 08:38. Times without ties make the
            // order by DT unambiguous, and differing from the id order they show that the list is
            // really sorted.
            exec(QStringLiteral("insert into MYEVENTS (DT, ID_EV, EVENT1, ID_OPERATOR, ID_STATUS) values "
                                "(dateadd(%1 minute to timestamp '2026-05-01 08:00:00'), %2, %3, %4, %5)")
                     .arg(id * 7 % 40)
                     .arg(id)
                     .arg(code)
                     .arg(op)
                     .arg(status));
            ++id;
        }
    }
    // The prompt scope ends first and the database after it, both before dir_ is destroyed
    // together with the test object.
    void cleanupTestCase()
    {
        scoped_.reset();
        dm_.reset();
    }

    // The tag is the number przyciskFiltru takes. The conditions are written out here and not
    // taken from the window, so a code lost from a category there shows up as a missing key.
    void filterButtonsListTheirCodes_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("where");
        QTest::newRow("< все >") << 1 << QString();
        QTest::newRow("Параметры") << 2 << "where EVENT1 in (1, 2, 30, 31, 32, 33, 34, 35, 38)";
        QTest::newRow("Установка оборудования")
            << 3 << "where EVENT1 in (39, 40, 41, 42, 43, 44, 45, 46, 47, 5, 48, 52, 53)";
        QTest::newRow("Уведомление по eMail") << 4 << "where EVENT1 in (50, 51)";
    }
    void filterButtonsListTheirCodes()
    {
        QFETCH(int, tag);
        QFETCH(QString, where);
        TFormZdarzenia w(*dm_);
        w.otworz();
        QCOMPARE(w.windowTitle(), QStringLiteral("Рапорт случаи"));  // the menu item's, not the program's name
        QVERIFY(!w.przyciskFiltru(1)->isEnabled());
        const QStringList all = isqlKeys(QString());
        QCOMPARE(all.size(), 34);
        QCOMPARE(shownKeys(w), all);

        w.przyciskFiltru(tag)->click();
        const QStringList expected = isqlKeys(where);
        // Guards the comparison below: two empty lists would be equal and prove nothing about the
        // filter.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shownKeys(w), expected);
        // The button of the active category is the disabled one, so exactly one of the four is
        // disabled after each click.
        for (int t = 1; t <= 4; ++t)
            QCOMPARE(w.przyciskFiltru(t)->isEnabled(), t != tag);
        // "< все >" brings every event back.
        w.przyciskFiltru(1)->click();
        QCOMPARE(shownKeys(w), all);
        QVERIFY(!w.przyciskFiltru(1)->isEnabled());
        QVERIFY(prompt_.calls().isEmpty());
    }

    void buttonsAndColumns()
    {
        TFormZdarzenia w(*dm_);
        const QStringList hints{"< все >", "Параметры", "Установка оборудования", "Уведомление по eMail"};
        for (int t = 1; t <= 4; ++t) {
            QToolButton* b = w.przyciskFiltru(t);
            // Buttons are 40 wide with a gap of 2, hence the step of 42: button 3 starts at 4 + 42
            // * 2 = 88.
            QCOMPARE(b->geometry(), QRect(4 + 42 * (t - 1), 6, 40, 40));
            QCOMPARE(b->toolTip(), hints[t - 1]);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(w.frame()->SB_Zamknij->text(), QStringLiteral("Закройте"));
        // The window has not been shown yet, so isVisible would be false for any child. isHidden
        // tells whether the button itself was hidden.
        QVERIFY(w.frame()->sb_nowy->isHidden());
        QVERIFY(w.frame()->sb_edit->isHidden());
        const QHeaderView* h = w.frame()->FRxDBGrid->horizontalHeader();
        // The first letter looks Cyrillic but is a Latin O, here and in the window. Retyping the
        // word with a Cyrillic first letter gives a string that looks the same and compares
        // unequal.
        QCOMPARE(w.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Oписание"));
        QCOMPARE(w.model()->headerData(1, Qt::Horizontal).toString().at(0), QLatin1Char('O'));  // Latin
        // Titles laid into their columns between words (the header the grids share).
        const auto* titles = qobject_cast<const ui::ColumnTitleHeader*>(h);
        QVERIFY(titles);
        // A title that was not shortened must lose no word when broken into lines: its lines
        // joined by spaces equal the header text once runs of white space are reduced to one.
        for (int c = 0; c < h->count(); ++c) {
            const report::ColumnTitle t = titles->shownTitle(c);
            QVERIFY(t.shortened
                    || t.lines.join(' ') == w.model()->headerData(c, Qt::Horizontal).toString().simplified());
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The close button at the panel's right edge closes with OK.
        QCOMPARE(w.frame()->SB_Zamknij->geometry().right() + 1 + 4, w.frame()->FPanelTop->width());
        w.frame()->SB_Zamknij->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // At its first size on the smallest screen (1024 x 700): every date and time whole, the
    // date column as wide as its text, the description and the users' names sharing the rest
    // of the grid.
    void datesShownWhole()
    {
        TFormZdarzenia w(*dm_);
        w.otworz();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        // frameGeometry includes the window manager's frame, so the title bar and borders count
        // towards the 1024 x 700 as well.
        QVERIFY(w.frameGeometry().right() < 1024 && w.frameGeometry().bottom() < 700);
        QTableView* g = w.frame()->FRxDBGrid;
        const QStringList cut = celltest::cutCells(g, 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QVERIFY(celltest::cutCells(g, 2).isEmpty());
        // An exact sum means neither an unused strip at the right nor a need to scroll sideways.
        // The viewport's width already leaves out the vertical scroll bar.
        QCOMPARE(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2), g->viewport()->width());
        QVERIFY(g->columnWidth(1) > g->columnWidth(2));
        QVERIFY(testshots::save(w, QStringLiteral("events-window-first-size")));
    }

    // A category that lists nothing leaves the columns as a list with rows has them: the date
    // as wide as a date, the description and the user sharing the rest, the description the
    // wider; a list empty from the start shares the room over between the description and the
    // user, not giving it all to the user.
    void emptyListKeepsItsLayout_data()
    {
        QTest::addColumn<bool>("rowsFirst");
        QTest::newRow("emptied after rows") << true;
        QTest::newRow("empty from the start") << false;
    }
    void emptyListKeepsItsLayout()
    {
        QFETCH(bool, rowsFirst);
        TFormZdarzenia w(*dm_);
        QTableView* g = w.frame()->FRxDBGrid;
        // Measures anew at each call, so it can be used before and after the list is emptied.
        const auto widths = [g] { return QList<int>{g->columnWidth(0), g->columnWidth(1), g->columnWidth(2)}; };
        if (rowsFirst)
            w.otworz();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const QList<int> withRows = widths();
        // No event has code -1, so the join and order stay as in a normal list while the result is
        // empty. In the second case this is the first query the window gets, as otworz was not
        // called.
        w.frame()->ustawTekst({QStringLiteral("SELECT * FROM myevents c left join user_vyx d on "
                                              "c.id_operator=d.id_operator WHERE EVENT1 = -1 ORDER BY DT desc")});
        QCOMPARE(w.model()->rowCount(), 0);
        // The scroll bar's disappearance widens the viewport; pending events are handled here so
        // that the columns are measured after they have followed.
        QCoreApplication::processEvents();
        const auto* titles = qobject_cast<const ui::ColumnTitleHeader*>(g->horizontalHeader());
        QCOMPARE(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2), g->viewport()->width());
        const QString shown = QStringLiteral("%1 %2 %3").arg(widths()[0]).arg(widths()[1]).arg(widths()[2]);
        if (rowsFirst) {
            // The same columns; what the rows' scroll bar took goes to the text columns.
            QCOMPARE(g->columnWidth(0), withRows[0]);
            QVERIFY2(g->columnWidth(1) >= withRows[1] && g->columnWidth(2) >= withRows[2]
                         && g->columnWidth(1) > g->columnWidth(2),
                     qPrintable(shown));
            testshots::save(w, QStringLiteral("events-window-empty-category"));
        } else {
            // More than twice the title's width means that neither text column was merely fitted
            // to its title.
            for (int c : {1, 2})
                QVERIFY2(g->columnWidth(c) > 2 * titles->titleWidth(c), qPrintable(shown));
        }
    }

    void userAndDescriptionColumns()
    {
        TFormZdarzenia w(*dm_);
        w.otworz();
        fetchAll(w);
        const db::ResultTableModel& m = w.zapytanie().model();
        int checked = 0;
        for (int r = 0; r < m.rowCount(); ++r) {
            const int op = m.value(r, "ID_OPERATOR").toInt();
            const QString user = cell(w, r, 2);
            // Operators 0 and 77 have no row in USER_VYX. The left join keeps their events, so the
            // row must be there with an empty user.
            QCOMPARE(user,
                     op == 3       ? QStringLiteral("Jan Kowalski")
                         : op == 4 ? QStringLiteral("Ola Nowak")
                                   : QString());
            const int code = m.value(r, "EVENT1").toInt();
            const qint32 status = m.value(r, "ID_STATUS").toInt();
            if (code == 50 && status == 3 * 16777216 + 7 * 65536 + 12) {
                QCOMPARE(cell(w, r, 1),
                         QStringLiteral("Отправить уведомление о тревожных сигналах по электронной почте "
                                        " Komora 12 Ошибка: 7 Уровень: 3"));
                ++checked;
            } else if (code == 50) {  // controller 40 does not exist
                // An unknown controller gives an empty name while the spaces around it stay, so
                // three spaces stand before the error here, against two before the name in the
                // case above.
                QCOMPARE(cell(w, r, 1),
                         QStringLiteral("Отправить уведомление о тревожных сигналах по электронной почте "
                                        "  Ошибка: 9 Уровень: 2"));
                ++checked;
            } else if (code == 5) {
                QCOMPARE(cell(w, r, 1),
                         QStringLiteral("Изменение времени оборудования: ")
                             + (status == 12 ? QStringLiteral("Komora 12") : QStringLiteral("Wędzarnia 5")));
                ++checked;
            } else if (code == 60) {
                QCOMPARE(cell(w, r, 1), QStringLiteral("устройство управления - Подтверждение смены типа 4321"));
                ++checked;
            } else if (code == 99) {
                QCOMPARE(cell(w, r, 1), QStringLiteral("Случаи 99"));
                ++checked;
            }
        }
        // Two rows with code 50, two with code 5, one each with 60 and 99. The count catches a
        // branch that was never entered.
        QCOMPARE(checked, 6);
        QVERIFY(!cell(w, 0, 0).isEmpty());
    }

    void titleSort()
    {
        TFormZdarzenia w(*dm_);
        w.otworz();
        QHeaderView* h = w.frame()->FRxDBGrid->horizontalHeader();
        const QStringList newestFirst = isqlKeys(QString());
        QStringList oldestFirst = newestFirst;
        // Reversing is a valid expectation for the ascending order only because no two rows share
        // a time.
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        // Mouse events of a header view are handled through its viewport, so the click goes there.
        // The point lies 20 pixels into the section, clear of the edge where a drag would resize
        // the column.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 20, 5));
        QVERIFY(h->isSortIndicatorShown());
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(shownKeys(w), oldestFirst);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 20, 5));
        QCOMPARE(h->sortIndicatorSection(), 0);
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(shownKeys(w), newestFirst);
        QVERIFY(w.zapytanie().text().endsWith(" order by c.DT desc"));
        // The description does not sort: order and marker stay.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 20, 5));
        QCOMPARE(h->sortIndicatorSection(), 0);
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(shownKeys(w), newestFirst);
        // The user column sorts through its alias.
        w.frame()->KliknietoTytul(2);
        QVERIFY(w.zapytanie().text().endsWith(" order by d.USER_NAME"));
        QCOMPARE(h->sortIndicatorSection(), 2);
        QVERIFY(prompt_.calls().isEmpty());
        // A filter button lists newest first again, without a marker.
        w.FiltrujZdarzenia(4);
        QVERIFY(!h->isSortIndicatorShown());
        QCOMPARE(shownKeys(w), isqlKeys("where EVENT1 in (50, 51)"));
    }

    void screenshot()
    {
        TFormZdarzenia w(*dm_);
        w.otworz();
        w.FiltrujZdarzenia(3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(testshots::save(w, QStringLiteral("events-window-filter")));
        w.FiltrujZdarzenia(1);
        QVERIFY(testshots::save(w, QStringLiteral("events-window-all")));
    }

    // A long table opens with one batch of rows; the rest come as the grid scrolls down.
    void longTableFetchedAsScrolled()
    {
        // The new rows run one second apart from the start of 2025, ending about 28 hours later.
        // They are all older than the 34 rows of 2026, so they follow them in the list, and ids
        // from 1000 up keep them apart for the deletion.
        exec("execute block as declare i integer = 0; begin while (i < 100000) do begin "
             "insert into MYEVENTS (DT, ID_EV, EVENT1, ID_OPERATOR, ID_STATUS) values "
             "(dateadd(:i second to timestamp '2025-01-01 00:00:00'), 1000 + :i, 36, 3, 0); i = i + 1; end end",
             true);
        TFormZdarzenia w(*dm_);
        w.otworz();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView* grid = w.frame()->FRxDBGrid;
        QCOMPARE(w.model()->rowCount(), TFormZdarzenia::kPartia);
        QVERIFY(w.model()->canFetchMore(QModelIndex()));
        // Reaching the end of the scroll range makes the view ask its model for more. The rows
        // arrive from the worker later, hence the wait instead of a plain check.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(w.model()->rowCount() > TFormZdarzenia::kPartia, helpers::testLimitMs());
        // The scroll must have brought further rows without pulling in the whole table.
        QVERIFY(w.model()->rowCount() < 100000);
        fetchAll(w);
        QCOMPARE(w.model()->rowCount(), 100034);
        // The last of 100034 rows is the oldest, the one inserted with i = 0 and code 36.
        QCOMPARE(cell(w, 100033, 1), QStringLiteral("Копия безопасности - OK"));
        exec("delete from MYEVENTS where ID_EV >= 1000");
    }
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output is included after it; without that
// the meta-object code would be missing at link time.
QTEST_MAIN(TestEventsWindow)
#include "tst_events_window.moc"
