// TKR 023 log records stored in an embedded database, one transaction per record (its
// header and sample and the controller's new read position), without the bus: time per
// record against the wire time of one record read at 115,200 baud (10-byte request and
// 54-byte reply, 10 bits a byte).
//
//   . scripts/firebird-env; build/bench/logs/bench_tkr023_records [records [folder]]
//
// The records are those of a controller logging every minute: a
// process of 60 records, opened by a process start and ended by a process end.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "sim/TkrRecordBuilder.h"
#include "vyx/comm/logs/tkr/TkrWriter.h"
#include "vyx/comm/logs/tkr/TkrReader.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "bench/common/BenchDatabase.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

namespace {

constexpr int kRecordsPerProcess = 60;
constexpr double kBaud = 115200.0;
constexpr int kRequestBytes = 10;
constexpr int kReplyBytes = 54;

std::vector<QByteArray> buildPages(int count)
{
    std::vector<QByteArray> pages;
    QDateTime t(QDate(2026, 1, 5), QTime(6, 0));
    for (int i = 0; i < count; ++i) {
        sim::TkrRecordBuilder r;
        const int inProcess = i % kRecordsPerProcess;
        r.kind = inProcess == 0 ? 2 : inProcess == kRecordsPerProcess - 1 ? 6 : 4;
        r.time = t;
        r.program = 3;
        r.processNumber = 100 + i / kRecordsPerProcess;
        r.chamber = 700 + inProcess;
        r.core = 400 + inProcess;
        r.setTemperature = 800;
        r.setCore = 700;
        r.setCycleMinutes = 90;
        pages.push_back(r.page());
        t = t.addSecs(inProcess == kRecordsPerProcess - 1 ? 3600 : 60);
    }
    return pages;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 600;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("bench_tkr023_records.gdb"));
    QFile::remove(file);

    const std::unique_ptr<Tdm1> database = openBenchDatabase(file);
    if (!database)
        return 1;
    Tdm1& dm = *database;
    auto module = dm.UtworzMagazyn(db::AttachmentRole::Worker);
    module->Polacz();

    const std::vector<QByteArray> pages = buildPages(count);
    vyx::TkrWriter store(*module);
    vyx::tkrlog::TkrReadIo io;
    size_t next = 0;
    io.czytajStrone = [&](int, QByteArray& b) {
        b = pages[next++];
        return 0;
    };
    int progress = 0;
    int failed = 0;
    std::vector<double> perRecord;
    perRecord.reserve(pages.size());
    QElapsedTimer total;
    total.start();
    for (size_t i = 0; i < pages.size(); ++i) {
        QElapsedTimer one;
        one.start();
        const auto out = vyx::tkrlog::czytajRekordTKR(int(i), store, 9, io, progress);
        perRecord.push_back(double(one.nsecsElapsed()) / 1e6);
        if (!out.zapisana)
            ++failed;
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    const double wireMs = (kRequestBytes + kReplyBytes) * 10.0 / kBaud * 1000.0;
    const double m = median(perRecord);
    printf("records               %d (%d not stored)\n", count, failed);
    printf("store + commit        %.3f ms per record (median %.3f)\n", totalMs / count, m);
    printf("wire time of a record %.2f ms at 115200 baud\n", wireMs);
    printf("share of wire time    %.1f %% (median; the page stores' goal is below 5 %%)\n", 100.0 * m / wireMs);
    module.reset();
    dm.DataModuleDestroy();
    QFile::remove(file);
    return failed == 0 ? 0 : 1;
}
