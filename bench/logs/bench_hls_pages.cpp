// HLS-family log pages parsed and stored in an embedded database, one transaction per
// page, without the bus: time per page and rows per second, against the wire time of
// one page read at 115,200 baud (request and 274-byte reply, 10 bits a byte).
//
//   . scripts/firebird-env; build/bench/logs/bench_hls_pages [pages [folder [async]]]
//
// An empty folder stands for a temporary one.
//
// With "async" the database file is switched to writes without a flush per commit
// (gfix -write async) before the run, to tell the engine's disk flushes from the rest.
// The start and commit of each page's transaction (with forced writes, the waits for the
// disk) are timed on their own and also reported subtracted from the page time; the
// process's CPU time per page is the parse and store work without any wait for the disk.
// The database's writes a page and the time of one forced page write on the same disk
// (measured after the run) tell how much of the start and commit is the disk's.
//
// The pages are those of a controller logging every minute with M = 9: each page holds
// a start record and 27 measurements; a process runs for 20 pages, its first page opens
// it with a first sample, its last page ends it with a status change.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/common/ForcedWrites.h"
#include "bench/common/Median.h"
#include "common/text/DelphiTime.h"
#include "sim/HlsProcessPages.h"
#include "vyx/comm/logs/hls/HlsParser.h"
#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "bench/common/BenchDatabase.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx::hlslog;

namespace {

constexpr int kSamplesPerPage = 27;
constexpr int kPagesPerProcess = 20;
constexpr double kBaud = 115200.0;
constexpr int kRequestBytes = 10;
constexpr int kReplyBytes = 274;

std::vector<QByteArray> buildPages(int count)
{
    std::vector<QByteArray> pages;
    QDateTime firstSample = text::wallClock(QDate(2026, 1, 5), QTime(6, 0));
    for (int process = 0; int(pages.size()) < count; ++process) {
        sim::HlsProcess p;
        p.firstSample = firstSample;
        p.pages = kPagesPerProcess;
        p.samplesPerPage = kSamplesPerPage;
        p.storedProgram = 4;
        p.processNumber = 100 + process;
        for (const QByteArray& page : sim::hlsProcessPages(p))
            if (int(pages.size()) < count)
                pages.push_back(page);
        firstSample = firstSample.addSecs(qint64(kPagesPerProcess) * kSamplesPerPage * 60 + 3600);
    }
    return pages;
}

// The page store with each page's transaction start and commit timed: with forced writes
// the engine writes its header page when a transaction starts and the page's changed
// database pages when it commits, each write waiting for the disk.
class TimedCommitStore final : public HlsPageStore {
public:
    explicit TimedCommitStore(HlsPageStore& inner)
        : inner_(inner)
    {
    }
    double lastCommitMs = 0;

    void zacznij() override
    {
        QElapsedTimer t;
        t.start();
        inner_.zacznij();
        lastCommitMs = double(t.nsecsElapsed()) / 1e6;
    }
    void zatwierdz() override
    {
        QElapsedTimer t;
        t.start();
        inner_.zatwierdz();
        lastCommitMs += double(t.nsecsElapsed()) / 1e6;
    }
    void wycofaj() noexcept override { inner_.wycofaj(); }
    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override { return inner_.znajdzLubDodajNaglowek(e); }
    int procesPoStarcie(int id, const QDateTime& start) override { return inner_.procesPoStarcie(id, start); }
    bool dodajNaglowek(TwartZadaneHls& e) override { return inner_.dodajNaglowek(e); }
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m) override
    {
        inner_.dodajProbke(e, czas, m);
    }
    qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) override
    {
        return inner_.ostatniaProbkaPrzed(idProcesu, czas);
    }
    bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) override
    {
        return inner_.jestProbkaWCzasie(idProcesu, czas);
    }
    void ustawCzasProbki(qint64 idData, const QDateTime& czas) override { inner_.ustawCzasProbki(idData, czas); }
    void zamknijProces(const TwartZadaneHls& e) override { inner_.zamknijProces(e); }
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override { inner_.zapiszIdentyfikatory(e); }
    int numerKrokuPoNazwie(const QString& nazwa, int id) override { return inner_.numerKrokuPoNazwie(nazwa, id); }
    void dodajDzialanieOperatora(int id, int nrMenu, const QDateTime& czas, int nrOperatora) override
    {
        inner_.dodajDzialanieOperatora(id, nrMenu, czas, nrOperatora);
    }

private:
    HlsPageStore& inner_;
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    QTemporaryDir tmp;
    const QString folder = argc > 2 && *argv[2] ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("bench_hls_pages.gdb"));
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

    const std::vector<QByteArray> pages = buildPages(count);
    HlsParseOptions options;

    // Parsing alone.
    QElapsedTimer parseTimer;
    parseTimer.start();
    int decoded = 0;
    for (const QByteArray& p : pages)
        decoded += int(parseHlsPage(p, options).records.size());
    const double parseMs = double(parseTimer.nsecsElapsed()) / 1e6;

    // Parse and store, one transaction per page.
    vyx::HlsWriter magazyn(*module);
    TimedCommitStore store(magazyn);
    HlsReadIo io;
    size_t next = 0;
    io.czytajStrone = [&](int, QByteArray& b) {
        b = pages[next++];
        return 0;
    };
    io.potwierdzStrone = [](int) { return 0; };
    int progress = 0;
    int rows = 0;
    int failed = 0;
    std::vector<double> perPage;
    std::vector<double> commits;
    std::vector<double> withoutCommit;
    perPage.reserve(pages.size());
    const double cpu0 = cpuSeconds();
    const long long writes0 = writeCallsSoFar();
    QElapsedTimer total;
    total.start();
    for (size_t i = 0; i < pages.size(); ++i) {
        QElapsedTimer one;
        one.start();
        const HlsReadOutcome out = czytajNastepnaStroneHLS(int(i), store, 9, options, io, progress);
        perPage.push_back(double(one.nsecsElapsed()) / 1e6);
        commits.push_back(store.lastCommitMs);
        withoutCommit.push_back(perPage.back() - store.lastCommitMs);
        if (!out.potwierdzona)
            ++failed;
        rows += out.podsumowanie.samples + out.podsumowanie.headersInserted;
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    const double cpuMs = (cpuSeconds() - cpu0) * 1000.0;
    const double writesPerPage = writes0 < 0 ? 0 : double(writeCallsSoFar() - writes0) / count;
    const double forcedWriteMs = forcedPageWriteMs(folder);
    double commitMs = 0;
    for (double c : commits)
        commitMs += c;
    std::sort(perPage.begin(), perPage.end());

    const double wireMs = (kRequestBytes + kReplyBytes) * 10.0 / kBaud * 1000.0;
    const double msPerPage = totalMs / double(pages.size());
    printf("pages                 %d (%d records decoded, %d not stored)%s\n", count, decoded, failed,
           async ? ", writes without flush" : "");
    printf("rows stored           %d\n", rows);
    printf("parse only            %.4f ms per page\n", parseMs / count);
    printf("parse + store         %.3f ms per page (median %.3f, 95th %.3f, max %.3f)\n", msPerPage,
           perPage[perPage.size() / 2], perPage[perPage.size() * 95 / 100], perPage.back());
    printf("  of which start+commit %.3f ms per page (median %.3f)\n", commitMs / count, median(commits));
    printf("  without them        %.3f ms per page (median %.3f)\n", (totalMs - commitMs) / count,
           median(withoutCommit));
    printf("database writes       %.1f a page; a forced 8 KB write takes %.3f ms on this disk (median), "
           "%.3f ms a page\n",
           writesPerPage, forcedWriteMs, writesPerPage * forcedWriteMs);
    printf("process CPU           %.3f ms per page (%.1f %% of the wire time)\n", cpuMs / count,
           100.0 * cpuMs / count / ((kRequestBytes + kReplyBytes) * 10.0 / kBaud * 1000.0));
    printf("rows per second       %.0f\n", rows / (totalMs / 1000.0));
    printf("wire time of a page   %.2f ms at 115200 baud\n", wireMs);
    printf("share of wire time    %.1f %% (target below 5 %%, i.e. %.2f ms)\n", 100.0 * msPerPage / wireMs,
           wireMs * 0.05);
    printf("  without start+commit %.1f %% (target below 2 %%, i.e. %.2f ms)\n",
           100.0 * (totalMs - commitMs) / count / wireMs, wireMs * 0.02);
    module.reset();
    dm.DataModuleDestroy();
    QFile::remove(file);
    return failed == 0 ? 0 : 1;
}
