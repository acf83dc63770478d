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
#include "tests/vyx/core/background/WaitViews.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessRowValues.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/ProcessPrintData.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormWykres.h"

using namespace vyx;

namespace {

using testing::BusyWorker;
using testing::WaitViews;

QString cell(const QAbstractItemModel& m, int row, int column)
{
    return m.data(m.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

// The process history read on the windows' workers, the one way the program reads it, gives
// what the database holds as a direct read on a module gives it: the list's rows and
// calculated columns, the current row's details, the samples with their calculated columns,
// the chart's series, the printouts' data; and a cancelled wait leaves the list closed and
// the chart window closing.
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

    // Makes the process the list's current row.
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

    void listRowsAndColumnsAsTheDatabaseHolds()
    {
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        QCOMPARE(lista.IBQueryMain.recordCount(), kProcesy);
        ProcessListModel w(lista);
        // The grid's first row as it paints: the id at once, the rest once its block came.
        for (int c = 0; c < w.columnCount(); ++c)
            (void)cell(w, 0, c);
        QCOMPARE(cell(w, 0, 0), QStringLiteral("100"));
        QVERIFY(!lista.IBQueryMain.model().wczytany(0));
        QTRY_VERIFY_WITH_TIMEOUT(lista.IBQueryMain.model().wczytany(0) && lista.wyliczonySiatki(0),
                                 helpers::testLimitMs());
        // The whole list for a command on all of it: every field as the main connection reads
        // the list's select, every calculated column as computed there.
        QVERIFY(lista.wczytajWszystko());
        db::Query direct(dm_->IBTransactionGet, domyslneZapytanieProcesow());
        direct.open();
        const ZrodlaWiersza zrodla = zrodlaWiersza(*dm_, lista.ilosciZnakowId);
        int r = 0;
        for (; !direct.eof(); direct.next(), ++r) {
            QVERIFY(r < lista.IBQueryMain.recordCount());
            for (const QString& pole : direct.model().columnNames())
                QVERIFY2(lista.IBQueryMain.model().value(r, pole) == direct.field(pole),
                         qPrintable(QStringLiteral("row %1, %2").arg(r).arg(pole)));
            const WierszWyliczony& a = lista.wyliczony(r);
            const WierszWyliczony b = obliczWiersz(lista.daneWiersza(r), zrodla);
            const QString gdzie = QStringLiteral("row %1").arg(r);
            QVERIFY2(a.PRODUKT_NAME == b.PRODUKT_NAME && a.OperatorStr == b.OperatorStr, qPrintable(gdzie));
            QVERIFY2(a.k1value == b.k1value && a.k2value == b.k2value && a.k3value == b.k3value, qPrintable(gdzie));
            QVERIFY2(a.alarm1 == b.alarm1 && a.alarm2 == b.alarm2 && a.alarm3 == b.alarm3, qPrintable(gdzie));
            QVERIFY2(a.czasProcesu == b.czasProcesu && a.szacCzasProcesu == b.szacCzasProcesu
                         && a.czasroznica == b.czasroznica,
                     qPrintable(gdzie));
        }
        QCOMPARE(r, kProcesy);
    }

    // The list window: the current row's identifiers come from the worker.
    void detailsComeFromTheWorker()
    {
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.grid()->selectRow(lista.IBQueryMain.model().rowOfId(100));  // on the hls-500
        QTRY_COMPARE_WITH_TIMEOUT(okno.identyfikatory()->rowCount(), 2, helpers::testLimitMs());
        QCOMPARE(okno.identyfikatory()->item(0, 0)->text(), QStringLiteral("Partia"));
        QCOMPARE(okno.identyfikatory()->item(0, 1)->text(), QStringLiteral("A-0"));
        QCOMPARE(okno.identyfikatory()->item(1, 0)->text(), QStringLiteral("Produkt"));
        QCOMPARE(okno.identyfikatory()->item(1, 1)->text(), QStringLiteral("Szynka gotowana"));
        okno.reject();
    }

    // The opening waited for and cancelled: the list stays closed, the window answers at once.
    void cancelledOpeningLeavesTheListClosed()
    {
        WaitViews views;
        ProcessList lista(*dm_);
        auto busy = std::make_unique<BusyWorker>(lista.watek());
        views.cancelWhenShown = true;
        QVERIFY(!lista.otworz());
        QCOMPARE(views.shown, 1);
        QVERIFY(!lista.IBQueryMain.isOpen());
        busy.reset();
        views.cancelWhenShown = false;
        QVERIFY(lista.otworz());  // and the next opening works
        QCOMPARE(lista.IBQueryMain.recordCount(), kProcesy);
    }

    // The samples window's read on its worker against the read of a job under way on a
    // worker's module (the detailed report's).
    void samplesAsReadInAJob()
    {
        ProcessList lista(*dm_);
        QVERIFY(lista.otworz());
        ProcessSamples onWorker(*dm_, lista.nowyWatek());
        const ProcesProbek p{QStringLiteral("hls2000"), 2, 101, 2};
        QVERIFY(onWorker.otworz(p));
        QCOMPARE(onWorker.liczba(), kProcesProbek);
        QStringList pola = onWorker.IBQueryProcessData026.model().columnNames();
        pola << kolumnyWyliczaneProbek();
        // The texts of every field, row by row, as the job's samples give them.
        auto inJob = std::make_shared<QList<QStringList>>();
        const DatabaseWorker::Outcome o = lista.nowyWatek()->runAndWait(
            [p, pola, inJob](Tdm1& w, const JobControl& c) {
                ProcessSamples probki(w, c);
                probki.otworz(p);
                for (int r = 0; r < probki.liczba(); ++r) {
                    QStringList teksty;
                    for (const QString& pole : pola)
                        teksty << probki.tekst(r, pole);
                    *inJob << teksty;
                }
            },
            QStringLiteral("samples"));
        QVERIFY2(o.done, qPrintable(o.error));
        QCOMPARE(inJob->size(), onWorker.liczba());
        for (int r = 0; r < onWorker.liczba(); ++r)
            for (int i = 0; i < pola.size(); ++i)
                QVERIFY2(onWorker.tekst(r, pola[i]) == (*inJob)[r][i],
                         qPrintable(QStringLiteral("row %1, %2: %3 against %4")
                                        .arg(r)
                                        .arg(pola[i], onWorker.tekst(r, pola[i]), (*inJob)[r][i])));
        // A cancelled read leaves them closed.
        WaitViews views;
        auto busy = std::make_unique<BusyWorker>(*onWorker.watek());
        views.cancelWhenShown = true;
        QVERIFY(!onWorker.otworz(p));
        QCOMPARE(onWorker.liczba(), 0);
    }

    void chartAndPrintoutData()
    {
        ProcessList lista(*dm_);
        TFormWykres w(lista);
        QVERIFY(lista.otworz());
        naProcesie(lista, 101);
        w.przeladujProbki();
        w.BudujWykres();
        QVERIFY(!w.przerwano());
        const ChartSampleTable& tw = w.RxMemoryDataProbkiAll();
        QCOMPARE(tw.liczba(), kProcesProbek);
        QVERIFY(w.RxMemoryDataProbkiWyk().liczba() > 0);
        QVERIFY(!w.znaczniki().alarmy.isEmpty());
        // The series' points, made on the worker, as the window writes them itself from its
        // chart table.
        std::vector<QVector<QCPGraphData>> naWatku;
        for (int s = 0; s < kLiczbaSerii; ++s) {
            const QCPGraphDataContainer& pw = *w.seria(s)->data();
            QCOMPARE(pw.size(), w.RxMemoryDataProbkiWyk().liczba());
            naWatku.emplace_back(pw.constBegin(), pw.constEnd());
        }
        w.pokazZTabel();
        for (int s = 0; s < kLiczbaSerii; ++s) {
            const QCPGraphDataContainer& pa = *w.seria(s)->data();
            QCOMPARE(pa.size(), naWatku[size_t(s)].size());
            for (int i = 0; i < pa.size(); ++i) {
                const QCPGraphData& x = *(pa.constBegin() + i);
                const QCPGraphData& y = naWatku[size_t(s)][i];
                QVERIFY2(x.key == y.key && (x.value == y.value || (std::isnan(x.value) && std::isnan(y.value))),
                         qPrintable(QStringLiteral("series %1, point %2").arg(s).arg(i)));
            }
        }

        // The printouts' data read on the worker, against the same read on the main module.
        DaneWydrukuProcesu dw;
        QVERIFY(zbierzDaneWydruku(lista, dw, *w.watek()));
        DaneWydrukuProcesu da;
        czytajDaneWydruku(*dm_, 2, 101, da);
        QCOMPARE(dw.idProces, QStringLiteral("101"));
        QCOMPARE(dw.sterownik, QStringLiteral("Komora 2"));
        QCOMPARE(dw.kanaly, da.kanaly);
        QCOMPARE(dw.jednostki, da.jednostki);
        QCOMPARE(dw.naglowek, da.naglowek);
        QCOMPARE(dw.stopka, da.stopka);
        QCOMPARE(dw.uwagi, da.uwagi);
        QCOMPARE(dw.produkt, lista.wyliczony(lista.IBQueryMain.recNo()).PRODUKT_NAME);
    }

    // The chart's build cancelled: no samples, and the window knows it was cancelled.
    void cancelledChart()
    {
        WaitViews views;
        ProcessList lista(*dm_);
        TFormWykres okno(lista);
        bool pokazany = false;
        lista.OtworzProces(101, [&] {
            pokazany = true;
            okno.przeladujProbki();
            auto busy = std::make_unique<BusyWorker>(*okno.watek());
            views.cancelWhenShown = true;
            views.shown = 0;  // the opening's own waits may have shown on a loaded machine
            okno.BudujWykres();
        });
        QVERIFY(pokazany);
        // Its wait showed and was cancelled (how many waits a loaded machine shows is its own).
        QVERIFY(views.shown > 0);
        QVERIFY(okno.przerwano());
        QCOMPARE(okno.RxMemoryDataProbkiAll().liczba(), 0);
        for (int s = 0; s < kLiczbaSerii; ++s)
            QVERIFY(okno.seria(s)->data()->isEmpty());
    }
};

QTEST_MAIN(TestHistoryWorkers)
#include "tst_historyworkers.moc"
