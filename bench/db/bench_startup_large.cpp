// The database module's start (connection, schema check, generator check) on a large
// database against the same start on an empty one, both made here in the same run.
//
//   . scripts/firebird-env; build/bench/db/bench_startup_large [rounds [folder]]
//
// The large database holds 100,000 processes and 1,000,000 samples. Each start is timed
// from DataModuleCreate() to its return; the first start of each database (which may
// raise generators) is not counted. Goal: the large database starts within 1.2 times the
// empty one's time (medians).
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace {

constexpr int kProcesses = 100000;
constexpr int kSamplesPerProcess = 10;

struct Database {
    explicit Database(const QString& file)
    {
        config.databaseName = file;
        services.pokazKomunikat = [](const QString& t) { fprintf(stderr, "%s\n", qPrintable(t)); };
        services.zapiszErrorLog = [](const QString&) {};
        services.zapiszRaportSystem = [](const QString&) {};
        schema::installSchemaStartSteps(steps, schema::SchemaNotices{});
        dm = std::make_unique<Tdm1>(config, services, steps);
    }
    // One start and its time in milliseconds; negative when the database did not open.
    double start()
    {
        QElapsedTimer t;
        t.start();
        const bool ok = dm->DataModuleCreate() == Tdm1::StartStatus::Connected;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        dm->DataModuleDestroy();
        return ok ? ms : -1;
    }
    Tdm1Config config;
    Tdm1Services services;
    Tdm1StartSteps steps;
    std::unique_ptr<Tdm1> dm;
};

void fill(Database& d)
{
    d.dm->DataModuleCreate();
    auto module = d.dm->UtworzMagazyn(db::AttachmentRole::Worker);
    module->Polacz();
    db::Transaction t(module->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    t.start();
    db::Statement process(t,
                          QStringLiteral("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                                         "values (?, ?, ?, ?)"));
    db::Statement sample(t,
                         QStringLiteral("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, "
                                        "CYCL_MIN, ALARM) values (?, ?, ?, ?, ?, ?)"));
    const QDateTime t0(QDate(2020, 1, 1), QTime(6, 0));
    qint64 idData = 0;
    for (int p = 1; p <= kProcesses; ++p) {
        const QDateTime start = t0.addSecs(qint64(p) * 900);
        process.setValues({p, 1 + p % 8, start, 1 + p % 20});
        process.execute();
        for (int s = 0; s < kSamplesPerProcess; ++s) {
            sample.setValues({++idData, p, start.addSecs(s * 60), 600 + s, s, 0});
            sample.execute();
        }
    }
    t.commit();
    module.reset();
    d.dm->DataModuleDestroy();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString emptyFile = QDir(folder).filePath(QStringLiteral("bench_startup_empty.gdb"));
    const QString largeFile = QDir(folder).filePath(QStringLiteral("bench_startup_large.gdb"));
    QFile::remove(emptyFile);
    QFile::remove(largeFile);

    Database empty(emptyFile);
    Database large(largeFile);
    QElapsedTimer filling;
    filling.start();
    if (empty.start() < 0)
        return 1;
    fill(large);
    printf("large database        %d processes, %d samples (made in %.1f s)\n", kProcesses,
           kProcesses * kSamplesPerProcess, double(filling.elapsed()) / 1000.0);
    if (large.start() < 0)
        return 1;

    std::vector<double> emptyMs;
    std::vector<double> largeMs;
    for (int r = 0; r < rounds; ++r) {
        emptyMs.push_back(empty.start());
        largeMs.push_back(large.start());
    }
    const double e = median(emptyMs);
    const double l = median(largeMs);
    printf("start, empty database %.1f ms (median of %d)\n", e, rounds);
    printf("start, large database %.1f ms (median of %d)\n", l, rounds);
    printf("ratio                 %.2f (goal at most 1.20)\n", l / e);

    // For scale: the largest keys read by whole-table MAX on the large database.
    large.dm->DataModuleCreate();
    {
        auto module = large.dm->UtworzMagazyn(db::AttachmentRole::Worker);
        module->Polacz();
        db::Transaction t(module->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
        t.start();
        QElapsedTimer scan;
        scan.start();
        for (const char* sql : {"select max(ID_DATA) from PROCES_DATA_026", "select max(ID_PROCES) from PROCES_MAIN"}) {
            db::Statement st(t, QString::fromLatin1(sql));
            st.execute();
            st.next();
            st.close();
        }
        printf("whole-table MAX       %.1f ms (samples and processes, for scale)\n", double(scan.nsecsElapsed()) / 1e6);
        t.commit();
    }
    large.dm->DataModuleDestroy();
    QFile::remove(emptyFile);
    QFile::remove(largeFile);
    return 0;
}
