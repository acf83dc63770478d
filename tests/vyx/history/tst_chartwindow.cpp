/*
 * Seeds one database with five processes, one per controller type, and drives a chart window
 * through them, checking chart, sample table, printouts and the ini file. initTestCase builds the
 * database, the process list and the window once. Most tests then write the ini text they need and
 * run their checks through pokaz, which opens a process, shows the window and closes it again.
 * Closing stores the settings, so a test that writes no ini text starts from what an earlier close
 * left. Expected counts follow from the sample pattern in wpiszProces.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <qcustomplot.h>

#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/report/Report.h"
#include "common/ui/ColumnTitleHeader.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/ReportPreview.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/report/PdfText.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/history/ChartSampleTable.h"
#include "vyx/history/ChartSamplesModel.h"
#include "vyx/history/ChartWidget.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFormWykres.h"
#include "vyx/history/Tfwybortrybuwydruku.h"

using namespace vyx;

// The chart window on a seeded database: the swap in chart and table, the cursor, the
// settings kept in "vyx3.ini", and (with CHART_SHOTS set to a folder) one picture per
// family group.
class TestChartWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The order of these members matters: the list is built on the data module and the window on
    // the list, and destruction runs backwards, window first. dir_ stands above them, so its
    // folder goes last, after the database is released.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<ProcessList> lista_;
    std::unique_ptr<TFormWykres> okno_;
    // Sample i lies i minutes after this, so the last one, 239, is at 11:59.
    const QDateTime t0_{QDate(2026, 3, 1), QTime(8, 0)};

    // Runs one write on its own, with the values bound in the order of the placeholders. QFAIL
    // returns from this helper alone: the test is marked failed, but the caller goes on with its
    // next statement.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    QString ini() const { return dir_.filePath(QStringLiteral("vyx3.ini")); }

    // Replaces the whole file, so keys left by an earlier close are gone. It has to run before the
    // window opens a process, and the local QFile closes it in time.
    void zapiszIni(const QByteArray& tresc)
    {
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }

    // A missing or unreadable file gives an empty array, which then fails the caller's comparison
    // or contains check.
    static QByteArray czytaj(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A process of a controller with 240 samples a minute apart: cycles every 60, phases
    // every 40, a few alarm events.
    void proces(int idProces, int idLogger, const QVariant& notSwap)
    {
        // One transaction for the whole process: a commit a row would wait for the disk 241 times.
        db::Transaction& t = dm_->IBTransactionSet;
        // Hides the member exec on purpose: this one runs inside the transaction that is already
        // open and leaves the commit to inTransaction.
        const auto exec = [&t](const QString& sql, const QVariantList& values) {
            db::Query q(t, QStringList{sql});
            dbtest::bindInOrder(q, values);
            q.execSql();
        };
        // An exception that left a test function would end the whole run; here it becomes a
        // failure with its message.
        try {
            db::inTransaction(t, [&] { wpiszProces(exec, idProces, idLogger, notSwap); });
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }

    // Takes the executor as a template parameter, so the lambda from proces is called directly and
    // the rows stay independent of how the transaction is handled.
    template <typename Exec>
    void wpiszProces(const Exec& exec, int idProces, int idLogger, const QVariant& notSwap)
    {
        exec("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR, QVEX700_K2K5_NOTSWAP) values "
             "(:A, :B, :C, 3, :D)",
             {idProces, idLogger, t0_, notSwap});
        for (int i = 0; i < 240; ++i) {
            // True for i = 25, 75, 125, 175 and 225, which makes five event rows. They carry alarm
            // 9 and no cycle minute; ALARM_HLS is 4 for 25, 125 and 225 and -4 for 75 and 175.
            const bool zdarzenie = i % 50 == 25;
            // Runs from 0 to just under 1, so the chamber temperature climbs from 300 to 897 in
            // stored units. Smoke and wet bulb stay constant at 350 and 250, which the chart shows
            // as 35.0 and 25.0, so a swap shows in any row.
            const double f = i / 240.0;
            // The twenty values are bound by position, so a new column needs its placeholder and
            // its value at the same place. ID_DATA is the process number times 1000 plus i: sample
            // 41 of process 2 becomes 2041, the number the step name in initTestCase refers to.
            // Integer division gives cycles 0 to 3 and phases 0 to 5.
            exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, HUMIDITY, "
                 "TEMP_DYMU, TEMP_KOM_MOKRY, TEMP_PLYTY, TEMP_K6, K7, SET_TEMPERATURE, SET_HUMIDITY, SET_TEMP_BAR, "
                 "CYCL_MIN, SET_CYCL_MIN, ALARM, ALARM_HLS, CYCLE, PHASE) values (:A, :B, :C, :D, :E, :F, :G, :H, :I, "
                 ":J, :K, :L, :M, :N, :O, :P, :Q, :R, :S, :T)",
                 {idProces * 1000 + i,
                  idProces,
                  t0_.addSecs(60 * i),
                  int(300 + 600 * f),
                  int(200 + 500 * f * f),
                  int(50 + 30 * (1 - f)),
                  350,
                  250,
                  400,
                  500,
                  450,
                  70 + (i / 60) * 5,
                  80,
                  72,
                  zdarzenie ? QVariant() : QVariant(i % 60),
                  60,
                  zdarzenie ? 9 : 0,
                  zdarzenie ? (i % 100 == 25 ? 4 : -4) : 0,
                  i / 60,
                  i / 40});
        }
    }

    // Opens the process through the list and runs the check while the window shows.
    void pokaz(int idProces, const std::function<void()>& sprawdz, bool malowanie = true)
    {
        // Set inside the callback and checked after OtworzProces, so a process that never opens
        // fails the test instead of silently skipping its checks.
        bool pokazany = false;
        lista_->OtworzProces(idProces, [&] {
            okno_->przeladujProbki();
            okno_->resize(1280, 900);
            okno_->show();
            // With malowanie off, just the queued calls of the window are delivered. That finishes
            // the opening but leaves paint events waiting, the state the cursor test starts from.
            if (malowanie)
                QApplication::processEvents();
            else
                QCoreApplication::sendPostedEvents(okno_.get(), QEvent::MetaCall);  // the opening, no paint
            pokazany = true;
            sprawdz();
            // The close is what writes the ini file, so tests read that file after pokaz returns.
            // A failed check in sprawdz leaves just that lambda, so the window is closed in this
            // case too.
            okno_->reject();
        });
        QVERIFY(pokazany);
    }

private slots:
    void initTestCase()
    {
        // Keeps number and date texts independent of the regional settings of the machine.
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        PokazOpisyProbek = true;  // as while the list shows the chart
        // Files placed in the program folder land in the temporary one; printButtons later looks
        // there for "ustawienia.ini".
        processSettings().setProgramFolder(dir_.path());
        dm_ = currentSchemaModule(dir_.filePath(QStringLiteral("vyx3.gdb")));
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, FORMAT_TEMPERATURE, "
                               "KANAL1_NAZWA, KANAL2_NAZWA, KANAL3_NAZWA, KANAL4_NAZWA, KANAL5_NAZWA, KANAL6_NAZWA) "
                               "values (:A, :B, :C, '%3.1f °C', 'Камера', 'Батон', 'Влажность', 'Дым', 'Плита', "
                               "'Мокрый')";
        // The order fixes the numbers used throughout: controller n and process n belong together,
        // so process 2 is the qvex700 and process 5 the tkr023.
        const QStringList typy{"hls2000", "qvex700", "kev120", "tks2100", "tkr023"};
        for (int i = 0; i < typy.size(); ++i)
            exec(logger, {i + 1, "Komora " + typy[i], typy[i]});
        proces(1, 1, QVariant());  // hls2000, header column NULL
        proces(2, 2, QVariant());  // qvex700, NULL: swapped
        proces(3, 3, QVariant());
        proces(4, 4, QVariant());
        proces(5, 5, QVariant());
        // Sample 2041 is number 41 of process 2, the second sample of phase 1 (40 to 79). A name
        // inside a running phase adds a mark there, which swapInChartAndTable counts.
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA) values "
             "(2, 1, 'Parzenie', 2, 2041)");
        // Six names numbered 0 to 5, the same range as the phases of the seeded samples. They
        // belong to controller 1 and carry process number 0 instead of a particular process.
        const QStringList kroki{"Osuszanie", "Wędzenie", "Parzenie", "Chłodzenie", "Mycie", "Koniec"};
        for (int k = 0; k < kroki.size(); ++k)
            exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (1, :A, :B, 0)",
                 {k, kroki[k]});
        // Names 1 and 3 are filled in and the others left out, the gap terminalIdentifierMask
        // relies on.
        schema::Tdm1SchemaSession session(*dm_);
        schema::SettingsRows wiersze(session);
        QVERIFY(wiersze.ZapiszUstawienie(QStringLiteral("KEV120_ID1_NAME"), QStringLiteral("Partia")));
        QVERIFY(wiersze.ZapiszUstawienie(QStringLiteral("KEV120_ID3_NAME"), QStringLiteral("Produkt")));
        lista_ = std::make_unique<ProcessList>(*dm_);
        okno_ = std::make_unique<TFormWykres>(*lista_);
        // Must be set before the first opening, so that reading and closing use the temporary
        // file.
        okno_->plikIni = ini();
    }

    // The deliberate deviation: only a Qvex 700 swaps smoke and wet bulb, and chart and
    // table agree.
    void swapInChartAndTable_data()
    {
        // Both processes store the same raw values and a NULL in the header column, so the
        // controller type alone decides: 350 gives 35.0 unswapped, while the qvex700 shows the wet
        // bulb's 250 as 25.0.
        QTest::addColumn<int>("idProces");
        QTest::addColumn<double>("dym");
        QTest::addColumn<QString>("kolumna14");
        QTest::newRow("hls2000, NULL") << 1 << 35.0 << "_temp_dymu";
        QTest::newRow("qvex700, NULL") << 2 << 25.0 << "_temp_mokry";
    }
    void swapInChartAndTable()
    {
        QFETCH(int, idProces);
        QFETCH(double, dym);
        QFETCH(QString, kolumna14);
        zapiszIni("[chart]\r\nShow_Cycle_lines=1\r\nShow_Phase_lines=1\r\n");
        pokaz(idProces, [&] {
            QVERIFY(okno_->gotowy());
            QCPGraph* smoke = okno_->seria(Series7);
            QVERIFY(smoke->data()->size() > 0);
            QCOMPARE(smoke->data()->at(0)->value, dym);
            auto* m = okno_->modelProbek();
            // The table cell is compared with the text of the number the chart was checked
            // against, so the two views cannot disagree; 35.0 is expected as "35".
            QCOMPARE(m->tekst(0, 14), QString::number(dym, 'g', 15));
            QVERIFY(okno_->RxMemoryDataProbkiAll().liczba() == 240);
            QCOMPARE(okno_->RxMemoryDataProbkiWyk().liczba(), 240 - 5);  // event rows left out
            // 240 samples in cycles of 60 give 4 marks, and phases of 40 give 6. The five event
            // rows are missing from the chart's samples but still provide the alarm marks and
            // their icons.
            QCOMPARE(okno_->znaczniki().cykle.size(), 4);
            QCOMPARE(okno_->znaczniki().alarmy.size(), 5);
            QCOMPARE(okno_->ikonyAlarmow().size(), 5);
            // Qvex 700: the step name stored at sample 2041 starts a second mark of phase 1.
            QCOMPARE(okno_->znaczniki().fazy.size(), idProces == 2 ? 7 : 6);
            Q_UNUSED(kolumna14);
        });
    }

    // The chart reads the samples straight from the statement into its tables: the same
    // tables as from the values the samples window shows, for every family and both ways of
    // the smoke and wet-bulb channels.
    void tablesMatchTheSamplesValues_data()
    {
        QTest::addColumn<int>("idProces");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("zamiana");
        const QStringList typy{"hls2000", "qvex700", "kev120", "tks2100", "tkr023"};
        for (int i = 0; i < typy.size(); ++i)
            for (bool zamiana : {false, true})
                QTest::addRow("%s%s", qPrintable(typy[i]), zamiana ? ", swapped" : "") << i + 1 << typy[i] << zamiana;
    }
    // Builds the tables twice, once from a map of values per row as the reference and once
    // straight from the database cursor, then compares them cell by cell. The swap is passed in as
    // a flag, so both settings are tried for each type, also where the window itself would not
    // choose them.
    void tablesMatchTheSamplesValues()
    {
        QFETCH(int, idProces);
        QFETCH(QString, typ);
        QFETCH(bool, zamiana);
        const ProcesProbek p{typ, idProces, idProces, 3};
        ProcessSamples probki(*dm_, std::make_unique<DatabaseWorker>(dm_->config()));
        QVERIFY(probki.otworz(p));
        ChartSampleTable wszystkie, wykres, wszystkieWzor, wykresWzor;
        // The reference way: for each row the callback collects the chart fields by name from the
        // samples object.
        KopiujProbki(probki.liczba(),
                     [&](int r) {
                         QVariantMap m;
                         for (const QString& n : polaProbkiWykresu())
                             m.insert(n, probki.wartosc(r, n));
                         return m;
                     },
                     wszystkieWzor, wykresWzor, zamiana, {});
        db::Query kursor(dm_->IBTransactionGet);
        OtworzKursorProbekProcesu(kursor, idProces);
        // The count is queried separately because KopiujProbki takes it as an argument next to the
        // statement, which is read row by row.
        const int liczba = LiczbaProbekProcesu(dm_->IBTransactionGet, idProces);
        QCOMPARE(liczba, 240);
        KopiujProbki(kursor.statement(), liczba, p, zrodlaZPamiecia(probki.zrodla, typ), wszystkie, wykres, zamiana,
                     {});
        QCOMPARE(wszystkie.liczba(), liczba);
        QCOMPARE(wykres.liczba(), liczba - 5);
        for (const auto& [tabela, wzor] : {std::pair{&wszystkie, &wszystkieWzor}, std::pair{&wykres, &wykresWzor}}) {
            // Equal lengths come first, since the loops below index the reference with the row
            // numbers of the other table.
            QCOMPARE(tabela->liczba(), wzor->liczba());
            for (int pole = 0; pole < kLiczbaPolProbkiWykresu; ++pole)
                for (int r = 0; r < tabela->liczba(); ++r) {
                    // The first difference ends the test and names the field, the row and both
                    // values, which a bare comparison of whole tables would not show.
                    const QVariant a = tabela->wartosc(pole, r), b = wzor->wartosc(pole, r);
                    if (a != b)
                        QFAIL(qPrintable(QStringLiteral("%1, row %2: %3 against %4")
                                             .arg(polaProbkiWykresu().at(pole))
                                             .arg(r)
                                             .arg(a.toString(), b.toString())));
                }
        }
    }

    // Opens without painting, to see that mouse moves are ignored until the chart has been drawn
    // once, and then follows the link between cursor line, time and table row.
    void cursor()
    {
        zapiszIni("[chart]\r\nShow_Cursor=1\r\n");
        pokaz(
            1,
            [&] {
                ChartWidget* w = okno_->DBChart1();
                const QRect r = w->axisRect()->rect();
                const QPoint srodek = r.center();
                // No paint since the opening: no cursor.
                QVERIFY(okno_->pierwszeMalowanie());
                okno_->DBChart1MouseMove(srodek);
                QVERIFY(!okno_->liniaKursora());
                // Drawing into a pixmap sends the paint the opening held back; from here on the
                // cursor works.
                w->grab();
                QVERIFY(!okno_->pierwszeMalowanie());
                okno_->DBChart1MouseMove(srodek);
                // -1 stands for a missing line, so its absence fails the comparison instead of
                // reading an empty optional.
                QCOMPARE(okno_->liniaKursora().value_or(-1), srodek.x());
                // Has to pass before the time is dereferenced on the next line.
                QVERIFY(okno_->czasKursora());
                const double czas = *okno_->czasKursora();
                const int wiersz = okno_->RxDBGridProbki()->currentIndex().row();
                QCOMPARE(okno_->RxMemoryDataProbkiAll().czas(wiersz), czas);
                // With the chamber row off the line follows, the table stays on the last time.
                okno_->zaznaczenie(WierszKomory)->setChecked(false);
                // Moves the selection away first. Otherwise the row check below would pass even if
                // the mouse move did nothing to the table.
                okno_->RxDBGridProbki()->setCurrentIndex(okno_->modelProbek()->index(0, 0));
                // A quarter of the way across lies at another time than the centre, so an
                // unchanged czasKursora shows that the time is held and not merely the same.
                const QPoint dalej(r.left() + r.width() / 4, srodek.y());
                okno_->DBChart1MouseMove(dalej);
                QCOMPARE(okno_->liniaKursora().value_or(-1), dalej.x());
                QCOMPARE(*okno_->czasKursora(), czas);
                QCOMPARE(okno_->RxDBGridProbki()->currentIndex().row(), wiersz);
                // The window is shared and its close stores the channel rows, so the row is
                // switched back on for the tests that follow.
                okno_->zaznaczenie(WierszKomory)->setChecked(true);
                // The samples' column titles break between words (the header the grids share).
                QVERIFY(qobject_cast<ui::ColumnTitleHeader*>(okno_->RxDBGridProbki()->horizontalHeader()));
            },
            false);
    }

    // At the window's first size on the smallest screen (1024 x 700): every sample's time
    // whole, and every value in sight, each column as wide as what it shows.
    void samplesShownWhole_data()
    {
        QTest::addColumn<int>("idProces");
        QTest::newRow("hls") << 1;
        QTest::newRow("qvex700") << 2;
        QTest::newRow("tkr023") << 5;
    }
    void samplesShownWhole()
    {
        QFETCH(int, idProces);
        // A window of its own, because pokaz resizes okno_ to 1280 x 900 and the first size would
        // be lost.
        TFormWykres okno(*lista_);
        okno.plikIni = ini();
        bool pokazany = false;
        lista_->OtworzProces(idProces, [&] {
            okno.przeladujProbki();
            okno.show();
            // Column widths and label sizes count once the window is exposed and laid out. The
            // checks run after the close, on the geometry it leaves behind.
            pokazany = QTest::qWaitForWindowExposed(&okno);
            QCoreApplication::processEvents();
            okno.reject();
        });
        QVERIFY(pokazany);
        // right() and bottom() are the last pixel inside the frame, so a frame starting at 0 and
        // 1024 wide ends at 1023 and still fits.
        QVERIFY(okno.frameGeometry().right() < 1024 && okno.frameGeometry().bottom() < 700);
        // The process's fields above the chart (its start and end among them) read whole.
        for (const QLabel* pole : okno.findChildren<QLabel*>())
            if (pole->frameShape() == QFrame::StyledPanel && !pole->text().isEmpty())
                QVERIFY2(pole->contentsRect().width() >= pole->fontMetrics().horizontalAdvance(pole->text()),
                         qPrintable(pole->text()));
        const QTableView* t = okno.RxDBGridProbki();
        const auto* szerokosci = t->findChild<ui::ContentColumns*>();
        QVERIFY(szerokosci);
        QVERIFY(!szerokosci->isTextColumn(0));
        // Column 0 holds the time and is checked over all rows, not just the visible ones.
        QStringList cut = celltest::cutCells(t, 0, t->model()->rowCount());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        // The row under the last visible pixel plus one gives the number of rows in sight, a
        // partly shown one included. If no row reaches that pixel, rowAt returns -1, the count is
        // 0 and the next check fails.
        const int wSight = t->rowAt(t->viewport()->height() - 1) + 1;
        QVERIFY(wSight > 5);
        for (int c = 1; c < t->model()->columnCount(); ++c) {
            // Hidden columns show nothing, and text columns are exempt from the rule that each
            // value is seen whole.
            if (t->isColumnHidden(c) || szerokosci->isTextColumn(c))
                continue;
            cut = celltest::cutCells(t, c, wSight);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
        const QString folder = qEnvironmentVariable("CHART_SHOTS");
        if (!folder.isEmpty())
            QVERIFY(okno.grab().save(
                QDir(folder).filePath(QStringLiteral("chart-first-size-%1.png").arg(QTest::currentDataTag()))));
    }

    void archiveModeWritesNothing()
    {
        const QByteArray tresc("[chart]\r\nShow_Points=0\r\n3D_view=1\r\n");
        zapiszIni(tresc);
        processSettings().TylkoPodglad = true;
        // Flipping a switch gives the close something to store, so an unchanged file shows that
        // writing was held back.
        pokaz(1, [&] { okno_->przycisk("ImgFazy")->setChecked(true); });
        // The settings object is global. A failed check inside pokaz returns from there and not
        // from this test, so the flag is reset in that case too.
        processSettings().TylkoPodglad = false;
        QCOMPARE(czytaj(ini()), tresc);
    }

    // 3D_view by hand turns the 3D look on and no close writes the key.
    void threeDNeverWritten()
    {
        zapiszIni("[chart]\r\n3D_view=1\r\n");
        pokaz(1, [&] {
            QVERIFY(okno_->przycisk("img3d")->isChecked());
            QVERIFY(okno_->DBChart1()->trojwymiar);
            // Leaves the window at off while the file says 1, so a close that stored the key would
            // turn it into 0. The phase switch is changed as well, to prove that the close did
            // write.
            okno_->przycisk("img3d")->setChecked(false);
            okno_->przycisk("ImgFazy")->setChecked(true);
        });
        const QByteArray po = czytaj(ini());
        QVERIFY(po.contains("3D_view=1\r\n"));
        QVERIFY(po.contains("Show_Phase_lines=1\r\n"));
    }

    // Confirming the settings dialog reads every key again: the switches go back to the
    // states stored at the last close.
    void settingsDialogRestoresSwitches()
    {
        zapiszIni("[chart]\r\nShow_Phase_lines=0\r\nShow_Points=0\r\n");
        pokaz(1, [&] {
            okno_->przycisk("ImgFazy")->setChecked(true);
            okno_->przycisk("ImgPunktyPomiar")->setChecked(true);
            // The click below does not return until the dialog closes, so the timer has to be
            // started first; it fires in the dialog's own event loop and confirms it. BitBtn1
            // names two buttons, the window's opener and the dialog's confirmation, hence the
            // search within the dialog.
            QTimer::singleShot(50, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("FUstawieniawykresu") && w->isVisible())
                        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("BitBtn1")))
                            ok->click();
            });
            okno_->przycisk("BitBtn1")->click();
            // Both switches were turned on after opening and no close has stored them yet, so
            // reading the file again brings back the zeros.
            QVERIFY(!okno_->przycisk("ImgFazy")->isChecked());
            QVERIFY(!okno_->przycisk("ImgPunktyPomiar")->isChecked());
        });
        // The test's own text had no axis key: the default 150 was written by the confirmed
        // dialog.
        QVERIFY(czytaj(ini()).contains("Temp_Y_axis_end=150\r\n"));
    }

    // A terminal's identifier names 1 and 3 set: the mask of printed identifiers is 5.
    void terminalIdentifierMask()
    {
        pokaz(3, [&] {
            // Name 1 sets bit 0 and name 3 sets bit 2, so 1 + 4 = 5. The labels count from 0,
            // which puts the names at 0 and 2; index 8 was given no name and stays empty.
            QCOMPARE(okno_->MaskaId(), quint8(5));
            QCOMPARE(okno_->podpisIdentyfikatora(0)->text(), QStringLiteral("Partia"));
            QCOMPARE(okno_->podpisIdentyfikatora(2)->text(), QStringLiteral("Produkt"));
            QVERIFY(okno_->podpisIdentyfikatora(8)->text().isEmpty());
        });
    }

    // The chart print button: the chart on white in the printout (A4, title "VYX"), the
    // window keeps its own background; the table print button: the print mode, then the
    // table printout; a printer that cannot start.
    void printButtons()
    {
        zapiszIni("[chart]\r\n");
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        const QString plik = dir_.filePath(QStringLiteral("druk.pdf"));
        // Stands in for the preview: the report goes to a PDF file that can be inspected, and the
        // result tells the window whether printing worked.
        ui::ustawPodgladRaportu([&](const report::Raport& r, QWidget*) { return report::DrukujDoPdf(plik, r) > 0; });
        pokaz(1, [&] {
            const QColor tlo = okno_->DBChart1()->axisRect()->backgroundBrush().color();
            // The empty section leaves the default background, 15921906, which is F2 in each of
            // the three colour parts.
            QCOMPARE(tlo, QColor(0xF2, 0xF2, 0xF2));
            QToolButton* wykres = okno_->przycisk("Image9");
            QVERIFY(wykres->isEnabled());
            wykres->click();
            QVERIFY(okno_->isEnabled());
            // The window's background must be the same after the click, although the printout
            // below is white.
            QCOMPARE(okno_->DBChart1()->axisRect()->backgroundBrush().color(), tlo);
            const QString i = pdftest::info(plik);
            QVERIFY2(i.contains(QStringLiteral("(A4)")), qPrintable(i));
            QVERIFY(i.contains(QRegularExpression(QStringLiteral("Title:\\s+VYX"))));
            QVERIFY(pdftest::tekst(plik).contains(QStringLiteral("Komora hls2000")));
            // The picture's margin, left of the plot, at 96 dpi: 10 mm + 20 px, below the
            // six process lines.
            const QString png = dir_.filePath(QStringLiteral("druk"));
            // Turns the PDF into an image to look at single pixels. With -singlefile the page
            // number is left out of the name, so the result is the given path plus ".png".
            const helpers::HelperRun pdftoppm
                = helpers::run(helpers::program("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                QStringLiteral("-singlefile"), plik, png});
            QVERIFY2(pdftoppm.ok, qPrintable(pdftoppm.failure));
            const QImage obraz(png + QStringLiteral(".png"));
            QVERIFY(!obraz.isNull());
            // 10 mm at 96 dpi is about 38 pixels. The point (42, 145) lies 4 pixels into the 20
            // pixel margin and 3 below the top of the picture, after 104 pixels of process lines,
            // so it shows the picture's background and not the plot.
            QCOMPARE(obraz.pixelColor(38 + 4, 38 + 104 + 3), QColor(Qt::white));
            if (const QString shots = qEnvironmentVariable("CHART_SHOTS"); !shots.isEmpty())
                obraz.save(QDir(shots).filePath(QStringLiteral("chart-printout.png")));

            // The table printout: the print-mode dialog first (written to "ustawienia.ini").
            QFile::remove(plik);
            // The chart's PDF has just been removed, so the checks below can pass only on a file
            // the table printout wrote. The flag proves that the mode dialog appeared.
            bool dialog = false;
            // Queued before the click for the same reason as in the settings dialog test. The
            // references it captures stay valid because the click waits for the dialog.
            QTimer::singleShot(50, [&] {
                if (auto* d = qobject_cast<Tfwybortrybuwydruku*>(QApplication::activeModalWidget())) {
                    dialog = true;
                    d->zakres()->setChecked(true);
                    d->minuty()->setValue(45);
                    d->accept();
                }
            });
            okno_->przycisk("RxSpeedButton1")->click();
            QVERIFY(dialog);
            QVERIFY(okno_->gotowy());
            const QString t = pdftest::tekst(plik);
            QVERIFY2(t.contains(QStringLiteral("ПРОЦЕСС")) && t.contains(QStringLiteral("Страница 1/ 1")),
                     qPrintable(t));
            QVERIFY(pdftest::info(plik).contains(QRegularExpression(QStringLiteral("Title:\\s+VYX"))));
            const ini::IniFile ust(dir_.filePath(QStringLiteral("ustawienia.ini")));
            // The chosen range option is stored as mode 1 and the 45 minutes as the frequency; -1
            // would mean that the key is missing.
            QCOMPARE(ust.ReadInteger(QStringLiteral("Parametry"), QStringLiteral("PrintMode"), -1), 1);
            QCOMPARE(ust.ReadInteger(QStringLiteral("Parametry"), QStringLiteral("PrintFrequency"), -1), 45);

            // No printer.
            ui::ustawPodgladRaportu([](const report::Raport&, QWidget*) { return false; });
            // Drops messages from the earlier printouts, so the one counted next belongs to the
            // failed print.
            prompt.clear();
            wykres->click();
            // The count comes first because first() must not be called on an empty list.
            QCOMPARE(prompt.calls().size(), 1);
            QCOMPARE(prompt.calls().first().text, QStringLiteral("Отсутствие принтера"));
            QVERIFY(okno_->isEnabled());
        });
        // Runs even if a check inside pokaz failed early. The replacement set at the start refers
        // to the local plik, so it must not outlive this test.
        ui::ustawPodgladRaportu({});
    }

    // One chart per family group with phases and cycles on, written when CHART_SHOTS
    // names a folder.
    void pictures_data()
    {
        QTest::addColumn<int>("idProces");
        QTest::newRow("hls") << 1;
        QTest::newRow("qvex700") << 2;
        QTest::newRow("terminal") << 3;
        QTest::newRow("tks") << 4;
        QTest::newRow("tkr023") << 5;
    }
    void pictures()
    {
        QFETCH(int, idProces);
        // The k6 and k7 rows are switched on explicitly so that the pictures include these
        // channels; k6 is off by default.
        zapiszIni("[chart]\r\nShow_Cycle_lines=1\r\nShow_Phase_lines=1\r\nk6=1\r\nk7=1\r\n");
        const QString folder = qEnvironmentVariable("CHART_SHOTS");
        pokaz(idProces, [&] {
            // The cursor in the middle of the chart, the table on its sample.
            okno_->DBChart1()->grab();
            // Works only after the grab above, since mouse moves before the first paint set no
            // cursor.
            okno_->DBChart1MouseMove(okno_->DBChart1()->axisRect()->rect().center());
            const QPixmap p = okno_->grab();
            QVERIFY(!p.isNull());
            if (!folder.isEmpty())
                QVERIFY(p.save(QDir(folder).filePath(QStringLiteral("chart-%1.png").arg(QTest::currentDataTag()))));
        });
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
