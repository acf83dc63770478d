#include <cmath>
#include <memory>

#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include "tests/common/platform/HelperPrograms.h"
#include "common/platform/MainThreadWait.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/ProcessPrintData.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormWykres.h"

using namespace vyx;

namespace {

// The view of the waits while a test runs: it notes that it showed and, when asked to, presses
// its cancel as soon as it shows.
struct WaitViews {
    int shown = 0;
    bool cancelWhenShown = false;

    WaitViews()
    {
        platform::setWaitViewFactory([this](const QString&, std::function<void()> c) {
            ++shown;
            if (cancelWhenShown)
                QTimer::singleShot(0, c);
            struct View : platform::WaitView {
                void setProgress(int, int) override { }
                void setText(const QString&) override { }
            };
            return std::make_unique<View>();
        });
    }
    ~WaitViews() { platform::setWaitViewFactory({}); }
};

// Holds a worker with a job of its own until let go: what is asked of it meanwhile waits.
struct BusyWorker {
    std::shared_ptr<std::atomic<bool>> hold = std::make_shared<std::atomic<bool>>(true);
    explicit BusyWorker(DatabaseWorker& w)
    {
        w.post([hold = hold](Tdm1&, const JobControl&) {
            while (hold->load())
                QThread::msleep(10);
        });
    }
    ~BusyWorker() { *hold = false; }
};

QString cell(const QAbstractItemModel& m, int row, int column)
{
    return m.data(m.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

// The process history read on the windows' workers (as the program reads it) gives what
// reading at once gives: the list's rows and calculated columns, the current row's details,
// the samples with their calculated columns, the chart's tables and marks, the printouts'
// data; and a cancelled wait leaves the list closed and the chart window closing.
class TestHistoryWorkers : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    const QDateTime t0_{QDate(2026, 3, 1), QTime(8, 0)};
    static constexpr int kProcesy = 130;  // three blocks of the list
    static constexpr int kProcesProbek = 1007;

    void exec(const QString& sql, const QVariantList& values = {}, bool psql = false)
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        q.setParamCheck(!psql);
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // Opens the same process in both lists and runs the check.
    void naProcesie(ProcessList& lista, int id)
    {
        lista.IBQueryMain.setRecNo(lista.IBQueryMain.model().rowOfId(id));
        QCOMPARE(lista.IBQueryMain.field(QStringLiteral("ID_PROCES")).toInt(), id);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        processSettings().setProgramFolder(dir_.path());
        PokazOpisyProbek = true;  // as while the list shows its windows
        dm_ = currentSchemaModule(dir_.filePath(QStringLiteral("vyx3.gdb")));
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ID_NAGLOWEK1, ID_NAGLOWEK2,"
                               " MAXK1) values (:ID, :CAPTION, :TYPE, 1, 2, 700)";
        exec(logger, {1, "Komora 1", "hls-500"});
        exec(logger, {2, "Komora 2", "hls2000"});
        exec(logger, {3, "Terminal", "kev120"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {1, "Partia"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {2, "Produkt"});
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, :B, :C, :D)",
             {1, "P7", 2, "Szynka gotowana"});
        exec("execute block as declare i integer = 0; begin while (i < 130) do begin "
             "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, ID1, ID2) values "
             "(100 + :i, 1 + mod(:i, 3), dateadd(:i hour to timestamp '2026-03-01 08:00:00'), "
             "dateadd(:i * 60 + 45 minute to timestamp '2026-03-01 08:00:00'), 1 + mod(:i, 4), 'A-' || :i, "
             "iif(mod(:i, 2) = 0, 'P7', '')); i = i + 1; end end",
             {}, true);
        // One process of many samples, with event rows among them.
        exec("execute block as declare i integer = 0; begin while (i < 1007) do begin "
             "insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, HUMIDITY, "
             "CYCL_MIN, SET_CYCL_MIN, ALARM, ALARM_HLS, CYCLE, PHASE) values (100000 + :i, 101, "
             "dateadd(:i minute to timestamp '2026-03-01 09:00:00'), 300 + mod(:i, 400), 200 + mod(:i, 300), "
             "50 + mod(:i, 30), iif(mod(:i, 50) = 25, null, mod(:i, 60)), 60, iif(mod(:i, 50) = 25, 9, 0), "
             "iif(mod(:i, 50) = 25, 4, 0), :i / 60, :i / 40); i = i + 1; end end",
             {}, true);
    }

    void cleanupTestCase()
    {
        PokazOpisyProbek = false;
        QVERIFY2(DatabaseWorker::endAll(helpers::testLimitMs()),
                 qPrintable(QString::number(DatabaseWorker::threadsRunning())));
    }

    void listRowsAndColumnsAsReadAtOnce()
    {
        ProcessList atOnce(*dm_);
        ProcessList onWorker(*dm_);
        onWorker.uzyjWatku(dm_->config());
        QVERIFY(atOnce.otworz());
        QVERIFY(onWorker.otworz());
        QCOMPARE(onWorker.IBQueryMain.recordCount(), kProcesy);
        ProcessListModel a(atOnce);
        ProcessListModel w(onWorker);
        // The grid's first row as it paints: the id at once, the rest once its block came.
        for (int c = 0; c < w.columnCount(); ++c)
            (void)cell(w, 0, c);
        QCOMPARE(cell(w, 0, 0), cell(a, 0, 0));
        QVERIFY(!onWorker.IBQueryMain.model().wczytany(0));
        QTRY_VERIFY_WITH_TIMEOUT(onWorker.IBQueryMain.model().wczytany(0) && onWorker.wyliczonySiatki(0),
                                 helpers::testLimitMs());
        // The whole list for a command on all of it, then every cell as read at once.
        QVERIFY(onWorker.wczytajWszystko());
        QCOMPARE(w.rowCount(), a.rowCount());
        for (int r = 0; r < a.rowCount(); ++r)
            for (int c = 0; c < a.columnCount(); ++c)
                QVERIFY2(cell(w, r, c) == cell(a, r, c),
                         qPrintable(QStringLiteral("row %1, column %2: %3 against %4")
                                        .arg(r)
                                        .arg(a.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), cell(w, r, c),
                                             cell(a, r, c))));
    }

    // The list window on the worker: the current row's identifiers come from it.
    void detailsComeFromTheWorker()
    {
        ProcessList atOnce(*dm_);
        QVERIFY(atOnce.otworz());
        naProcesie(atOnce, 100);  // on the hls-500, with two identifiers
        atOnce.DataSource1DataChange(true);

        ProcessList lista(*dm_);
        lista.uzyjWatku(dm_->config());
        TFormProcesyLista okno(lista);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.grid()->selectRow(lista.IBQueryMain.model().rowOfId(100));
        QTRY_COMPARE_WITH_TIMEOUT(okno.identyfikatory()->rowCount(), int(atOnce.RxMemoryData1().size()),
                                  helpers::testLimitMs());
        QCOMPARE(atOnce.RxMemoryData1().size(), 2);
        for (int r = 0; r < okno.identyfikatory()->rowCount(); ++r) {
            QCOMPARE(okno.identyfikatory()->item(r, 0)->text(), atOnce.RxMemoryData1()[r].rodzaj);
            QCOMPARE(okno.identyfikatory()->item(r, 1)->text(), atOnce.RxMemoryData1()[r].nazwa);
        }
        okno.reject();
    }

    // The opening waited for and cancelled: the list stays closed, the window answers at once.
    void cancelledOpeningLeavesTheListClosed()
    {
        WaitViews views;
        ProcessList lista(*dm_);
        lista.uzyjWatku(dm_->config());
        auto busy = std::make_unique<BusyWorker>(*lista.watek());
        views.cancelWhenShown = true;
        QVERIFY(!lista.otworz());
        QCOMPARE(views.shown, 1);
        QVERIFY(!lista.IBQueryMain.isOpen());
        busy.reset();
        views.cancelWhenShown = false;
        QVERIFY(lista.otworz());  // and the next opening works
        QCOMPARE(lista.IBQueryMain.recordCount(), kProcesy);
    }

    void samplesAsReadAtOnce()
    {
        ProcessList lista(*dm_);
        lista.uzyjWatku(dm_->config());
        QVERIFY(lista.otworz());
        ProcessSamples atOnce(*dm_);
        ProcessSamples onWorker(*dm_);
        onWorker.uzyjWatku(lista.nowyWatek());
        const ProcesProbek p{QStringLiteral("hls2000"), 2, 101, 2};
        QVERIFY(atOnce.otworz(p));
        QVERIFY(onWorker.otworz(p));
        QCOMPARE(onWorker.liczba(), kProcesProbek);
        QCOMPARE(onWorker.liczba(), atOnce.liczba());
        QStringList pola = onWorker.IBQueryProcessData026.model().columnNames();
        pola << kolumnyWyliczaneProbek();
        for (int r = 0; r < atOnce.liczba(); ++r)
            for (const QString& pole : std::as_const(pola))
                QVERIFY2(onWorker.tekst(r, pole) == atOnce.tekst(r, pole),
                         qPrintable(QStringLiteral("row %1, %2: %3 against %4")
                                        .arg(r)
                                        .arg(pole, onWorker.tekst(r, pole), atOnce.tekst(r, pole))));
        // A cancelled read leaves them closed.
        WaitViews views;
        auto busy = std::make_unique<BusyWorker>(*onWorker.watek());
        views.cancelWhenShown = true;
        QVERIFY(!onWorker.otworz(p));
        QCOMPARE(onWorker.liczba(), 0);
    }

    void chartAndPrintoutDataAsReadAtOnce()
    {
        ProcessList atOnce(*dm_);
        ProcessList onWorker(*dm_);
        onWorker.uzyjWatku(dm_->config());
        TFormWykres a(atOnce);
        TFormWykres w(onWorker);
        for (ProcessList* l : {&atOnce, &onWorker}) {
            QVERIFY(l->otworz());
            naProcesie(*l, 101);
        }
        a.przeladujProbki();
        w.przeladujProbki();
        a.BudujWykres();
        w.BudujWykres();
        QVERIFY(!w.przerwano());
        const ChartSampleTable& ta = a.RxMemoryDataProbkiAll();
        const ChartSampleTable& tw = w.RxMemoryDataProbkiAll();
        QCOMPARE(tw.liczba(), kProcesProbek);
        QCOMPARE(w.RxMemoryDataProbkiWyk().liczba(), a.RxMemoryDataProbkiWyk().liczba());
        for (int r = 0; r < ta.liczba(); ++r)
            for (int p = 0; p < kLiczbaPolProbkiWykresu; ++p)
                QVERIFY2(tw.wartosc(p, r) == ta.wartosc(p, r),
                         qPrintable(QStringLiteral("row %1, %2").arg(r).arg(polaProbkiWykresu().at(p))));
        QCOMPARE(w.znaczniki().cykle.size(), a.znaczniki().cykle.size());
        QCOMPARE(w.znaczniki().fazy.size(), a.znaczniki().fazy.size());
        QCOMPARE(w.znaczniki().alarmy.size(), a.znaczniki().alarmy.size());
        QVERIFY(!w.znaczniki().alarmy.isEmpty());
        QCOMPARE(w.uklad().tytulLewej, a.uklad().tytulLewej);
        // The series' points, made on the worker, as the window writes them itself.
        for (int s = 0; s < kLiczbaSerii; ++s) {
            const QCPGraphDataContainer& pa = *a.seria(s)->data();
            const QCPGraphDataContainer& pw = *w.seria(s)->data();
            QCOMPARE(pw.size(), w.RxMemoryDataProbkiWyk().liczba());
            QCOMPARE(pw.size(), pa.size());
            for (int i = 0; i < pa.size(); ++i) {
                const QCPGraphData& x = *(pa.constBegin() + i);
                const QCPGraphData& y = *(pw.constBegin() + i);
                QVERIFY2(x.key == y.key && (x.value == y.value || (std::isnan(x.value) && std::isnan(y.value))),
                         qPrintable(QStringLiteral("series %1, point %2").arg(s).arg(i)));
            }
        }

        DaneWydrukuProcesu da = zbierzDaneWydruku(atOnce);
        DaneWydrukuProcesu dw;
        std::unique_ptr<DatabaseWorker> watek = onWorker.nowyWatek();
        QVERIFY(zbierzDaneWydruku(onWorker, dw, watek.get()));
        QCOMPARE(dw.idProces, da.idProces);
        QCOMPARE(dw.sterownik, da.sterownik);
        QCOMPARE(dw.produkt, da.produkt);
        QCOMPARE(dw.kanaly, da.kanaly);
        QCOMPARE(dw.identyfikatory.size(), da.identyfikatory.size());
    }

    // The chart's build cancelled: no samples, and the window knows it was cancelled.
    void cancelledChart()
    {
        WaitViews views;
        ProcessList lista(*dm_);
        lista.uzyjWatku(dm_->config());
        TFormWykres okno(lista);
        bool pokazany = false;
        lista.OtworzProces(101, [&] {
            pokazany = true;
            okno.przeladujProbki();
            auto busy = std::make_unique<BusyWorker>(*okno.watek());
            views.cancelWhenShown = true;
            okno.BudujWykres();
        });
        QVERIFY(pokazany);
        QCOMPARE(views.shown, 1);
        QVERIFY(okno.przerwano());
        QCOMPARE(okno.RxMemoryDataProbkiAll().liczba(), 0);
        for (int s = 0; s < kLiczbaSerii; ++s)
            QVERIFY(okno.seria(s)->data()->isEmpty());
    }
};

QTEST_MAIN(TestHistoryWorkers)
#include "tst_historyworkers.moc"
