// A new program folder and the program's first start, as a user meets them:
// - `vyxfolder` run on an empty folder (it makes "vyx3.gdb" with its whole schema and
//   "DATALOG.gdb" for the embedded engine, and installs the helper programs);
// - the program's first start on a new database of a private Firebird server
//   (scripts/firebird-server): the program body with its Firebird database parts, as main()
//   builds them, timed from its start until the main window runs (the database made with its
//   whole schema, the splash shown).
// Each against a baseline of the same run: an empty database made and dropped again on the
// same disk (the engine's and the disk's own cost of a new file), for `vyxfolder` by the
// embedded engine, for the first start on the server. Rounds (default 3): min / median / max.
// With "--stress" beside stress-ng --cpu <cores> --hdd 2 --io 2. VYXFOLDER in the environment
// names another build of `vyxfolder` to run.
//
//   . scripts/firebird-env; QT_QPA_PLATFORM=offscreen build/bench/db/bench_first_start [--stress] [rounds]

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "bench/common/BenchServer.h"
#include "bench/common/Median.h"
#include "common/platform/ProgramEnd.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm2.h"

namespace {

struct Figures {
    std::vector<double> seconds;
    void add(double s) { seconds.push_back(s); }
    void print(const char* what) const
    {
        if (seconds.empty()) {
            std::printf("%-34s no round ended well\n", what);
            return;
        }
        std::printf("%-34s min %7.2f s  median %7.2f s  max %7.2f s\n", what,
                    *std::min_element(seconds.begin(), seconds.end()), median(seconds),
                    *std::max_element(seconds.begin(), seconds.end()));
    }
};

double secondsOf(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// An empty database made and dropped: the engine's and the disk's own cost of a new file.
double emptyDatabase(const db::ConnectionParams& params)
{
    QElapsedTimer t;
    t.start();
    try {
        const db::CallBound::StartUp noWindow;
        db::Connection c(params, db::AttachmentRole::Worker);
        c.createDatabase();
        const double s = secondsOf(t);
        c.dropDatabase();
        return s;
    } catch (const db::Error& e) {
        std::fprintf(stderr, "empty database: %s\n", qPrintable(e.message()));
        return -1;
    }
}

// `vyxfolder` on an empty folder; seconds, negative when it failed.
double newProgramFolder()
{
    QTemporaryDir folder;
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // VYXFOLDER in the environment: another build of it (an earlier one, to compare).
    const QString program = qEnvironmentVariable("VYXFOLDER", QStringLiteral(VYXFOLDER_EXECUTABLE));
    p.start(program, {folder.path()});
    if (!p.waitForFinished(3600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "vyxfolder ended with %d\n", p.exitCode());
        return -1;
    }
    return secondsOf(t);
}

// The program's first start on the server's new database in `data` (its "DATALOG.gdb" made
// beforehand, as the database tool of an installation makes it); seconds until the main window
// runs, negative when the start failed. The database is dropped again afterwards.
double firstStart(const BenchServer& server, const QString& data)
{
    const QString folderOnServer = QStringLiteral("127.0.0.1/%1:%2/").arg(server.port).arg(data);
    const QString user = QStringLiteral("XVFLFQ");
    const QString password = QStringLiteral("pondicrew");
    try {
        const db::CallBound::StartUp noWindow;
        createDatalogDatabase(folderOnServer + datalogFileName(), user, password);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "DATALOG.gdb: %s\n", qPrintable(e.message()));
        return -1;
    }
    QTemporaryDir folder;
    QTemporaryDir lockFolder;
    {
        QFile ini(QDir(folder.path()).filePath(QStringLiteral("vyx3.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return -1;
        ini.write(QStringLiteral("[main]\r\nDataBasePath=%1\r\nLogDataBaseUser=%2\r\nLogDataBasePassword=%3\r\n"
                                 "PominAutomatyczneOpty=1\r\n")
                      .arg(folderOnServer, user, password)
                      .toUtf8());
    }
    vyxapp::ProgramOptions options;
    options.arguments = {QStringLiteral("vyx")};
    options.programFolder = folder.path();
    options.lockFolder = lockFolder.path();
    double seconds = -1;
    QElapsedTimer t;
    t.start();
    {
        vyxapp::FirebirdDatabaseParts database;
        database.uruchamiajBrameFtp = false;
        vyxapp::ProgramBody body(options, database);
        body.onRunning = [&](vyxapp::ProgramBody& b) {
            seconds = secondsOf(t);
            b.requestClose();
        };
        if (body.run() != 0)
            seconds = -1;
    }
    // The program's end bounded every wait; the bench's own calls have their limits again.
    platform::newProgramRun();
    for (const QString& name : {QStringLiteral("vyx3.gdb"), datalogFileName()}) {
        try {
            const db::CallBound::StartUp noWindow;
            db::Connection c(db::ConnectionParams{folderOnServer + name, user, password}, db::AttachmentRole::Worker);
            c.attach();
            c.dropDatabase();
        } catch (const db::Error& e) {
            std::fprintf(stderr, "%s not dropped: %s\n", qPrintable(name), qPrintable(e.message()));
        }
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool stress = false;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--stress")
            stress = true;
        else
            rounds = std::max(1, atoi(argv[i]));
    }
    BenchServer server(QStringLiteral("first-start"));
    if (!server.start()) {
        std::fprintf(stderr, "the private server did not start\n");
        return 1;
    }
    // The server's databases in a folder of their own that the server may write.
    const QString data = server.dir + QStringLiteral("/data");
    QTemporaryDir local;

    QProcess load;
    if (stress) {
        load.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        load.start(QStringLiteral("/usr/bin/stress-ng"),
                   {"--cpu", QString::number(QThread::idealThreadCount()), "--hdd", "2", "--io", "2", "--timeout",
                    "7200", "--quiet"});
        load.waitForStarted();
    }
    std::printf("%d rounds%s\n", rounds, stress ? ", beside stress-ng" : "");
    Figures emptyLocal, folders, emptyServer, starts;
    for (int round = 0; round < rounds; ++round) {
        const double e1 = emptyDatabase(db::ConnectionParams{
            QDir(local.path()).filePath(QStringLiteral("empty.fdb")), QStringLiteral("SYSDBA"), {}});
        if (e1 >= 0)
            emptyLocal.add(e1);
        const double f = newProgramFolder();
        if (f >= 0)
            folders.add(f);
        const double e2
            = emptyDatabase(db::ConnectionParams{QStringLiteral("127.0.0.1/%1:%2/empty.fdb").arg(server.port).arg(data),
                                                 QStringLiteral("XVFLFQ"), QStringLiteral("pondicrew")});
        if (e2 >= 0)
            emptyServer.add(e2);
        const double s = firstStart(server, data);
        if (s >= 0)
            starts.add(s);
        std::printf("round %d: empty file %.2f s, vyxfolder %.2f s, empty on the server %.2f s, first start %.2f s\n",
                    round + 1, e1, f, e2, s);
        std::fflush(stdout);
    }
    if (stress) {
        load.terminate();
        load.waitForFinished();
    }
    emptyLocal.print("empty file (embedded)");
    folders.print("vyxfolder");
    emptyServer.print("empty file (server)");
    starts.print("first start (server)");
    if (!emptyLocal.seconds.empty() && !folders.seconds.empty())
        std::printf("vyxfolder / empty file: %.1f\n", median(folders.seconds) / median(emptyLocal.seconds));
    if (!emptyServer.seconds.empty() && !starts.seconds.empty())
        std::printf("first start / empty file on the server: %.1f\n",
                    median(starts.seconds) / median(emptyServer.seconds));
    return 0;
}
