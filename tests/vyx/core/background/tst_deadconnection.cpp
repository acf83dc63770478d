// A window's database worker on a private Firebird server reached through a relay. After a first
// job, the relay stops passing the bytes of the connections open then (a firewall or a router
// that lost them) while the server answers new ones: the worker's next call waits on a dead
// connection to a live server. The watch cuts it at the workers' bound (the limit, then a look on
// the server finds nothing of the call there), not at the client library's own time-out; the job
// is reported failed with what happened, the window's thread answering all along, and the next
// job attaches again and reads.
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
                db::Query q(w.IBTransactionGet, {QStringLiteral("select N from LICZBY")});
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
};

QTEST_MAIN(TestDeadConnection)
#include "tst_deadconnection.moc"
