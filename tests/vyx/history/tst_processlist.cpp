/*
 * Runs the process list and its window against a Firebird database file that is seeded once in a
 * temporary folder and shared by the tests. Each test that reads the list builds its own
 * ProcessList over the common Tdm1, mostly with a TFormProcesyLista on top, so sort order, current
 * row and SQL do not carry over, while rows in the database do. Tests that add processes, products
 * or a stored column layout therefore remove them in a scope guard. Calculated columns and
 * identifier details arrive from the list's worker, so a test waits for a callback or polls before
 * it compares them.
 */
#include <memory>

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QScrollBar>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "common/ui/ColumnTitleHeader.h"
#include "common/ini/IniFile.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListColumns.h"
#include "vyx/history/TFormProcesyLista.h"

using namespace vyx;

// The process list on a seeded database: its rows against isql-fb, the title sort, the
// identifier panel and the open-one-process sequence.
class TestProcessList : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first: the module lets go of the database file
    // before QTemporaryDir deletes the folder that holds it.
    std::unique_ptr<Tdm1> dm_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // Runs one writing statement and commits it, so that other connections such as isql-fb see the
    // row. QFAIL marks the test failed but returns from this helper only; the calling test goes on
    // with its next line.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        // Values are bound by position. The list must follow the order of the placeholders in the
        // SQL, whatever the placeholders are called.
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // Reads column 0, the process id, from the first row to the last. The result keeps the row
    // order, so comparing it with a fixed list checks the sort as well as which processes are
    // there.
    QList<int> ids(ProcessList& l)
    {
        QList<int> r;
        for (int row = 0; row < l.IBQueryMain.recordCount(); ++row)
            r << l.IBQueryMain.model().value(row, 0).toInt();
        return r;
    }

    // The rows the grid shows came from the list's worker, with their calculated columns.
    static bool shown(ProcessList& l)
    {
        // Both conditions must hold for each row of the query, also for rows scrolled out of
        // sight. A query without rows counts as shown, because the loop then finds nothing to
        // object to.
        for (int row = 0; row < l.IBQueryMain.recordCount(); ++row)
            if (!l.IBQueryMain.model().wczytany(row) || !l.wyliczonySiatki(row))
                return false;
        return true;
    }

private slots:
    // Seeds the database once for the whole class. The ids, counts and orders expected further
    // down come from these rows, so a change here has to be carried through to those tests.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dbPath());
        // The connection has to stand before the first exec(), which writes through this module's
        // transaction.
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);

        // Two controllers and a terminal.
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ID_NAGLOWEK1, ID_NAGLOWEK2,"
                               " ID_NAGLOWEK5) values (:ID, :CAPTION, :TYPE, 1, 2, 5)";
        // The headings 1, 2 and 5 are keys of the IDENT_NAGLOWKI rows inserted below. Through them
        // the identifiers ID1, ID2 and ID5 of a controller's process are labelled Partia, Produkt
        // and Wozek.
        exec(logger, {1, "Komora 1", "hls-500"});
        exec(logger, {2, "Komora 2", "tks026"});
        exec(logger, {3, "Terminal", "kev120"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {1, "Partia"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {2, "Produkt"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {5, "Wozek"});
        // The only dictionary entry belongs to controller 1 and heading 2. Process 10 has "P7" as
        // ID2 and so shows "Szynka gotowana", while its ID1 "A-1" finds no entry.
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, :B, :C, :D)",
             {1, "P7", 2, "Szynka gotowana"});
        // Processes: start times out of key order; one of a controller that is gone.
        const QString proces = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, ID1, ID2,"
                               " ID5) values (:ID, :LOGGER, :START, :KONIEC, :PROGRAM, :ID1, :ID2, :ID5)";
        // The starts give the order 11 (08:00), 14 (08:01), 10 (09:00) and 12 (08:00 the next
        // day), which differs from the order of the ids. A sort by the wrong column is therefore
        // noticed.
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        exec(proces, {10, 1, t0.addSecs(3600), t0.addSecs(7200), 4, "A-1", "P7", "0"});
        exec(proces, {11, 2, t0, t0.addSecs(1800), 2, "B-2", "", "0"});
        exec(proces, {12, 1, t0.addDays(1), QVariant(), 4, "", "", ""});
        // LOGGERS has no row 99, so the join on ID_LOGGER drops this process: five are inserted
        // and four are listed.
        exec(proces, {13, 99, t0.addDays(2), QVariant(), 1, "", "", ""});
        // ID1 of a terminal process packs two fields of sixteen characters each. Here they are
        // "0000000000000001" and the product code "0000000000000022", which terminalParts() takes
        // apart again.
        exec(proces, {14, 3, t0.addSecs(60), t0.addSecs(600), 1, "00000000000000010000000000000022", "", ""});
    }

    void rowCountMatchesIsql()
    {
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        // isql-fb reads the same file as a separate program, so it counts committed rows only. The
        // "COUNT=" prefix lets the pattern below find the number among the headings and blank
        // lines that isql prints around it.
        const auto r = dbtest::isql(dbPath(),
                                    "select 'COUNT=' || count(*) from PROCES_MAIN C , LOGGERS D where"
                                    " C.ID_LOGGER = D.ID_LOGGER;\n");
        QCOMPARE(r.exitCode, 0);
        QRegularExpressionMatch m = QRegularExpression("COUNT=(\\d+)").match(r.output);
        QVERIFY2(m.hasMatch(), qPrintable(r.output));
        QCOMPARE(lista.IBQueryMain.recordCount(), m.captured(1).toInt());
        QCOMPARE(lista.IBQueryMain.recordCount(), 4);        // the process of the missing controller is not listed
        QCOMPARE(ids(lista), (QList<int>{11, 14, 10, 12}));  // by start time
    }

    // Follows one list through a series of title clicks: the same title again turns the direction
    // round, another title starts ascending. The SQL clause, the row order, the current process
    // and the header's arrow must agree.
    void titleSortTwiceIsDescending()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        QVERIFY(lista.otworz());
        lista.IBQueryMain.setRecNo(2);  // process 10
        // The list already opens in start order, yet this first click on the title gives ascending
        // and not a reversal. Only a second click on the same title turns it round.
        okno.kliknijTytul("START_DT");
        QCOMPARE(lista.KlauzulaSortowania, QString("ORDER by C.START_DT"));
        QCOMPARE(ids(lista), (QList<int>{11, 14, 10, 12}));
        okno.kliknijTytul("START_DT");
        QCOMPARE(lista.KlauzulaSortowania, QString("ORDER by C.START_DT desc"));
        QCOMPARE(ids(lista), (QList<int>{12, 10, 14, 11}));
        // The sort reopens the query, and the current record is found again by its id and not by
        // its row number. Process 10 was in row 2 and is now in row 1; keeping row 2 would have
        // landed on process 14.
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);  // still the same process
        QHeaderView* h = okno.grid()->horizontalHeader();
        QCOMPARE(h->sortIndicatorSection(), okno.kolumna("START_DT"));
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        // Another title starts ascending.
        okno.kliknijTytul("CAPTION_LOGGER");
        QVERIFY(lista.SortRosnaco);
        // Processes 10 and 12 both belong to "Komora 1", and the sort says nothing about their
        // order among themselves. Only the caption of the first row is compared, not the ids.
        QCOMPARE(lista.IBQueryMain.model().value(0, "CAPTION_LOGGER").toString(), QString("Komora 1"));
        // A calculated field does nothing.
        QVERIFY(!lista.sortujPoTytule("PRODUKT_NAME"));
        QCOMPARE(lista.PoleSortowania, QString("CAPTION_LOGGER"));
        // Clicking the header of the grid sorts too.
        emit h->sectionClicked(okno.kolumna("ID_PROCES"));
        // The signal carries a column index, which kolumna() looks up by field name, so the test
        // does not depend on where the layout puts the column. A new field starts ascending here
        // too.
        QCOMPARE(lista.KlauzulaSortowania, QString("ORDER by C.ID_PROCES"));
        QCOMPARE(ids(lista), (QList<int>{10, 11, 12, 14}));
    }

    // Calls DataSource1DataChange() by hand, since there is no window to do it. Its argument says
    // whether the list is visible: with false nothing is filled, with true the old details go at
    // once and the worker fetches new ones, reporting through szczegolyGotowe.
    void controllerIdentifiers()
    {
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        lista.IBQueryMain.setRecNo(2);  // process 10 on the hls-500
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);
        lista.DataSource1DataChange(false);
        QVERIFY(lista.RxMemoryData1().isEmpty());  // hidden window: no fill
        // The details come from the list's worker.
        int gotowe = 0;
        // A counter and not a flag: the second wait below asks for 2, so it cannot be satisfied by
        // the answer that belonged to the first process.
        lista.szczegolyGotowe = [&] { ++gotowe; };
        lista.DataSource1DataChange(true);
        // The wait keeps the event loop running, which lets the worker's answer reach this thread.
        // A plain comparison here would look at the panel too early.
        QTRY_COMPARE_WITH_TIMEOUT(gotowe, 1, helpers::testLimitMs());
        QVERIFY(!lista.terminal());
        const auto& rows = lista.RxMemoryData1();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].rodzaj, QString("Partia"));
        QCOMPARE(rows[0].nazwa, QString("A-1"));  // not in the dictionary: the value
        QCOMPARE(rows[1].rodzaj, QString("Produkt"));
        QCOMPARE(rows[1].nazwa, QString("Szynka gotowana"));
        QCOMPARE(rows[2].rodzaj, QString("Wozek"));
        QCOMPARE(rows[2].nazwa, QString());  // "0" on a hls-500
        QCOMPARE(rows[0].idProces, 10);

        lista.IBQueryMain.setRecNo(0);  // process 11 on the tks026: "0" stays
        lista.DataSource1DataChange(true);
        QVERIFY(lista.RxMemoryData1().isEmpty());  // the row before's are gone at once
        QTRY_COMPARE_WITH_TIMEOUT(gotowe, 2, helpers::testLimitMs());
        // Process 11 has "B-2" in ID1, nothing in ID2 and "0" in ID5. The blank identifier gets no
        // row, so ID5 stands at index 1 and not at index 2 as it did for process 10.
        QCOMPARE(lista.RxMemoryData1().size(), 2);
        QCOMPARE(lista.RxMemoryData1()[1].nazwa, QString("0"));
    }

    void terminalParts()
    {
        // The terminal's product name from its dictionary, read on the list's worker.
        exec("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME) values (:A, :N, :B, :C)",
             {1, 1, "0000000000000022", "Kiełbasa"});
        // Runs on each way out of the test, a failed check included, so that the product does not
        // stay behind in the shared database.
        const auto forget = qScopeGuard([&] { exec("delete from KEV120_ID1_ID8"); });
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        lista.IBQueryMain.setRecNo(1);  // process 14 on the terminal
        bool gotowe = false;
        lista.szczegolyGotowe = [&] { gotowe = true; };
        lista.DataSource1DataChange(true);
        QTRY_VERIFY_WITH_TIMEOUT(gotowe, helpers::testLimitMs());
        QVERIFY(lista.terminal());
        // czesc(n, k) gives part k of identifier n. For ID1, part 1 is the first sixteen
        // characters as they are, and part 2 is the dictionary name found for the code in the last
        // sixteen, "0000000000000022". Part 3 is empty here, and an empty identifier gives an
        // empty part.
        QCOMPARE(lista.czesc(1, 1), QString("0000000000000001"));
        QCOMPARE(lista.czesc(1, 2), QString("Kiełbasa"));
        QCOMPARE(lista.czesc(1, 3), QString());
        QCOMPARE(lista.czesc(2, 1), QString());  // ID2 empty
    }

    void windowShowsTheRightTab()
    {
        // "update or insert ... matching" writes the name whether or not MY_STRINGS already has a
        // row for this key. The row is in place before the window that shows it is built.
        exec("update or insert into MY_STRINGS (VALUE_NAME, VALUE_STR) values (:A, :B) matching (VALUE_NAME)",
             {"KEV120_ID2_NAME", "Partia KEV"});
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        // The test never calls otworz(): showing the window opens the query, and closing it closes
        // the query again, which the last check confirms.
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // The terminal tab's captions: two blanks and the identifier's name.
        QCOMPARE(okno.tytulIdentyfikatora(2)->text(), QString("  Partia KEV"));
        QCOMPARE(okno.tytulIdentyfikatora(1)->text(), QString("  "));
        QVERIFY(okno.tytulIdentyfikatora(8)->isReadOnly());
        QCOMPARE(okno.grid()->model()->rowCount(), 4);
        // Selecting a grid row moves the query's current record, and with the window visible that
        // also asks the worker for the details. In start order row 2 is process 10.
        okno.grid()->selectRow(2);  // process 10
        QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(okno.identyfikatory()->rowCount(), 3, helpers::testLimitMs());
        // Tab 1 holds the controller's identifiers and tab 0 the terminal's. One of them is
        // visible, depending on the device of the current process, and the switch comes with the
        // worker's answer, hence the waits before these checks.
        QVERIFY(okno.zakladki()->isTabVisible(1));
        QVERIFY(!okno.zakladki()->isTabVisible(0));
        QCOMPARE(okno.identyfikatory()->item(1, 1)->text(), QString("Szynka gotowana"));
        okno.grid()->selectRow(1);  // the terminal
        QTRY_VERIFY_WITH_TIMEOUT(okno.zakladki()->isTabVisible(0), helpers::testLimitMs());
        QVERIFY(!okno.zakladki()->isTabVisible(1));
        QVERIFY(testshots::save(okno, QStringLiteral("process-list")));
        okno.close();
        QVERIFY(!lista.IBQueryMain.isOpen());
    }

    // In the Russian display the list's dates take the Russian order and month numbers, not
    // the system's English month names.
    void russianDisplayDates()
    {
        // A default-constructed QLocale is a copy of the default in force at this moment. The
        // guard puts it back after the list and the window are gone, because they are declared
        // later and so destroyed earlier.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTRY_VERIFY_WITH_TIMEOUT(shown(lista), helpers::testLimitMs());
        const QAbstractItemModel* m = okno.grid()->model();
        QStringList teksty;
        // Collects the text of each cell. The '|' put between them keeps two neighbouring cells
        // from forming a match together, and the joined text is what a failure prints.
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                teksty << m->index(r, c).data().toString();
        const QString wszystko = teksty.join(QLatin1Char('|'));
        // Process 10 starts one hour after 08:00 on 1 March, so 09:00 is expected; the next line
        // is process 12, a whole day after 08:00.
        QVERIFY2(wszystko.contains(QStringLiteral("01.03.2026 09:00")), qPrintable(wszystko));
        QVERIFY2(wszystko.contains(QStringLiteral("02.03.2026 08:00")), qPrintable(wszystko));
        QVERIFY2(!wszystko.contains(QStringLiteral("Mar")), qPrintable(wszystko));
        // A picture is saved only when PRINTOUT_SHOTS names a folder. The result of save() is not
        // checked, so the pictures never decide the test.
        const QString folder = qEnvironmentVariable("PRINTOUT_SHOTS");
        if (!folder.isEmpty())
            okno.grab().save(folder + QStringLiteral("/process-list-ru.png"));
        okno.close();
    }

    // Every column of the list shows its title whole: a narrow design column ("Значение 1",
    // 64 pixels) widens to its title's longest word, the title broken between words.
    void titlesShownWhole()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // shownTitle() belongs to ColumnTitleHeader. If the grid had another kind of header the
        // cast would give null, and the check after it stops the test before the pointer is used.
        auto* header = qobject_cast<ui::ColumnTitleHeader*>(okno.grid()->horizontalHeader());
        QVERIFY(header);
        int shown = 0;
        for (int c = 0; c < header->count(); ++c) {
            // A hidden column has no room on the screen to show a title in, so only visible ones
            // are judged and counted.
            if (header->isSectionHidden(c))
                continue;
            ++shown;
            QVERIFY2(!header->shownTitle(c).shortened, qPrintable(header->shownTitle(c).lines.join(QLatin1Char('|'))));
        }
        // Without a lower bound the test would also pass with nearly all columns hidden, as the
        // loop would then have little or nothing to check.
        QVERIFY(shown > 10);
        okno.close();
    }

    // Where nothing maximises it (no window manager) the list opens as large as the smallest
    // screen (1024 x 700) has room for, and no smaller than its buttons' whole captions, also
    // when the user shrinks it as far as it goes.
    void opensLargeWithWholeCaptions_data()
    {
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("first size") << false;
        QTest::newRow("shrunk by the user") << true;
    }
    void opensLargeWithWholeCaptions()
    {
        QFETCH(bool, shrunk);
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // One by one pixel is less than the window accepts. Qt holds the size at the window's
        // minimum, which is the smallest a user can drag it to.
        if (shrunk)
            okno.resize(1, 1);
        // Lets the pending resize and layout events take effect; the sizes below would otherwise
        // be those from before the change.
        QCoreApplication::processEvents();
        const QRect ekran = okno.screen()->availableGeometry();
        // The window must stay smaller than the available area in both directions. With the check
        // below, an area of 1024 x 700 allows a first size from 1004 to 1023 wide and from 640 to
        // 699 high; after shrinking only the upper limit applies.
        QVERIFY2(okno.width() < ekran.width() && okno.height() < ekran.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(okno.width()).arg(okno.height())));
        if (!shrunk)
            QVERIFY2(okno.width() >= ekran.width() - 20 && okno.height() >= ekran.height() - 60,
                     qPrintable(QStringLiteral("%1x%2").arg(okno.width()).arg(okno.height())));
        int przyciski = 0;
        // The buttons are looked up by object name, so renaming one in the form fails here with
        // the missing name as the message.
        for (const char* nazwa : {"sb_wykres", "sb_filtr", "sb_pokaz", "sb_drukuj", "sb_uwaga", "RxSpeedButton2",
                                  "RxSpeedButton1", "RxSpeedButton3", "SB_Zamknij"}) {
            auto* b = okno.findChild<QToolButton*>(QString::fromLatin1(nazwa));
            QVERIFY2(b, nazwa);
            if (b->isHidden())
                continue;
            ++przyciski;
            // sizeHint() is the width the button needs for its caption and margins. A narrower
            // button would cut the text, and one reaching past the window's edge could not be read
            // or clicked.
            QVERIFY2(
                b->width() >= b->sizeHint().width() && okno.rect().contains(b->geometry()),
                qPrintable(QStringLiteral("%1: %2 of %3").arg(b->text()).arg(b->width()).arg(b->sizeHint().width())));
        }
        // Nine names are listed and hidden buttons are skipped. At least eight must have been
        // measured, so one may be hidden without emptying the test of its meaning.
        QVERIFY(przyciski >= 8);
        if (!shrunk) {
            const QString folder = qEnvironmentVariable("PRINTOUT_SHOTS");
            if (!folder.isEmpty())
                okno.grab().save(folder + QStringLiteral("/process-list-no-window-manager.png"));
        }
        okno.close();
    }

    // At its first size on the smallest screen (1024 x 700) the start and end read whole and
    // every column is as wide as what it shows: the operator column ("0") takes its title's
    // width. A stored layout's widths hold, a date never narrower than its text even so.
    void datesShownWhole_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("design layout") << false;
        QTest::newRow("stored layout") << true;
    }
    void datesShownWhole()
    {
        QFETCH(bool, stored);
        // Declared first and so run last, after the window and the list are destroyed. It removes
        // the stored layout by the prefix of its names, and does no harm in the row that stored
        // none.
        const auto forget
            = qScopeGuard([&] { exec("delete from MY_STRINGS where VALUE_NAME starting 'PROCESS_LIST_'"); });
        if (stored) {
            // Starts from the design layout and changes two widths: 40 pixels is too narrow for a
            // date with its time and must be overruled, 260 for the product name must be kept
            // exactly. The other columns keep their design widths.
            QList<KolumnaListy> kolumny = domyslneKolumnyListy();
            for (KolumnaListy& k : kolumny)
                k.szerokosc = k.pole == "START_DT" ? 40 : k.pole == "PRODUKT_NAME" ? 260 : k.szerokosc;
            // Stored before the window is built, because the window takes its column widths from
            // the stored layout.
            QVERIFY(ZapiszUkladKolumn(*dm_, kolumny));
        }
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        QVERIFY(lista.otworz());
        okno.setWindowState(Qt::WindowMaximized);  // as the list opens
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Widths follow the text in the cells. Measuring before the worker has delivered the rows
        // and their calculated columns would judge cells that are still to be filled.
        QTRY_VERIFY_WITH_TIMEOUT(shown(lista), helpers::testLimitMs());
        QCoreApplication::processEvents();
        // QRect::right() is left + width - 1, so a window 1024 wide at x = 0 ends at 1023 and
        // still fits. The same holds for bottom() and the height of 700.
        QVERIFY(okno.frameGeometry().right() < 1024 && okno.frameGeometry().bottom() < 700);
        QTableView* g = okno.grid();
        // With no rows there would be no date cells to find cut, and the checks below would pass
        // without having looked at anything.
        QVERIFY(g->model()->rowCount() > 0);
        for (const char* pole : {"START_DT", "END_DT"}) {
            const QStringList cut = celltest::cutCells(g, okno.kolumna(pole));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
        const auto* header = qobject_cast<ui::ColumnTitleHeader*>(g->horizontalHeader());
        for (int c = 0; c < header->count(); ++c)
            QVERIFY2(header->isSectionHidden(c) || !header->shownTitle(c).shortened,
                     qPrintable(header->shownTitle(c).lines.join('|')));
        if (stored) {
            QCOMPARE(g->columnWidth(okno.kolumna("PRODUKT_NAME")), 260);
        } else {
            const int op = okno.kolumna("OperatorStr");
            QCOMPARE(g->columnWidth(op), header->titleWidth(op));
        }
        const QString folder = qEnvironmentVariable("PRINTOUT_SHOTS");
        if (!folder.isEmpty())
            okno.grab().save(folder + QStringLiteral("/process-list-%1.png").arg(stored ? "stored" : "design"));
        okno.close();
    }

    // The identifier print toggles: read from "column.ini" at creation, the mask of the
    // toggles not pressed, written back at close, and nothing written in archive mode.
    void printToggles_data()
    {
        QTest::addColumn<bool>("archiwum");
        QTest::newRow("normal") << false;
        QTest::newRow("archive mode") << true;
    }
    void printToggles()
    {
        QFETCH(bool, archiwum);
        // The window looks for "column.ini" in the program folder. Pointing that to the temporary
        // folder keeps the test on a file of its own.
        processSettings().setProgramFolder(dir_.path());
        const QString plik = dir_.filePath(QStringLiteral("column.ini"));
        // The data row before this one leaves its file behind, so each run starts by removing it
        // and writing known values.
        QFile::remove(plik);
        {
            // The block ends the life of this IniFile before the window opens the same file.
            ini::IniFile ini(plik);
            ini.WriteString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID1_Print"), QStringLiteral("true"));
            ini.WriteString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID3_Print"), QStringLiteral("TRUE"));
            // Only "true" counts as pressed, in upper or lower case. "yes" does not, so toggle 4
            // starts released just like those with no entry.
            ini.WriteString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID4_Print"), QStringLiteral("yes"));
        }
        processSettings().TylkoPodglad = archiwum;
        ProcessList lista(*dm_);
        {
            TFormProcesyLista okno(lista);
            // Toggle i stands for the bit worth 2^(i-1), and the bit is set while the toggle is
            // not pressed. With 1 and 3 pressed the mask is 255 - 1 - 4 = 250.
            QCOMPARE(okno.MaskaDrukowanychId(), 250);
            okno.przyciskDruku(8)->setChecked(true);
            okno.przyciskDruku(1)->setChecked(false);
            // Pressing toggle 8 takes its bit 128 out and releasing toggle 1 puts its bit 1 back:
            // 250 - 128 + 1 = 123.
            QCOMPARE(okno.MaskaDrukowanychId(), 250 - 128 + 1);
            okno.show();
            okno.reject();
        }
        // The setting is shared by the whole program. It is put back before the file is compared,
        // so a failure below cannot leave the later tests in archive mode.
        processSettings().TylkoPodglad = false;
        const ini::IniFile ini(plik);
        const auto klucz = [&](int i) {
            return ini.ReadString(QStringLiteral("FormProcesyLista"), QStringLiteral("ID%1_Print").arg(i));
        };
        // In archive mode the file must be as it was written above: toggle 1 keeps "true" although
        // it was released, and toggle 8 has no entry although it was pressed.
        if (archiwum) {
            QCOMPARE(klucz(1), QStringLiteral("true"));
            QCOMPARE(klucz(8), QString());
            return;
        }
        // Closing rewrites the entries as "TRUE" for pressed and "False" for released. That is why
        // the "yes" of toggle 4, which was read as released, comes back as "False".
        QCOMPARE(klucz(1), QStringLiteral("False"));
        QCOMPARE(klucz(3), QStringLiteral("TRUE"));
        QCOMPARE(klucz(4), QStringLiteral("False"));
        QCOMPARE(klucz(8), QStringLiteral("TRUE"));
    }

    // A new list starts out of date, and Pokaz() then runs the filter before showing anything.
    // When the filter returns -1 the window stays hidden and the list stays out of date, so the
    // next Pokaz() would ask again.
    void staleListRunsTheFilterFirst()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        int filters = 0;
        okno.filtr = [&] {
            ++filters;
            return -1;  // cancelled
        };
        QVERIFY(lista.ListaNieaktualna);
        okno.Pokaz();
        QCOMPARE(filters, 1);
        QVERIFY(lista.ListaNieaktualna);
        QVERIFY(!okno.isVisible());
    }

    // OtworzProces() narrows the list to one process, fills the identifiers, calls the given
    // function and then closes the query and puts the old SQL back. All of it happens within the
    // call, which is why the counts are compared without a wait.
    void openOneProcess()
    {
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        // Cleared here so that the check further down proves OtworzProces() itself marks the list
        // out of date; a new list would be so anyway.
        lista.ListaNieaktualna = false;
        const QStringList kept = lista.IBQueryMain.sqlLines();
        int charts = 0;
        int recalculated = 0;
        lista.jestPaster = true;
        lista.przeliczF0 = [&](int id) { recalculated = id; };
        // The checks inside run while the query is still open on the one process. A failed one
        // leaves only this function, so the counter is raised first and still shows that the call
        // took place.
        lista.OtworzProces(10, [&] {
            ++charts;
            QCOMPARE(lista.IBQueryMain.recordCount(), 1);
            QCOMPARE(lista.IBQueryMain.field(0).toInt(), 10);
            QCOMPARE(lista.RxMemoryData1().size(), 3);  // filled although the list is hidden
        });
        QCOMPARE(charts, 1);
        QCOMPARE(recalculated, 10);
        QVERIFY(!lista.OtwartyZZewnatrz);
        QVERIFY(!lista.IBQueryMain.isOpen());
        QCOMPARE(lista.IBQueryMain.sqlLines(), kept);
        QVERIFY(lista.ListaNieaktualna);
        // Nothing to chart: a process that is not there, or no id.
        lista.OtworzProces(999, [&] { ++charts; });
        // Neither an unknown id nor 0 may call the function, so the counter stays at the 1 from
        // process 10.
        lista.OtworzProces(0, [&] { ++charts; });
        QCOMPARE(charts, 1);
    }

    void badSqlIsReportedAndLeftClosed()
    {
        ProcessList lista(*dm_);
        QString shown;
        // Takes the place of the message box, so that the test can read the text and does not stop
        // at a dialog.
        lista.pokazBlad = [&](const QString& t) { shown = t; };
        lista.IBQueryMain.setSql(QStringList{"select * from NO_SUCH_TABLE", " ORDER BY 1"});
        QVERIFY(!lista.otworz());
        // The message begins with a fixed sentence, followed by the database's own text, which
        // names the missing table. Both parts are checked, as the second is what tells the user
        // the cause.
        QVERIFY2(shown.startsWith(QStringLiteral("Не удалось открыть список процессов.\n")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("NO_SUCH_TABLE")), qPrintable(shown));
        QVERIFY(!lista.IBQueryMain.isOpen());
    }

    // The demonstration's controllers and products (scripts/run-simulators.json) in the list
    // maximised on the smallest screen (1024 x 700), the calculated values in: every name
    // whole (broken over lines where the value columns leave it too little room), every
    // date and number whole, page after page.
    void demonstrationNamesShownWholeWithTheValues()
    {
        QFile scenario(helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"));
        QVERIFY(scenario.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(scenario.readAll()).object();
        const auto forget = qScopeGuard([&] {
            // The added rows use process ids from 1000 and controller ids from 100, above those of
            // the seed, so these conditions leave the seed alone. Samples go first and controllers
            // last. The guard is set before the first insert and also clears a half-finished one.
            exec("delete from PROCES_DATA_026 where ID_PROCES >= 1000");
            exec("delete from PROCES_MAIN where ID_PROCES >= 1000");
            exec("delete from NAZWY_PROGRAMOW where ID_LOGGER >= 100");
            exec("delete from LOGGERS where ID_LOGGER >= 100");
        });
        int logger = 100;
        int proces = 1000;
        QStringList names;
        const QDateTime t0(QDate(2026, 3, 1), QTime(6, 0));
        for (const QJsonValue& line : root.value("lines").toArray())
            for (const QJsonValue& deviceValue : line.toObject().value("devices").toArray()) {
                const QJsonObject device = deviceValue.toObject();
                // A device without a "controller" entry counts as a controller; only an explicit
                // false leaves it out.
                if (!device.value("controller").toBool(true))
                    continue;
                const QString caption = device.value("caption").toString();
                exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (:ID, :CAPTION, :TYPE)",
                     {logger, caption, device.value("family").toString()});
                names << caption;
                QJsonArray programs = device.value("state").toObject().value("programNames").toArray();
                // A device with no program names still gets one process, through a single empty
                // name. It has program number 1 and no entry in NAZWY_PROGRAMOW.
                if (programs.isEmpty())
                    programs.append(QString());
                for (int n = 0; n < programs.size(); ++n) {
                    const QString program = programs.at(n).toString();
                    if (!program.isEmpty()) {
                        // The program number n + 1 is written here and again in the process below.
                        // The two together let the list turn the number into the program's name.
                        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, "
                             "ID_PROCES) values (:A, :B, :C, 95, 5, 0)",
                             {logger, n + 1, program});
                        names << program;
                    }
                    // Starts lie ten minutes apart over all devices: process 1000 at 06:00, 1001
                    // at 06:10. Distinct times give the list one definite order.
                    const QDateTime start = t0.addSecs(600 * (proces - 1000));
                    exec("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR) values (:ID, "
                         ":LOGGER, :START, :KONIEC, :PROGRAM)",
                         {proces, logger, start, start.addSecs(5400), n + 1});
                    // Sample ids are the process id times ten plus i, so process 1000 gets 10000
                    // to 10002 and 1001 starts at 10010. With three samples each they cannot meet.
                    // The samples give the calculated value columns something to show.
                    for (int i = 0; i < 3; ++i)
                        exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, "
                             "HUMIDITY) values (:A, :B, :C, :D, :E, :F)",
                             {proces * 10 + i, proces, start.addSecs(60 * i), 700 + 35 * i, 540 + 20 * i, 45});
                    ++proces;
                }
                ++logger;
            }
        // Missing keys in the JSON read as empty arrays and would leave the loops without work.
        // This check catches a scenario file that has changed its shape.
        QVERIFY(names.size() > 20);

        // In the program's display language, its dates as short as they show there.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        QVERIFY(lista.otworz());
        okno.setWindowState(Qt::WindowMaximized);  // as the list opens
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTableView* g = okno.grid();
        // The rows in sight came from the list's worker with their calculated columns, and
        // the columns and rows were laid out for them.
        const auto settle = [&] {
            // Waits only for the rows in sight, since the other rows may still be without their
            // values. rowAt(0) is -1 when there is no row at the top edge, hence the max with 0. A
            // timeout comes back as false and fails the caller's check.
            const bool in = QTest::qWaitFor(
                [&] {
                    for (int r = std::max(0, g->rowAt(0)); r < celltest::rowsInSight(g); ++r)
                        if (!lista.IBQueryMain.model().wczytany(r) || !lista.wyliczonySiatki(r))
                            return false;
                    return true;
                },
                helpers::testLimitMs());
            // Handling one round of events can post another, for instance when new text changes a
            // column width and that changes the row heights. Several rounds let the layout come to
            // rest.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            return in;
        };
        QVERIFY(settle());
        QVERIFY(testshots::save(okno, QStringLiteral("process-list-demonstration-names")));
        QStringList seen;
        QStringList cut;
        // The loop normally ends at the bottom of the scroll bar. The limit of 50 pages only keeps
        // it finite if the end is not reached.
        for (int page = 0; page < 50; ++page) {
            for (const char* pole : {"CAPTION_LOGGER", "PRODUKT_NAME"}) {
                const int c = okno.kolumna(QLatin1String(pole));
                // Notes the model's text for the rows in sight on this page, the same range that
                // settle() waited for. Whether the text fits its cell is judged separately by
                // cutWrappedCells().
                for (int r = std::max(0, g->rowAt(0)); r >= 0 && r <= celltest::rowsInSight(g) - 1; ++r)
                    seen << g->model()->index(r, c).data().toString();
                for (const QString& cell : celltest::cutWrappedCells(g, c))
                    cut << QLatin1String(pole) + QStringLiteral(" ") + cell;
            }
            cut << celltest::cutOutsideTextColumns(g);
            QScrollBar* bar = g->verticalScrollBar();
            // Tested after the page has been examined, so the last page is included. After each
            // step settle() runs again, because the new page brings rows whose values may still be
            // on their way.
            if (bar->value() >= bar->maximum())
                break;
            bar->setValue(bar->value() + bar->pageStep());
            QVERIFY(settle());
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // An empty list of cut cells proves little if some rows never came into sight. Each
        // caption and program name must therefore have been seen on one of the pages.
        for (const QString& name : std::as_const(names))
            QVERIFY2(seen.contains(name), qPrintable(name));
        okno.close();
    }
};

// Provides main() with a QApplication and runs the private slots as tests. The .moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProcessList)
#include "tst_processlist.moc"
