// A Prek-50 log stored in an embedded database, the whole log in one transaction as the
// reader keeps it, without the bus: time per block of 24 records against the wire time of
// one block read at 115,200 baud (11-byte request and 275-byte reply, 10 bits a byte).
//
//   . scripts/firebird-env; build/bench/logs/bench_prek50_log [blocks [runs [folder]]]
//
// Each run reads a log of `blocks` full blocks (a sample a minute, processes apart by an
// hour every 240 samples) and stores it; the controller's log is then deleted, so the
// next run's log continues in time.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "common/bus/Frame.h"
#include "sim/PrekRecordBuilder.h"
#include "vyx/comm/logs/prek/PrekWriter.h"
#include "vyx/comm/logs/prek/PrekParser.h"
#include "vyx/comm/logs/prek/PrekReader.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "bench/common/BenchDatabase.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

namespace {

constexpr double kBaud = 115200.0;
constexpr int kRequestBytes = 11;
constexpr int kReplyBytes = vyx::preklog::kBlockReplySize;
constexpr int kSamplesPerProcess = 240;

// The block replies of a log of `blocks` full blocks starting at `t`, which moves on.
std::vector<QByteArray> buildBlocks(int blocks, QDateTime& t, int& sample)
{
    std::vector<QByteArray> replies;
    for (int b = 0; b < blocks; ++b) {
        QByteArray content;
        for (int i = 0; i < vyx::preklog::kRecordsPerBlock; ++i) {
            sim::PrekRecordBuilder r;
            r.time = t;
            r.chamber = 700 + sample % 50;
            r.core = 400 + sample % 30;
            r.plate = 650;
            content.append(r.record());
            ++sample;
            t = t.addSecs(sample % kSamplesPerProcess == 0 ? 3600 : 60);
        }
        const QByteArray request("\x00\x01", 2);
        QByteArray echoed = request;
        echoed.append(char(b >> 8));
        echoed.append(char(b & 0xFF));
        replies.push_back(bus::buildFrame(3, 'D', 0x01, echoed + content));
    }
    return replies;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int blocks = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    QTemporaryDir tmp;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : tmp.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("bench_prek50_log.gdb"));
    QFile::remove(file);

    const std::unique_ptr<Tdm1> database = openBenchDatabase(file);
    if (!database)
        return 1;
    Tdm1& dm = *database;
    auto module = dm.UtworzMagazyn(db::AttachmentRole::Worker);
    module->Polacz();

    QDateTime t(QDate(2026, 1, 5), QTime(6, 0));
    int sample = 0;
    int failed = 0;
    int stored = 0;
    std::vector<double> perBlock;
    for (int run = 0; run < runs; ++run) {
        const std::vector<QByteArray> replies = buildBlocks(blocks, t, sample);
        vyx::PrekWriter store(*module);
        vyx::preklog::PrekReadIo io;
        io.czytajRozmiar = [&](quint32& size) {
            size = quint32(blocks * vyx::preklog::kRecordsPerBlock * vyx::preklog::kRecordSize);
            return 0;
        };
        io.czytajBlok = [&](int block, QByteArray& reply) {
            reply = replies[size_t(block)];
            return 0;
        };
        io.usunRejestracje = [] { return 0; };
        QElapsedTimer one;
        one.start();
        const auto out = vyx::preklog::czytajRejestracjePrek(store, 9, io);
        perBlock.push_back(double(one.nsecsElapsed()) / 1e6 / blocks);
        if (!out.zapisana)
            ++failed;
        stored += out.probki;
    }
    const double wireMs = (kRequestBytes + kReplyBytes) * 10.0 / kBaud * 1000.0;
    const double m = median(perBlock);
    printf("runs                  %d of %d blocks (%d samples stored, %d runs not stored)\n", runs, blocks, stored,
           failed);
    printf("store + commit        %.3f ms per block (median of the runs; first run %.3f, last %.3f)\n", m,
           perBlock.front(), perBlock.back());
    printf("wire time of a block  %.2f ms at 115200 baud\n", wireMs);
    printf("share of wire time    %.1f %% (the page stores' goal is below 5 %%)\n", 100.0 * m / wireMs);
    module.reset();
    dm.DataModuleDestroy();
    QFile::remove(file);
    return failed == 0 ? 0 : 1;
}
