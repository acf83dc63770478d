#include <QtTest>

#include "BlockedUpdate.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"

// The main database module through the private Firebird server of scripts/firebird-server
// (started by the test fixture; its folder is in VYX_FB_SERVER_DIR).
class TestServer : public QObject {
    Q_OBJECT

    QString dir_;
    int port_ = 0;
    QString dbPath_;
    QStringList shown_, errorLog_;

    QString connectionName() const { return QStringLiteral("localhost/%1:%2").arg(port_).arg(dbPath_); }

    std::unique_ptr<Tdm1> openModule(const QString& name, const DatabaseLogin& login = {})
    {
        Tdm1Config config;
        config.databaseName = name;
        config.login = login;
        Tdm1Services s;
        s.pokazKomunikat = [this](const QString& t) { shown_ << t; };
        s.zapiszErrorLog = [this](const QString& t) { errorLog_ << t; };
        return std::make_unique<Tdm1>(config, s);
    }

private slots:
    void initTestCase()
    {
        dir_ = qEnvironmentVariable("VYX_FB_SERVER_DIR");
        QVERIFY2(!dir_.isEmpty(), "VYX_FB_SERVER_DIR is not set");
        QFile portFile(dir_ + "/port");
        QVERIFY(portFile.open(QIODevice::ReadOnly));
        port_ = portFile.readAll().trimmed().toInt();
        QVERIFY(port_ > 0);
        dbPath_ = QStringLiteral("%1/data/vyx3-%2.gdb").arg(dir_).arg(QCoreApplication::applicationPid());
    }

    // The module's calls in these tests have a start's limit: the window's bound, which a live
    // server's answer beside heavy work can pass, is the window tests' matter.
    void createsAndOpensThroughServer()
    {
        const db::CallBound::StartUp programLimit;
        auto dm = openModule(connectionName());
        const Tdm1::StartStatus status = dm->DataModuleCreate();
        QVERIFY2(shown_.isEmpty(), qPrintable(shown_.join('\n')));
        QCOMPARE(status, Tdm1::StartStatus::Connected);
        QVERIFY(dm->bazaUtworzona());
        db::Query& set = dm->IBQueryTemporarySet;
        set.setParamCheck(true);
        set.setSql(QStringList{"insert into LOGGERS (CAPTION_LOGGER, COM) values (:C, 2)"});
        set.setParam("C", QString::fromUtf8("Sieć 'it''s'; --"));
        QVERIFY(dm->WykonajZapis(set));
        dm->IBQuerySterownikiAll.close();
        dm->IBQuerySterownikiAll.open();
        QCOMPARE(dm->IBQuerySterownikiAll.recordCount(), 1);
        QCOMPARE(dm->IBQuerySterownikiAll.field("CAPTION_LOGGER").toString(), QString::fromUtf8("Sieć 'it''s'; --"));

        // A process store reaches the same database through the server.
        auto store = dm->UtworzMagazyn(db::AttachmentRole::Window);
        QCOMPARE(store->IBDatabaseVyx.databaseName(), connectionName());
        db::Query q(store->IBTransactionSet, {"update LOGGERS set COM = :COM"});
        q.setParam("COM", 7);
        QVERIFY(WykonajSQL(*store, q));
        dm->IBQuerySterownikiAll.close();
        dm->IBQuerySterownikiAll.open();
        QCOMPARE(dm->IBQuerySterownikiAll.field("COM").toInt(), 7);
    }

    void existingDatabaseReopened()
    {
        const db::CallBound::StartUp programLimit;
        auto dm = openModule(connectionName());
        QCOMPARE(dm->DataModuleCreate(), Tdm1::StartStatus::Connected);
        QVERIFY(!dm->bazaUtworzona());
        QCOMPARE(dm->IBQuerySterownikiAll.recordCount(), 1);
    }

    // A worker's call that waits long on a server that answers (here for a row another
    // transaction holds) is only slow: the watch's try finds the server answering and lets it
    // wait on.
    void slowCallOnAnAnsweringServerWaitsOn()
    {
        db::CallBound& watch = db::CallBound::instance();
        db::ConnectionParams p;
        p.databaseName = connectionName();
        p.user = DatabaseLogin::defaultUser();
        p.password = DatabaseLogin::defaultPassword();
        // Workers' attachments: their calls have the program's own limit, not the window's, and
        // their transactions no lock time-out, whichever thread makes them.
        db::Connection a(p, db::AttachmentRole::Worker), b(p, db::AttachmentRole::Worker);
        a.attach();
        b.attach();
        QVERIFY(b.watched());
        db::Transaction ta(a), tb(b);  // both wait for a lock
        ta.start();
        db::Statement(ta, QStringLiteral("update LOGGERS set COM = COM + 1")).execute();
        tb.start();
        // The watch tries the server after half the limit without an answer, and the try has the
        // other half to find it answering: a server at work answers its port within a second, also
        // beside heavy work within two.
        const int limitMs = 4000;
        watch.setLimitMs(limitMs);
        auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        {
            dbtest::BlockedUpdate waiting(ta, tb, QStringLiteral("update LOGGERS set COM = COM + 1"));
            // Several limits long: the watch tries the server and finds it answering.
            QTest::qWait(3 * limitMs);
            QVERIFY(!waiting.done());
            ta.commit();
            QTRY_VERIFY_WITH_TIMEOUT(waiting.done(), helpers::testLimitMs());
            QVERIFY2(waiting.answeredByServer(), qPrintable(QString::number(waiting.code())));
        }
        tb.rollback();
        tb.start();
        db::Statement probe(tb, QStringLiteral("select 1 from RDB$DATABASE"));
        probe.execute();
        QVERIFY(probe.next());
        tb.rollback();
    }

    void wrongPasswordGetsInterbaseHint()
    {
        DatabaseLogin login;
        login.password = QStringLiteral("not the password");
        auto dm = openModule(connectionName(), login);
        QCOMPARE(dm->DataModuleCreate(), Tdm1::StartStatus::NoConnection);
        QCOMPARE(errorLog_.size(), 1);
        QVERIFY2(shown_.first().contains(QString::fromUtf8("\rПроверьте, запущенный ли сервер Interbase.\r\n")),
                 qPrintable(shown_.first()));
        QVERIFY(shown_.first().endsWith(errorLog_.first()));
        shown_.clear();
        errorLog_.clear();
    }

    void cleanupTestCase()
    {
        db::ConnectionParams p;
        p.databaseName = connectionName();
        p.user = DatabaseLogin::defaultUser();
        p.password = DatabaseLogin::defaultPassword();
        db::Connection c(p, db::AttachmentRole::Window);
        try {
            c.attach();
            c.dropDatabase();
        } catch (const db::Error&) {
        }
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
