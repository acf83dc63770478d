#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QScopeGuard>
#include <QTemporaryDir>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/background/WaitViews.h"
#include "common/platform/MainThreadWait.h"
#include "common/platform/ProgramEnd.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/background/WorkerQuery.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

using namespace vyx;

namespace {

// Counts the ticks of a timer of the window thread: its event loop answered.
struct Ticks {
    QTimer timer;
    int count = 0;
    Ticks()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
        timer.start();
    }
};

QVariant single(Tdm1& dm, const QString& sql)
{
    db::Query q(dm.IBTransactionGet, {sql});
    q.open();
    return q.field(0);
}

// A statement of another attachment (the worker's) waits in the engine: for a row the test holds.
bool nextWaitingInEngine(Tdm1& dm)
{
    db::Transaction look(dm.IBDatabaseVyx, db::TransactionKind::ReadCommittedRead);
    db::Query q(look,
                {QStringLiteral("select count(*) from MON$STATEMENTS where MON$STATE = 1 and "
                                "MON$ATTACHMENT_ID <> current_connection")});
    q.open();
    return q.field(0).toInt() == 1;
}

// The test's own hold of the row N = 1, for the worker's jobs to wait for.
void holdRow(db::Transaction& holder)
{
    holder.start();
    db::Query hold(holder, {QStringLiteral("update LICZBY set N = N where N = 1")});
    hold.execSql();
}

// A job that updates the row the test holds, and how it ended.
struct RowUpdate {
    bool ended = false;
    QString error;
    void post(DatabaseWorker& worker)
    {
        worker.post(
            [](Tdm1& w, const JobControl&) {
                db::Transaction t(w.IBDatabaseVyx);
                db::inTransaction(t, [&] {
                    db::Query q(t, {QStringLiteral("update LICZBY set N = N where N = 1")});
                    q.execSql();
                });
            },
            [this](const QString& e) {
                ended = true;
                error = e;
            });
    }
};

}  // namespace

// A worker of the program's database: its jobs run on a thread of their own with an
// attachment of their own, while the window's thread that waits for them keeps answering; a
// cancel ends a statement that would run for hours, a failure is said and the next job
// attaches again, and a query is read there a batch at a time as a grid asks.
class TestDatabaseWorker : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Tdm1Config c;
        c.databaseName = dir_.filePath(QStringLiteral("vyx3.gdb"));
        dm_ = std::make_unique<Tdm1>(c);
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        db::Transaction& t = dm_->IBTransactionSet;
        db::inTransaction(t, [&] {
            db::Query ddl(t, {QStringLiteral("create table LICZBY (N integer not null primary key)")});
            ddl.execSql();
        });
        db::inTransaction(t, [&] {
            db::Query q(t, {QStringLiteral("insert into LICZBY (N) values (:N)")});
            for (int n = 1; n <= 10; ++n) {
                q.setParam(QStringLiteral("N"), n);
                q.execSql();
            }
        });
    }

    void cleanupTestCase() { QVERIFY(DatabaseWorker::endAll(helpers::testLimitMs())); }

    void jobRunsOnItsOwnAttachmentWhileTheWindowAnswers()
    {
        DatabaseWorker worker(dm_->config());
        const qint64 mainConnection
            = single(*dm_, QStringLiteral("select current_connection from rdb$database")).toLongLong();
        qint64 connection = 0;
        std::thread::id thread;
        Ticks ticks;
        const DatabaseWorker::Outcome o = worker.runAndWait(
            [&](Tdm1& w, const JobControl&) {
                connection = single(w, QStringLiteral("select current_connection from rdb$database")).toLongLong();
                thread = std::this_thread::get_id();
                QThread::msleep(300);
            },
            QStringLiteral("reading"));
        QVERIFY2(o.done, qPrintable(o.error));
        QVERIFY(connection > 0);
        QVERIFY(connection != mainConnection);
        QVERIFY(thread != std::this_thread::get_id());
        QVERIFY2(ticks.count > 0, "the window's timer never ran while it waited");
    }

    // A statement that would run for hours, cancelled from the wait's view or by the program's
    // end: the wait ends at once, and the worker is free for the next job soon after.
    void cancelEndsALongStatement_data()
    {
        QTest::addColumn<bool>("programEnd");
        QTest::newRow("the view's cancel") << false;
        QTest::newRow("the program's end") << true;
    }
    void cancelEndsALongStatement()
    {
        QFETCH(bool, programEnd);
        const auto newRun = qScopeGuard([] { platform::newProgramRun(); });
        testing::WaitViews views;
        DatabaseWorker worker(dm_->config());
        // Attached first: a cancel that comes while the worker attaches ends the job before it starts.
        QVERIFY(worker.runAndWait([](Tdm1&, const JobControl&) {}, QStringLiteral("attaching")).done);
        views.shown = 0;
        std::atomic<bool> started{false};
        views.cancelWhenShown = !programEnd;
        views.endProgramWhenShown = programEnd;
        QElapsedTimer sinceCancel;
        const DatabaseWorker::Outcome o = worker.runAndWait(
            [&](Tdm1& w, const JobControl&) {
                started = true;
                single(w,
                       QStringLiteral("select count(*) from rdb$fields a, rdb$fields b, rdb$fields c, rdb$fields d"));
            },
            QStringLiteral("counting"));
        sinceCancel.start();
        QVERIFY(o.cancelled);
        QCOMPARE(views.shown, 1);
        QVERIFY(started);
        // The next job is waited for to its end, however long it takes on a loaded machine (in
        // the next program run of this process, after the end).
        views.cancelWhenShown = false;
        views.endProgramWhenShown = false;
        platform::newProgramRun();
        int n = 0;
        const DatabaseWorker::Outcome next = worker.runAndWait(
            [&](Tdm1& w, const JobControl&) { n = single(w, QStringLiteral("select count(*) from LICZBY")).toInt(); },
            QStringLiteral("next"));
        qInfo("the next job ended %lld ms after the cancel", sinceCancel.elapsed());
        QVERIFY2(next.done, qPrintable(next.error));
        QCOMPARE(n, 10);
    }

    void failureIsSaidAndTheNextJobAttachesAgain()
    {
        DatabaseWorker worker(dm_->config());
        const DatabaseWorker::Outcome bad = worker.runAndWait(
            [](Tdm1& w, const JobControl&) { single(w, QStringLiteral("select NIE_MA from LICZBY")); },
            QStringLiteral("bad"));
        QVERIFY(!bad.done && !bad.cancelled);
        QVERIFY(bad.error.contains(QStringLiteral("NIE_MA")));
        QString done;
        bool called = false;
        worker.post([](Tdm1& w, const JobControl&) { single(w, QStringLiteral("select count(*) from LICZBY")); },
                    [&](const QString& error) {
                        called = true;
                        done = error;
                    });
        QTRY_VERIFY_WITH_TIMEOUT(called, helpers::testLimitMs());
        QVERIFY2(done.isEmpty(), qPrintable(done));
    }

    // A query read on the worker with a batch of 3: the first batch opens it, the next ones
    // come as the grid asks, the cursor kept on the worker meanwhile.
    void queryReadABatchAtATime()
    {
        DatabaseWorker worker(dm_->config());
        db::Transaction t(dm_->IBDatabaseVyx, db::TransactionKind::ReadCommittedRead);
        db::Query q(t, {QStringLiteral("select N from LICZBY where N > :OD order by N")});
        q.setParam(QStringLiteral("OD"), 2);
        WorkerQuery reading(q, worker, 3);
        const DatabaseWorker::Outcome o = reading.open(QStringLiteral("reading"));
        QVERIFY2(o.done, qPrintable(o.error));
        QVERIFY(q.isOpen());
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(q.field(0).toInt(), 3);
        db::ResultTableModel& m = q.model();
        while (m.moreToCome()) {
            if (m.canFetchMore())
                m.fetchMore();
            QTest::qWait(10);
        }
        QCOMPARE(m.rowCount(), 8);
        QCOMPARE(m.value(7, 0).toInt(), 10);
        QVERIFY(!m.canFetchMore());
    }

    // A cancel that comes once a job's end is decided (the view's cancel pressed as the job
    // ended, the arrow key held over a list whose details jobs are cancelled) never reaches the
    // next job on the same attachment: here the next job waits in the engine for a row the
    // window holds when the cancel would go out, and still ends as it should once the row is
    // free. The first job ended while cancelled, as its caller asked: its end is not delivered.
    void cancelAfterAJobEndedNeverReachesTheNext()
    {
        DatabaseWorker worker(dm_->config());
        std::atomic<quint64> first{0};
        std::atomic<int> cancelsGoingOut{0};
        std::mutex gateMutex;
        std::condition_variable gate;
        bool nextWaits = false;
        DatabaseWorker::Seams seams;
        seams.endDecided = [&](quint64 job) {
            quint64 none = 0;
            if (first.compare_exchange_strong(none, job))
                worker.cancel(job);
        };
        // A cancel that would go out is held until the next job waits in the engine.
        seams.cancelGoingOut = [&](quint64) {
            ++cancelsGoingOut;
            std::unique_lock lock(gateMutex);
            gate.wait(lock, [&] { return nextWaits; });
        };
        worker.setSeams(seams);

        db::Transaction holder(dm_->IBDatabaseVyx);
        holdRow(holder);

        bool firstDelivered = false;
        worker.post([](Tdm1& w, const JobControl&) { single(w, QStringLiteral("select count(*) from LICZBY")); },
                    [&](const QString&) { firstDelivered = true; });
        RowUpdate next;
        next.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(nextWaitingInEngine(*dm_), helpers::testLimitMs());
        {
            std::lock_guard lock(gateMutex);
            nextWaits = true;
        }
        gate.notify_all();
        // A cancel that went out has reached the engine once the next job ended by it.
        QTRY_VERIFY_WITH_TIMEOUT(cancelsGoingOut.load() == 0 || next.ended, helpers::testLimitMs());
        holder.rollback();
        QTRY_VERIFY_WITH_TIMEOUT(next.ended, helpers::testLimitMs());
        QVERIFY2(next.error.isEmpty(), qPrintable(next.error));
        QVERIFY(first.load() != 0);
        QVERIFY(!firstDelivered);
    }

    // A cancel made while its job runs, held on its way out to the attachment until the job has
    // ended by its own look at the cancel and the next job waits in the engine for a row the
    // window holds (a cancelling thread that gets no core for a while on a loaded machine):
    // it reaches nothing there, and the next job ends as it should once the row is free.
    void lateCancelOfARunningJobNeverReachesTheNext()
    {
        DatabaseWorker worker(dm_->config());
        std::mutex gateMutex;
        std::condition_variable gate;
        bool nextWaits = false;
        std::atomic<bool> cancelHeld{false};
        DatabaseWorker::Seams seams;
        seams.cancelGoingOut = [&](quint64) {
            cancelHeld = true;
            std::unique_lock lock(gateMutex);
            gate.wait(lock, [&] { return nextWaits; });
        };
        worker.setSeams(seams);
        const auto openGate = [&] {
            {
                std::lock_guard lock(gateMutex);
                nextWaits = true;
            }
            gate.notify_all();
        };
        // Whatever fails below, the held cancel goes on.
        const auto openAtEnd = qScopeGuard(openGate);

        db::Transaction holder(dm_->IBDatabaseVyx);
        holdRow(holder);

        std::atomic<bool> firstRuns{false};
        const quint64 first = worker.post([&](Tdm1& w, const JobControl& control) {
            single(w, QStringLiteral("select count(*) from LICZBY"));
            firstRuns = true;
            // Ends at its own look at the cancel, not by the cancel sent to its attachment.
            while (!control.cancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            while (!cancelHeld.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            control.throwIfCancelled();
        });
        RowUpdate next;
        next.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(firstRuns.load(), helpers::testLimitMs());
        worker.cancel(first);
        QTRY_VERIFY_WITH_TIMEOUT(nextWaitingInEngine(*dm_), helpers::testLimitMs());
        QVERIFY(cancelHeld.load());
        openGate();
        // The row stays held while the cancel goes out and its half-second abort passes.
        QTest::qWait(700);
        QVERIFY(!next.ended);
        holder.rollback();
        QTRY_VERIFY_WITH_TIMEOUT(next.ended, helpers::testLimitMs());
        QVERIFY2(next.error.isEmpty(), qPrintable(next.error));
    }

    void endAllEndsTheThreads()
    {
        DatabaseWorker worker(dm_->config());
        worker.post([](Tdm1&, const JobControl&) {});
        QVERIFY(DatabaseWorker::endAll(helpers::testLimitMs()));
        QCOMPARE(DatabaseWorker::threadsRunning(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseWorker)
#include "tst_databaseworker.moc"
