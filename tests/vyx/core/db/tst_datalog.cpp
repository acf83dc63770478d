/*
 * Drives Tdm2 on a temporary database and watches its row in PROCESY through a second connection,
 * tool_, which stands for another program. The module connects first and the tool attaches
 * afterwards. From then on module calls alternate with reads and updates by tool_, each in a
 * transaction of its own, so that either side sees what the other committed.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "vyx/core/db/Tdm2.h"

// The copy's side of DATALOG.gdb: its row, the heartbeat, the close request and the
// wait window's answers.
class DatalogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm2> dm2_;
    std::unique_ptr<db::Connection> tool_;

    void run(const QString& sql, const QVariantMap& params = {})
    {
        db::Transaction t(*tool_, db::TransactionKind::Default);
        db::inTransaction(t, [&] {
            db::Query q(t, {sql});
            for (auto it = params.begin(); it != params.end(); ++it)
                q.setParam(it.key(), it.value());
            q.execSql();
        });
    }
    // Gives the three columns in the order of the select, which the tests use as indexes 0 to 2,
    // or an empty list when the row is absent.
    QVariantList row()
    {
        db::Transaction t(*tool_, db::TransactionKind::Default);
        QVariantList r;
        db::inTransaction(t, [&] {
            db::Query q(t, {"select ZAMYKANIE, POSTEP, DATAWPISU from PROCESY where IPPROCESU = '10.1.1.7'"});
            q.open();
            if (!q.isEmpty())
                r = {q.field(0), q.field(1), q.field(2)};
            q.close();
        });
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Tdm2Config c;
        c.databaseName = dir_.filePath(datalogFileName());
        c.localIp = "10.1.1.7";
        createDatalogDatabase(c.databaseName, c.user, c.password);
        dm2_ = std::make_unique<Tdm2>(c);
        QVERIFY(dm2_->Polacz());
        tool_ = std::make_unique<db::Connection>(db::ConnectionParams{c.databaseName, c.user, c.password},
                                                 db::AttachmentRole::Window);
        tool_->attach();
    }
    void cleanupTestCase()
    {
        // The module has to go while tool_ is still attached, because row() needs that connection
        // to see that the row has gone.
        dm2_.reset();
        QVERIFY(row().isEmpty());  // the row goes with the module
        tool_->detach();
    }

    void rowHeartbeatAndRequest()
    {
        // Starting from -1 shows that the call itself wrote the 0.
        int postep = -1;
        QVERIFY(!dm2_->SprawdzZamykanie(postep));
        QCOMPARE(postep, 0);
        QVariantList r = row();
        QCOMPARE(r.value(0).toInt(), 0);
        QCOMPARE(r.value(1).toInt(), 0);
        // A heartbeat 10 minutes old (the database was out of reach) is refreshed.
        run("update PROCESY set DATAWPISU = dateadd(-10 minute to current_timestamp), POSTEP = 40");
        QVERIFY(!dm2_->SprawdzZamykanie(postep));
        QCOMPARE(postep, 40);
        const QDateTime beat = row().value(2).toDateTime();
        const QDateTime now = QDateTime::currentDateTime();
        // Puts today's clock reading into the time spec of the value read, so that clock readings
        // are compared and a different zone label adds no hours. The old heartbeat, 600 seconds
        // back, would miss the limit of 120.
        const QDateTime wall(now.date(), now.time(), beat.timeSpec());
        QVERIFY2(qAbs(beat.secsTo(wall)) < 120, qPrintable(beat.toString(Qt::ISODate)));
        // The database tool's request, the wait window's answers.
        run("update PROCESY set ZAMYKANIE = 1");
        QVERIFY(dm2_->SprawdzZamykanie(postep));
        QVERIFY(dm2_->UstawZamykanie(2));
        QCOMPARE(row().value(0).toInt(), 2);
        QVERIFY(dm2_->SprawdzZamykanie(postep));
        QVERIFY(dm2_->UstawZamykanie(0));
        QCOMPARE(row().value(0).toInt(), 0);
        QVERIFY(!dm2_->SprawdzZamykanie(postep));
        QVERIFY(!dm2_->UstawZamykanie(1));  // only the window's two answers
    }
};

QTEST_GUILESS_MAIN(DatalogTest)
#include "tst_datalog.moc"
