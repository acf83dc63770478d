/*
 * Tests the upgrade chain, the settings rows and the generator check without a database. A session
 * kept in memory can be told to lack its table, to fail its reads or to lose its connection, and
 * small made-up steps log their version and fail on demand. The chain tests run such steps over
 * such a session, then compare the chain's result with the steps that ran, the stored DB_VERSION
 * and the warnings. The last test looks at the real step table instead. Each test builds its own
 * session, so their order does not matter.
 */
#include <QtTest>

#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/KevOperators.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/UpgradeChain.h"
#include "vyx/core/schema/UpgradeSteps.h"

using namespace schema;

namespace {

// Keeps MY_STRINGS in memory and answers whether the catalogue has it; every other statement
// is refused. `readsFail`: every read fails, as on a connection that broke (`lost` then says
// so); `loseAfterWrites`: the connection breaks after that many writes went through.
class SettingsOnlySession : public SchemaSession {
public:
    // Setting name to value. Tests fill it to give a starting version and read it to see what was
    // recorded.
    QMap<QString, QString> rows;
    bool tablePresent = true;
    bool readsFail = false;
    bool lost = false;
    // Counts calls of write(), not statements. A negative value never breaks the connection, 0
    // breaks it on the next call, and 1 lets one call through first.
    int loseAfterWrites = -1;
    // Holds the SQL of failed reads too, so its size is the number of attempts.
    QStringList reads;
    int writeCalls = 0;

    bool connectionLost() const override { return lost; }

    bool write(const QList<SqlStatement>& statements, QString* error) override
    {
        // Counted before anything can be refused, so a count of 0 proves that no write was even
        // tried.
        ++writeCalls;
        // The test for 0 comes before the countdown. With 1, this call only lowers the counter and
        // still succeeds; the next call finds 0 and stores nothing.
        if (loseAfterWrites == 0)
            lost = true;
        if (loseAfterWrites > 0)
            --loseAfterWrites;
        for (const SqlStatement& s : statements) {
            if (lost) {
                if (error)
                    *error = QStringLiteral("Error reading data from the connection.");
                return false;
            }
            // Statements of the same call that came before a refused one stay in rows, as the map
            // has no rollback.
            if (!tablePresent || !s.sql.startsWith(QLatin1String("update or insert into MY_STRINGS"))) {
                if (error)
                    *error = QStringLiteral("refused");
                return false;
            }
            // A value of 100 characters still passes; 101 fails as too long for its column.
            if (s.params.value(1).toString().size() > 100) {
                if (error)
                    *error = QStringLiteral("string right truncation");
                return false;
            }
            // Adds the name or overwrites its value, as "update or insert" does.
            rows[s.params.value(0).toString()] = s.params.value(1).toString();
        }
        return true;
    }
    bool read(const SqlStatement& statement, SqlRows* result, QString* error) override
    {
        reads << statement.sql;
        // Checked before the statement is looked at, so the catalogue query fails as well, and the
        // result is left untouched.
        if (readsFail || lost) {
            if (error)
                *error = QStringLiteral("Error reading data from the connection.");
            return false;
        }
        // The answer is in the number of rows: one when the table is there, none when it is not.
        // Both are successful reads, so a missing table differs from a failed read.
        if (statement.sql.startsWith(QLatin1String("select 1 from RDB$RELATIONS"))) {
            result->clear();
            if (tablePresent && statement.params.value(0).toString() == QLatin1String("MY_STRINGS"))
                result->append(QVariantList{1});
            return true;
        }
        if (!tablePresent || !statement.sql.startsWith(QLatin1String("select VALUE_STR from MY_STRINGS"))) {
            if (error)
                *error = QStringLiteral("refused");
            return false;
        }
        // A name that is not stored gives a successful read with no rows, which callers can tell
        // from the failure above.
        result->clear();
        const QString name = statement.params.value(0).toString();
        if (rows.contains(name))
            result->append(QVariantList{rows.value(name)});
        return true;
    }
};

// Makes a step whose one action logs its version and then fails if that version is in the failing
// set. The action captures both pointers, so the list and the set must outlive the step, and a
// test can change the set between runs.
UpgradeStep routineStep(int version, QList<int>* ran, const QSet<int>* failing)
{
    UpgradeStep step;
    step.version = version;
    step.warning = QStringLiteral("Error while updating database (%1)! ").arg(version);
    // Has the action's error put after the warning text, as in "Error while updating database
    // (303)! blocked".
    step.warningWithMessage = true;
    step.actions << SchemaAction::routine(QStringLiteral("step"), [=](SchemaSession&, QString* error) {
        // Logged before the failure check, so each retry shows up as one more entry.
        ran->append(version);
        if (failing->contains(version)) {
            *error = QStringLiteral("blocked");
            return false;
        }
        return true;
    });
    return step;
}

}  // namespace

// Qt Test runs the private slots one by one; versionText_data only supplies the rows for
// versionText.
class TestChainLogic : public QObject {
    Q_OBJECT
private slots:
    void versionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::newRow("empty") << QString() << 300;
        QTest::newRow("number") << QStringLiteral("345") << 345;
        QTest::newRow("not a number") << QStringLiteral("abc") << 300;
        // The whole text has to be a number: "34x" gives the fallback 300, not 34.
        QTest::newRow("number and text") << QStringLiteral("34x") << 300;
    }
    void versionText()
    {
        QFETCH(QString, text);
        QFETCH(int, version);
        QCOMPARE(parseSchemaVersion(text), version);
    }

    // Without the table a setting reads as empty text, which in turn gives version 300, but a
    // write has to report failure and not pass unnoticed.
    void settingsWithoutTableReadEmpty()
    {
        SettingsOnlySession session;
        session.tablePresent = false;
        SettingsRows settings(session);
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("DB_VERSION")), QString());
        QCOMPARE(settings.CzytajWersjeBazy(), 300);
        QVERIFY(!settings.ZapiszWersjeBazy(320));
    }

    // A failed read of the operators' code or PIN is no setting: no operator is made with the
    // built-in ones in place of what the settings hold.
    void kevOperatorsNotMadeOnAFailedRead()
    {
        SettingsOnlySession session;
        session.readsFail = true;
        QString error;
        QVERIFY(!KevOperators(session).UtworzOperatorowKEV(&error));
        QCOMPARE(session.writeCalls, 0);
        QVERIFY(!error.isEmpty());
    }

    // Runs the same three steps three times over one session. With no DB_VERSION stored, the first
    // run starts from 300, does 302, fails at 303 and never reaches 304. The second goes on from
    // the recorded 302, and the third finds 304 and has nothing to do.
    void stopsAtFirstFailureAndRetries()
    {
        SettingsOnlySession session;
        QList<int> ran;
        QSet<int> failing{303};
        QList<UpgradeStep> steps{routineStep(302, &ran, &failing), routineStep(303, &ran, &failing),
                                 routineStep(304, &ran, &failing)};
        QStringList warnings;
        SchemaNotices notices;
        notices.warning = [&](const QString& caption, const QString& text) { warnings << caption + '|' + text; };

        ChainResult first = UpgradeChain(session, notices, steps).run();
        // The version found at the start of the run, not the one reached: the row already says 302
        // here.
        QCOMPARE(first.storedVersion, 300);
        QCOMPARE(first.failedStep, 303);
        QCOMPARE(ran, (QList<int>{302, 303, 303}));  // a failed change is tried once more
        QCOMPARE(session.rows.value("DB_VERSION"), QStringLiteral("302"));
        // Two failed tries give one warning, not two.
        QCOMPARE(warnings, QStringList{QStringLiteral("Предупреждение|Error while updating database (303)! blocked")});

        // The steps built above look at this set through their pointer, so clearing it lets 303
        // succeed without building them again.
        failing.clear();
        ran.clear();
        warnings.clear();
        ChainResult second = UpgradeChain(session, notices, steps).run();
        QVERIFY(second.ok());
        QCOMPARE(ran, (QList<int>{303, 304}));
        QCOMPARE(session.rows.value("DB_VERSION"), QStringLiteral("304"));
        QVERIFY(warnings.isEmpty());

        ran.clear();
        ChainResult third = UpgradeChain(session, notices, steps).run();
        QVERIFY(third.ok());
        QVERIFY(third.stepsRun.isEmpty());
        QVERIFY(ran.isEmpty());
        QVERIFY(warnings.isEmpty());
    }

    // A version that was not read is no version: no step runs, nothing is warned (the start
    // that asked says what failed); a connection lost in a step ends the chain there, again
    // without a step's warning.
    void failedReadsRunNoStep()
    {
        SettingsOnlySession session;
        // A version is stored, so only the failing read can be the reason why no step runs.
        session.rows["DB_VERSION"] = QStringLiteral("302");
        session.readsFail = true;
        QString error;
        QVERIFY(!SettingsRows(session).CzytajWersjeBazy(&error));
        QCOMPARE(error, QStringLiteral("Error reading data from the connection."));
        QList<int> ran;
        QSet<int> failing;
        QList<UpgradeStep> steps{routineStep(303, &ran, &failing), routineStep(304, &ran, &failing)};
        QStringList warnings;
        SchemaNotices notices;
        notices.warning = [&](const QString& caption, const QString& text) { warnings << caption + '|' + text; };
        const ChainResult unread = UpgradeChain(session, notices, steps).run();
        QVERIFY(unread.stopped);
        QVERIFY(!unread.ok());
        QVERIFY(ran.isEmpty());
        QVERIFY(warnings.isEmpty());

        // Step 303 does its work; the connection breaks as it records its version.
        session.readsFail = false;
        // The made-up step writes nothing through the session, so the first write call is the one
        // that records 303. That is why 303 is in ran while DB_VERSION stays at 302. The action is
        // not tried again, unlike after an ordinary failure.
        session.loseAfterWrites = 0;
        const ChainResult lost = UpgradeChain(session, notices, steps).run();
        QCOMPARE(lost.storedVersion, 302);
        QVERIFY(lost.stopped);
        QCOMPARE(lost.failedStep, 303);
        QCOMPARE(ran, QList<int>{303});
        QVERIFY(warnings.isEmpty());
        QCOMPARE(session.rows.value("DB_VERSION"), QStringLiteral("302"));
    }

    // A generator or key that cannot be read sets nothing: a failed read never lowers (or
    // raises) a generator to a default.
    void unreadGeneratorIsNotSet()
    {
        SettingsOnlySession session;
        session.readsFail = true;
        QStringList warnings;
        SchemaNotices notices;
        notices.warning = [&](const QString& caption, const QString& text) { warnings << caption + '|' + text; };
        GeneratorCheck check(session, notices);
        QVERIFY(!check.WartoscGeneratora(QStringLiteral("GEN_ID_PROCES")));
        QVERIFY(!check.MaksimumPowyzej(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_PROCES"), 10));
        QVERIFY(!check.SynchronizujGeneratory());
        QCOMPARE(session.reads.size(), 3);  // the two above, then the check's first read: it stops there
        QVERIFY(warnings.isEmpty());
    }

    // The action of 302 succeeds, but the session refuses to store its version because the table
    // is missing. The step then counts as failed and 303 does not run, as a later start could not
    // tell that 302 was done.
    void unrecordableVersionFailsTheStep()
    {
        SettingsOnlySession session;
        session.tablePresent = false;  // the first step would have made it
        QList<int> ran;
        QSet<int> failing;
        QList<UpgradeStep> steps{routineStep(302, &ran, &failing), routineStep(303, &ran, &failing)};
        ChainResult result = UpgradeChain(session, SchemaNotices{}, steps).run(300, 999);
        QCOMPARE(result.failedStep, 302);
        QCOMPARE(ran, QList<int>{302});  // the step's own change succeeded
    }

    // Pins the real table: versions run from 302 to 370 in ascending order without 331, which
    // makes 69 - 1 = 68 steps. Adding a step means changing the last version and the count here.
    void stepTable()
    {
        const QList<UpgradeStep>& steps = upgradeSteps();
        QCOMPARE(steps.first().version, 302);
        QCOMPARE(lastSchemaVersion(), 370);
        QList<int> versions;
        for (const UpgradeStep& step : steps)
            versions << step.version;
        QVERIFY(std::is_sorted(versions.begin(), versions.end()));
        QVERIFY(!versions.contains(331));
        QCOMPARE(versions.size(), 370 - 302 + 1 - 1);
        // The version asked for must be in the table, as the search result is dereferenced
        // directly.
        auto find = [&](int v) {
            return *std::find_if(steps.begin(), steps.end(), [v](const UpgradeStep& s) { return s.version == v; });
        };
        QVERIFY(!find(304).recordsVersion);
        // The "x" stands for a step's error message and shows whether the warning carries it: 321
        // leaves it out, 322 appends it. The version also takes different forms, from none at all
        // through "3.58" to plain "364", so each text is compared in full.
        QCOMPARE(find(302).warningText("x"), QStringLiteral("Error while updating database !"));
        QCOMPARE(find(306).warningText("x"), QStringLiteral("Error while updating database (3.06)!"));
        QCOMPARE(find(321).warningText("x"), QStringLiteral("Error while updating database !"));
        QCOMPARE(find(322).warningText("x"), QStringLiteral("Error while updating database ! x"));
        QCOMPARE(find(358).warningText("x"), QStringLiteral("Error while updating database (3.58)! x"));
        QCOMPARE(find(360).warningText("x"), QStringLiteral("Error while updating database (3.60)! x"));
        QCOMPARE(find(364).warningText("x"), QStringLiteral("Error while updating database (364)! x"));
        QCOMPARE(find(367).warningText("x"), QStringLiteral("Error while updating database (367)! x"));
        QCOMPARE(find(368).warningText("x"), QStringLiteral("Error while updating database (368)! x"));
        QCOMPARE(find(369).warningText("x"), QStringLiteral("Error while updating database (369)! x"));
        QCOMPARE(find(370).warningText("x"), QStringLiteral("Error while updating database (370)! x"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChainLogic)
#include "tst_chain_logic.moc"
