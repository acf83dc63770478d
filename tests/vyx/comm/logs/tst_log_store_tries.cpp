// The store step every log family shares (logread::zapiszWTransakcji): which failures are
// written again within the run, with what pauses, and what a run that gives up says.
#include <QtTest>

#include <ibase.h>

#include "common/platform/ProgramEnd.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/LogStore.h"
#include "vyx/core/db/Error.h"

using namespace vyx;

namespace {

// What one try of the fake store does at its commit.
enum class Try { Stores, HeldRow, HeldRowNoted, Refused, OtherError };

// A store whose tries end as planned (the last entry repeats); it counts what the step asks.
struct FakeStore {
    QList<Try> plan;
    int tries = 0;
    int rolledBack = 0;
    int jobsStarted = 0;
    int rowsOfTry = 0;  // what the run's `zapis` put in during the present try

    void zacznij() { rowsOfTry = 0; }
    void zatwierdz()
    {
        const Try t = plan.value(tries, plan.last());
        ++tries;
        switch (t) {
        case Try::Stores:
            return;
        case Try::HeldRow:
            throw db::Error(QStringLiteral("lock conflict on no wait transaction"), isc_lock_conflict);
        case Try::HeldRowNoted:
            throw LogStoreFailure("process store: a statement of the page failed: update conflicts with concurrent "
                                  "update",
                                  true);
        case Try::Refused:
            throw LogStoreFailure("process store: a statement of the page failed: exception E_LOST", false);
        case Try::OtherError:
            throw std::runtime_error("disk full");
        }
    }
    void wycofaj() noexcept { ++rolledBack; }
    void startJob() { ++jobsStarted; }
};

}  // namespace

class TestLogStoreTries : public QObject {
    Q_OBJECT
private slots:
    void tries_data()
    {
        QTest::addColumn<QList<Try>>("plan");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<QString>("error");
        QTest::newRow("stored at once") << QList<Try>{Try::Stores} << true << 1 << QList<int>{} << QString();
        QTest::newRow("a held row, then stored") << QList<Try>{Try::HeldRow, Try::HeldRowNoted, Try::Stores} << true
                                                 << 3 << QList<int>{100, 200} << QString();
        QTest::newRow("held at every try") << QList<Try>{Try::HeldRow} << false << 5 << QList<int>{100, 200, 400, 800}
                                           << "lock conflict on no wait transaction";
        QTest::newRow("a refused row is not tried again")
            << QList<Try>{Try::Refused, Try::Stores} << false << 1 << QList<int>{}
            << "process store: a statement of the page failed: exception E_LOST";
        QTest::newRow("held, then refused")
            << QList<Try>{Try::HeldRowNoted, Try::Refused} << false << 2 << QList<int>{100}
            << "process store: a statement of the page failed: exception E_LOST";
        QTest::newRow("any other failure") << QList<Try>{Try::OtherError} << false << 1 << QList<int>{} << "disk full";
    }
    void tries()
    {
        QFETCH(QList<Try>, plan);
        QFETCH(int, tries);
        QFETCH(QList<int>, pauses);
        FakeStore store;
        store.plan = plan;
        QList<int> paused;
        int runs = 0;
        QString error = QStringLiteral("left from an earlier run");
        const bool stored = logread::zapiszWTransakcji(
            store,
            [&] {
                ++runs;
                ++store.rowsOfTry;
            },
            error, [&](int ms) { paused << ms; });
        QTEST(stored, "stored");
        QTEST(error, "error");
        QCOMPARE(store.tries, tries);
        QCOMPARE(runs, tries);
        QCOMPARE(paused, pauses);
        // Each try but the last that failed was rolled back and started afresh.
        QCOMPARE(store.rolledBack, stored ? tries - 1 : tries);
        QCOMPARE(store.jobsStarted, tries - 1);
    }

    // Once the program ends, a held row is not waited for.
    void noTryOnceTheProgramEnds()
    {
        FakeStore store;
        store.plan = {Try::HeldRow, Try::Stores};
        platform::beginProgramEnd();
        QString error;
        const bool stored = logread::zapiszWTransakcji(
            store, [] {}, error, [](int) {});
        platform::newProgramRun();
        QVERIFY(!stored);
        QCOMPARE(store.tries, 1);
        QCOMPARE(error, QStringLiteral("lock conflict on no wait transaction"));
    }
};

QTEST_GUILESS_MAIN(TestLogStoreTries)
#include "tst_log_store_tries.moc"
