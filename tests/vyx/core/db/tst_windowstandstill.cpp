#include <QtTest>

#include <functional>
#include <thread>

#include "vyx/core/db/WindowStandStill.h"

using db::WindowStandStill;

namespace {

// The test's stand-stills are longer than this (a sleep): what the next one has left shows
// whether it went on from the last one.
constexpr int kPassMs = 300;

}  // namespace

// The window's stand-still, as the polling cycle opens one for each of its events: events
// handled back to back, however the second was posted, are one stand-still, counted once in
// the window's record; once the event loop has gone round, the next one has the whole bound.
class TestWindowStandStill : public QObject {
    Q_OBJECT

    // The event loop goes round until what the last stand-still left carried has gone.
    static void loopTurns() { QTRY_VERIFY(!WindowStandStill::carrying()); }

private slots:
    void init() { loopTurns(); }

    void wholeShareOutsideAStandStill()
    {
        QCOMPARE(WindowStandStill::leftMs(), WindowStandStill::kWorkMs);
        QCOMPARE(WindowStandStill::boundLeftMs(), WindowStandStill::kBoundMs);
        QVERIFY(!WindowStandStill::used());
        // Off the window thread a stand-still counts nothing.
        int left = -1;
        std::thread([&] {
            const WindowStandStill elsewhere;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPassMs));
            left = WindowStandStill::leftMs();
        }).join();
        QCOMPARE(left, WindowStandStill::kWorkMs);
    }

    // A stand-still's work ends within its share, what is left then is kept for clean-up, and
    // the clean-up's reserve fits inside the bound.
    void workShareAndCleanUpReserve()
    {
        const WindowStandStill pass;
        QVERIFY(WindowStandStill::leftMs() <= WindowStandStill::kWorkMs);
        QTest::qSleep(WindowStandStill::kWorkMs - WindowStandStill::kMinCallMs + 50);
        QVERIFY(WindowStandStill::used());
        bool refused = false;
        try {
            WindowStandStill::check();
        } catch (const std::exception&) {
            refused = true;
        }
        QVERIFY(refused);
        QVERIFY(WindowStandStill::boundLeftMs()
                <= WindowStandStill::kBoundMs - WindowStandStill::kWorkMs + WindowStandStill::kMinCallMs);
    }

    // How the event after a pass came: posted by a worker or by the window while the pass ran,
    // posted at a higher priority, posted once the pass ended but before the event loop went
    // round, a timer that came due while it ran, the pass itself handled among posted events;
    // and, as against them, an event that came once the loop had gone round.
    void backToBackAreOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("carried");
        QTest::newRow("posted by a worker during the pass") << "worker" << true;
        QTest::newRow("posted by the window during the pass") << "window" << true;
        QTest::newRow("posted by a worker at a high priority") << "high" << true;
        QTest::newRow("posted by a worker after the pass, before the loop went round") << "after" << true;
        QTest::newRow("a timer due during the pass") << "timer" << true;
        QTest::newRow("the pass handled among posted events, a worker posting") << "amongPosted" << true;
        QTest::newRow("after the loop went round") << "turned" << false;
    }

    void backToBackAreOne()
    {
        QFETCH(QString, how);
        QFETCH(bool, carried);
        const WindowStandStill::Record before = WindowStandStill::record();
        int leftInNext = -1;
        bool nextRan = false;
        QObject receiver;
        const auto next = [&] {
            const WindowStandStill measurementEnd;
            leftInNext = WindowStandStill::leftMs();
            nextRan = true;
        };
        const auto postFromWorker = [&](Qt::EventPriority priority) {
            std::thread([&] {
                if (priority == Qt::NormalEventPriority)
                    QMetaObject::invokeMethod(&receiver, next, Qt::QueuedConnection);
                else
                    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User), priority);
            }).join();
        };
        struct Filter : QObject {
            std::function<void()> onUser;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() != QEvent::User)
                    return false;
                onUser();
                return true;
            }
        } filter;
        filter.onUser = next;
        receiver.installEventFilter(&filter);

        bool passRan = false;
        const auto pass = [&] {
            {
                const WindowStandStill stillPass;
                if (how == QLatin1String("worker") || how == QLatin1String("amongPosted"))
                    postFromWorker(Qt::NormalEventPriority);
                else if (how == QLatin1String("window"))
                    QMetaObject::invokeMethod(&receiver, next, Qt::QueuedConnection);
                else if (how == QLatin1String("high"))
                    postFromWorker(Qt::HighEventPriority);
                else if (how == QLatin1String("timer"))
                    QTimer::singleShot(0, &receiver, next);
                QTest::qSleep(kPassMs);
            }
            if (how == QLatin1String("after"))
                postFromWorker(Qt::NormalEventPriority);
            passRan = true;
        };
        if (how == QLatin1String("amongPosted"))
            QMetaObject::invokeMethod(&receiver, pass, Qt::QueuedConnection);
        else
            QTimer::singleShot(0, &receiver, pass);
        QTRY_VERIFY(passRan);
        if (how == QLatin1String("turned")) {
            loopTurns();
            next();
        }
        QTRY_VERIFY(nextRan);

        const WindowStandStill::Record after = WindowStandStill::record();
        if (carried) {
            QVERIFY2(leftInNext <= WindowStandStill::kWorkMs - kPassMs, qPrintable(QString::number(leftInNext)));
            QCOMPARE(after.count, before.count + 1);
            QCOMPARE(after.carried, before.carried + 1);
            QVERIFY(after.longestMs >= kPassMs);
        } else {
            QCOMPARE(after.count, before.count + 2);
            QCOMPARE(after.carried, before.carried);
        }
        // Once the loop has gone round, the next stand-still is a new one, with the whole share.
        loopTurns();
        const WindowStandStill fresh;
        QCOMPARE(WindowStandStill::record().count, after.count + 1);
        QCOMPARE(WindowStandStill::record().carried, after.carried);
    }

    // The record keeps the longest, counted with what it went on from; a reset empties it.
    void recordResets()
    {
        {
            const WindowStandStill pass;
            QTest::qSleep(kPassMs);
        }
        QVERIFY(WindowStandStill::record().longestMs >= kPassMs);
        WindowStandStill::resetRecord();
        QCOMPARE(WindowStandStill::record().count, 0);
        QCOMPARE(WindowStandStill::record().longestMs, 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowStandStill)
#include "tst_windowstandstill.moc"
