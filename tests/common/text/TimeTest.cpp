// Day serials, time units, the date-time text and the two waits.
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"

using namespace text;

// Checks the day serials in both directions, their texts, and the waits against a real clock. The
// wait tests rely on the slots running in the thread that owns the application object, since they
// observe whether that thread's timer events get handled. The locale tests change the process-wide
// default locale, which the text functions read.
class TimeTest : public QObject {
    Q_OBJECT

private slots:
    void serials_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<QDateTime>("dateTime");
        QTest::newRow("noon") << 45000.5 << QDateTime(QDate(2023, 3, 15), QTime(12, 0));
        QTest::newRow("epoch") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        // The fraction of a negative serial still counts forward from midnight: -1.25 is day -1
        // (29 December) plus 0.25 of a day, 06:00. Plain subtraction would give 28 December,
        // 18:00.
        QTest::newRow("before epoch") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
        QTest::newRow("millisecond") << 45000.0 + (3600.0 + 0.25) / 86400.0
                                     << QDateTime(QDate(2023, 3, 15), QTime(1, 0, 0, 250));
    }
    void serials()
    {
        QFETCH(double, serial);
        QFETCH(QDateTime, dateTime);
        QCOMPARE(fromDelphiDate(serial), dateTime);
        // The way back allows 1e-9 of a day, about 0.09 ms, for the rounding of doubles; a whole
        // millisecond lost would still fail.
        QVERIFY(qAbs(toDelphiDate(dateTime) - serial) < 1e-9);
    }

    void almostMidnightRoundsToNextDay()
    {
        // 1e-10 of a day is under 9 microseconds, so rounding to milliseconds reaches midnight and
        // must carry into the date, not leave 14 March at 00:00.
        QCOMPARE(fromDelphiDate(45000.0 - 1e-10), QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
        QVERIFY(!fromDelphiDate(qQNaN()).isValid());
        QVERIFY(!fromDelphiDate(1e12).isValid());
    }

    void units()
    {
        QCOMPARE(JednaMinuta(), 1.0 / 1440.0);
        QCOMPARE(JednaSekunda(), 1.0 / 86400.0);
        QCOMPARE(fromDelphiDate(DodajSekundy(90, 45000.5)), QDateTime(QDate(2023, 3, 15), QTime(12, 1, 30)));
        // The seconds come first and the serial second; a negative count steps back over midnight
        // into the previous day.
        QCOMPARE(fromDelphiDate(DodajSekundy(-1, 45000.0)), QDateTime(QDate(2023, 3, 14), QTime(23, 59, 59)));
    }

    void dateTimeText()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(DataCzasTekst(45000.5), QStringLiteral("15.03.2023 12:00:00"));
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(DataCzasTekst(45000.5 + JednaSekunda() * 7), QStringLiteral("15.03.2023 12:00:07"));
        // Zero and negative serials give the placeholder text, although fromDelphiDate turns them
        // into valid dates.
        QCOMPARE(DataCzasTekst(0.0), QStringLiteral(" *** "));
        QCOMPARE(DataCzasTekst(-3.0), QStringLiteral(" *** "));
        QLocale::setDefault(saved);
    }

    // A time written in the default locale's long format reads back in it; one written by
    // an earlier version in the system's format reads back too.
    void timeTextReadBack()
    {
        const QLocale saved;
        // The guard restores the locale even when a failed QCOMPARE returns early from the loop.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        const QTime t(15, 0, 7);
        for (const QLocale& l :
             {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian, QLocale::Russia),
              QLocale(QLocale::Polish, QLocale::Poland)}) {
            QLocale::setDefault(l);
            QCOMPARE(CzasZTekstuLokalnego(CzasTekst(t)), t);
        }
        QLocale::setDefault(QLocale::system());  // an earlier version wrote in the system's format
        const QString systemowy = CzasTekst(t);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // "h:mm:ss AP": cannot read it alone
        QCOMPARE(CzasZTekstuLokalnego(systemowy), t);
        QVERIFY(!CzasZTekstuLokalnego(QStringLiteral("soon")).isValid());
    }

    void exactWaitSpins()
    {
        QElapsedTimer timer;
        timer.start();
        platform::Timing::real().waitExactMs(20);
        QVERIFY(timer.elapsed() >= 20);
    }

    void waitKeepsEventsFlowingOnGuiThread()
    {
        bool fired = false;
        // A zero timer fires only when this thread handles events, so the flag shows whether
        // waitMs did so.
        QTimer::singleShot(0, this, [&] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        platform::Timing::real().waitMs(30);
        QVERIFY(timer.elapsed() > 30);
        QVERIFY(fired);
    }

    void waitOnWorkerThreadOnlySleeps()
    {
        bool fired = false;
        QTimer::singleShot(0, this, [&] { fired = true; });
        QThread* worker = QThread::create([] { platform::Timing::real().waitMs(20); });
        worker->start();
        // Blocks without handling events, so the timer stays pending; it also makes the delete
        // valid, as a running QThread must not be destroyed.
        worker->wait();
        delete worker;
        QVERIFY(!fired);  // the GUI thread's events were not handled by the worker
        // Delivers the pending timer while the local flag its lambda refers to still exists.
        QCoreApplication::processEvents();
        QVERIFY(fired);
    }
};

int runTimeTest(int argc, char** argv)
{
    TimeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TimeTest.moc"
