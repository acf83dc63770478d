#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>

#include "BlockedUpdate.h"
#include "HoldingRelay.h"
#include "AttachHelpersEnded.h"
#include "PrivateServer.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/LoopbackListener.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerLiveness.h"
#include "vyx/core/db/ServerProbe.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/db/WindowStandStill.h"

// An attach to a Firebird server of its own that stops answering in the middle of the attach,
// after it answered the connect (which the client's connect time-out covers): the attach is
// given up after the watch's limit, and the attachment the server makes once it runs again is
// let go of, never handed out.
class TestAttachHang : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("attach")};

    db::ConnectionParams params(int port, const QString& file = QStringLiteral("attach.fdb")) const
    {
        db::ConnectionParams p;
        p.databaseName = QStringLiteral("localhost/%1:%2/data/%3").arg(port).arg(server_.dir(), file);
        p.user = QStringLiteral("SYSDBA");
        p.password = server_.password();
        return p;
    }

    // Attaches c; false when the attach fails (a server taken as silent fails it at once).
    static bool attached(db::Connection& c)
    {
        try {
            c.attach();
            return true;
        } catch (const db::Error&) {
            return false;
        }
    }

    // Attachments of this process to the database other than the one asking.
    int otherAttachments(db::Connection& c)
    {
        db::Transaction t(c);
        t.start();
        db::Statement s(t,
                        QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$REMOTE_PID = ? "
                                       "and MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        s.setInt(0, int(QCoreApplication::applicationPid()));
        s.execute();
        const int n = s.next() ? int(s.asInt64(0)) : -1;
        t.rollback();
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server_.start());
        // The set-up has a start's limit, not the window's, and as long as a new server beside
        // heavy disk work takes to create the database.
        db::CallBound& watch = db::CallBound::instance();
        watch.setLimitMs(helpers::testLimitMs());
        const auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        const db::CallBound::StartUp programLimit;
        db::Connection c(params(server_.port()), db::AttachmentRole::Window);
        c.createDatabase();
    }

    void cleanupTestCase()
    {
        server_.stop();
        // Attaches given up on the held server end here, not in the program's exit.
        QVERIFY(dbtest::attachHelpersEnded(helpers::testLimitMs()));
    }

    void stopDuringAttach_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("creating");
        QTest::newRow("stopped after answering the connect") << 1 << false;
        QTest::newRow("stopped after the next answer") << 2 << false;
        // A database created on the server (the first start) is bounded the same way.
        QTest::newRow("creation stopped after answering the connect") << 1 << true;
        QTest::newRow("creation stopped after the next answer") << 2 << true;
    }

    void stopDuringAttach()
    {
        QFETCH(int, reply);
        QFETCH(bool, creating);
        db::CallBound& watch = db::CallBound::instance();
        watch.setLimitMs(5000);
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), pid));
        const int runningBefore = db::ServerLiveness::instance().attachesRunning();
        {
            // Through the relay, unarmed, the attach works.
            const db::CallBound::StartUp programLimit;
            db::Connection c(params(relay.port()), db::AttachmentRole::Window);
            c.attach();
        }
        QTRY_COMPARE_WITH_TIMEOUT(db::ServerLiveness::instance().attachesRunning(), runningBefore,
                                  helpers::testLimitMs());

        relay.holdAtReply(reply);
        // A worker's attach: bounded by the watch's limit.
        db::Connection c(creating ? params(relay.port(), QStringLiteral("created-%1.fdb").arg(reply))
                                  : params(relay.port()),
                         db::AttachmentRole::Worker);
        std::atomic<bool> done{false};
        std::atomic<long> code{0};
        std::thread attaching([&] {
            try {
                if (creating)
                    c.createDatabase();
                else
                    c.attach();
            } catch (const db::Error& e) {
                code = e.code();
            }
            done = true;
        });
        // Whatever fails below, the server runs again and the attach ends before c goes.
        auto resume = qScopeGuard([&] {
            ::kill(pid, SIGCONT);
            attaching.join();
        });
        // Not bound by the watch, the attach waits as long as the server is stopped.
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), helpers::testLimitMs());
        QVERIFY(relay.held());
        QCOMPARE(code.load(), long(isc_network_error));
        QVERIFY(!c.isConnected());
        // The attach given up still waits on its helper.
        QCOMPARE(db::ServerLiveness::instance().attachesRunning(), runningBefore + 1);

        QCOMPARE(::kill(pid, SIGCONT), 0);
        // The server makes the attachment late; it is let go of and never reaches c.
        QTRY_COMPARE_WITH_TIMEOUT(db::ServerLiveness::instance().attachesRunning(), runningBefore,
                                  helpers::testLimitMs());
        QVERIFY(!c.isConnected());

        // Once the watch finds the server answering, attaches work again, and no attachment
        // of this process is left on the server but the one asking.
        db::Connection again(params(relay.port()), db::AttachmentRole::Window);
        QTRY_VERIFY_WITH_TIMEOUT(attached(again), helpers::testLimitMs());
        QTRY_COMPARE_WITH_TIMEOUT(otherAttachments(again), 0, helpers::testLimitMs());
    }

    // The probe of a server's process at its port: a server at work answers; a held one, a
    // closed port and a listener that takes the connection and closes it do not.
    void serverAtWorkProbe()
    {
        const QString server = db::ServerLiveness::serverOf(params(server_.port()).databaseName);
        QVERIFY(db::serverAtWork(server, helpers::testLimitMs()));
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        {
            auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });
            QVERIFY(!db::serverAtWork(server, 1500));
        }
        QVERIFY(db::serverAtWork(server, helpers::testLimitMs()));
        int closedPort = 0;
        {
            dbtest::HoldingRelay gone;
            QVERIFY(gone.start(server_.port(), pid));
            closedPort = gone.port();
        }
        QVERIFY(!db::serverAtWork(QStringLiteral("127.0.0.1/%1").arg(closedPort), 1500));

        // A listener that takes the connection and closes it is no server at work.
        const LoopbackListener listening = listenOnLoopback(8);
        const int listener = listening.fd;
        QVERIFY(listener >= 0);
        std::atomic<bool> ending{false};
        std::thread closer([&] {
            while (!ending) {
                pollfd p{listener, POLLIN, 0};
                if (::poll(&p, 1, 50) == 1)
                    ::close(::accept(listener, nullptr, nullptr));
            }
        });
        const auto stopCloser = qScopeGuard([&] {
            ending = true;
            closer.join();
            ::close(listener);
        });
        QVERIFY(!db::serverAtWork(QStringLiteral("127.0.0.1/%1").arg(listening.port), 1500));
    }

    // An attach to a server at work that answers after the limit (each answer after the
    // connect comes late, or the connect's own answer, as a server whose disk is flooded gives
    // it) is waited for, a few rounds of the limit at most: the server's process answers at its
    // port, so it is slow, not silent.
    void slowAttachToAServerAtWork_data()
    {
        QTest::addColumn<int>("fromReply");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("nextOnly");
        QTest::newRow("answers after the connect late") << 2 << 1500 << false;
        QTest::newRow("the connect's answer late") << 1 << 3000 << true;
    }
    void slowAttachToAServerAtWork()
    {
        QFETCH(int, fromReply);
        QFETCH(int, delayMs);
        QFETCH(bool, nextOnly);
        db::CallBound& watch = db::CallBound::instance();
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), server_.pid()));
        {
            // An earlier test may have left the server taken as silent.
            db::Connection c(params(server_.port()), db::AttachmentRole::Window);
            QTRY_VERIFY_WITH_TIMEOUT(attached(c), helpers::testLimitMs());
        }
        watch.setLimitMs(2000);
        if (nextOnly)
            relay.delayNextConnection(fromReply, delayMs);
        else
            relay.delayReplies(fromReply, delayMs);
        auto back = qScopeGuard([&] {
            watch.setLimitMs(10000);
            relay.delayReplies(0, 0);
        });
        QElapsedTimer t;
        t.start();
        db::Connection c(params(relay.port()), db::AttachmentRole::Window);
        // The program's start (or a worker): an attach the window made would go on off its
        // thread after the window's bound instead.
        const db::CallBound::StartUp programLimit;
        try {
            c.attach();
        } catch (const db::Error& e) {
            QFAIL(qPrintable(e.message()));
        }
        QVERIFY(c.isConnected());
        QVERIFY2(t.elapsed() > 2000, qPrintable(QString::number(t.elapsed())));
    }

    // A call that waits long on a server at work whose attaches are slow (each try's attach
    // takes longer than the try has): the server's process answers at its port, so the watch
    // takes it as slow and the call waits on, to the server's own answer.
    void slowAttachesOfAServerAtWork()
    {
        db::CallBound& watch = db::CallBound::instance();
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), server_.pid()));
        // Workers' attachments, and this thread's own calls (set-up, the holder's commit) made as a
        // start's: none has the window's bound (a loaded machine may take longer than that), and
        // the transaction of `b` has no lock time-out.
        const db::CallBound::StartUp notWindow;
        db::Connection a(params(relay.port()), db::AttachmentRole::Worker);
        db::Connection b(params(relay.port()), db::AttachmentRole::Worker);
        QTRY_VERIFY_WITH_TIMEOUT(attached(a), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(attached(b), helpers::testLimitMs());
        db::Transaction ta(a), tb(b);  // both update the row: b waits for a
        {
            db::Transaction t(a);
            t.start();
            db::Statement(t, QStringLiteral("recreate table HELD (N integer)")).execute();
            t.commit();
            t.start();
            db::Statement(t, QStringLiteral("insert into HELD values (1)")).execute();
            t.commit();
        }
        ta.start();
        db::Statement(ta, QStringLiteral("update HELD set N = N + 1")).execute();
        tb.start();
        // Each try's attach gets its answers after the connect 8 s late, against a try of 2 s (half
        // the limit: a server at work answers its port within a second, also beside heavy work
        // within two).
        relay.delayReplies(2, 8000);
        const int limitMs = 4000;
        watch.setLimitMs(limitMs);
        auto back = qScopeGuard([&] {
            watch.setLimitMs(10000);
            relay.delayReplies(0, 0);
        });
        {
            dbtest::BlockedUpdate waiting(ta, tb, QStringLiteral("update HELD set N = N + 1"));
            // Several tries long.
            QTest::qWait(3 * limitMs);
            QVERIFY(!waiting.done());
            ta.commit();
            QTRY_VERIFY_WITH_TIMEOUT(waiting.done(), helpers::testLimitMs());
            QVERIFY2(waiting.answeredByServer(), qPrintable(QString::number(waiting.code())));
        }
        tb.rollback();
    }

    // A window call that waits on a row another attachment holds (its transaction started off
    // the window, so without the window's lock time-out) is cancelled on the server before the
    // window's bound: it fails with the watch's text, its statement undone, and the attachment
    // works on. Inside a stand-still the calls share that bound: once it is used a call of work
    // fails at once, while a rollback still runs. A write transaction of the window itself meets
    // the lock for 1 s at most, the server's own answer.
    void windowCallOnALockedRow()
    {
        db::CallBound& watch = db::CallBound::instance();
        watch.setLimitMs(600000);
        auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        // The test's own attaches have a start's limit: only the window's calls under test meet
        // its bound, which a live server's answer beside heavy work could pass.
        // The holder's calls are the test's own too: any call of this thread (the window's) has
        // the window's bound, so they are made as a start's.
        std::optional<db::CallBound::StartUp> setUp(std::in_place);
        db::Connection holder(params(server_.port()), db::AttachmentRole::Worker);
        db::Connection window(params(server_.port()), db::AttachmentRole::Window);
        QTRY_VERIFY_WITH_TIMEOUT(attached(holder), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(attached(window), helpers::testLimitMs());
        {
            db::Transaction t(holder);
            t.start();
            db::Statement(t, QStringLiteral("recreate table LOCKED (N integer)")).execute();
            t.commit();
            t.start();
            db::Statement(t, QStringLiteral("insert into LOCKED values (1)")).execute();
            t.commit();
        }
        setUp.reset();
        const auto value = [&] {
            const db::CallBound::StartUp holders;
            db::Transaction t(holder, db::TransactionKind::ReadCommittedRead);
            t.start();
            db::Statement s(t, QStringLiteral("select N from LOCKED"));
            s.execute();
            return s.next() ? s.asInt(0) : -1;
        };
        db::Transaction held(holder);
        const auto hold = [&] {
            const db::CallBound::StartUp holders;
            held.start();
            db::Statement(held, QStringLiteral("update LOCKED set N = N")).execute();
        };
        const auto release = [&](bool commit) {
            const db::CallBound::StartUp holders;
            commit ? held.commit() : held.rollback();
        };
        hold();

        // Started during the start-up: a transaction that waits for locks without end.
        db::Transaction waiting(window);
        {
            const db::CallBound::StartUp noLockTimeOut;
            waiting.start();
        }
        QElapsedTimer t;
        t.start();
        long code = 0;
        QString text;
        {
            const db::WindowStandStill standStill;
            try {
                db::Statement(waiting, QStringLiteral("update LOCKED set N = 2")).execute();
            } catch (const db::Error& e) {
                code = e.code();
                text = e.message();
            }
            const qint64 waited = t.elapsed();
            QCOMPARE(code, long(isc_cancelled));
            QCOMPARE(text, db::CallBound::windowCutText());
            QVERIFY2(waited >= db::WindowStandStill::kWorkMs - 2 * db::CallBound::kCancelAheadMs
                         && waited <= db::CallBound::kWindowLimitMs + 500,
                     qPrintable(QString::number(waited)));
            // The stand-still's time is used up to the end: a call of work fails at once.
            QTest::qSleep(db::WindowStandStill::leftMs() + 50);
            QVERIFY(db::WindowStandStill::used());
            QElapsedTimer refused;
            refused.start();
            code = 0;
            try {
                db::Statement(waiting, QStringLiteral("select 1 from RDB$DATABASE")).execute();
            } catch (const db::Error& e) {
                code = e.code();
            }
            QCOMPARE(code, long(isc_cancelled));
            // At once: well before a call the server was asked would have been cut.
            QVERIFY2(refused.elapsed() < db::CallBound::kWindowLimitMs - 2 * db::CallBound::kCancelAheadMs,
                     qPrintable(QString::number(refused.elapsed())));
        }
        // The attachment works on at the window's next event (its call not cut by a loaded machine).
        {
            const db::CallBound::StartUp notWindow;
            db::Statement(waiting, QStringLiteral("select 1 from RDB$DATABASE")).execute();
            waiting.rollback();
        }
        // Nothing of the cancelled update stays.
        release(true);
        QCOMPARE(value(), 1);

        // The window's own write transaction: the lock time-out, not the watch, ends its wait,
        // with a lock conflict. A loaded machine can hold the server's answer past the window's
        // bound, and then the call is cut as any window call is; each such try is made again,
        // on an attachment of its own, until the server's answer comes in time. A transaction
        // that waited for locks without end would never get a conflict.
        hold();
        QString conflict;
        QStringList cut;
        const QDeadlineTimer deadline(helpers::testLimitMs());
        while (conflict.isEmpty() && !deadline.hasExpired()) {
            std::optional<db::CallBound::StartUp> attaching(std::in_place);
            db::Connection own(params(server_.port()), db::AttachmentRole::Window);
            QTRY_VERIFY_WITH_TIMEOUT(attached(own), helpers::testLimitMs());
            attaching.reset();
            db::Transaction mine(own);
            try {
                mine.start();
                db::Statement(mine, QStringLiteral("update LOCKED set N = 3")).execute();
                QFAIL("the update of a row another writer holds went through");
            } catch (const db::Error& e) {
                if (e.isWriteConflict())
                    conflict = e.message();
                else
                    cut << e.message();
            }
        }
        if (!cut.isEmpty())
            qInfo("%lld tries cut at the window's bound before the lock conflict", qlonglong(cut.size()));
        QVERIFY2(!conflict.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // A try that did not meet the lock time-out in time was cut by the watch, nothing else.
        cut.removeAll(db::CallBound::windowCutText());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        release(false);
        QCOMPARE(value(), 1);
    }

    // A call on a window attachment gives a held server at most the window's bound, however long
    // the limit of the other calls and whichever thread makes it, and so does every call of the
    // window thread: the window goes on answering. A worker's call on a worker's attachment waits
    // on until the server runs again.
    void heldServerCall_data()
    {
        QTest::addColumn<bool>("windowBound");
        QTest::addColumn<bool>("onWindowThread");
        QTest::newRow("window attachment, window thread") << true << true;
        QTest::newRow("window attachment, worker thread") << true << false;
        QTest::newRow("worker attachment, worker thread") << false << false;
        QTest::newRow("worker attachment, window thread") << false << true;
    }

    void heldServerCall()
    {
        QFETCH(bool, windowBound);
        QFETCH(bool, onWindowThread);
        const db::AttachmentRole role = windowBound ? db::AttachmentRole::Window : db::AttachmentRole::Worker;
        const bool givenUp = windowBound || onWindowThread;
        db::CallBound& watch = db::CallBound::instance();
        watch.setLimitMs(600000);
        auto back = qScopeGuard([&] { watch.setLimitMs(10000); });
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        // An earlier row may have left the server taken as silent: attaches fail until the
        // watch finds it answering.
        db::Connection c(params(server_.port()), role);
        QTRY_VERIFY_WITH_TIMEOUT(attached(c), helpers::testLimitMs());
        QCOMPARE(c.role(), role);
        db::Transaction t(c);
        t.start();
        std::atomic<bool> done{false};
        std::atomic<long> code{-1};
        const auto call = [&] {
            try {
                db::Statement s(t, QStringLiteral("select count(*) from RDB$RELATIONS"));
                s.execute();
                s.next();
                code = 0;
            } catch (const db::Error& e) {
                code = e.code();
            }
            done = true;
        };
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });
        // The server runs again long after the window's bound: a call still waiting then ends
        // with the server's answer.
        const auto runsAgainAfter
            = givenUp ? std::chrono::seconds(30) : std::chrono::milliseconds(3 * db::CallBound::kWindowLimitMs);
        std::mutex m;
        std::condition_variable ended;
        std::thread resumer([&] {
            std::unique_lock lock(m);
            if (!ended.wait_for(lock, runsAgainAfter, [&] { return done.load(); }))
                ::kill(pid, SIGCONT);
        });
        if (onWindowThread)
            call();
        else
            std::thread(call).join();
        {
            std::lock_guard lock(m);
            ended.notify_all();
        }
        resumer.join();
        if (givenUp) {
            // Given up while the server was held: the connection's error, not its answer.
            QVERIFY2(code.load() == isc_network_error || code.load() == isc_net_read_err,
                     qPrintable(QString::number(code.load())));
        } else {
            QCOMPARE(code.load(), 0L);
        }
    }
};

QTEST_GUILESS_MAIN(TestAttachHang)
#include "tst_attach_hang.moc"
