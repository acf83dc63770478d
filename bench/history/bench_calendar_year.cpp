// The calendar browser's year view on a database of 100,000 processes over three years,
// offscreen. Measured in the same run: filling the twelve small month frames of the middle
// year with their day counts, against one statement that counts the same year's processes
// grouped by day through the bare client API. Target: the fill takes at most 4 times the
// statement.
//
//   . scripts/firebird-env; build/bench/history/bench_calendar_year [rounds]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/history/TfMiesiac.h"
#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/history/TfMiesiac.h"

namespace {

constexpr int kProcesy = 100000;
// The middle one of the three seeded years. bareCount has the same year written out in its SQL
// text, so the two must change together.
constexpr int kRok = 2024;

// Writes one controller and then kProcesy processes in a single transaction; the commit at the end
// is what lets bareCount, which reads in a transaction of its own, see them.
void seed(Tdm1& dm)
{
    db::Transaction& t = dm.IBTransactionSet;
    if (!t.isActive())
        t.start();
    db::Statement logger(t,
                         QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values "
                                        "(1, 'Komora 1', 'hls2000')"));
    logger.execute();
    db::Statement ins(t,
                      QStringLiteral("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR) "
                                     "values (?, 1, ?, ?, 3)"));
    // The starts spread from 2023-01-01 up to, but not including, 2026-01-01: 365 + 366 + 365 =
    // 1096 days, so about 366 / 1096 of the rows, some 33,400, fall in kRok.
    const QDateTime od(QDate(kRok - 1, 1, 1), QTime(0, 0));
    const qint64 zakres = od.secsTo(QDateTime(QDate(kRok + 2, 1, 1), QTime(0, 0)));
    // The fixed seed repeats the same sequence of numbers in every run, so the figures of two runs
    // rest on the same spread of processes.
    QRandomGenerator los(66);
    for (int i = 0; i < kProcesy; ++i) {
        const QDateTime start = od.addSecs(qint64(los.bounded(double(zakres))));
        ins.setInt(0, i + 1);
        ins.setTimestamp(1, start);
        ins.setTimestamp(2, start.addSecs(600 + los.bounded(7200)));
        ins.execute();
    }
    t.commit();
}

// The bare client API: one statement counting the year's processes grouped by day.
double bareCount(db::Connection& connection, long& total)
{
    // The timed span takes in the start of the transaction, the prepare and the commit, not the
    // fetch alone.
    QElapsedTimer timer;
    timer.start();
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    // Read only, and with record versions: a row with an uncommitted change is read in its last
    // committed version.
    static char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_read};
    isc_start_transaction(status, &tr, 1, connection.handle(), short(sizeof tpb), tpb);
    db::check(status);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, connection.handle(), &stmt);
    db::check(status);
    // The cast drops the time of day, so that a day's processes fall into one group. The upper
    // bound is exclusive and keeps out a start at midnight of 2025-01-01.
    const char* sql = "select cast(START_DT as date), count(*) from PROCES_MAIN where START_DT >= '2024-01-01' and "
                      "START_DT < '2025-01-01' group by 1";
    auto area = std::make_unique<char[]>(XSQLDA_LENGTH(2));
    std::memset(area.get(), 0, XSQLDA_LENGTH(2));
    auto* out = reinterpret_cast<XSQLDA*>(area.get());
    out->version = SQLDA_VERSION1;
    out->sqln = 2;
    isc_dsql_prepare(status, &tr, &stmt, 0, sql, SQL_DIALECT_V6, out);
    db::check(status);
    // Both vectors get their final size here, because the XSQLDA holds raw pointers into them
    // until the last fetch.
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
    total = 0;
    while (isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out) == 0) {
        // The lowest bit of sqltype only says that the column may be null, so it is cleared before
        // the comparison: 581 / 2 * 2 = 580, which is SQL_INT64. The width of count(*) depends on
        // the Firebird version.
        if (out->sqlvar[1].sqltype / 2 * 2 == SQL_INT64)
            total += long(*reinterpret_cast<ISC_INT64*>(out->sqlvar[1].sqldata));
        else
            total += *reinterpret_cast<ISC_LONG*>(out->sqlvar[1].sqldata);
    }
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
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

        // The year view's frames, shown offscreen as the browser shows them.
        QWidget rok;
        rok.resize(1033, 1118);
        std::vector<vyx::TfMiesiac*> ramki;
        for (int m = 1; m <= 12; ++m) {
            auto* f = new vyx::TfMiesiac(&rok);
            // Three frames across and four down: for m = 5 the column is 4 % 3 = 1 and the row 4 /
            // 3 = 1, which gives the position 351, 287.
            f->move(QList<int>{10, 351, 692}[(m - 1) % 3], QList<int>{10, 287, 564, 841}[(m - 1) / 3]);
            ramki.push_back(f);
        }
        rok.show();
        QCoreApplication::processEvents();

        std::vector<double> fill, bare;
        long wRamkach = 0, wZapytaniu = 0;
        for (int r = 0; r < rounds; ++r) {
            vyx::ProcessCalendar k(dm);
            QElapsedTimer timer;
            timer.start();
            const auto liczby = k.liczbyRoku(kRok);
            for (int m = 1; m <= 12; ++m) {
                // Handles what the month before left in the event queue, so its painting counts in
                // the fill; the call after the loop does the same for December.
                QCoreApplication::processEvents();
                ramki[size_t(m - 1)]->WypelnijMiesiac(kRok, m, liczby[m - 1]);
            }
            QCoreApplication::processEvents();
            fill.push_back(timer.nsecsElapsed() / 1e6);
            wRamkach = 0;
            for (const auto& miesiac : liczby)
                for (int n : miesiac)
                    wRamkach += n;
            bare.push_back(bareCount(dm.IBDatabaseVyx, wZapytaniu));
        }
        const double f = median(fill);
        const double b = median(bare);
        std::printf("processes in %d: frames %ld, statement %ld\n", kRok, wRamkach, wZapytaniu);
        std::printf("year view fill (12 frames):       %8.2f ms (median of %d)\n", f, rounds);
        std::printf("bare grouped count of the year:   %8.2f ms\n", b);
        std::printf("ratio %.2f (target at most 4): %s\n", f / b, f <= 4 * b ? "met" : "NOT met");
        // Only the counts decide the exit code: 2 when the frames and the statement disagree. A
        // missed target is printed but still ends with 0.
        return wRamkach == wZapytaniu ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
