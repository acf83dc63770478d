// 100,000 sample rows inserted in one transaction, embedded, through our database layer and
// through the bare client API in the same run; prints rows per second and the ratio.
//
//   . scripts/firebird-env; build/bench/db/bench_db_insert [folder [rounds]]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace {

constexpr int kRows = 100000;
const char* kInsert = "INSERT INTO PROCES_DATA_026 (ID_PROCES, SAMPLE_DT, HUMIDITY, TEMPERATURE, CYCL_MIN, ALARM, "
                      "SET_CYCL_MIN, SET_TEMPERATURE, SET_HUMIDITY, CYCLE, PHASETIME1, PHASETIME2) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct Sample {
    int idProces;
    QDateTime at;
    short values[10];
};

Sample sample(int i, const QDateTime& start)
{
    Sample s{};
    s.idProces = 1 + i / 1000;
    s.at = start.addSecs(i * 60);
    for (int k = 0; k < 10; ++k)
        s.values[k] = short((i * (k + 3)) % 1200);
    return s;
}

// Wall-clock and process CPU time of one run. The embedded engine works inside this process,
// so the CPU time holds all the work and is less disturbed by other load on the machine.
struct Clock {
    QElapsedTimer wall;
    timespec cpu0{};
    void start()
    {
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        wall.start();
    }
    struct Rates {
        double wall = 0;
        double cpu = 0;
    };
    Rates rates() const
    {
        timespec cpu1{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        const double cpuSeconds = double(cpu1.tv_sec - cpu0.tv_sec) + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;
        return {kRows / (wall.nsecsElapsed() / 1e9), kRows / cpuSeconds};
    }
};

// The bare client API as a program would use it: one XSQLDA, described types, pointers to
// the values, one execute per row.
Clock::Rates bareApi(db::Connection& connection, const QDateTime& start)
{
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_concurrency, isc_tpb_wait, isc_tpb_write};
    isc_start_transaction(status, &tr, 1, connection.handle(), short(sizeof tpb), tpb);
    db::check(status);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, connection.handle(), &stmt);
    db::check(status);
    isc_dsql_prepare(status, &tr, &stmt, 0, kInsert, SQL_DIALECT_V6, nullptr);
    db::check(status);
    auto area = std::make_unique<char[]>(XSQLDA_LENGTH(12));
    std::memset(area.get(), 0, XSQLDA_LENGTH(12));
    auto* in = reinterpret_cast<XSQLDA*>(area.get());
    in->version = SQLDA_VERSION1;
    in->sqln = 12;
    isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, in);
    db::check(status);

    ISC_LONG idProces = 0;
    ISC_TIMESTAMP at{};
    ISC_SHORT values[10] = {};
    short nullInd[12] = {};
    in->sqlvar[0].sqldata = reinterpret_cast<char*>(&idProces);
    in->sqlvar[1].sqldata = reinterpret_cast<char*>(&at);
    for (int k = 0; k < 10; ++k)
        in->sqlvar[2 + k].sqldata = reinterpret_cast<char*>(&values[k]);
    for (int k = 0; k < 12; ++k)
        in->sqlvar[k].sqlind = &nullInd[k];

    Clock timer;
    timer.start();
    for (int i = 0; i < kRows; ++i) {
        const Sample s = sample(i, start);
        idProces = s.idProces;
        at.timestamp_date = db::encodeDate(s.at.date());
        at.timestamp_time = db::encodeTime(s.at.time());
        for (int k = 0; k < 10; ++k)
            values[k] = s.values[k];
        isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, in);
        db::check(status);
    }
    isc_commit_transaction(status, &tr);
    db::check(status);
    const Clock::Rates rates = timer.rates();
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    return rates;
}

Clock::Rates ourLayer(db::Connection& connection, const QDateTime& start)
{
    db::Transaction t(connection);
    t.start();
    db::Statement insert(t, QString::fromLatin1(kInsert));
    Clock timer;
    timer.start();
    for (int i = 0; i < kRows; ++i) {
        const Sample s = sample(i, start);
        insert.setInt(0, s.idProces);
        insert.setTimestamp(1, s.at);
        for (int k = 0; k < 10; ++k)
            insert.setInt(2 + k, s.values[k]);
        insert.execute();
    }
    t.commit();
    return timer.rates();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("FIREBIRD"))
        std::fprintf(stderr, "note: FIREBIRD is not set; source scripts/firebird-env first for the project's set-up\n");
    QTemporaryDir tmp;
    const QString folder = argc > 1 && argv[1][0] ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const QString path = QDir(folder).filePath(QStringLiteral("bench-%1.fdb").arg(QDateTime::currentMSecsSinceEpoch()));
    try {
        db::ConnectionParams params;
        params.databaseName = path;
        params.user = QStringLiteral("SYSDBA");
        params.charset = QStringLiteral("UNICODE_FSS");
        const QDateTime start(QDate(2025, 1, 1), QTime(6, 0));
        // Every run gets a new database with the base schema (not timed), so no run inserts
        // into a table grown by the one before it.
        auto fresh = [&](auto run) {
            db::Connection connection(params, db::AttachmentRole::Worker);
            db::attachOrCreate(connection);
            const Clock::Rates r = run(connection, start);
            connection.dropDatabase();
            return r;
        };
        // A warm-up run, then rounds of both in alternating order; the best of each counts.
        const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
        fresh(bareApi);
        Clock::Rates bare, ours;
        for (int round = 0; round < rounds; ++round) {
            Clock::Rates b, o;
            if (round % 2 == 0) {
                b = fresh(bareApi);
                o = fresh(ourLayer);
            } else {
                o = fresh(ourLayer);
                b = fresh(bareApi);
            }
            bare = {std::max(bare.wall, b.wall), std::max(bare.cpu, b.cpu)};
            ours = {std::max(ours.wall, o.wall), std::max(ours.cpu, o.cpu)};
        }
        std::printf("%d rows in one transaction, embedded, best of %d rounds (%s)\n", kRows, rounds, qPrintable(path));
        std::printf("                  wall clock      CPU time\n");
        std::printf("bare client API: %8.0f rows/s %8.0f rows/s\n", bare.wall, bare.cpu);
        std::printf("our layer:       %8.0f rows/s %8.0f rows/s\n", ours.wall, ours.cpu);
        std::printf("ours / bare:     %8.1f %%      %8.1f %%\n", 100.0 * ours.wall / bare.wall,
                    100.0 * ours.cpu / bare.cpu);
        return 0;
    } catch (const db::Error& e) {
        std::fprintf(stderr, "database error: %s\n", e.what());
        QFile::remove(path);
        return 1;
    }
}
