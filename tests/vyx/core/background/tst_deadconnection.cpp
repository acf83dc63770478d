// A window's database worker on a private Firebird server reached through a relay. After a first
// job, the relay stops passing the bytes of the connections open then (a firewall or a router
// that lost them) while the server answers new ones: the worker's next statement waits on a dead
// connection to a live server. The watch cuts it at the workers' bound (the limit, then a look on
// the server finds nothing of the call there), not at the client library's own time-out; the job
// is reported failed with what happened, the window's thread answering all along, and the next
// job attaches again and reads. A commit is never cut while its attachment is on the server: the
// server may be writing it without a trace in its monitoring tables; one held on the way past a
// look at it ends committed once its bytes pass again.
#include <atomic>
#include <chrono>
#include <thread>

#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/db/WatchedAttachment.h"

using namespace vyx;

namespace {

// A read job and how it ended.
struct Read {
    bool ended = false;
    QString error;
    int value = 0;
    void post(DatabaseWorker& worker)
    {
        worker.post(
            [this](Tdm1& w, const JobControl&) {
                // Prepared by the first job: the next waits in the statement's run.
                db::Query& q = w.IBQueryTemporaryGet;
                const QString sql = QStringLiteral("select N from LICZBY where N = 7");
                if (q.text() != sql)
                    q.setSql(sql);
                q.open();
                value = q.field(0).toInt();
                q.close();
            },
            [this](const QString& e) {
                ended = true;
                error = e;
            });
    }
};

}  // namespace

class TestDeadConnection : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("deadconnection")};

    QString databaseOn(int port) const
    {
        return QStringLiteral("127.0.0.1/%1:%2/data/dead.fdb").arg(port).arg(server_.dir());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server_.start());
        const db::CallBound::StartUp setUp;
        db::Connection c(db::ConnectionParams{databaseOn(server_.port()), QStringLiteral("SYSDBA"), server_.password()},
                         db::AttachmentRole::Worker);
        c.createDatabase();
        db::Transaction t(c);
        db::inTransaction(t, [&] { db::Statement(t, QStringLiteral("create table LICZBY (N integer)")).execute(); });
        db::inTransaction(t, [&] { db::Statement(t, QStringLiteral("insert into LICZBY values (7)")).execute(); });
        c.detach();
    }

    void cleanupTestCase()
    {
        QVERIFY(DatabaseWorker::endAll(helpers::testLimitMs()));
        server_.stop();
    }

    void workerCallOnADeadConnectionIsCut()
    {
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), server_.pid()));
        db::CallBound& watch = db::CallBound::instance();
        // The client library's own time-out is six times the limit: a call it ended would say
        // only that reading failed.
        watch.setLimitMs(3000);
        const auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        Tdm1Config config;
        config.databaseName = databaseOn(relay.port());
        config.login.user = QStringLiteral("SYSDBA");
        config.login.password = server_.password();
        DatabaseWorker worker(config);

        Read first;
        first.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(first.ended, helpers::testLimitMs());
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        QCOMPARE(first.value, 7);

        // The worker's connection passes nothing any more; the server answers new ones.
        relay.dropOpenConnections();
        int ticks = 0;
        QTimer window;
        window.setInterval(20);
        connect(&window, &QTimer::timeout, [&] { ++ticks; });
        window.start();
        Read lost;
        lost.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(lost.ended, helpers::testLimitMs());
        QCOMPARE(lost.error, db::CallBound::lostOnTheWayText());
        QCOMPARE(lost.value, 0);
        QVERIFY2(ticks > 0, "the window's thread stood still while the job waited");

        // The attachment the watch closed is let go of; the next job attaches anew.
        Read again;
        again.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(again.ended, helpers::testLimitMs());
        QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
        QCOMPARE(again.value, 7);
    }

    void workerCommitHeldOnTheWayIsNotCut()
    {
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), server_.pid()));
        db::CallBound& watch = db::CallBound::instance();
        watch.setLimitMs(3000);
        const auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        Tdm1Config config;
        config.databaseName = databaseOn(relay.port());
        config.login.user = QStringLiteral("SYSDBA");
        config.login.password = server_.password();
        DatabaseWorker worker(config);

        // The job writes a row; its commit goes out once the relay stops passing its bytes.
        std::atomic<bool> written{false};
        std::atomic<bool> commit{false};
        std::shared_ptr<db::WatchedAttachment> watched;
        bool ended = false;
        QString error;
        worker.post(
            [&](Tdm1& w, const JobControl&) {
                watched = w.IBDatabaseVyx.watched();
                db::Transaction t(w.IBDatabaseVyx);
                t.start();
                db::Statement(t, QStringLiteral("insert into LICZBY values (8)")).execute();
                written = true;
                while (!commit.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                t.commit();
            },
            [&](const QString& e) {
                ended = true;
                error = e;
            });
        QTRY_VERIFY_WITH_TIMEOUT(written.load(), helpers::testLimitMs());
        QVERIFY(watched);
        relay.dropOpenConnections();
        commit = true;
        // The watch looked at the waiting commit on the server (its look has ended), and let it
        // wait on: its attachment is there.
        QTRY_VERIFY_WITH_TIMEOUT(watched->lookedAt.load() > 0 && !watched->looking.load(), helpers::testLimitMs());
        QVERIFY2(!ended, qPrintable(error));
        relay.passAgain();
        QTRY_VERIFY_WITH_TIMEOUT(ended, helpers::testLimitMs());
        QVERIFY2(error.isEmpty(), qPrintable(error));

        Read row;
        row.post(worker);
        QTRY_VERIFY_WITH_TIMEOUT(row.ended, helpers::testLimitMs());
        QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
        const db::CallBound::StartUp setUp;
        db::Connection c(db::ConnectionParams{databaseOn(server_.port()), QStringLiteral("SYSDBA"), server_.password()},
                         db::AttachmentRole::Worker);
        c.attach();
        db::Transaction t(c);
        int eights = 0;
        db::inTransaction(t, [&] {
            db::Statement st(t, QStringLiteral("select count(*) from LICZBY where N = 8"));
            st.execute();
            QVERIFY(st.next());
            eights = int(st.asInt64(0));
        });
        c.detach();
        QCOMPARE(eights, 1);
    }
};

QTEST_MAIN(TestDeadConnection)
#include "tst_deadconnection.moc"
