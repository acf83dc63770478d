// A process of 100,000 samples of an hls2000 with all thirteen channel rows and the phase
// and cycle marks on, offscreen. Measured in the same run:
// - the chart's first complete frame from the filled sample tables and marks (alarm icons,
//   series loaded, replot, marks and cursor painted) against a bare QCustomPlot drawing
//   the same thirteen channel series from prepared vectors in one replot;
// - the fetch of the rows with their calculated columns into the tables, as the chart
//   window reads them, against a bare client-API fetch of the same rows.
// Goals: the frame within 1.3 times the bare plot, the fetch with its calculated columns
// within 1.5 times the bare fetch.
//
//   . scripts/firebird-env; build/bench/history/bench_process_chart [rounds [samples]]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include "bench/common/Median.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/SampleRowValues.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/history/ChartLayout.h"
#include "vyx/history/ChartSampleTable.h"
#include "vyx/history/ChartWidget.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFormWykres.h"

namespace {

int kRows = 100000;  // the second argument changes it (a profile runs on fewer)
constexpr int kProces = 1;

void seed(Tdm1& dm)
{
    db::Transaction& t = dm.IBTransactionSet;
    if (!t.isActive())
        t.start();
    db::Query logger(t,
                     {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, FORMAT_TEMPERATURE, "
                      "KANAL1_NAZWA, KANAL2_NAZWA, KANAL3_NAZWA) values (1, 'Komora 1', 'hls2000', '%3.1f °C', "
                      "'Komora', 'Baton', 'Wilg.')"});
    logger.execSql();
    db::Query proces(t, {"insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) values (:A, 1, :B, 3)"});
    proces.setParam("A", kProces);
    proces.setParam("B", QDateTime(QDate(2026, 1, 5), QTime(6, 0)));
    proces.execSql();
    db::Statement ins(
        t,
        QStringLiteral("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, HUMIDITY, TEMPERATURE, CYCL_MIN, "
                       "ALARM, SET_CYCL_MIN, SET_TEMPERATURE, SET_HUMIDITY, CYCLE, TEMP_BAR, TEMP_PLYTY, TEMP_DYMU, "
                       "TEMP_KOM_MOKRY, TEMP_K6, SET_TEMP_BAR, K7, K8, K9, K10, K11, K12, PHASE, ALARM_HLS) values "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime t0(QDate(2026, 1, 5), QTime(6, 0));
    for (int i = 0; i < kRows; ++i) {
        const bool zdarzenie = i % 700 == 350;  // an alarm event row now and then
        int c = 0;
        ins.setInt(c++, i + 1);
        ins.setInt(c++, kProces);
        ins.setTimestamp(c++, t0.addSecs(qint64(i) * 10));
        ins.setInt(c++, 400 + (i / 37) % 500);
        ins.setInt(c++, 200 + (i / 11) % 700);
        if (zdarzenie)
            ins.setNull(c++);
        else
            ins.setInt(c++, (i % 1000) / 6);
        ins.setInt(c++, zdarzenie ? 10 : 0);
        ins.setInt(c++, 180);
        ins.setInt(c++, 750);
        ins.setInt(c++, 80);
        ins.setInt(c++, i / 1000);
        for (int k = 0; k < 12; ++k)
            ins.setInt(c++, 100 + k * 40 + (i / (5 + k)) % 300);
        ins.setInt(c++, i / 500);
        ins.setInt(c++, zdarzenie ? (i % 1400 == 350 ? 12 : -12) : 0);
        ins.execute();
    }
    t.commit();
}

// The bare client API: prepare, describe, fetch every row of the samples statement into
// the XSQLDA's buffers.
double bareFetch(db::Connection& connection)
{
    QElapsedTimer timer;
    timer.start();
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_read};
    isc_start_transaction(status, &tr, 1, connection.handle(), short(sizeof tpb), tpb);
    db::check(status);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, connection.handle(), &stmt);
    db::check(status);
    const char* sql = "Select * From PROCES_DATA_026 where ID_PROCES = 1 order by SAMPLE_DT, ID_DATA";
    auto area = std::make_unique<char[]>(XSQLDA_LENGTH(80));
    std::memset(area.get(), 0, XSQLDA_LENGTH(80));
    auto* out = reinterpret_cast<XSQLDA*>(area.get());
    out->version = SQLDA_VERSION1;
    out->sqln = 80;
    isc_dsql_prepare(status, &tr, &stmt, 0, sql, SQL_DIALECT_V6, out);
    db::check(status);
    std::vector<std::vector<char>> buffers(size_t(out->sqld));
    std::vector<short> nulls(size_t(out->sqld));
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR& v = out->sqlvar[i];
        buffers[size_t(i)].resize(size_t(v.sqllen) + 2);
        v.sqldata = buffers[size_t(i)].data();
        v.sqlind = &nulls[size_t(i)];
    }
    isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, nullptr);
    db::check(status);
    long rows = 0;
    while (isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out) == 0)
        ++rows;
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    if (rows != kRows)
        std::fprintf(stderr, "bare fetch read %ld rows\n", rows);
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (argc > 2)
        kRows = std::max(1000, atoi(argv[2]));
    QTemporaryDir dir;
    vyx::processSettings().setProgramFolder(dir.path());
    {
        QFile ini(dir.filePath("vyx3.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[chart]\r\nShow_Phase_lines=1\r\nShow_Cycle_lines=1\r\nk6=1\r\nk7=1\r\nk8=1\r\nk9=1\r\nk10=1\r\n"
                  "k11=1\r\nk12=1\r\n");
    }
    try {
        Tdm1Config config;
        config.databaseName = dir.filePath("bench.fdb");
        Tdm1StartSteps steps;
        schema::SchemaNotices notices;
        schema::installSchemaStartSteps(steps, notices);
        Tdm1 dm(config, Tdm1Services{}, steps);
        if (dm.DataModuleCreate() != Tdm1::StartStatus::Connected) {
            std::fprintf(stderr, "no database\n");
            return 1;
        }
        seed(dm);

        // The fetch: our samples statement with the calculated columns, copied into the
        // tables, against the bare client API.
        vyx::PokazOpisyProbek = true;
        std::vector<double> fetchOurs, fetchBare;
        vyx::ChartSampleTable all, chart;
        for (int r = 0; r < rounds; ++r) {
            fetchBare.push_back(bareFetch(dm.IBDatabaseVyx));
            QElapsedTimer t;
            t.start();
            // What the chart window does: the number of samples, then the samples statement
            // read straight into the tables.
            const vyx::ProcesProbek proces{QStringLiteral("hls2000"), 1, kProces, 3};
            const int liczba = LiczbaProbekProcesu(dm.IBTransactionGet, kProces);
            const double counted = t.nsecsElapsed() / 1e6;
            db::Query kursor(dm.IBTransactionGet);
            OtworzKursorProbekProcesu(kursor, kProces);
            const double fetched = t.nsecsElapsed() / 1e6;
            vyx::KopiujProbki(kursor.statement(), liczba, proces,
                              vyx::zrodlaZPamiecia(vyx::ZrodlaProbki::zModulu(dm), QStringLiteral("hls2000")), all,
                              chart, false, {});
            const double total = t.nsecsElapsed() / 1e6;
            fetchOurs.push_back(total);
            if (r == 0)
                std::printf(
                    "(first round: count %.0f ms, statement %.0f ms, fetch, calculated columns and copy %.0f ms)\n",
                    counted, fetched - counted, total - fetched);
        }

        // The window as the list shows it, built once.
        vyx::ProcessList lista(dm);
        vyx::TFormWykres okno(lista);
        okno.resize(1600, 1000);
        std::vector<double> frameOurs, frameBare;
        lista.OtworzProces(kProces, [&] {
            okno.przeladujProbki();
            okno.show();
            QApplication::processEvents();
            vyx::ChartWidget* plot = okno.DBChart1();

            // The bare plot: the thirteen channel series from prepared vectors.
            QCustomPlot bare;
            bare.resize(plot->size());
            const auto& t = okno.RxMemoryDataProbkiWyk();
            QVector<double> keys(t.liczba());
            for (int i = 0; i < t.liczba(); ++i)
                keys[i] = t.czas(i);
            const char* pola[]
                = {"TemperatureF", "TEMP_BARF", "HUMIDITY", "_temp_dymu", "_temp_plyty", "_temp_mokry", "_tempk6",
                   "_k7",          "_k8",       "_k9",      "_k10",       "_k11",        "_k12"};
            std::vector<QVector<double>> values;
            for (const char* p : pola) {
                const auto& c = t.kolumna(vyx::poleProbkiWykresu(QString::fromLatin1(p)));
                values.emplace_back(c.begin(), c.end());
                bare.addGraph();
            }
            bare.xAxis->setRange(keys.first(), keys.last());
            bare.yAxis->setRange(0, 150);
            for (int r = 0; r <= rounds; ++r) {
                QElapsedTimer timer;
                timer.start();
                for (int g = 0; g < 13; ++g)
                    bare.graph(g)->setData(keys, values[size_t(g)], true);
                bare.replot();
                QPixmap b = bare.grab();
                const double tb = timer.nsecsElapsed() / 1e6;
                timer.restart();
                okno.pokazZTabel();
                plot->replot();
                QPixmap o = plot->grab();  // the frame with the marks painted
                const double to = timer.nsecsElapsed() / 1e6;
                if (r > 0) {  // the first is a warm-up
                    frameBare.push_back(tb);
                    frameOurs.push_back(to);
                }
            }
            std::printf("chart: %d rows, %d chart rows, %lld cycle marks, %lld phase marks, %lld alarm icons\n",
                        okno.RxMemoryDataProbkiAll().liczba(), t.liczba(), qint64(okno.znaczniki().cykle.size()),
                        qint64(okno.znaczniki().fazy.size()), qint64(okno.znaczniki().alarmy.size()));
            okno.reject();
        });

        const double fo = median(fetchOurs), fb = median(fetchBare);
        const double go = median(frameOurs), gb = median(frameBare);
        std::printf("%d samples, median of %d rounds\n", kRows, rounds);
        std::printf("first frame from the tables:  %8.1f ms\n", go);
        std::printf("bare QCustomPlot, 13 series:  %8.1f ms\n", gb);
        std::printf("ratio (goal <= 1.3):          %8.2f\n", go / gb);
        std::printf("fetch + calculated + copy:    %8.1f ms\n", fo);
        std::printf("bare client-API fetch:        %8.1f ms\n", fb);
        std::printf("ratio (goal <= 1.5):          %8.2f\n", fo / fb);
        vyx::PokazOpisyProbek = false;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
