#include <QTemporaryDir>
#include <QtTest>

#include "vyx/core/db/Tdm2.h"
#include "vyx/standins/DatabaseTool.h"

// The database tool's side of the close request: every PROCESY row asked, a bounded wait
// for each acknowledgement, and the request withdrawn after the sweep.
class NetworkCopiesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Tdm2Config config_;
    std::unique_ptr<db::Connection> peer_;

    void run(const QString& sql, const QVariantMap& params = {})
    {
        db::Transaction t(*peer_, db::TransactionKind::Default);
        db::inTransaction(t, [&] {
            db::Query q(t, {sql});
            for (auto it = params.begin(); it != params.end(); ++it)
                q.setParam(it.key(), it.value());
            q.execSql();
        });
    }
    QList<int> requests()
    {
        db::Transaction t(*peer_, db::TransactionKind::Default);
        QList<int> r;
        db::inTransaction(t, [&] {
            db::Query q(t, {"select ZAMYKANIE from PROCESY order by NR_WEW"});
            q.open();
            for (; !q.eof(); q.next())
                r << q.field(0).toInt();
            q.close();
        });
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        config_.databaseName = dir_.filePath(datalogFileName());
        createDatalogDatabase(config_.databaseName, config_.user, config_.password);
        peer_ = std::make_unique<db::Connection>(
            db::ConnectionParams{config_.databaseName, config_.user, config_.password}, db::AttachmentRole::Window);
        peer_->attach();
    }
    void cleanupTestCase() { peer_->detach(); }

    void init()
    {
        run("delete from PROCESY");
        run("insert into PROCESY (NR_WEW, IPPROCESU, DATAWPISU, ZAMYKANIE, POSTEP) "
            "values (1, '10.0.0.2', current_timestamp, 0, 0)");
        run("insert into PROCESY (NR_WEW, IPPROCESU, DATAWPISU, ZAMYKANIE, POSTEP) "
            "values (2, '10.0.0.3', current_timestamp, 0, 0)");
    }

    // Both copies answer during the wait: done before the time is up.
    void everyCopyAnswers()
    {
        int looks = 0;
        QElapsedTimer clock;
        clock.start();
        const bool ok = vyxtool::zatrzymajKopieSieciowe(config_, 120000, [&](int) {
            ++looks;
            if (looks == 1) {
                if (requests() != QList<int>({1, 1}))
                    QFAIL("the rows were not asked");
                run("update PROCESY set ZAMYKANIE = 2 where IPPROCESU = '10.0.0.2'");
            } else if (looks == 3) {
                run("update PROCESY set ZAMYKANIE = 2 where IPPROCESU = '10.0.0.3'");
            }
        });
        QVERIFY(ok);
        QCOMPARE(looks, 3);
        QVERIFY(clock.elapsed() < 60000);  // well before the two minutes are up
        QVERIFY(vyxtool::wznowKopieSieciowe(config_));
        QCOMPARE(requests(), QList<int>({0, 0}));
    }

    // A copy that never answers holds the tool only for the bounded wait.
    void silentCopyBounded()
    {
        int looks = 0;
        const bool ok = vyxtool::zatrzymajKopieSieciowe(config_, 300, [&](int) {
            ++looks;
            if (looks == 1)
                run("update PROCESY set ZAMYKANIE = 2 where IPPROCESU = '10.0.0.2'");
            QThread::msleep(100);
        });
        QVERIFY(!ok);
        // The silent copy is still asked; the other one answered at the tool's first pause, which
        // a loaded machine may bring only once the bound has passed (the tool then gives up at its
        // first look, with no pause).
        QCOMPARE(requests(), looks > 0 ? QList<int>({2, 1}) : QList<int>({1, 1}));
        QVERIFY(vyxtool::wznowKopieSieciowe(config_));
        QCOMPARE(requests(), QList<int>({0, 0}));
    }

    // A copy writes its row (its heartbeat) at every check: a request that meets the row held by
    // that write is asked again once the write is through, for the request and its withdrawal.
    void rowBeingWrittenAskedAgain()
    {
        auto holdRow = [&] {
            auto held = std::make_unique<db::Transaction>(*peer_, db::TransactionKind::Default);
            held->start();
            db::Query q(*held, {"update PROCESY set DATAWPISU = current_timestamp where IPPROCESU = '10.0.0.3'"});
            q.execSql();
            return held;
        };
        auto held = holdRow();
        int looks = 0;
        const bool ok = vyxtool::zatrzymajKopieSieciowe(config_, 120000, [&](int) {
            ++looks;
            if (held) {
                held->commit();  // the heartbeat written: the tool's next try gets through
                held.reset();
            } else if (requests() == QList<int>({1, 1})) {
                run("update PROCESY set ZAMYKANIE = 2");
            }
        });
        QVERIFY(ok);
        QVERIFY(!held);
        QCOMPARE(requests(), QList<int>({2, 2}));

        held = holdRow();
        QVERIFY(vyxtool::wznowKopieSieciowe(config_, 120000, [&](int) {
            if (held) {
                held->commit();
                held.reset();
            }
        }));
        QVERIFY(!held);
        QCOMPARE(requests(), QList<int>({0, 0}));
    }

    // A row held past the tool's bound: the request is not written, false, nothing thrown.
    void rowHeldPastTheBound()
    {
        db::Transaction held(*peer_, db::TransactionKind::Default);
        held.start();
        db::Query q(held, {"update PROCESY set DATAWPISU = current_timestamp where IPPROCESU = '10.0.0.2'"});
        q.execSql();
        QVERIFY(!vyxtool::zatrzymajKopieSieciowe(config_, 300));
        QVERIFY(!vyxtool::wznowKopieSieciowe(config_, 300));
        held.commit();
        QCOMPARE(requests(), QList<int>({0, 0}));
    }

    // No DATALOG.gdb: false, nothing thrown.
    void unreachable()
    {
        Tdm2Config missing = config_;
        missing.databaseName = dir_.filePath("nowhere/DATALOG.gdb");
        QVERIFY(!vyxtool::zatrzymajKopieSieciowe(missing, 100));
        QVERIFY(!vyxtool::wznowKopieSieciowe(missing));
    }
};

QTEST_GUILESS_MAIN(NetworkCopiesTest)
#include "tst_networkcopies.moc"
