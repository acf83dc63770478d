// Qvex 700 log pages parsed and stored in an embedded database, one transaction per page
// (the page's rows and the controller's read address), without the bus: time per page and
// rows per second, against the wire time of one page read at 115,200 baud (request and
// 1031-byte reply, 10 bits a byte).
//
//   . scripts/firebird-env; build/bench/logs/bench_qvex700_pages [pages [folder [async]]]
//
// With "async" the database file is switched to writes without a flush per commit
// (gfix -write async) before the run. The start and commit of each page's transaction
// (with forced writes, the waits for the disk) are timed on their own and left out of
// the figure; the process's CPU time per page is reported beside it.
//
// The pages are those of a controller logging every minute: a process runs for 20 pages;
// its first page opens it with the process start, all set values, an identifier and the
// program name in two halves; every 50th record is an event and every 100th a set-value
// change with the step name and step additions; its last record ends it.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/common/Median.h"
#include "common/bus/Frame.h"
#include "common/text/DelphiTime.h"
#include "sim/Qvex700RecordBuilder.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/comm/logs/qvex700/Qvex700PageInterpreter.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "bench/common/BenchDatabase.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using B = sim::Qvex700RecordBuilder;
using namespace vyx;

namespace {

constexpr int kPagesPerProcess = 20;
constexpr double kBaud = 115200.0;
constexpr int kReplyBytes = 1031;
constexpr qint32 kController = 1;

std::vector<QByteArray> buildPages(int count)
{
    std::vector<QByteArray> records;
    const int perProcess = kPagesPerProcess * B::kRecordsPerPage;
    QDateTime start = text::wallClock(QDate(2026, 1, 5), QTime(6, 0));
    for (int process = 1; int(records.size()) < count * B::kRecordsPerPage; ++process) {
        const B::Channels ch{700, 650, 450, 0, 600, 0};
        QDateTime t = start;
        records.push_back(B::processStart(t, process, 2, ch));
        records.push_back(B::allSetValues(t.addSecs(1), process, 240, 0, 1, 800, 720, 60));
        records.push_back(B::identifier(1, t.addSecs(2), process, "BATCH-" + QByteArray::number(process)));
        records.push_back(B::name(B::ProgramName, t.addSecs(3), process, 0, QStringLiteral("WEDZENIE")));
        records.push_back(B::name(B::ProgramName, t.addSecs(3), process, 1, QStringLiteral(" SZYNKI")));
        int minute = 0;
        while (int(records.size()) % perProcess != perProcess - 1) {
            const int n = int(records.size()) % perProcess;
            if (n % 100 == 0) {
                records.push_back(B::oneSetValue(B::SetTemperature, t.addSecs(5), process, 800 + n));
                continue;
            }
            if (n % 100 == 1) {
                records.push_back(B::name(B::StepName, t.addSecs(6), process, 0, QStringLiteral("KROK")));
                continue;
            }
            if (n % 100 == 2) {
                records.push_back(B::stepAdditions(t.addSecs(7), process, {1, 2, 3, 4, 5, 6, 7, 8}));
                continue;
            }
            if (n % 50 == 25) {
                records.push_back(B::event(B::Event74, t.addSecs(10), process, 0, quint16(n)));
                continue;
            }
            ++minute;
            t = start.addSecs(60 * minute);
            const B::Channels c{700 + minute % 50, 650, 450 + minute % 30, 0, 600, 0};
            records.push_back(B::sample(t, process, c, 50, 0x8000 | (minute % 60)));
        }
        records.push_back(B::event(B::ProcessEnd, t.addSecs(30), process));
        start = t.addSecs(3600);
    }
    std::vector<QByteArray> pages;
    for (int p = 0; p < count; ++p) {
        QList<QByteArray> page;
        for (int i = 0; i < B::kRecordsPerPage; ++i)
            page << records[size_t(p * B::kRecordsPerPage + i)];
        pages.push_back(B::page(page));
    }
    return pages;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void exec(TDataModule1& module, const QString& sql)
{
    db::Transaction t(module.IBDatabaseVyx);
    t.start();
    db::Statement s(t, sql);
    s.execute();
    t.commit();
}

int countRows(TDataModule1& module, const QString& table)
{
    return ProcessStore(module)
        .select(QStringLiteral("select count(*) as N from %1").arg(table))
        .value(0)
        .value(QStringLiteral("N"))
        .toInt();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("bench_qvex700_pages.gdb"));
    QFile::remove(file);

    const std::unique_ptr<Tdm1> database = openBenchDatabase(file);
    if (!database)
        return 1;
    Tdm1& dm = *database;
    const bool async = argc > 3 && QByteArray(argv[3]) == "async";
    if (async) {
        dm.DataModuleDestroy();
        QProcess::execute(QStringLiteral("gfix"),
                          {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                           QStringLiteral("SYSDBA"), file});
        if (dm.DataModuleCreate() != Tdm1::StartStatus::Connected)
            return 1;
    }
    auto module = dm.UtworzMagazyn(db::AttachmentRole::Worker);
    module->Polacz();
    exec(*module,
         QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, "
                        "PROTOCOL, DEVICETYPE, ACTIVE_STATUS, READ_ADDRESSPREVREG) "
                        "values (1, 'Qvex', 1, 1, 115200, 0, 'qvex700', 1, 0)"));

    const std::vector<QByteArray> pages = buildPages(count);
    vyx::TSterownikUstawienia u;
    u.ID_LOGGER = kController;
    const qint32 writeAddress = vyx::qvexlog::kLastAddress;

    // Parsing alone.
    QElapsedTimer parseTimer;
    parseTimer.start();
    int decoded = 0;
    for (const QByteArray& p : pages)
        for (int i = 0; i < vyx::qvexlog::kRecordsPerPage; ++i)
            decoded += vyx::qvexlog::parseQvex700Record(p, i).type != 0xFFFF;
    const double parseMs = msSince(parseTimer);

    // Parse and store, one transaction per page: the steps of a reader run after the read.
    vyx::Qvex700Writer magazyn(*module);
    int failed = 0;
    int skipped = 0;
    std::vector<double> perPage;
    std::vector<double> commits;
    std::vector<double> withoutCommit;
    double commitMs = 0;
    const double cpu0 = cpuSeconds();
    QElapsedTimer total;
    total.start();
    for (size_t i = 0; i < pages.size(); ++i) {
        const int first = int(i) * vyx::qvexlog::kRecordsPerPage;
        QElapsedTimer one;
        one.start();
        double commit = 0;
        try {
            QElapsedTimer t;
            t.start();
            magazyn.zacznij();
            commit += msSince(t);
            PrzetworzStroneQVEX700(pages[i], magazyn, kController, writeAddress, u, first,
                                   [&](const QString&) { ++skipped; });
            magazyn.zapiszWskaznik(first + vyx::qvexlog::kRecordsPerPage, kController);
            t.restart();
            magazyn.zatwierdz();
            commit += msSince(t);
        } catch (const std::exception& e) {
            magazyn.wycofaj();
            fprintf(stderr, "page %zu: %s\n", i, e.what());
            ++failed;
        }
        perPage.push_back(msSince(one));
        commits.push_back(commit);
        withoutCommit.push_back(perPage.back() - commit);
        commitMs += commit;
    }
    const double totalMs = msSince(total);
    const double cpuMs = (cpuSeconds() - cpu0) * 1000.0;

    const int rows = countRows(*module, QStringLiteral("PROCES_MAIN"))
        + countRows(*module, QStringLiteral("PROCES_DATA_026")) + countRows(*module, QStringLiteral("NAZWY_PROGRAMOW"))
        + countRows(*module, QStringLiteral("NAZWY_KROKOW"));
    std::sort(perPage.begin(), perPage.end());

    const int requestBytes = int(bus::buildFrame(1, 'F', 0x05, QByteArray(2, '\0')).size());
    const double wireMs = (requestBytes + kReplyBytes) * 10.0 / kBaud * 1000.0;
    const double storeMs = (totalMs - commitMs) / count;
    printf("pages                 %d (%d records decoded, %d not stored, %d records skipped)%s\n", count, decoded,
           failed, skipped, async ? ", writes without flush" : "");
    printf("rows stored           %d\n", rows);
    printf("parse only            %.4f ms per page\n", parseMs / count);
    printf("parse + store         %.3f ms per page without start+commit (median %.3f)\n", storeMs,
           median(withoutCommit));
    printf("start+commit          %.3f ms per page (median %.3f)\n", commitMs / count, median(commits));
    printf("whole page            %.3f ms per page (median %.3f, 95th %.3f, max %.3f)\n", totalMs / count,
           perPage[perPage.size() / 2], perPage[perPage.size() * 95 / 100], perPage.back());
    printf("process CPU           %.3f ms per page\n", cpuMs / count);
    printf("rows per second       %.0f\n", rows / (totalMs / 1000.0));
    printf("wire time of a page   %.2f ms at 115200 baud (%d + %d bytes)\n", wireMs, requestBytes, kReplyBytes);
    printf("figure                %.4f (parse + store / wire time; target below 0.05)\n", storeMs / wireMs);
    module.reset();
    dm.DataModuleDestroy();
    QFile::remove(file);
    return failed == 0 ? 0 : 1;
}
