/*
 * Runs the process filter against a real database seeded in a temporary folder and compares the
 * process numbers it lists with those that isql-fb returns for a condition written by hand.
 * Settings become a query through zapytanieFiltru, and zastosujFiltr puts that query on a
 * ProcessList, whose rows are then read back. The window tests queue a timer first and then enter
 * a blocking dialog, so the timer acts as the user. All tests share one connection and the rows
 * seeded by initTestCase, so a changed seed row can change the expected result of several tests.
 * What columnLayout stores also stays in that database until the screenshots test deletes it.
 */
#include <memory>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/vyx/core/background/WaitViews.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessFilter.h"
#include "vyx/core/history/ProcessFilterChoices.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListColumns.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProcesyLista.h"

using namespace vyx;

// Lets a QVariant carry the settings, which addColumn and QFETCH need for a column of this type.
Q_DECLARE_METATYPE(UstawieniaFiltru)

// The process filter on a seeded database, each setting against a query written by hand
// and run with isql-fb; the stored column layout of the list.
class TestProcessFilter : public QObject {
    Q_OBJECT

    // The height of a desktop's title bar, which the offscreen frame leaves out.
    static constexpr int kTitleBar = 30;
    // Declared before dm_ so that it is destroyed after it: the database module goes first, then
    // the folder that holds its file.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // The values must stand in the order in which the placeholders appear in the statement. QFAIL
    // returns from this helper only, so a failed write marks the test as failed while the caller
    // carries on.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // Relies on column 0 of the list's query being the process number. The row order is kept, so
    // comparisons check sorting as well as selection.
    static QList<int> ids(ProcessList& l)
    {
        QList<int> r;
        for (int row = 0; row < l.IBQueryMain.recordCount(); ++row)
            r << l.IBQueryMain.model().value(row, 0).toInt();
        return r;
    }

    // The processes the hand-written condition selects, by isql-fb.
    QList<int> reference(const QString& where)
    {
        // The "ID=" mark lets the expression below pick the numbers out of isql's headings and
        // blank lines. The brackets round the condition matter: without them an "or" in it would
        // escape the join, and a process would be listed once for each logger. The sort by
        // START_DT gives the order the filtered list must have.
        const auto r = dbtest::isql(dbPath(),
                                    "select 'ID=' || c.ID_PROCES from PROCES_MAIN c, LOGGERS d where "
                                    "c.ID_LOGGER = d.ID_LOGGER and ("
                                        + where + ") order by c.START_DT;\n");
        // A failed run only warns, and the caller gets an empty or short list. The data-driven
        // test refuses an empty one.
        if (r.exitCode != 0)
            qWarning() << r.output;
        QList<int> ids;
        auto it = QRegularExpression("ID=(\\d+)").globalMatch(r.output);
        while (it.hasNext())
            ids << it.next().captured(1).toInt();
        return ids;
    }

    // A new list for each call, so no earlier filter can show through. The callback turns a text
    // typed for product list n into the codes to search for.
    QList<int> filtered(const UstawieniaFiltru& u)
    {
        ProcessList lista(*dm_);
        ProcessFilterChoices wybory(*dm_);
        zastosujFiltr(lista, zapytanieFiltru(u, [&](int n, const QString& t) { return wybory.kodyProduktu(n, t); }));
        return ids(lista);
    }

    static QString id(std::initializer_list<const char*> parts)
    {
        // Each part fills a slot of 16 characters, padded on the right with zeros. The parts "0",
        // "0", "0", "2222" give 48 zeros, then 2222 and 12 more zeros, so the code starts at
        // character 49.
        QString r;
        for (const char* p : parts)
            r += QString::fromLatin1(p).leftJustified(16, '0');
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dbPath());
        // Must come before the first exec, which works through this module's connection.
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ID_NAGLOWEK1, ID_NAGLOWEK2,"
                               " ID_NAGLOWEK3) values (:ID, :CAPTION, :TYPE, :N1, :N2, :N3)";
        // Loggers 1 and 2 carry the kinds 2 and 5 in opposite order. A value of kind 5 is thus in
        // ID2 for logger 1 and in ID1 for logger 2, and a filter that looked at one column only
        // would miss a process.
        exec(logger, {1, "Komora 1", "hls-500", 2, 5, 0});
        exec(logger, {2, "Komora 2", "tks026", 5, 2, 0});
        exec(logger, {3, "Terminal", "kev120", 0, 0, 0});
        // Product list 1: two names beginning with "SZY".
        const QString entry = "insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) values (1, "
                              ":N, :C, :NAME, 1)";
        // "SZY" must find the codes 1111 and 2222 and leave out 3333.
        exec(entry, {1, "1111", "SZYNKA"});
        exec(entry, {2, "2222", "SZYNKA GOT"});
        exec(entry, {3, "3333", "BOCZEK"});
        const QString proces
            = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, OPERATOR, ID1,"
              " ID2) values (:ID, :L, :S, :E, :P, :O, :ID1, :ID2)";
        // The processes start one day apart in the order of their numbers, so sorting by START_DT
        // gives 10 to 16.
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        exec(proces, {10, 1, t0, t0.addSecs(5400), 4, 1, "A-1", "O'Brien; --"});
        exec(proces, {11, 2, t0.addDays(1), t0.addDays(1).addSecs(600), 2, 2, "O'Brien; --", "P7"});
        exec(proces, {12, 1, t0.addDays(2), QVariant(), 4, 1, "B-2", "P7"});
        // The next four rows test the slots of ID1: 1111 in the first, 2222 in the fourth, 1112 in
        // the second as a near miss for 1111, and 4455 in the second for the search with XX.
        exec(proces, {13, 3, t0.addDays(3), QVariant(), 1, 7, id({"1111"}), ""});
        exec(proces, {14, 3, t0.addDays(4), QVariant(), 1, 8, id({"0", "0", "0", "2222"}), ""});
        exec(proces, {15, 3, t0.addDays(5), QVariant(), 1, 7, id({"3333", "1112"}), ""});
        exec(proces, {16, 3, t0.addDays(6), QVariant(), 1, 7, id({"0", "4455"}), ""});
    }

    // The rows copy nic, directly or through another row, so each differs from "no filter" only by
    // the settings named there. Every condition must select at least one process, or the test
    // fails.
    void conditionsMatchHandWrittenQueries_data()
    {
        QTest::addColumn<UstawieniaFiltru>("settings");
        QTest::addColumn<QString>("where");
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        UstawieniaFiltru nic;
        nic.zakres = false;
        QTest::newRow("nothing ticked") << nic << "1 = 1";
        UstawieniaFiltru czas = nic;
        czas.zakres = true;
        // Both ends of the range are put to the test: process 10 starts exactly on date1 and
        // process 12 exactly on date2. Process 11 lies between them but belongs to logger 2, so 10
        // and 12 remain.
        czas.date1 = t0;
        czas.date2 = t0.addDays(2);
        czas.idSterownika = 1;
        QTest::newRow("time range and controller")
            << czas << "c.START_DT >= '2026-03-01 08:00' and c.START_DT <= '2026-03-03 08:00' and c.ID_LOGGER = 1";
        UstawieniaFiltru program = nic;
        program.program = true;
        program.numerProgramu = 4;
        QTest::newRow("program") << program << "c.PROGRAM_NR = 4";
        UstawieniaFiltru numery = nic;
        numery.numery = true;
        // Both ends belong to the range: 11, 12, 13 and 14 are expected.
        numery.nr1 = 11;
        numery.nr2 = 14;
        QTest::newRow("number range") << numery << "c.ID_PROCES between 11 and 14";
        UstawieniaFiltru kev = nic;
        kev.opcje = true;
        kev.stronaKev = true;
        kev.idKev[0] = QStringLiteral("SZY");
        QString dwaKody;
        // Eight slots of 16 characters start at 1, 17, 33 and so on up to 113. Process 13 matches
        // 1111 at character 1 and process 14 matches 2222 at character 49. The leading "1 = 0"
        // lets every term begin with "or" without selecting anything itself.
        for (const char* kod : {"1111", "2222"})
            for (int k = 0; k < 8; ++k)
                dwaKody += QStringLiteral(" or substring(c.ID1 from %1 for 4) = '%2'").arg(16 * k + 1).arg(kod);
        QTest::newRow("KEV-120 text of two names") << kev << "1 = 0" + dwaKody;
        UstawieniaFiltru wzor = kev;
        // XX at the end leaves the last two characters open, so only "44" is compared. Process 16
        // matches with 4455 at character 17.
        wzor.idKev[0] = QStringLiteral("44XX");
        QString wzorKodu;
        for (int k = 0; k < 8; ++k)
            wzorKodu += QStringLiteral(" or substring(c.ID1 from %1 for 2) = '44'").arg(16 * k + 1);
        QTest::newRow("typed text ending in XX") << wzor << "1 = 0" + wzorKodu;
        UstawieniaFiltru operator7 = kev;
        // Copied from kev, so its product text has to be cleared or it would narrow the result
        // further. Operator 7 alone gives 13, 15 and 16.
        operator7.idKev[0].clear();
        operator7.idOperatora = 7;
        QTest::newRow("KEV-120 operator") << operator7 << "c.OPERATOR = 7";
        UstawieniaFiltru rodzaje = nic;
        rodzaje.opcje = true;
        rodzaje.rodzaje[1] = {2, QStringLiteral("P7")};
        // The spaces round the value must be trimmed, as the hand-written condition has none. The
        // doubled quote there is SQL's way to write one quote inside a text.
        rodzaje.rodzaje[4] = {5, QStringLiteral(" O'Brien; -- ")};
        rodzaje.rodzaje[6] = {2, QString()};  // a kind without a value adds nothing
        // With "or" this selects 10 and 11. Process 12 also holds P7 in ID2, but for logger 1 that
        // column is of kind 5, so it does not count as kind 2.
        rodzaje.lub = true;
        QTest::newRow("kind rows 2 and 5 joined by or")
            << rodzaje
            << "(d.ID_NAGLOWEK1 = 2 and c.ID1 = 'P7') or (d.ID_NAGLOWEK2 = 2 and c.ID2 = 'P7')"
               " or (d.ID_NAGLOWEK1 = 5 and c.ID1 = 'O''Brien; --') or (d.ID_NAGLOWEK2 = 5 and c.ID2 = 'O''Brien; --')";
        UstawieniaFiltru oba = rodzaje;
        // Only process 11 has both values, P7 as kind 2 and the other as kind 5, so "and" leaves
        // it alone in the list.
        oba.lub = false;
        QTest::newRow("kind rows joined by and")
            << oba
            << "((d.ID_NAGLOWEK1 = 2 and c.ID1 = 'P7') or (d.ID_NAGLOWEK2 = 2 and c.ID2 = 'P7'))"
               " and ((d.ID_NAGLOWEK1 = 5 and c.ID1 = 'O''Brien; --') or (d.ID_NAGLOWEK2 = 5 and c.ID2 = 'O''Brien; "
               "--'))";
    }
    void conditionsMatchHandWrittenQueries()
    {
        QFETCH(UstawieniaFiltru, settings);
        QFETCH(QString, where);
        const QList<int> expected = reference(where);
        // An empty reference would agree with an empty filter result and prove nothing, for
        // instance after a mistake in the hand-written condition.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(filtered(settings), expected);
    }

    // A value with a quote and a comment mark finds its processes and raises nothing.
    void quotedValueFindsItsProcess()
    {
        UstawieniaFiltru u;
        u.zakres = false;
        u.opcje = true;
        u.rodzaje[0] = {5, QStringLiteral("O'Brien; --")};
        QCOMPARE(filtered(u), (QList<int>{10, 11}));
        u.opcje = true;
        u.stronaKev = true;
        // Removes the kind row set above, so that the KEV-120 text is what the second search
        // depends on.
        u.rodzaje = {};
        u.idKev[1] = QStringLiteral("O'BRIEN; --");  // no such name: searched as a code
        QCOMPARE(filtered(u), QList<int>{});
    }

    void cancelLeavesTheList()
    {
        ProcessList lista(*dm_);
        UstawieniaFiltru u;
        u.zakres = false;
        u.program = true;
        u.numerProgramu = 4;
        // These settings hold no product text to look up, so an empty callback is enough.
        zastosujFiltr(lista, zapytanieFiltru(u, {}));
        const QList<int> before = ids(lista);
        TFormFiltrProcesow filtr(*dm_, lista);
        // Queued before Wykonaj, which blocks until the window is closed; the timer fires inside
        // its event loop. Wykonaj gives -1 after a cancel and 0 after OK.
        QTimer::singleShot(0, &filtr, &QDialog::reject);
        QCOMPARE(filtr.Wykonaj(), -1);
        QCOMPARE(ids(lista), before);
        QVERIFY(lista.IBQueryMain.isOpen());
        // OK with the time range off lists every process.
        filtr.cb_Zakres->setChecked(false);
        QTimer::singleShot(0, &filtr, &TFormFiltrProcesow::accept);
        QCOMPARE(filtr.Wykonaj(), 0);
        QCOMPARE(ids(lista), reference("1 = 1"));
    }

    // The list's reading held on its worker and cancelled in the wait, from the list's opening
    // and from its filter button: the list stays closed and is not read again (one wait), the
    // window does not open. A reading that fails is said once and opens no window.
    void cancelledOrFailedReadingIsNotRepeated()
    {
        // The filter window's own reads of its choices run on the window thread; a loaded
        // machine must not cut them here, where the worker's cancelled reading is the point.
        const db::CallBound::StartUp notCut;
        testing::WaitViews views;
        ProcessList lista(*dm_);
        QStringList bledy;
        // Errors are collected here, so the test can count them and read their text.
        lista.pokazBlad = [&](const QString& t) { bledy << t; };
        TFormFiltrProcesow filtr(*dm_, lista);
        filtr.cb_Zakres->setChecked(false);
        TFormProcesyLista okno(lista);
        okno.filtr = [&] { return filtr.Wykonaj(); };
        // Were the list window to open (modal), it is closed at once and noted.
        int otwarte = 0;
        // Pokaz would block for good if the list window opened, so this timer closes it and counts
        // the event. The isModal test spares the window that show() puts up further down.
        QTimer straz;
        connect(&straz, &QTimer::timeout, [&] {
            if (okno.isVisible() && okno.isModal()) {
                ++otwarte;
                okno.reject();
            }
        });
        straz.start(20);

        // Occupies the list's worker, so the reading has to wait and the wait view appears. It
        // must be in place before Pokaz starts the reading.
        auto busy = std::make_unique<testing::BusyWorker>(lista.watek());
        views.cancelWhenShown = true;
        QTimer::singleShot(0, &filtr, &TFormFiltrProcesow::accept);
        okno.Pokaz();
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));
        // A second attempt at the reading would have raised a second wait view.
        QCOMPARE(views.shown, 1);
        QCOMPARE(otwarte, 0);
        QVERIFY(!lista.IBQueryMain.isOpen());
        QVERIFY(lista.ListaNieaktualna);
        QVERIFY(bledy.isEmpty());
        // Frees the worker, which the otworz call below needs for a reading that succeeds.
        busy.reset();

        // The filter button of the window shown on an open list.
        views.cancelWhenShown = false;
        QVERIFY(lista.otworz());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        busy = std::make_unique<testing::BusyWorker>(lista.watek());
        views.cancelWhenShown = true;
        // Starts the count afresh, so that only waits caused by the button are counted.
        views.shown = 0;
        QTimer::singleShot(0, &filtr, &TFormFiltrProcesow::accept);
        // click() returns only after the filter window has closed and its reading has ended, so
        // the checks can follow at once.
        okno.findChild<QToolButton*>(QStringLiteral("sb_filtr"))->click();
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));
        QCOMPARE(views.shown, 1);
        QVERIFY(!lista.IBQueryMain.isOpen());
        QVERIFY(lista.ListaNieaktualna);
        okno.close();
        busy.reset();
        views.cancelWhenShown = false;

        // A failed reading.
        okno.filtr = [&] {
            // Takes the place of the filter window with a query that the database itself must
            // reject. The false from zastosujFiltr is passed on as -1, the same answer as a
            // cancel.
            ZapytanieFiltru z;
            z.linie = QStringList{"select * from NO_SUCH_TABLE", " ORDER BY 1"};
            return zastosujFiltr(lista, z) ? 0 : -1;
        };
        okno.Pokaz();
        QCOMPARE(bledy.size(), 1);
        QVERIFY2(bledy[0].contains(QStringLiteral("NO_SUCH_TABLE")), qPrintable(bledy[0]));
        QCOMPARE(otwarte, 0);
        QVERIFY(lista.ListaNieaktualna);
    }

    void columnLayout()
    {
        ProcessList lista(*dm_);
        // No stored rows: the design layout.
        {
            TFormProcesyLista okno(lista);
            QCOMPARE(okno.kolumnyWKolejnosci().size(), domyslneKolumnyListy().size());
            QCOMPARE(okno.kolumna("PRODUKT_NAME"), 4);
        }
        // Drag END_DT to the front, retitle "Nr prog.", hide the operator; store as OK does.
        {
            TFormProcesyLista okno(lista);
            QHeaderView* h = okno.grid()->horizontalHeader();
            // moveSection counts by position on the screen, while kolumna gives the column's
            // number in the model, hence the conversion through visualIndex.
            h->moveSection(h->visualIndex(okno.kolumna("END_DT")), 0);
            // Read after the move, so the list already has END_DT first. The edits below change
            // this copy only, and ZapiszUkladKolumn stores it.
            QList<KolumnaListy> k = okno.kolumnyWKolejnosci();
            for (KolumnaListy& c : k) {
                // A width of -1 stands for a hidden column.
                if (c.pole == "OperatorStr")
                    c.szerokosc = -1;
                if (c.tytul == "Nr prog.")
                    c.tytul = "Program nr";
                if (c.pole == "START_DT")
                    c.tytul = "Start";  // a fixed title: shown as designed
            }
            QVERIFY(ZapiszUkladKolumn(*dm_, k));
        }
        // A restart applies it.
        TFormProcesyLista okno(lista);
        const QList<KolumnaListy> k = okno.kolumnyWKolejnosci();
        QCOMPARE(k.first().pole, QString("END_DT"));
        // After a restart END_DT is column 0 of the model itself, not just a section dragged to
        // the front.
        QCOMPARE(okno.kolumna("END_DT"), 0);
        QVERIFY(okno.grid()->isColumnHidden(okno.kolumna("OperatorStr")));
        QCOMPARE(okno.grid()->model()->headerData(okno.kolumna("START_DT"), Qt::Horizontal).toString(),
                 QString("Начало процесса"));
        bool retitled = false;
        for (int i = 0; i < k.size(); ++i)
            retitled |= okno.grid()->model()->headerData(i, Qt::Horizontal).toString() == "Program nr";
        QVERIFY(retitled);
        // A column that was not edited comes through storing and reading with its width.
        QCOMPARE(okno.grid()->columnWidth(okno.kolumna("ID_PROCES")), 72);
        // Confirming again without changes keeps the same layout.
        QVERIFY(ZapiszUkladKolumn(*dm_, k));
        TFormProcesyLista again(lista);
        // Order and widths are compared with the layout before the second store, the hidden column
        // included.
        QCOMPARE(again.kolumnyWKolejnosci().size(), k.size());
        for (int i = 0; i < k.size(); ++i) {
            QCOMPARE(again.kolumnyWKolejnosci()[i].pole, k[i].pole);
            QCOMPARE(again.kolumnyWKolejnosci()[i].szerokosc, k[i].szerokosc);
        }
    }

    // A stored position that is no number or lies outside the grid is skipped.
    void badStoredPositionIsSkipped_data()
    {
        QTest::addColumn<QString>("position");
        QTest::newRow("not a number") << "xx";
        QTest::newRow("outside the grid") << "99";
    }
    void badStoredPositionIsSkipped()
    {
        QFETCH(QString, position);
        QList<KolumnaListy> k = domyslneKolumnyListy();
        // ID1 has a proper width, so only its position can be the reason for leaving it out.
        // END_DT is valid in both and must still come first with width 50, which shows that one
        // bad row does not spoil the others.
        const QMap<QString, QString> rows{{"PROCESS_LIST_WIDTH_END_DT", "50"}, {"PROCESS_LIST_WIDTH_ID1", "80"}};
        zastosujUkladKolumn(k, {{"PROCESS_LIST_INDEX_ID1", position}, {"PROCESS_LIST_INDEX_END_DT", "01"}},
                            [&](const QString& n) { return rows.value(n); });
        QCOMPARE(k[0].pole, QString("END_DT"));
        QCOMPARE(k[0].szerokosc, 50);
        for (const KolumnaListy& c : k)
            QVERIFY(c.pole != "ID1");
    }

    // On the smallest screen (1024 x 700), as the list's filter button opens it: ticking
    // "Расширенные" and then every other box grows the window, which stays on the screen,
    // frame and title bar counted, with OK and "аннулируй" in sight.
    void extendedFilterStaysOnTheScreen()
    {
        ProcessList lista(*dm_);
        TFormFiltrProcesow filtr(*dm_, lista);
        filtr.cb_Zakres->setChecked(true);
        // Writes the measured geometry into where before judging it, so a failed step can report
        // its numbers.
        const auto onScreen = [&filtr](QString& where) {
            const QRect room = filtr.screen()->availableGeometry();
            const QRect frame = filtr.frameGeometry();
            // A desktop's title bar above the client area (the offscreen frame has none).
            const QRect outer(frame.topLeft(), frame.size() + QSize(0, kTitleBar));
            where = QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                        .arg(outer.width())
                        .arg(outer.height())
                        .arg(outer.x())
                        .arg(outer.y())
                        .arg(room.width())
                        .arg(room.height());
            // The title bar's 30 pixels count towards the height: a frame 660 high at y = 20 is
            // taken as 690, ends at 710 and so fails on a screen 700 high.
            if (!room.contains(outer))
                return false;
            for (const char* name : {"BitBtn2", "BitBtn3"}) {
                auto* b = filtr.findChild<QPushButton*>(QString::fromLatin1(name));
                if (!b || !b->isVisible())
                    return false;
                const QRect shown(b->mapToGlobal(QPoint()), b->size());
                // Two checks in two coordinate systems: inside the window, so that the button is
                // not cut off by its edge, and on the screen.
                if (!filtr.rect().contains(QRect(b->mapTo(&filtr, QPoint()), b->size())) || !room.contains(shown))
                    return false;
            }
            return true;
        };
        QStringList steps;
        // Runs inside Wykonaj's event loop, with the window open. Each step is noted as text and
        // judged after Wykonaj has returned.
        QTimer::singleShot(0, &filtr, [&] {
            QString where;
            for (QCheckBox* box : {filtr.cb_opcje, filtr.cb_program, filtr.cb_numery}) {
                // Clicks near the left edge, on the box itself, since a check box can be wider
                // than its text and ignores clicks on the empty part.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                // The window takes its new size through the event loop, so the position is polled
                // until it fits or the time limit runs out.
                const bool fits = QTest::qWaitFor(
                    [&] {
                        QCoreApplication::processEvents();
                        return onScreen(where);
                    },
                    helpers::testLimitMs());
                steps << box->text() + QStringLiteral(": ") + where + (fits ? QString() : QStringLiteral(" OFF"));
                if (box == filtr.cb_opcje)
                    testshots::save(filtr, QStringLiteral("process-filter-advanced"));
            }
            QVERIFY(filtr.strony->isVisible());
            testshots::save(filtr, QStringLiteral("process-filter-every-part"));
            filtr.reject();
        });
        QCOMPARE(filtr.Wykonaj(), -1);
        // Shows that all three boxes were ticked; with no steps noted the loop below would pass
        // without checking anything.
        QCOMPARE(steps.size(), 3);
        for (const QString& step : std::as_const(steps))
            QVERIFY2(!step.endsWith(QLatin1String(" OFF")), qPrintable(steps.join(QLatin1Char('\n'))));
    }

    // Offscreen pictures: the list with its coloured cells and the filter's advanced pages.
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VYX_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VYX_SCREENSHOTS to a folder for the pictures");
        // These limits go with the readings of process 10 inserted below: 812 is above 800 and 400
        // is below 500.
        exec("update LOGGERS set MAXK1 = 800, MINK2 = 500 where ID_LOGGER = 1");
        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, ODCHYLKA, ID_PROCES) values "
             "(1, 4, 'Szynka parzona', 60, 20, 0)");
        // Drops the layout stored by columnLayout, so the picture shows the design layout. It has
        // to happen before the list window is built, as that is when the layout is read.
        exec("delete from MY_STRINGS where VALUE_NAME starting 'PROCESS_LIST_'");
        exec("insert into PROCES_DATA_026 (ID_PROCES, TEMPERATURE, TEMP_BAR, HUMIDITY) values (10, 812, 400, 70)");
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.resize(1400, 500);
        QVERIFY(lista.otworz());
        okno.show();
        // A selected or current cell would be painted over the colours that the picture is meant
        // to show.
        okno.grid()->clearSelection();
        okno.grid()->setCurrentIndex({});
        QVERIFY(okno.grab().save(out + "/processlist.png"));
        TFormFiltrProcesow filtr(*dm_, lista);
        filtr.cb_opcje->setChecked(true);
        filtr.show();
        filtr.adjustSize();
        QVERIFY(filtr.grab().save(out + "/filter-kinds.png"));
        filtr.strony->setCurrentIndex(1);
        QVERIFY(filtr.grab().save(out + "/filter-kev.png"));
    }
};

// Supplies a main with the QApplication that the widgets need. The include after it brings in the
// moc code, as the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestProcessFilter)
#include "tst_processfilter.moc"
