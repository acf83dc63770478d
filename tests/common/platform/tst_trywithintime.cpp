#include <QThread>
#include <QtTest>

// The tests' QTRY_* waits end when their timeout has passed on the clock, however long each look
// at the condition takes (tests/common/platform/TryWithinTime.h).
class TryWithinTimeTest : public QObject {
    Q_OBJECT

private slots:
    // A condition that takes 200 ms a look and never holds, given 1 s: at most the looks that fit
    // in that second and the one after it (Qt's own loop counts 50 ms a turn, took 20 looks and
    // then 40 more to report, 12 s in all).
    void slowConditionEndsOnTheClock()
    {
        int looks = 0;
        auto slowAndFalse = [&] {
            ++looks;
            QThread::msleep(200);
            return false;
        };
        QEXPECT_FAIL("", "the condition never holds", Continue);
        QTRY_VERIFY_WITH_TIMEOUT(slowAndFalse(), 1000);
        QVERIFY2(looks <= 1000 / 200 + 3, qPrintable(QString::number(looks)));
    }

    // A condition that comes true is still waited for.
    void conditionThatComesTrue()
    {
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 300, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(clock.elapsed() >= 600, true, 60000);
    }
};

QTEST_GUILESS_MAIN(TryWithinTimeTest)
#include "tst_trywithintime.moc"
