// The window's stand-still on the database as the polling cycle meets it, on a private Firebird
// server (scripts/firebird-server): four controllers' rows, written by the window's pass every
// 250 ms (each row in a write transaction of the window, the pass one stand-still) and by four
// measurements' ends that threads post to the window meanwhile (each a stand-still of its own,
// back to back with the pass when posted while it ran). Two phases, `seconds` each (default 20):
// - held rows: another attachment holds every row;
// - a dead connection: the window's connection passes nothing any more (a relay stops passing
//   its bytes) while the server answers new ones; the window attaches again through them.
// For each, the longest stand-still in the window's own record (db::WindowStandStill, those back
// to back counted as one) and how many went on from the one before, the longest gap between the
// ticks of a 20 ms timer of the window thread, and the machine's own delay (a thread that only
// sleeps 20 ms). Goal: 2.5 s. With "--stress" beside stress-ng --cpu <cores> --hdd 2 --io 2.
//
//   build/bench/db/bench_window_standstill [--stress] [seconds]

#include <atomic>
#include <functional>
#include <cstdio>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "bench/common/BenchRelay.h"
#include "bench/common/BenchServer.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/db/WindowStandStill.h"

namespace {

constexpr int kRows = 4;

// The database of the bench on `server`, reached through the port `via`.
db::ConnectionParams benchDatabase(const BenchServer& server, int via)
{
    db::ConnectionParams p;
    p.databaseName = QStringLiteral("127.0.0.1/%1:%2/data/standstill.fdb").arg(via).arg(server.dir);
    p.user = QStringLiteral("SYSDBA");
    p.password = server.password;
    return p;
}

// The window thread's event loop: the longest gap between the ticks of a 20 ms timer, and
// the longest time beyond its 20 ms that a thread that only sleeps got no core.
class LoopGaps {
public:
    LoopGaps()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        machine_ = std::thread([this] {
            while (!ending_) {
                QElapsedTimer step;
                step.start();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                machineDelay_ = std::max<qint64>(machineDelay_, step.elapsed() - 20);
            }
        });
    }
    ~LoopGaps()
    {
        ending_ = true;
        machine_.join();
    }
    void restart()
    {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        machineDelay_ = 0;
        timer_.start();
    }
    qint64 longest() const { return longest_; }
    qint64 machineDelay() const { return machineDelay_.load(); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    std::thread machine_;
    std::atomic<bool> ending_{false};
    std::atomic<qint64> machineDelay_{0};
};

// The window's connection and its writes of the controllers' rows.
class WindowWrites {
public:
    explicit WindowWrites(db::ConnectionParams params)
        : connection_(std::move(params), db::AttachmentRole::Window)
    {
    }
    // One row in a write transaction of the window; a connection the watch closed is made again
    // (while the stand-still has time left).
    void write(int id)
    {
        try {
            if (lost_) {
                db::WindowStandStill::check();
                connection_.attach();
                lost_ = false;
            }
            db::Transaction t(connection_);
            t.start();
            db::Statement s(t, QStringLiteral("update ROWS_HELD set N = N + 1 where ID = ?"));
            s.setInt(0, id);
            s.execute();
            t.commit();
            ++written_;
        } catch (const db::Error& e) {
            ++failed_;
            if (!e.contains(isc_cancelled) && !e.isWriteConflict())
                lost_ = true;
        }
    }
    void attach() { connection_.attach(); }
    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    db::Connection connection_;
    bool lost_ = false;
    int written_ = 0;
    int failed_ = 0;
};

void runSql(const db::ConnectionParams& params, const QStringList& statements)
{
    db::Connection c(params, db::AttachmentRole::Worker);
    c.attach();
    for (const QString& sql : statements) {
        db::Transaction t(c);
        t.start();
        db::Statement(t, sql).execute();
        t.commit();
    }
}

// The window's pass and the measurements' ends for `seconds`; prints the phase's figures.
void phase(const char* what, WindowWrites& window, int seconds, const std::function<void()>& atStart)
{
    LoopGaps gaps;
    QTimer pass;
    pass.setInterval(250);
    QObject::connect(&pass, &QTimer::timeout, [&] {
        const db::WindowStandStill standStill;
        for (int id = 1; id <= kRows && !db::WindowStandStill::used(); ++id)
            window.write(id);
    });
    std::atomic<bool> ending{false};
    std::vector<std::thread> measurements;
    for (int id = 1; id <= kRows; ++id)
        measurements.emplace_back([&, id] {
            while (!ending) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300 + 37 * id));
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [&window, id] {
                        const db::WindowStandStill measurementEnd;
                        if (!db::WindowStandStill::used())
                            window.write(id);
                    },
                    Qt::QueuedConnection);
            }
        });
    atStart();
    db::WindowStandStill::resetRecord();
    gaps.restart();
    pass.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    pass.stop();
    ending = true;
    for (std::thread& m : measurements)
        m.join();
    const db::WindowStandStill::Record r = db::WindowStandStill::record();
    std::printf("%-18s longest stand-still %5lld ms in the window's own record (%d stand-stills, %d of them went on "
                "from the one before); the event loop's longest gap %5lld ms; the machine's own delay %lld ms; "
                "%d writes, %d failed\n",
                what, qlonglong(r.longestMs), r.count, r.carried, qlonglong(gaps.longest()),
                qlonglong(gaps.machineDelay()), window.written(), window.failed());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool stress = false;
    int seconds = 20;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--stress")
            stress = true;
        else
            seconds = std::max(2, atoi(argv[i]));
    }
    BenchServer server(QStringLiteral("standstill"));
    if (!server.start()) {
        std::fprintf(stderr, "the private server did not start\n");
        return 1;
    }
    db::CallBound::instance().setLimitMs(10000);
    const db::ConnectionParams direct = benchDatabase(server, server.port);
    try {
        // Made off the window's bound: the set-up's calls are no window's.
        const db::CallBound::StartUp setUp;
        db::Connection(direct, db::AttachmentRole::Worker).createDatabase();
        QStringList rows{QStringLiteral("create table ROWS_HELD (ID integer not null primary key, N integer)")};
        for (int id = 1; id <= kRows; ++id)
            rows << QStringLiteral("insert into ROWS_HELD values (%1, 0)").arg(id);
        runSql(direct, rows);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "set-up: %s\n", qPrintable(e.message()));
        return 1;
    }
    BenchRelay relay;
    if (!relay.start(server.port))
        return 1;
    QProcess load;
    if (stress) {
        load.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        load.start(QStringLiteral("/usr/bin/stress-ng"),
                   {"--cpu", QString::number(QThread::idealThreadCount()), "--hdd", "2", "--io", "2", "--timeout",
                    "3600", "--quiet"});
        load.waitForStarted();
    }
    std::printf("four controllers' rows, %d s a phase%s\n", seconds, stress ? ", beside stress-ng" : "");
    WindowWrites window(benchDatabase(server, relay.port()));
    {
        const db::CallBound::StartUp setUp;
        window.attach();
    }
    phase("nothing held", window, std::min(seconds, 5), [] {});

    // Every row held by another attachment for the phase.
    std::atomic<bool> release{false};
    std::thread holder;
    phase("rows held", window, seconds, [&] {
        std::atomic<bool> holds{false};
        holder = std::thread([&] {
            try {
                db::Connection c(direct, db::AttachmentRole::Worker);
                c.attach();
                db::Transaction t(c);
                t.start();
                db::Statement(t, QStringLiteral("update ROWS_HELD set N = N")).execute();
                holds = true;
                while (!release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                t.commit();
            } catch (const db::Error& e) {
                std::fprintf(stderr, "holder: %s\n", qPrintable(e.message()));
                holds = true;
            }
        });
        while (!holds)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    release = true;
    holder.join();

    phase("dead connection", window, seconds, [&] { relay.cutOpenConnections(); });
    if (stress) {
        load.terminate();
        load.waitForFinished();
    }
    return 0;
}
