// The process history's long reads against a database server that answers slowly: a private
// Firebird server (scripts/firebird-server) with 100,000 processes of four controllers and one
// process of 100,000 samples, reached through a relay that passes every reply of the server on
// 300 ms late (a loaded server or a slow network). Measured, offscreen:
// - opening the process list (its 100,000 ids) and the first screen of its rows with their
//   calculated columns;
// - the chart of the 100,000 samples (the samples with their calculated columns, the marks);
// - the table printout's data (the samples of the samples window and the printout's texts),
//   and the painting of its preview's pages from them (the window's own work);
// - for each, the longest time the window's event loop stood still while the rows were read
//   (a timer of 20 ms on the window's thread notes the longest gap between its ticks; goal:
//   0.5 s), and how long after a cancel (pressed a second into the reading) the worker was
//   free again (goal: 1 s).
// With "--stress" it runs beside stress-ng --cpu 8 --hdd 2 --io 2; with "--chart" it opens the
// process list and measures the chart only (a few minutes rather than ten).
//
//   . scripts/firebird-env; build/bench/history/bench_slow_server [--stress] [--chart] [delay ms]

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/common/BenchRelay.h"
#include "bench/common/BenchServer.h"
#include "common/platform/MainThreadWait.h"
#include "common/report/Report.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/history/ProcessListModel.h"
#include "vyx/history/ProcessPrintData.h"
#include "vyx/history/ProcessPrintouts.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFormWykres.h"

namespace {

constexpr int kProcesy = 100000;
constexpr int kProbki = 100000;
constexpr int kProcesProbek = 1;

void exec(Tdm1& dm, const QString& sql)
{
    db::Transaction& t = dm.IBTransactionSet;
    db::inTransaction(t, [&] {
        db::Query q(t, {sql});
        q.setParamCheck(false);
        q.execSql();
    });
}

void seed(Tdm1& dm)
{
    exec(dm, "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (1, 'Komora 1', 'hls2000')");
    exec(dm, "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (2, 'Komora 2', 'hls-500')");
    exec(dm, "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (3, 'Komora 3', 'vrl500')");
    exec(dm, "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE) values (4, 'Terminal', 'kev120')");
    exec(dm,
         QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                        "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, PROGRAM_NR, ID1, ID2) "
                        "values (:i + 1, 1 + mod(:i, 4), dateadd(:i * 10 minute to timestamp '2024-01-01 00:00:00'), "
                        "dateadd(:i * 10 + 8 minute to timestamp '2024-01-01 00:00:00'), 1 + mod(:i, 20), "
                        "'P' || mod(:i, 500), mod(:i, 97)); i = i + 1; end end")
             .arg(kProcesy));
    exec(dm,
         QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                        "insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, HUMIDITY, TEMPERATURE, "
                        "CYCL_MIN, ALARM, SET_CYCL_MIN, SET_TEMPERATURE, SET_HUMIDITY, CYCLE, TEMP_BAR, PHASE, "
                        "ALARM_HLS) values (:i + 1, %2, dateadd(:i * 10 second to timestamp '2024-01-01 00:00:00'), "
                        "400 + mod(:i / 37, 500), 200 + mod(:i / 11, 700), iif(mod(:i, 700) = 350, null, "
                        "mod(:i, 1000) / 6), iif(mod(:i, 700) = 350, 10, 0), 180, 750, 80, :i / 1000, "
                        "300 + mod(:i, 300), :i / 500, iif(mod(:i, 700) = 350, 12, 0)); i = i + 1; end end")
             .arg(kProbki)
             .arg(kProcesProbek));
}

// The longest gap between the ticks of a 20 ms timer of the window's thread while it runs.
class Stall {
public:
    Stall()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        timer_.start();
    }
    qint64 longest() const { return std::max(longest_, clock_.elapsed() - last_); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Cancels every wait a second after its view shows, and notes when.
struct CancellingViews {
    QElapsedTimer sinceCancel;
    bool on = false;
    CancellingViews()
    {
        platform::setWaitViewFactory([this](const QString&, std::function<void()> cancel) {
            struct View : platform::WaitView {
                void setProgress(int, int) override { }
                void setText(const QString&) override { }
            };
            if (on)
                QTimer::singleShot(1000 - platform::MainThreadWait::kViewAfterMs, [this, cancel] {
                    sinceCancel.start();
                    cancel();
                });
            return std::make_unique<View>();
        });
    }
};

// How long after the cancel the worker was free again.
qint64 freeAfterCancel(vyx::DatabaseWorker& w, const QElapsedTimer& sinceCancel)
{
    while (w.busy() && sinceCancel.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return sinceCancel.elapsed();
}

void wypisz(const char* what, qint64 ms, qint64 stall)
{
    std::printf("%-44s %8lld ms   window still at most %5lld ms (goal 500)\n", what, ms, stall);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool stress = false;
    bool chartOnly = false;
    int delayMs = 300;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--stress")
            stress = true;
        else if (QByteArray(argv[i]) == "--chart")
            chartOnly = true;
        else
            delayMs = std::max(0, atoi(argv[i]));
    }
    BenchServer server(QStringLiteral("slow"));
    if (!server.start()) {
        std::fprintf(stderr, "the private server did not start\n");
        return 1;
    }
    QTemporaryDir folder;
    vyx::processSettings().setProgramFolder(folder.path());
    const QString database = server.dir + QStringLiteral("/data/vyx3.gdb");
    try {
        Tdm1Config direct;
        direct.databaseName = QStringLiteral("127.0.0.1/%1:%2").arg(server.port).arg(database);
        direct.login = {QStringLiteral("SYSDBA"), server.password};
        // Seeded off the window's thread: its statements are no window's calls.
        bool seeded = false;
        std::thread([&] {
            Tdm1StartSteps steps;
            schema::SchemaNotices notices;
            schema::installSchemaStartSteps(steps, notices);
            Tdm1 dm(direct, Tdm1Services{}, steps);
            if (dm.DataModuleCreate() != Tdm1::StartStatus::Connected)
                return;
            QElapsedTimer seeding;
            seeding.start();
            try {
                seed(dm);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "seeding: %s\n", e.what());
                return;
            }
            std::printf("(seeded %d processes and %d samples in %.0f ms)\n", kProcesy, kProbki,
                        seeding.nsecsElapsed() / 1e6);
            seeded = true;
        }).join();
        if (!seeded)
            return 1;
        BenchRelay relay;
        if (!relay.start(server.port, delayMs))
            return 1;
        QProcess load;
        if (stress) {
            load.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            load.start(QStringLiteral("/usr/bin/stress-ng"),
                       {"--cpu", "8", "--hdd", "2", "--io", "2", "--timeout", "3600", "--quiet"});
            load.waitForStarted();
        }
        std::printf("every reply of the server %d ms late%s\n", delayMs, stress ? ", beside stress-ng" : "");
        Tdm1Config slow = direct;
        slow.databaseName = QStringLiteral("127.0.0.1/%1:%2").arg(relay.port()).arg(database);
        Tdm1 dm(slow);
        if (dm.DataModuleCreate() != Tdm1::StartStatus::Connected)
            return 1;
        vyx::PokazOpisyProbek = true;
        CancellingViews views;

        // The process list and its first screen.
        vyx::ProcessList lista(dm);
        {
            QElapsedTimer t;
            t.start();
            Stall stall;
            if (!lista.otworz())
                return 1;
            const qint64 opened = t.elapsed();
            wypisz("process list opened (100,000 ids)", opened, stall.longest());
            if (!chartOnly) {
                vyx::ProcessListModel model(lista);
                const auto firstScreen = [&] {
                    for (int r = 0; r < 40; ++r)
                        for (int c = 0; c < model.columnCount(); ++c)
                            (void)model.data(model.index(r, c), Qt::DisplayRole);
                    for (int r = 0; r < 40; ++r)
                        if (!lista.wyliczonySiatki(r))
                            return false;
                    return true;
                };
                while (!firstScreen())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                wypisz("  and its first screen with calculated columns", t.elapsed(), stall.longest());
                std::printf("  rows: %d\n", lista.IBQueryMain.recordCount());
            }
        }
        if (!chartOnly) {
            views.on = true;
            vyx::ProcessList other(dm);
            other.otworz();
            const qint64 free = freeAfterCancel(other.watek(), views.sinceCancel);
            std::printf("%-44s %8lld ms (goal 1000)\n", "  cancelled: worker free after", free);
            views.on = false;
        }

        // The chart of the process of many samples.
        {
            vyx::TFormWykres okno(lista);
            lista.OtworzProces(kProcesProbek, [&] {
                okno.przeladujProbki();
                QElapsedTimer t;
                t.start();
                Stall stall;
                okno.BudujWykres();
                wypisz("chart of 100,000 samples", t.elapsed(), stall.longest());
                std::printf("  rows: %d, chart rows %d, alarm icons %lld\n", okno.RxMemoryDataProbkiAll().liczba(),
                            okno.RxMemoryDataProbkiWyk().liczba(), qint64(okno.znaczniki().alarmy.size()));
                views.on = true;
                okno.BudujWykres();
                const qint64 free = freeAfterCancel(*okno.watek(), views.sinceCancel);
                std::printf("%-44s %8lld ms (goal 1000)\n", "  cancelled: worker free after", free);
                views.on = false;
            });
        }

        // The table printout's data: the samples as the samples window reads them, the texts.
        if (!chartOnly) {
            vyx::ProcessSamples probki(dm, lista.nowyWatek());
            lista.OtworzProces(kProcesProbek, [&] {
                QElapsedTimer t;
                t.start();
                Stall stall;
                const vyx::ProcesProbek p{QStringLiteral("hls2000"), 1, kProcesProbek, 1};
                probki.otworz(p);
                vyx::DaneWydrukuProcesu dane;
                vyx::zbierzDaneWydruku(lista, dane, *probki.watek());
                wypisz("printout data (100,000 samples, texts)", t.elapsed(), stall.longest());
                std::printf("  rows: %d\n", probki.liczba());
                // The preview's pages: laid out and painted from the rows read, the window's own
                // work without the database (into a PDF, as the preview paints them).
                QElapsedTimer malowanie;
                malowanie.start();
                const int strony = report::DrukujDoPdf(
                    folder.filePath(QStringLiteral("preview.pdf")),
                    vyx::raportTabeliProcesu(dane, vyx::probkiWydruku(probki), vyx::TrybWydruku{}, 0));
                std::printf("%-44s %8lld ms (%d pages, no database)\n", "  preview's pages painted",
                            malowanie.elapsed(), strony);
                views.on = true;
                probki.otworz(p);
                const qint64 free = freeAfterCancel(*probki.watek(), views.sinceCancel);
                std::printf("%-44s %8lld ms (goal 1000)\n", "  cancelled: worker free after", free);
                views.on = false;
            });
        }
        vyx::PokazOpisyProbek = false;
        vyx::DatabaseWorker::endAll(5000);
        if (stress) {
            load.terminate();
            load.waitForFinished(10000);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
