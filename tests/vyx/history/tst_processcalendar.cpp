/*
 * Seeds a temporary database with a few processes, most of them in December 2024, and checks the
 * calendar from its reads up to its window. ProcessCalendar and DzienProcesow read years, day
 * counts, times and card curves through one shared Tdm1; the month frames are filled from those
 * results, and TfprocesBrowser drives the whole by tree selections, day clicks and card clicks.
 * The tests share the database and one seeding, which a test asks for before it needs rows.
 * treeYears checks the empty process table first, so no seeding test may be declared before it.
 */
#include <memory>

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <qcustomplot.h>

#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/history/TfMiesiac.h"
#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/TfMiesiac.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TfprocesBrowser.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/background/WaitViews.h"

using namespace vyx;

namespace {

// December 2024 starts on a Sunday and has 31 days.
const QDate kGrudzien(2024, 12, 1);

// The month is fixed, so a day number is enough; seconds and milliseconds default to zero, and the
// seed gives them only where rounding or a day boundary is under test.
QDateTime czas(int dzien, int h, int m, int s = 0, int ms = 0)
{
    return QDateTime(QDate(2024, 12, dzien), QTime(h, m, s, ms));
}

void zapiszObraz(QWidget& w, const QString& nazwa)
{
    // Pictures are written only when this variable names a folder; otherwise the call does
    // nothing, so no test result depends on it.
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(w.grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png"))));
}

}  // namespace

// The calendar browser on a seeded database: the tree's years, the month frames' counts
// and times against isql-fb, a fill kept for the same month, the day pages with their
// cards and tabs, and a card that opens its process through the process list.
class TestProcessCalendar : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first: the module goes before the folder holding its
    // database file is removed. The calendars, lists and browsers in the tests take it by
    // reference and must not outlive it.
    std::unique_ptr<Tdm1> dm_;
    bool zasiane_ = false;

    // Also handed to isql, so that the tool counts in the very file the module writes to.
    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    void exec(const QString& sql, const QVariantList& values = {})
    {
        // The values go to the named parameters in their order of appearance in the statement, so
        // a list must follow the SQL, not the table. A failed write marks the running test as
        // failed, but QFAIL returns from this helper only and the caller goes on.
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // Tests that need processes call this themselves, so one of them can also be run alone; calls
    // after the first return at once.
    void zasiej()
    {
        if (zasiane_)
            return;
        // Set before the inserts, so a later call does not repeat the same ids even when one of
        // them failed.
        zasiane_ = true;
        const QString proces = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, ID1, ID2,"
                               " ID5) values (:ID, :LOGGER, :START, :KONIEC, :PROGRAM, :ID1, :ID2, :ID5)";
        // Day 3: two processes of 90 seconds.
        exec(proces, {1, 1, czas(3, 8, 0), czas(3, 8, 1, 30), 4, "", "", ""});
        // Ninety seconds is chosen to tell two ways of adding apart: whole minutes per process
        // give 1 + 1 = 2, while adding first would give 180 seconds, or 3 minutes. The test of the
        // large frame expects 0:02.
        exec(proces, {2, 2, czas(3, 10, 0), czas(3, 10, 1, 30), 2, "", "", ""});
        // Day 5: one without an end, one ending at its start.
        exec(proces, {3, 1, czas(5, 9, 0), QVariant(), 4, "", "", ""});
        // Two ways of having no duration: a null end and an end equal to the start. Both processes
        // still count on the day, but add nothing to its time.
        exec(proces, {4, 3, czas(5, 11, 0), czas(5, 11, 0), 1, "", "", ""});
        // The last half second of day 7, and the first instant of day 8.
        exec(proces, {5, 1, czas(7, 23, 59, 59, 500), QVariant(), 4, "", "", ""});
        // With process 5 this pins the day boundary: a range ending at 23:59:59 would lose the
        // 23:59:59.500 start, and one including the next midnight would count this process on day
        // 7 as well.
        exec(proces, {8, 2, czas(8, 0, 0), czas(8, 0, 59, 999), 2, "", "", ""});
        // Day 10: four cards of three controllers.
        exec(proces, {7, 1, czas(10, 6, 0), czas(10, 6, 10), 4, "A-1", "P7", "0"});
        // Ids and start times rise together on this day, so the cards come as 7, 9, 10, 11 by
        // either order, while the controllers come as 1, 3, 2, 1.
        exec(proces, {9, 3, czas(10, 7, 0), czas(10, 7, 5), 1, "", "", ""});
        exec(proces, {10, 2, czas(10, 8, 0), czas(10, 9, 0), 2, "", "", ""});
        exec(proces, {11, 1, czas(10, 9, 30), czas(10, 10, 0), 4, "", "", ""});
        // Day 31: a terminal process of two and a half hours.
        exec(proces, {6, 4, czas(31, 12, 0), czas(31, 14, 30), 1, "0001", "", ""});
        // Other years.
        exec(proces, {20, 1, QDateTime(QDate(2023, 5, 10), QTime(8, 0)), QVariant(), 4, "", "", ""});
        // One process on each side of 2024 gives the tree three years; this one is also the newest
        // of all, which decides the month the year view opens on.
        exec(proces, {21, 1, QDateTime(QDate(2025, 6, 15), QTime(8, 0)), QVariant(), 4, "", "", ""});
        // Samples of the mixer's and the tkr023's card.
        const QString probka = "insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR,"
                               " TEMP_K6, HUMIDITY, TEMP_PLYTY) values (:A, :B, :C, :D, :E, :F, :G, :H)";
        // Temperatures are stored in tenths, so 702 is expected back as 70.2, while humidity is
        // stored whole. Each temperature column of process 10 has its own value, so a curve read
        // from the wrong column shows. Process 9 has nulls where the tkr023 card needs no value.
        for (int i = 0; i < 3; ++i) {
            exec(probka, {100 + i, 10, czas(10, 8, i), 700 + i, 500, 650, 80, 300});
            exec(probka, {200 + i, 9, czas(10, 7, i), 600, 400, QVariant(), 70, QVariant()});
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dbPath());
        // The module has to be connected before the first insert below.
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        // The heading ids 1, 2 and 5 pair with the columns ID1, ID2 and ID5 of a process; the
        // names inserted into IDENT_NAGLOWKI below become the captions of those identifiers.
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ID_NAGLOWEK1, ID_NAGLOWEK2,"
                               " ID_NAGLOWEK5) values (:ID, :CAPTION, :TYPE, 1, 2, 5)";
        exec(logger, {1, "Komora 1", "hls-500"});
        exec(logger, {2, "Mieszalnik", "vrl-500"});
        exec(logger, {3, "Wedzarnia", "tkr023"});
        exec(logger, {4, "Terminal", "kev120"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {1, "Partia"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {2, "Produkt"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {5, "Wozek"});
        // Gives the code P7 a name for controller 1 and heading 2, so process 7 should show the
        // name instead of its code.
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, :B, :C, :D)",
             {1, "P7", 2, "Szynka gotowana"});
    }

    // Runs first, on the empty process table.
    void treeYears()
    {
        ProcessCalendar k(*dm_);
        // The current year, read before and after (a test run over New Year's midnight).
        const int rokPrzed = QDate::currentDate().year();
        // With no process at all the tree still needs a year, and gets the current one. Either
        // reading of the clock is accepted, as the year may turn between them.
        const QList<int> lata = k.lata();
        const int rokPo = QDate::currentDate().year();
        QVERIFY2(lata == QList<int>{rokPrzed} || lata == QList<int>{rokPo}, qPrintable(QString::number(lata.value(0))));
        zasiej();
        // Newest first, and each year once, although 2024 holds eleven processes.
        QCOMPARE(k.lata(), (QList<int>{2025, 2024, 2023}));
    }

    // The grid has 42 cells in weeks starting on Monday, numbered from 1. A month starting on
    // Saturday puts day 1 in cell 6 and day 31 in cell 36, one past the fifth row's end at 35,
    // hence the sixth row.
    void monthCells_data()
    {
        QTest::addColumn<int>("rok");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("pierwsza");  // the cell of day 1
        QTest::addColumn<int>("ostatnia");  // the cell of the last day
        QTest::newRow("Sunday start, 31 days") << 2024 << 12 << 7 << 37;
        QTest::newRow("Monday start, 28 days") << 2021 << 2 << 1 << 28;
        QTest::newRow("Saturday start, 31 days: six rows") << 2025 << 3 << 6 << 36;
        QTest::newRow("leap February on a Thursday") << 2024 << 2 << 4 << 32;
    }

    void monthCells()
    {
        QFETCH(int, rok);
        QFETCH(int, miesiac);
        QFETCH(int, pierwsza);
        QFETCH(int, ostatnia);
        const auto k = komorkiMiesiaca(rok, miesiac);
        for (int n = 1; n <= 42; ++n) {
            // A cell outside the month holds 0. With day 1 in cell 7, cell 16 gives 16 - 7 + 1 =
            // 10.
            const int oczekiwany = n >= pierwsza && n <= ostatnia ? n - pierwsza + 1 : 0;
            QCOMPARE(k[size_t(n - 1)], oczekiwany);
        }
        // The frames show the same cells.
        zasiej();
        ProcessCalendar kal(*dm_);
        TfMiesiac f;
        f.WypelnijMiesiac(rok, miesiac, kal.liczbyDni(rok, miesiac));
        QCOMPARE(f.size(), QSize(331, 267));
        for (int n = 1; n <= 42; ++n) {
            // The array counts from 0 and the frame's cells from 1. The frame is never shown here,
            // so isVisibleTo is asked: it tells whether the cell would be visible once its frame
            // is, where isVisible would be false throughout.
            QCOMPARE(f.komorka(n)->isVisibleTo(&f), k[size_t(n - 1)] > 0);
            QCOMPARE(f.komorka(n)->property("tag").toInt(), k[size_t(n - 1)]);
        }
        QCOMPARE(f.dzienKomorki(pierwsza)->text(), QString("1"));
    }

    void dayCountsMatchIsql()
    {
        zasiej();
        ProcessCalendar k(*dm_);
        const QVector<int> liczby = k.liczbyDni(2024, 12);
        QCOMPARE(liczby.size(), 31);
        const auto r = dbtest::isql(dbPath(),
                                    "select 'DAY=' || cast(START_DT as date) || '=' || count(*) from PROCES_MAIN"
                                    " where cast(START_DT as date) between '2024-12-01' and '2024-12-31'"
                                    " group by cast(START_DT as date);\n");
        QCOMPARE(r.exitCode, 0);
        // The grouped select returns no row for a day without processes, so the zeros must be
        // there beforehand. The third captured number is the day of the month, stored at day - 1.
        QVector<int> isql(31, 0);
        auto it = QRegularExpression("DAY=(\\d+)-(\\d+)-(\\d+)=(\\d+)").globalMatch(r.output);
        while (it.hasNext()) {
            const auto m = it.next();
            isql[m.captured(3).toInt() - 1] = m.captured(4).toInt();
        }
        QCOMPARE(liczby, isql);
        QCOMPARE(liczby[6], 1);  // the process at 23:59:59.500 counts on day 7
        QCOMPARE(liczby[7], 1);  // the one at 00:00:00 on day 8 only
        // The large frame's counts are the same.
        QVector<int> duze;
        for (const DzienKalendarza& d : k.dniMiesiaca(2024, 12))
            duze << d.liczba;
        QCOMPARE(duze, liczby);
        // So are the year's, read at once.
        const auto rok = k.liczbyRoku(2024);
        // Months and days are both indexed from 0: [11] is December, and [4][9] below is 10 May,
        // the day of the only process of 2023. An empty January still has its 31 entries, all
        // zero.
        QCOMPARE(rok.size(), 12);
        QCOMPARE(rok[11], liczby);
        QCOMPARE(rok[0], QVector<int>(31, 0));
        QCOMPARE(k.liczbyRoku(2023)[4][9], 1);
    }

    // Each row gives a day, its expected count text and its expected time text; an empty count
    // means a hidden label as well.
    void largeFrameTimes_data()
    {
        QTest::addColumn<int>("dzien");
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<QString>("czasDnia");  // empty: hidden
        QTest::newRow("two of 90 seconds") << 3 << "2"
                                           << "0:02";
        QTest::newRow("no end, end at start") << 5 << "2"
                                              << "";
        QTest::newRow("last half second of the day") << 7 << "1"
                                                     << "";
        // The duration is cut down to whole minutes, not rounded: 59.999 seconds give 0, and a day
        // with 0 minutes shows no time.
        QTest::newRow("59.999 seconds: no whole minute") << 8 << "1"
                                                         << "";
        // 10 + 5 + 60 + 30 minutes make 105, shown as 1:45.
        QTest::newRow("four processes") << 10 << "4"
                                        << "1:45";
        QTest::newRow("two and a half hours") << 31 << "1"
                                              << "2:30";
        QTest::newRow("nothing") << 1 << ""
                                 << "";
    }

    void largeFrameTimes()
    {
        QFETCH(int, dzien);
        QFETCH(QString, liczba);
        QFETCH(QString, czasDnia);
        zasiej();
        ProcessCalendar k(*dm_);
        Tfmiesiacduzy f;
        f.WypelnijMiesiacDuzy(2024, 12, k.dniMiesiaca(2024, 12));
        QCOMPARE(f.size(), QSize(760, 532));
        QCOMPARE(f.tytul(), QString("Декабрь  2024"));
        const int n = dzien + 6;  // day 1 in cell 7
        QCOMPARE(f.dzienKomorki(n)->text(), QString::number(dzien));
        QCOMPARE(f.liczbaKomorki(n)->isVisibleTo(&f), !liczba.isEmpty());
        if (!liczba.isEmpty())
            QCOMPARE(f.liczbaKomorki(n)->text(), liczba);
        QCOMPARE(f.czasKomorki(n)->isVisibleTo(&f), !czasDnia.isEmpty());
        if (!czasDnia.isEmpty())
            QCOMPARE(f.czasKomorki(n)->text(), czasDnia);
    }

    // Minutes keep two digits and hours do not wrap at a day: 1505 = 25 * 60 + 5 gives 25:05.
    void timeText_data()
    {
        QTest::addColumn<int>("minuty");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("2") << 2 << "0:02";
        QTest::newRow("59") << 59 << "0:59";
        QTest::newRow("60") << 60 << "1:00";
        QTest::newRow("1505") << 1505 << "25:05";
    }

    void timeText()
    {
        QFETCH(int, minuty);
        QFETCH(QString, tekst);
        QCOMPARE(tekstCzasu(minuty), tekst);
    }

    void dayClickReported()
    {
        zasiej();
        ProcessCalendar k(*dm_);
        TfMiesiac f;
        f.WypelnijMiesiac(2024, 12, k.liczbyDni(2024, 12));
        // Shown for real, since the choice of the click target below asks isVisible, which is
        // false for children of a hidden frame.
        f.show();
        QSignalSpy spy(&f, &TfMiesiac::NAcisnietyDzien);
        // On the cell's count label: the cell reports its day.
        QTest::mouseClick(f.liczbaKomorki(9)->isVisible() ? static_cast<QWidget*>(f.liczbaKomorki(9)) : f.komorka(9),
                          Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // Cell 9 is day 3, as day 1 stands in cell 7. The arguments after the first are year,
        // month and day.
        QCOMPARE(spy[0][1].toInt(), 2024);
        QCOMPARE(spy[0][2].toInt(), 12);
        QCOMPARE(spy[0][3].toInt(), 3);
    }

    void identifierLine()
    {
        zasiej();
        DzienProcesow d(*dm_);
        const auto wiersze = d.CzytajIdentyfikacjeProcesu(7);
        QCOMPARE(wiersze.size(), 3);
        QCOMPARE(wiersze[0].rodzaj, QString("Partia"));
        QCOMPARE(wiersze[1].nazwa, QString("Szynka gotowana"));
        QCOMPARE(wiersze[2].nazwa, QString());  // "0" of a hls-500
        // An identifier without a name still takes its place in the line: the empty third one
        // leaves the trailing comma and space. A process with no identifiers at all gives an empty
        // text, not bare commas.
        QCOMPARE(d.TekstIdentyfikatorowProcesu(7), QString("A-1, Szynka gotowana, "));
        // Process 6 does have an ID1, 0001, so the empty line comes from its controller being a
        // terminal, not from missing data.
        QCOMPARE(d.TekstIdentyfikatorowProcesu(6), QString());  // a terminal
        QCOMPARE(d.TekstIdentyfikatorowProcesu(1), QString());  // no identifiers
    }

    void cardCurves()
    {
        zasiej();
        DzienProcesow d(*dm_);
        const WykresKarty mieszalnik = d.wykresKarty(10, "vrl-500");
        QCOMPARE(mieszalnik.seria[0].size(), 3);
        // The third sample: 702 tenths.
        QCOMPARE(mieszalnik.seria[0][2].y(), 70.2);
        QCOMPARE(mieszalnik.seria[1].size(), 3);
        QCOMPARE(mieszalnik.seria[1][0].y(), 65.0);  // TEMP_K6, not TEMP_BAR
        QCOMPARE(mieszalnik.seria[2][0].y(), 80.0);  // humidity unscaled
        QVERIFY(!mieszalnik.seria2Prawa);
        const WykresKarty tkr = d.wykresKarty(9, "tkr023");
        QVERIFY(!tkr.seria3);
        QVERIFY(tkr.seria[2].isEmpty());
        QVERIFY(tkr.seria2Prawa);
        QCOMPARE(tkr.seria[1][0].y(), 40.0);
        // The same samples of process 10, read as another device type: the type passed in picks
        // the columns, not the controller stored with the process. The second curve is now
        // TEMP_BAR, 500 / 10, and the third the plate temperature.
        const WykresKarty fyn = d.wykresKarty(10, "fyn120");
        QCOMPARE(fyn.seria[2][0].y(), 30.0);  // TEMP_PLYTY / 10
        QCOMPARE(fyn.seria[1][0].y(), 50.0);
    }

    // Places step by 330 across and 243 down. At width 700 a third card would begin at 670 and has
    // to wrap; at 1000 it fits and the fourth wraps. A width of 300 still takes one card per row.
    void cardPacking_data()
    {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<QList<QPoint>>("miejsca");
        QTest::newRow("two per row") << 700 << QList<QPoint>{{10, 73}, {340, 73}, {10, 316}};
        QTest::newRow("three per row") << 1000 << QList<QPoint>{{10, 73}, {340, 73}, {670, 73}, {10, 316}};
        QTest::newRow("narrow") << 300 << QList<QPoint>{{10, 73}, {10, 316}};
    }

    void cardPacking()
    {
        QFETCH(int, szerokosc);
        QFETCH(QList<QPoint>, miejsca);
        // The layout remembers the last place given, so each call moves on to the next one and the
        // expected points must be compared in order.
        UkladKart u(szerokosc);
        for (const QPoint& p : miejsca)
            QCOMPARE(u.nastepny(), p);
    }

    // On a screen of 1024 x 700 the year view puts two months in a row and scrolls down,
    // never sideways; it opens on the month of the newest process (June 2025), the view
    // scrolled to it, and follows the window's width until the user moves on.
    void yearViewFitsAndOpensOnTheNewestMonth()
    {
        zasiej();
        TfprocesBrowser b(
            *dm_, [](int) {}, UstawieniaWykresu{});
        // A maximised or full-screen state would override the size set next, and the months per
        // row depend on that width.
        b.setWindowState(Qt::WindowNoState);
        b.resize(1000, 640);
        b.show();
        // Reading goes on in the background after show, so both conditions are waited for: no read
        // under way and the year view in front.
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        QCoreApplication::processEvents();
        QCOMPARE(b.najnowszy(), QDate(2025, 6, 15));
        QScrollArea* rok = b.ScrollBoxRok();
        // True only when the whole month frame lies inside the viewport; its rectangle is first
        // mapped into viewport coordinates, which takes the scrolling into account.
        const auto widoczny = [&](int m) {
            const QRect r(b.miesiacRoku(m)->mapTo(rok->viewport(), QPoint(0, 0)), b.miesiacRoku(m)->size());
            return rok->viewport()->rect().contains(r);
        };
        QCOMPARE(rok->horizontalScrollBar()->maximum(), 0);
        // A month frame is 331 x 267 with gaps of 10, so columns start at 10, 351 and 692 and rows
        // 277 apart. Positions are within the scrolled content: month 2 stays at height 10
        // although the view is scrolled down.
        QCOMPARE(b.miesiacRoku(2)->pos(), QPoint(351, 10));
        QCOMPARE(b.miesiacRoku(3)->pos(), QPoint(10, 287));
        QVERIFY(rok->verticalScrollBar()->value() > 0);
        QVERIFY(widoczny(6));
        QVERIFY(!widoczny(1));
        zapiszObraz(b, "calendar-year-small-screen");
        b.resize(1400, 640);
        QCoreApplication::processEvents();
        // The wider window takes three months to a row, so month 3 moves up into the first row.
        // June must still be in view, as nobody has chosen another place yet.
        QCOMPARE(b.miesiacRoku(3)->pos(), QPoint(692, 10));
        QVERIFY(widoczny(6));
    }

    void browserViewsAndDayPage()
    {
        zasiej();
        // Collects the ids the browser hands to its callback when a card is clicked; it must stay
        // empty until the last step.
        QList<int> otwarte;
        TfprocesBrowser b(
            *dm_, [&](int id) { otwarte << id; }, UstawieniaWykresu{});
        b.setWindowState(Qt::WindowNoState);
        b.resize(1400, 900);  // three months to a row
        b.show();
        QTRY_COMPARE_WITH_TIMEOUT(b.TreeView1()->topLevelItemCount(), 3, helpers::testLimitMs());
        QCOMPARE(b.TreeView1()->topLevelItem(0)->text(0), QString("2025"));
        QCOMPARE(b.TreeView1()->topLevelItem(0)->childCount(), 12);
        QCOMPARE(b.TreeView1()->topLevelItem(0)->child(2)->text(0), QString("3 - Март"));
        QTRY_VERIFY_WITH_TIMEOUT(b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        QCOMPARE(b.miesiacRoku(6)->rok(), 2025);

        // The year 2024: its December counts in the small frame.
        QTreeWidgetItem* rok2024 = b.TreeView1()->topLevelItem(1);
        b.TreeView1()->setCurrentItem(rok2024);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        TfMiesiac* grudzien = b.miesiacRoku(12);
        QCOMPARE(grudzien->objectName(), QString("miesiac12"));
        // December is the twelfth frame, third column of the fourth row: 10 + 2 * 341 = 692 and 10
        // + 3 * 277 = 841.
        QCOMPARE(grudzien->pos(), QPoint(692, 841));
        QCOMPARE(b.miesiacRoku(5)->pos(), QPoint(351, 287));
        QCOMPARE(grudzien->liczbaKomorki(16)->text(), QString("4"));  // day 10
        QVERIFY(grudzien->liczbaKomorki(16)->isVisibleTo(grudzien));
        zapiszObraz(b, "calendar-year");

        // The same month twice: no new count; another month and back: counted again.
        QTreeWidgetItem* grudzienW = rok2024->child(11);
        b.TreeView1()->setCurrentItem(grudzienW);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxMiesiac()->isVisible(), helpers::testLimitMs());
        QCOMPARE(b.miesiacDuzy()->tytul(), QString("Декабрь  2024"));
        // Taken once both the year 2024 and its December have been read. Going back to the year
        // and again to the month must leave it unchanged, so each view keeps what it last showed.
        const int po = b.odczyty();
        b.TreeView1()->setCurrentItem(rok2024);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        b.TreeView1()->setCurrentItem(grudzienW);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxMiesiac()->isVisible(), helpers::testLimitMs());
        QCOMPARE(b.odczyty(), po);
        zapiszObraz(b, "calendar-month");
        b.TreeView1()->setCurrentItem(rok2024->child(2));
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxMiesiac()->isVisible(), helpers::testLimitMs());
        // March takes the spring colour.
        const QImage obraz = b.ScrollBoxMiesiac()->widget()->grab().toImage();
        QCOMPARE(obraz.pixelColor(1, 1), QColor(0xDE, 0xFF, 0xE0));
        const int marzec = b.odczyty();
        QVERIFY(marzec > po);
        b.TreeView1()->setCurrentItem(grudzienW);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxMiesiac()->isVisible(), helpers::testLimitMs());
        // The large view keeps one month only: March replaced December, so December costs a new
        // read.
        QVERIFY(b.odczyty() > marzec);

        // Day 10 from the large frame.
        QTest::mouseClick(b.miesiacDuzy()->komorka(16), Qt::LeftButton);
        QCOMPARE(b.rodzajWidoku(), 3);
        TfprocesBrowser::StronaDnia* s = b.biezacaStrona();
        QVERIFY(s);
        QCOMPARE(s->data, QDate(2024, 12, 10));
        QVERIFY(!b.ScrollBoxMiesiac()->isVisible());
        QCOMPARE(s->ramki.size(), 4);
        QCOMPARE(s->naglowek->height(), 38);
        // One tab for all cards and one per controller, in the order of their first card, not by
        // id or name: the smokehouse, controller 3, comes before the mixer, controller 2.
        // Controller 1 has two cards but a single tab.
        QCOMPARE(s->zakladki->count(), 4);
        QCOMPARE(s->zakladki->tabText(0), QString("Все"));
        QCOMPARE(s->zakladki->tabText(1), QString("Komora 1"));
        QCOMPARE(s->zakladki->tabText(2), QString("Wedzarnia"));
        QCOMPARE(s->zakladki->tabText(3), QString("Mieszalnik"));
        QCOMPARE(s->ramki[0]->linia(0)->text(), QString("Komora 1"));
        QVERIFY(s->ramki[0]->linia(1)->text().startsWith("4 : "));
        QCOMPARE(s->ramki[0]->linia(2)->text(), QString("A-1, Szynka gotowana, "));
        QCOMPARE(s->ramki[0]->pos(), QPoint(10, 73));
        // The page and its cards exist as soon as the click returns, but their curves arrive
        // later, so each card is waited for before its chart is examined.
        for (Tframeproces* r : s->ramki)
            QTRY_VERIFY_WITH_TIMEOUT(r->zaladowana(), helpers::testLimitMs());
        // The mixer's card draws TEMP_K6 second; the tkr023 card has no third series.
        Tframeproces* mieszalnik = s->ramki[2];
        QCOMPARE(mieszalnik->idProcesu(), 10);
        QCOMPARE(mieszalnik->wykres()->graph(1)->data()->at(0)->value, 65.0);
        QCOMPARE(mieszalnik->wykres()->graph(0)->pen().width(), 2);
        QCOMPARE(mieszalnik->wykres()->yAxis->range().upper, 150.0);
        QCOMPARE(mieszalnik->wykres()->yAxis2->range().upper, 100.0);
        Tframeproces* tkr = s->ramki[1];
        QCOMPARE(tkr->idProcesu(), 9);
        QCOMPARE(tkr->wykres()->graph(2)->dataCount(), 0);
        QCOMPARE(tkr->wykres()->graph(1)->valueAxis(), tkr->wykres()->yAxis2);
        zapiszObraz(b, "calendar-day");

        // A controller's tab leaves its cards, packed from the top left; "Все" all.
        s->zakladki->setCurrentIndex(1);
        // Tab 1 is controller 1, with processes 7 and 11. The last card moves up to the second
        // place, so hidden cards take no room.
        QCOMPARE(s->ramki[0]->isVisibleTo(s->wnetrze), true);
        QCOMPARE(s->ramki[3]->isVisibleTo(s->wnetrze), true);
        QCOMPARE(s->ramki[1]->isVisibleTo(s->wnetrze), false);
        QCOMPARE(s->ramki[2]->isVisibleTo(s->wnetrze), false);
        QCOMPARE(s->ramki[0]->pos(), QPoint(10, 73));
        QCOMPARE(s->ramki[3]->pos(), QPoint(340, 73));
        s->zakladki->setCurrentIndex(0);
        for (Tframeproces* r : s->ramki)
            QVERIFY(r->isVisibleTo(s->wnetrze));
        // The number of cards in a row depends on the panel's actual width, so the expected places
        // are worked out by the same layout class from that width.
        UkladKart uklad(b.panelPrawy()->width());
        for (Tframeproces* r : s->ramki)
            QCOMPARE(r->pos(), uklad.nastepny());

        // The same day again: the page is kept.
        const int zapytania = b.odczyty();
        b.WybranoDzien(nullptr, 2024, 12, 3);
        QCOMPARE(b.stronyDni().size(), 2);
        b.WybranoDzien(nullptr, 2024, 12, 10);
        QCOMPARE(b.stronyDni().size(), 2);
        QCOMPARE(b.biezacaStrona(), s);
        QVERIFY(s->strona->isVisible());
        QVERIFY(!b.stronyDni()[0]->strona->isVisible() || b.stronyDni()[0] == s);
        QCOMPARE(b.odczyty(), zapytania);

        // The card's chart reports its process.
        QTest::mouseClick(mieszalnik->wykres(), Qt::LeftButton);
        QCOMPARE(otwarte, QList<int>{10});
    }

    // The calendar reads on its worker while the window waits: a year, a month or a day whose
    // read was cancelled leaves the view before as it was, and is read when chosen again.
    void cancelledReadLeavesTheView()
    {
        zasiej();
        // Created before the browser, so its waits are seen from the start; cancelling stays off
        // until the first year has been loaded and there is a view to preserve.
        testing::WaitViews views;
        TfprocesBrowser b(
            *dm_, [](int) {}, UstawieniaWykresu{});
        b.setWindowState(Qt::WindowNoState);
        b.resize(1200, 900);
        b.show();
        QTRY_COMPARE_WITH_TIMEOUT(b.TreeView1()->topLevelItemCount(), 3, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        QCOMPARE(b.miesiacRoku(6)->rok(), 2025);
        QTreeWidgetItem* rok2024 = b.TreeView1()->topLevelItem(1);

        // Keeps the browser's worker occupied, so the next reads have to wait long enough for the
        // wait view to appear and cancel them. It must hold until all three cancelled reads, year,
        // month and day, have been checked.
        auto busy = std::make_unique<testing::BusyWorker>(b.watek());
        views.cancelWhenShown = true;
        b.TreeView1()->setCurrentItem(rok2024);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety(), helpers::testLimitMs());
        QVERIFY(views.shown > 0);
        QVERIFY(b.ScrollBoxRok()->isVisible());
        // The frames themselves must still be those of 2025: a view left visible but already
        // refilled would pass the check above.
        QCOMPARE(b.miesiacRoku(6)->rok(), 2025);
        b.TreeView1()->setCurrentItem(rok2024->child(11));
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety(), helpers::testLimitMs());
        QVERIFY(!b.ScrollBoxMiesiac()->isVisible());
        QVERIFY(b.ScrollBoxRok()->isVisible());
        b.WybranoDzien(nullptr, 2024, 12, 10);
        QVERIFY(b.stronyDni().isEmpty());
        QVERIFY(b.ScrollBoxRok()->isVisible());
        // The worker is freed first and cancelling switched off next, so the reads below can
        // finish.
        busy.reset();
        views.cancelWhenShown = false;

        // A cancelled read must not be remembered as done: choosing the year again has to bring
        // its real counts, and choosing the day has to make its page.
        b.TreeView1()->setCurrentItem(rok2024);
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety() && b.ScrollBoxRok()->isVisible(), helpers::testLimitMs());
        QCOMPARE(b.miesiacRoku(12)->rok(), 2024);
        QCOMPARE(b.miesiacRoku(12)->liczbaKomorki(16)->text(), QString("4"));  // day 10
        b.WybranoDzien(nullptr, 2024, 12, 10);
        QCOMPARE(b.stronyDni().size(), 1);
        QCOMPARE(b.biezacaStrona()->ramki.size(), 4);
    }

    void cardOpensProcessThroughList()
    {
        zasiej();
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        int filtry = 0;
        // Stands in for the filter dialog, counting how often the list asks for it.
        okno.filtr = [&] {
            ++filtry;
            return -1;  // cancelled: nothing shown
        };
        // Cleared beforehand, so that finding it set after the click shows that opening the
        // process did it.
        lista.ListaNieaktualna = false;
        QList<int> wykresy;
        TfprocesBrowser b(
            *dm_, [&](int id) { lista.OtworzProces(id, [&] { wykresy << lista.IBQueryMain.field(0).toInt(); }); },
            UstawieniaWykresu{});
        b.setWindowState(Qt::WindowNoState);
        b.resize(1200, 900);
        b.show();
        QTRY_VERIFY_WITH_TIMEOUT(b.TreeView1()->topLevelItemCount() > 0, helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!b.zajety(), helpers::testLimitMs());
        b.WybranoDzien(nullptr, 2024, 12, 3);
        TfprocesBrowser::StronaDnia* s = b.biezacaStrona();
        QCOMPARE(s->ramki.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(s->ramki[1]->zaladowana(), helpers::testLimitMs());
        QTest::mouseClick(s->ramki[1]->wykres(), Qt::LeftButton);
        QCOMPARE(wykresy, QList<int>{2});
        // The list now holds the one process opened from outside, so it is marked as out of date,
        // while the flag for an outside opening is down again.
        QVERIFY(lista.ListaNieaktualna);
        QVERIFY(!lista.OtwartyZZewnatrz);
        // The list runs its filter when next opened.
        okno.Pokaz();
        QCOMPARE(filtry, 1);
        // No id: nothing.
        b.OtworzProcesZRamki(nullptr, 0);
        QCOMPARE(wykresy.size(), 1);
    }
};

// Provides the QApplication the widgets need and runs the private slots in the order of their
// declaration, which the check on the empty table relies on.
QTEST_MAIN(TestProcessCalendar)
#include "tst_processcalendar.moc"
