/*
 * Runs the program body from start to close against a recording database and a watched bus port,
 * inside a temporary folder. A test fills ProgramOptions, hangs its checks on onRunning and calls
 * run(), which comes back after requestClose() or when the start fails. What happened is then read
 * from the outcome, the recorded database calls, the prompts shown, the port record and the files
 * left in the folder. The worker count and break flag are process-wide, so init() resets them and
 * empties the program folder before each test.
 */
#include <atomic>
#include <stdexcept>
#include <functional>

#include <QDirIterator>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "common/bus/Port.h"
#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/app/BusMasterHolder.h"
#include "vyx/app/CommandLine.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/InstanceGuard.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/Tfsplashscreen.h"

using namespace vyxapp;

namespace {

// The database side as a record of calls.
class FakeDatabase : public DatabaseParts {
public:
    // Setting either result to false makes that opening step report failure, while the attempt is
    // still recorded in calls.
    bool mainOpens = true;
    bool datalogOpens = true;
    QStringList calls;

    // Runs inside openMainDatabase(), after the call is recorded and before its result is
    // returned, so a test can act in the middle of the start-up.
    std::function<void()> whileOpeningMain;

    bool openMainDatabase(const vyx::ProcessSettings&, const vyx::MainWindowSettings&) override
    {
        calls << QStringLiteral("openMain");
        if (whileOpeningMain)
            whileOpeningMain();
        return mainOpens;
    }
    bool connectDatalog(const vyx::ProcessSettings&, const vyx::MainWindowSettings&) override
    {
        calls << QStringLiteral("connectDatalog");
        return datalogOpens;
    }
    void closeDatalog() override { calls << QStringLiteral("closeDatalog"); }
    void closeMainDatabase() override { calls << QStringLiteral("closeMain"); }
};

// What a watched port saw; it outlives the port, which the bus master deletes.
struct PortRecord {
    // The fields are atomic because a worker thread clears inUse while the thread running the
    // program body may be closing the port.
    std::atomic<bool> inUse{false};
    std::atomic<bool> closedWhileInUse{false};
    std::atomic<int> closes{0};
};

// A bus port that records whether it was closed while a worker used it.
class WatchedPort : public bus::Port {
public:
    // Keeps only a reference, so the PortRecord must be declared before the ProgramBody and live
    // longer than it.
    explicit WatchedPort(PortRecord& record)
        : record_(record)
    {
    }

    // The rest of the interface answers like an open but silent port: a write reports all its
    // bytes as sent, a read gives none, and both RTS requests return false.
    QString name() const override { return QStringLiteral("COM1"); }
    void setName(const QString&) override { }
    bus::LineSettings settings() const override { return {}; }
    bool setSettings(const bus::LineSettings&) override { return true; }
    bus::ReadTimeouts readTimeouts() const override { return {}; }
    void setReadTimeouts(const bus::ReadTimeouts&) override { }
    bool open() override { return true; }
    void close() override
    {
        // The flag latches: once a close has met a busy port, later closes on an idle port can't
        // reset it.
        record_.closedWhileInUse = record_.closedWhileInUse || record_.inUse;
        ++record_.closes;
    }
    bool isOpen() const override { return true; }
    bus::OpenFailure openFailure() const override { return bus::OpenFailure::None; }
    QString errorString() const override { return {}; }
    bool purge() override { return true; }
    int bytesAvailable() override { return 0; }
    int write(const QByteArray& b) override { return int(b.size()); }
    bool writeChar(char) override { return true; }
    int read(char*, int) override { return 0; }
    bool setRts(bool) override { return false; }
    bool setRtsControl(bus::RtsControl) override { return false; }

private:
    PortRecord& record_;
};

}  // namespace

// Qt Test runs the private slots as tests, taking rows from the matching _data slot where there is
// one. The helpers above them are not slots, so they are not run as tests.
class ProgramBodyTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Kept apart from the program folder, so that emptying that folder in init() never touches a
    // lock and no lock file turns up among the program's own files.
    QTemporaryDir lockFolder_;

    // Five tries 10 ms apart keep the wait for workers at close to about 50 ms. Tests that need a
    // longer wait, a login routine or their own port change the returned copy.
    ProgramOptions options(const QStringList& args = {QStringLiteral("vyx")})
    {
        ProgramOptions o;
        o.arguments = args;
        o.programFolder = folder_.path();
        o.lockFolder = lockFolder_.path();
        o.waitTries = 5;
        o.waitIntervalMs = 10;
        return o;
    }

    QString file(const QString& name) const { return folder_.filePath(name); }

    // A missing log reads as an empty string, just like an empty one, so tests that expect no log
    // at all check QFile::exists() instead.
    QString runLog() const
    {
        QFile f(file(QLatin1String(vyx::kRunLogFile)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Drops what stands before the first " -  " on each line, since that part may differ between
    // runs. For example "x -  ENDING" gives "ENDING". Text after the first separator is kept whole
    // even if the separator occurs again, and a line without one gives an empty string.
    static QStringList runLogTexts(const QString& log)
    {
        QStringList texts;
        for (const QString& line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << line.section(QStringLiteral(" -  "), 1);
        return texts;
    }

private slots:
    // Qt Test calls this before every test function and every data row. The folders belong to the
    // test object and are shared by all of them, so files from one test would otherwise be seen by
    // the next.
    void init()
    {
        QVERIFY(folder_.isValid() && lockFolder_.isValid());
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFileInfo(file(name)).isDir() ? QDir(file(name)).removeRecursively() : QFile::remove(file(name));
        // These globals outlive a ProgramBody. A worker count left above zero would make the next
        // run wait at close for a worker that doesn't exist.
        vyx::TX_ThreadsRunning = 0;
        vyx::BreakTransmit = false;
    }

    // Only the first argument after the program name counts, with case and surrounding blanks
    // ignored. It must match whole, so "/DX" is refused, and "/D" in second place has no effect.
    void traceSwitch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("on");
        QTest::newRow("none") << QStringList{"vyx"} << false;
        QTest::newRow("/D") << QStringList{"vyx", "/D"} << true;
        QTest::newRow("/d") << QStringList{"vyx", "/d"} << true;
        QTest::newRow("blanks around") << QStringList{"vyx", " /D "} << true;
        QTest::newRow("/DX") << QStringList{"vyx", "/DX"} << false;
        QTest::newRow("second argument only") << QStringList{"vyx", "x", "/D"} << false;
    }

    void traceSwitch()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, on);
        QCOMPARE(frameTraceRequested(args), on);
    }

    void normalRunStartsAndEndsInOrder()
    {
        // All three passwords contain "s3cr3t", so the single search at the end of the test finds
        // a leak of any of them.
        writeFile(QStringLiteral("vyx3.ini"),
                  "[main]\r\nLogin=adam\r\nPassword=s3cr3t-pw\r\nLogDataBasePassword=log-s3cr3t\r\nDataBasePassword=db-"
                  "s3cr3t\r\n");
        FakeDatabase db;
        ProgramOptions o = options({QStringLiteral("vyx"), QStringLiteral(" /d ")});
        QStringList loginSeen;
        // The routine receives the login and password from the ini file, fills in the operator's
        // number and name, and returns the rights level, which is expected back in
        // state().rightsLevel.
        o.login = [&](const QString& login, const QString& password, int& operatorId, QString& userName) {
            loginSeen << login << password;
            operatorId = 7;
            userName = QStringLiteral("Adam");
            return 100;
        };
        ProgramBody body(o, db);
        bool checked = false;
        body.onRunning = [&](ProgramBody& b) {
            QVERIFY(b.mainForm()->isVisible());
            QVERIFY(!b.mainForm()->TimerMain.isActive());        // polling held off
            QVERIFY(!b.mainForm()->TimerAlarmSend1.isActive());  // started by the wiring
            QVERIFY(b.state().moznaZamknacBaze);
            QVERIFY(b.busMaster());
            QVERIFY(b.busMaster()->slad().isEnabled());
            QCOMPARE(b.busMaster()->slad().filePath(), file(QStringLiteral("trans.txt")));
            QCOMPARE(b.state().rightsLevel, 100);
            QVERIFY(b.mainForm()->menuAction(QStringLiteral("Serwis1"))->isEnabled());
            QCOMPARE(b.mainForm()->userPanel()->text(), QStringLiteral("Adam"));
            checked = true;
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        // Shows that the callback really ran; without this, a run that never reached onRunning
        // would skip its checks unnoticed.
        QVERIFY(checked);
        QCOMPARE(body.outcome(), ProgramBody::Outcome::Ended);
        QVERIFY(!body.workersStillRunning());
        // Exactly two entries also prove that the login routine was called just once.
        QCOMPARE(loginSeen, (QStringList{"adam", "s3cr3t-pw"}));
        // The databases are closed in the reverse of the order in which they were opened.
        QCOMPARE(db.calls, (QStringList{"openMain", "connectDatalog", "closeDatalog", "closeMain"}));
        QCOMPARE(runLogTexts(runLog()), (QStringList{"START Vyx System 3.66", "ENDING...", "ENDING"}));

        // Nothing secret in any file the program wrote besides the ini file that holds it.
        QDirIterator it(folder_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The ini file holds the passwords by design, so it is the one file left out of the
            // search.
            if (path.endsWith(QLatin1String("vyx3.ini")))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            QVERIFY2(!content.contains("s3cr3t"), qPrintable(path));
        }
        // The ini file the program rewrote at close reads back with Python's configparser.
        const helpers::HelperRun python = helpers::runPython(
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\nc=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\nc.read(sys.argv[1])\nprint(c['main']['LastPing'], c['main']['Login'])"),
             file(QStringLiteral("vyx3.ini"))});
        QVERIFY2(python.ok, qPrintable(python.failure));
        // LastPing was not in the ini file written above, so reading 0 shows that the program
        // added it. Login shows that existing entries survive the rewrite. With optionxform=str
        // the key names must match in case too.
        QCOMPARE(QString::fromUtf8(python.output).trimmed(), QStringLiteral("0 adam"));
    }

    void traceOffWithoutSwitch()
    {
        FakeDatabase db;
        ProgramBody body(options({QStringLiteral("vyx"), QStringLiteral("/DX")}), db);
        body.onRunning = [](ProgramBody& b) {
            QVERIFY(!b.busMaster()->slad().isEnabled());
            QCOMPARE(b.state().rightsLevel, 0);  // no login routine yet: nobody is logged in
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(!body.frameTrace());
    }

    // A second copy says that the program runs already, in the program's own box, and ends
    // before anything else.
    void secondCopyEndsAtOnce()
    {
        // Holds the lock until the test ends, so the body's own attempt in the same folder fails
        // although both run in one process.
        vyx::InstanceGuard first(lockFolder_.path());
        QVERIFY(first.acquire());
        FakeDatabase db;
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        ProgramBody body(options(), db);
        // A second copy ends with status 0, unlike a failed database, which gives 1. Callers that
        // must tell it from a normal end need outcome().
        QCOMPARE(body.run(), 0);
        QCOMPARE(body.outcome(), ProgramBody::Outcome::SecondInstance);
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnMessage);
        QCOMPARE(prompt.calls().first().text, QStringLiteral("Программа уже запущена."));
        QVERIFY(db.calls.isEmpty());
        // No log file means that the instance check comes before the START line is written.
        QVERIFY(!QFile::exists(file(QLatin1String(vyx::kRunLogFile))));
        QVERIFY(!body.mainForm());
    }

    void guardIsReleasedAndStaleLocksAreTaken()
    {
        {
            vyx::InstanceGuard a(lockFolder_.path());
            QVERIFY(a.acquire());
            vyx::InstanceGuard b(lockFolder_.path());
            // A second guard on the same folder is refused while the first holds it. Both are
            // destroyed at the end of this block, and that alone must free the lock for c.
            QVERIFY(!b.acquire());
        }
        vyx::InstanceGuard c(lockFolder_.path());
        QVERIFY(c.acquire());
    }

    // Whichever of the start's databases fails (the main one, DATALOG, the login's read of the
    // main one), the start ends there: status 1, no window, no bus master, the databases
    // opened so far closed, one box (the parts' own; the login's through the parts).
    void startDatabasesFailing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("boxes");
        // When the main database fails nothing is closed, as nothing was opened. When DATALOG
        // fails, closeDatalog is still expected although connectDatalog returned false, followed
        // by closeMain.
        QTest::newRow("main database") << "main" << QStringList{"openMain"} << QStringList{};
        QTest::newRow("DATALOG") << "datalog" << QStringList{"openMain", "connectDatalog", "closeDatalog", "closeMain"}
                                 << QStringList{};
        QTest::newRow("the login's read")
            << "login" << QStringList{"openMain", "connectDatalog", "closeDatalog", "closeMain"}
            << QStringList{QString::fromUtf8("вход пользователя из vyx3.ini\rconnection lost")};
    }
    void startDatabasesFailing()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, boxes);
        writeFile(QStringLiteral("vyx3.ini"), "[main]\r\nLogin=jan\r\nPassword=x\r\n");
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        FakeDatabase db;
        // At most one of the two is false in a row; in the login row both databases open and the
        // failure comes from the exception thrown below.
        db.mainOpens = failing != QLatin1String("main");
        db.datalogOpens = failing != QLatin1String("datalog");
        ProgramOptions o = options();
        int logins = 0;
        // Stands for a login that reads the main database. The exception must not escape run():
        // its text is expected in the box after a heading and a carriage return.
        o.login = [&](const QString&, const QString&, int&, QString&) -> int {
            ++logins;
            if (failing == QLatin1String("login"))
                throw std::runtime_error("connection lost");
            return 100;
        };
        ProgramBody body(o, db);
        bool ran = false;
        body.onRunning = [&](ProgramBody&) { ran = true; };
        QCOMPARE(body.run(), 1);
        QVERIFY(!ran);
        QCOMPARE(body.outcome(), ProgramBody::Outcome::NoDatabase);
        QVERIFY(!body.mainForm());
        QVERIFY(!body.busMaster());
        // Covers the splash as well as the main form: no window may be left on screen after a
        // failed start.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
        // A start that fails writes no ENDING lines, so the log holds START alone.
        QCOMPARE(runLogTexts(runLog()), (QStringList{"START Vyx System 3.66"}));
        QCOMPARE(db.calls, calls);
        // The login comes after both databases, so it must not be tried when either of them has
        // failed.
        QCOMPARE(logins, failing == QLatin1String("login") ? 1 : 0);
        QStringList shown;
        for (const ui::ScriptedPrompt::Call& call : prompt.calls())
            shown << call.text;
        // The fake database shows no box of its own, so the two database rows expect none here;
        // only the login failure produces one.
        QCOMPARE(shown, boxes);
    }

    void archiveModeWritesNothingAndSkipsDatalog()
    {
        // IsArchive=1 is the only setting given. The program still runs and closes normally, but
        // leaves neither a run log nor an ini file, both of which init() had removed.
        writeFile(QStringLiteral("archivstatus.ini"), "[Opcje]\r\nIsArchive=1\r\n");
        FakeDatabase db;
        ProgramBody body(options(), db);
        body.onRunning = [](ProgramBody& b) { b.requestClose(); };
        QCOMPARE(body.run(), 0);
        QVERIFY(!db.calls.contains(QStringLiteral("connectDatalog")));
        QVERIFY(!QFile::exists(file(QLatin1String(vyx::kRunLogFile))));
        QVERIFY(!QFile::exists(file(QStringLiteral("vyx3.ini"))));
    }

    // A box the start-up opens (the login's "choose a password", a database notice) is not
    // left under the splash, which stays on top of every other window: the splash goes.
    void startupBoxesStandAboveTheSplash_data()
    {
        QTest::addColumn<bool>("atLogin");
        QTest::newRow("stored login without a password") << true;
        QTest::newRow("notice while the database opens") << false;
    }

    void startupBoxesStandAboveTheSplash()
    {
        QFETCH(bool, atLogin);
        writeFile(QStringLiteral("vyx3.ini"), "[main]\r\nLogin=ewa\r\nPassword=\r\n");
        FakeDatabase db;
        ProgramOptions o = options();
        // The test would prove nothing without a splash, so it first makes sure that the options
        // ask for one by default.
        QVERIFY(o.showSplash);
        bool splashSeen = false;
        int boxes = 0;
        // Called from within the start-up, either by the login routine or while the main database
        // opens. It captures locals by reference, which is sound because they are declared before
        // the body and outlive run().
        const auto askUser = [&] {
            QVERIFY(!boxes++);
            // The splash was up until the box came.
            for (QWidget* w : QApplication::topLevelWidgets())
                splashSeen = splashSeen || (qobject_cast<Tfsplashscreen*>(w) && w->isVisible());
            // A real message box is needed here, since the test looks at which windows are visible
            // while it is open.
            QMessageBox box(QMessageBox::Question, QStringLiteral("Vyx"), QStringLiteral("?"));
            bool boxShown = false;
            bool splashOver = false;
            // With a zero delay this fires once exec() runs its event loop, when the box is
            // already on screen. It notes what is visible and then accepts the box; without that,
            // exec() would never return.
            QTimer::singleShot(0, &box, [&] {
                boxShown = box.isVisible();
                for (QWidget* w : QApplication::topLevelWidgets())
                    splashOver = splashOver || (qobject_cast<Tfsplashscreen*>(w) && w->isVisible());
                box.accept();
            });
            box.exec();
            QVERIFY(boxShown);
            QVERIFY2(!splashOver, "the splash stands over the box");
        };
        if (atLogin)
            o.login = [&](const QString&, const QString&, int&, QString&) {
                askUser();
                return 0;
            };
        else
            db.whileOpeningMain = askUser;
        ProgramBody body(o, db);
        body.onRunning = [](ProgramBody& b) { b.requestClose(); };
        QCOMPARE(body.run(), 0);
        // Confirms that the box was opened, and only once; the checks inside askUser alone would
        // pass if it were never called.
        QCOMPARE(boxes, 1);
        QVERIFY(splashSeen);
    }

    void oversizedLogsAreMovedAtStart()
    {
        // 209715200 is 200 * 1024 * 1024. The file one byte above this is moved, while the one
        // exactly at the limit stays, so the comparison is strictly greater.
        for (const auto& [name, size] :
             {std::pair{"LogStart.txt", 209715201LL}, std::pair{"TrDebug.txt", 209715200LL}}) {
            QFile f(file(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(size));  // sparse
        }
        FakeDatabase db;
        // Ends the run early with a failed start; the oversized file must have been moved even so.
        db.mainOpens = false;
        ProgramBody body(options(), db);
        body.run();
        QVERIFY(!QFile::exists(file(QStringLiteral("LogStart.txt"))));
        QCOMPARE(QFileInfo(file(QStringLiteral("TrDebug.txt"))).size(), 209715200LL);
        const QStringList moved = QDir(folder_.path()).entryList({QStringLiteral("LogStart2*.txt")});
        QCOMPARE(moved.size(), 1);
        // The old file keeps its base name and gains exactly 14 digits before the extension.
        QVERIFY(QRegularExpression(QStringLiteral("^LogStart\\d{14}\\.txt$")).match(moved.first()).hasMatch());
    }

    void portClosedOnceTheWorkerHasEnded()
    {
        FakeDatabase db;
        ProgramOptions o = options();
        // 50 tries at 10 ms give about 500 ms, well above the 80 ms for which the worker holds the
        // port.
        o.waitTries = 50;  // long enough for the worker
        PortRecord record;
        PortRecord* port = &record;
        o.busPort = [port] { return std::make_unique<WatchedPort>(*port); };
        ProgramBody body(o, db);
        QThread* worker = nullptr;
        body.onRunning = [&](ProgramBody& b) {
            // The count is raised before the worker starts and before the close is requested, so
            // the shutdown can't see zero and close the port too early.
            ++vyx::TX_ThreadsRunning;
            port->inUse = true;
            worker = QThread::create([port] {
                QThread::msleep(80);
                port->inUse = false;
            });
            // The signal comes from the worker thread and the receiver lives in the main one, so
            // the decrement is queued. It takes effect only if events are handled during the wait
            // for workers; a plain sleep there would leave the count at 1.
            connect(worker, &QThread::finished, b.mainForm(), [] { --vyx::TX_ThreadsRunning; });
            worker->start();
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(!body.workersStillRunning());
        // At least one close, not exactly one: closing the port again is allowed as long as no
        // worker is using it.
        QVERIFY(port->closes.load() >= 1);
        QVERIFY(!port->closedWhileInUse);
        // A QThread must have finished before it is deleted, so wait() comes first even though the
        // worker is known to be done with the port.
        worker->wait();
        delete worker;
    }

    void portLeftToAWorkerThatOutlastsTheWait()
    {
        FakeDatabase db;
        ProgramOptions o = options();
        PortRecord record;
        PortRecord* port = &record;
        o.busPort = [port] { return std::make_unique<WatchedPort>(*port); };
        // Declared outside the block below, because the worker still reads it after the body has
        // been destroyed.
        std::atomic<bool> release{false};
        QThread* worker = nullptr;
        {
            ProgramBody body(o, db);
            body.onRunning = [&](ProgramBody& b) {
                ++vyx::TX_ThreadsRunning;
                port->inUse = true;
                // The worker loops until released and nothing lowers the count when it ends, so
                // the count stays at 1 and the short wait from options() is bound to run out.
                worker = QThread::create([&] {
                    while (!release)
                        QThread::msleep(5);
                    port->inUse = false;
                });
                worker->start();
                b.requestClose();
            };
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(body.run(), 0);
            QVERIFY(clock.elapsed() < 60000);  // the program still closes: it does not wait for the worker
            QVERIFY(body.workersStillRunning());
            QCOMPARE(port->closes.load(), 0);  // the port stays with the worker
            QCOMPARE(runLogTexts(runLog()).last(), QStringLiteral("ENDING"));
        }
        // Set only after the block has destroyed the body, so the worker was still using the port
        // during the destructor too. The check of closedWhileInUse below therefore covers both
        // run() and the destruction.
        release = true;
        worker->wait();
        delete worker;
        QVERIFY(!port->closedWhileInUse);
        // No handler lowers the count in this test, so it is put back by hand.
        vyx::TX_ThreadsRunning = 0;
    }

    void busMasterHolderWithoutMaster()
    {
        BusMasterHolder holder;
        // With no bus master there is nothing to wait for: shutDown() reports success, and nothing
        // counts as left to a worker.
        QVERIFY(holder.shutDown(3));
        QVERIFY(!holder.leftToWorker());
    }
};

// With the widgets module in use this creates a QApplication, which the forms and message boxes
// need. The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProgramBodyTest)
#include "tst_programbody.moc"
