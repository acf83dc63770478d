/*
 * Runs the database upgrade on real Firebird files and checks the schema, kept rows, version
 * setting and messages it leaves. initTestCase builds one empty version-300 file and derives three
 * richer templates from it by copying and upgrading. A test that changes data works on its own
 * copy of a template, usually starts the program's schema part with startProgram, and then reads
 * the file through a fresh SchemaTestDatabase. Where the whole schema matters, compareWithFixture
 * holds it against a stored listing. The templates are shared by the tests, so changing one of
 * them in place would alter the starting point of others.
 */
#include <QtTest>

#include <thread>

#include "SchemaListing.h"
#include "SchemaTestDatabase.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/core/schema/KevOperators.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/UpgradeChain.h"
#include "vyx/core/schema/UpgradeRoutines.h"
#include "vyx/core/schema/UpgradeSteps.h"

using namespace schema;

namespace {

// The result keeps the order of upgradeSteps(), so comparing it with stepsRun checks the order of
// the steps as well as which ones ran. The bound is exclusive: for a database at 357 the first
// step expected is 358.
QList<int> stepVersionsAbove(int version)
{
    QList<int> versions;
    for (const UpgradeStep& step : upgradeSteps()) {
        if (step.version > version)
            versions << step.version;
    }
    return versions;
}

// Rows in every base table; three users.
void populateBase(SchemaTestDatabase& d)
{
    // No ID_LOGGER is given here, yet the process row below and several tests refer to logger 1,
    // so this has to stay the first logger inserted.
    QVERIFY2(d.exec("insert into LOGGERS (CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE) values (?, 1, 2, 'hls-500')",
                    {QStringLiteral("Komora 1")}),
             qPrintable(d.lastError()));
    QVERIFY(d.exec(
        "insert into LOGGERS (CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE) values ('Komora 2', 1, 3, 'qvex700')"));
    QVERIFY(d.exec("insert into PROCES_MAIN (ID_LOGGER, START_DT, PROGRAM_NR) values (1, '2026-01-05 10:00:00', 4)"));
    QVERIFY(d.exec(
        "insert into PROCES_DATA_026 (ID_PROCES, SAMPLE_DT, TEMPERATURE) values (1, '2026-01-05 10:01:00', 725)"));
    QVERIFY(d.exec("insert into PROCES_DATA_INFO (ID_DATA) values (null)"));
    // usersGetOperatorNumbers and twoCopiesAtOnce expect the operator numbers 1 to 3, and the
    // restore test counts three users. A login added or removed here changes what they must
    // expect.
    for (const char* login : {"anna", "borys", "celina"})
        QVERIFY(d.exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS) values (?, ?, 1)",
                       {QString::fromLatin1(login), QString::fromLatin1(login).toUpper()}));
    // The event's key is left to its generator. archiveModeOnlyRaisesGenerators expects a single
    // generator line in its log, so a key set by hand above its generator's value here would add
    // another line there.
    QVERIFY(d.exec("insert into MYEVENTS (DT, EVENT1) values ('2026-01-05 10:02:00', 7)"));
    QVERIFY(d.exec("insert into MY_BLOB (ID_BLOB, MY_BLOB) values ('HEADER', ?)", {QByteArray("{\\rtf1 x}")}));
    QVERIFY(d.exec("insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM) values (1, 'Parzenie')"));
}

// Compares the database's `isql-fb -x` listing with the committed fixture.
void compareWithFixture(const QString& path)
{
    // The -x option prints the DDL of the whole database, so the check sees what the engine has
    // stored and not what the steps report. isql is a process of its own that opens the file
    // itself; the callers have let go of their own connection by then.
    const dbtest::ToolResult extract = dbtest::runTool(
        QStringLiteral("isql-fb"), {QStringLiteral("-x"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), path});
    QCOMPARE(extract.exitCode, 0);
    const QString out = extract.output;
    // The listing belongs to version 370. A new upgrade step that changes the schema needs a new
    // listing, and the tests that spell out 370 need the new number.
    QFile file(helpers::testSourceDir() + QStringLiteral("/fixtures/schema-370.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SchemaListing expected = SchemaListing::fromFixture(QString::fromUtf8(file.readAll()));
    const SchemaListing actual = SchemaListing::fromIsqlExtract(out);
    // The table names are compared first because the loop below walks the expected tables only: a
    // surplus table in the database is caught here and nowhere else.
    QCOMPARE(actual.tables.keys(), expected.tables.keys());
    for (auto it = expected.tables.cbegin(); it != expected.tables.cend(); ++it) {
        const QStringList columns = actual.tables.value(it.key());
        // The columns are compared as an ordered list, so a column in the wrong place fails too.
        // QFAIL is built by hand to print both lists in full, where QCOMPARE would report just the
        // first difference.
        if (columns != it.value())
            QFAIL(qPrintable(QStringLiteral("table %1 differs:\n%2\n--- expected ---\n%3")
                                 .arg(it.key(), columns.join('\n'), it.value().join('\n'))));
    }
    QCOMPARE(actual.indexes, expected.indexes);
    QCOMPARE(actual.generators, expected.generators);
    QCOMPARE(actual.triggers, expected.triggers);
}

}  // namespace

// QTest calls the private slots in the order they are declared, initTestCase first, and runs a
// slot once for each row of the slot with the same name plus _data. The string fields hold paths,
// not connections, and the files lie in dir_, which removes them when the object is destroyed.
class TestUpgradeDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString base_;       // version 300, empty
    QString populated_;  // version 300, rows in every base table
    QString at357_;      // version 357, rows in the step-name tables
    QString upgraded_;   // the populated base upgraded to the last version

    // A fresh copy of a template, to be changed by one test.
    QString copyOf(const QString& source, const QString& name)
    {
        // The copy is made byte for byte, so the source must not be in use by a connection that
        // still has pages to write. The inner blocks in initTestCase end each SchemaTestDatabase
        // before its file is copied further.
        const QString path = dir_.filePath(name + QStringLiteral(".fdb"));
        // QFile::copy refuses to overwrite, so a file left under the same name has to go first.
        QFile::remove(path);
        if (!QFile::copy(source, path))
            return QString();
        // QFile::copy hands on the permissions of the source; setting them here makes the copy
        // writable whatever the source allowed.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QString error;
        // This goes before the first database is made, since createBase and the command-line tools
        // below need the engine.
        QVERIFY2(setUpEmbeddedFirebird(dir_.filePath(QStringLiteral("firebird")), &error), qPrintable(error));

        base_ = dir_.filePath(QStringLiteral("base.fdb"));
        SchemaTestDatabase::createBase(base_);
        // Test files need no flush to disk at every commit; the copies inherit it.
        QCOMPARE(dbtest::runTool(QStringLiteral("gfix"),
                                 {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                  QStringLiteral("SYSDBA"), base_})
                     .exitCode,
                 0);

        populated_ = copyOf(base_, QStringLiteral("populated"));
        {
            SchemaTestDatabase d(populated_);
            populateBase(d);
        }

        at357_ = copyOf(populated_, QStringLiteral("at357"));
        {
            SchemaTestDatabase d(at357_);
            // The chain is run directly because run() takes an end version: the file has to stop
            // at 357, just below step 358, which several tests block, break off or repeat.
            const ChainResult result = UpgradeChain(d.session(), SchemaNotices{}).run(300, 357);
            QVERIFY2(result.ok(), qPrintable(QString::number(result.failedStep) + ' ' + result.error));
            QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 357);
            // keptRowsAndNewDefaults and halfDoneStepCompletes count on exactly two step names,
            // for programs 1 and 2, and the first of them also on the program name under 4.
            QVERIFY(d.exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 1, ?)",
                           {QStringLiteral("Suszenie")}));
            QVERIFY(d.exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 2, 'Wędzenie')"));
            QVERIFY(d.exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 4, 'Szynka')"));
        }

        upgraded_ = copyOf(populated_, QStringLiteral("upgraded"));
        // QTest skips the test functions when initTestCase fails, so a chain that cannot bring the
        // populated base to the end is reported once, here, and not by every test that copies
        // upgraded_.
        QVERIFY(startProgram(upgraded_).result.ok());
    }

    void upgradeRunsEveryStepOnce_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("fromVersion");
        QTest::newRow("empty base") << QStringLiteral("base") << 300;
        QTest::newRow("populated base") << QStringLiteral("populated") << 300;
        QTest::newRow("version 357 with step names") << QStringLiteral("at357") << 357;
        // The program's first start makes the database: its schema in a few transactions.
        QTest::newRow("made by the first start") << QStringLiteral("none") << 300;
    }
    void upgradeRunsEveryStepOnce()
    {
        QFETCH(QString, templateName);
        QFETCH(int, fromVersion);
        const bool made = templateName == "none";
        // Names other than "base" and "populated" fall through to at357_, so a new data row with a
        // new template name needs a branch of its own.
        const QString source = templateName == "base" ? base_ : templateName == "populated" ? populated_ : at357_;
        // For "none" the path names a file that does not exist yet, and startProgram has to make
        // the database itself. It still reports 300 as the stored version, because the steps from
        // 301 on run over the new base schema.
        const QString path = made ? dir_.filePath(QStringLiteral("made.fdb"))
                                  : copyOf(source, QStringLiteral("upgrade-") + templateName);

        StartOutcome first = startProgram(path);
        QVERIFY2(first.result.ok(), qPrintable(QString::number(first.result.failedStep) + ' ' + first.result.error));
        QCOMPARE(first.result.storedVersion, fromVersion);
        QCOMPARE(first.result.stepsRun, stepVersionsAbove(fromVersion));
        QCOMPARE(first.warnings, QStringList());
        // A change that needs what another made committed waits for a commit, no other does; the
        // database made ends with forced writes on, its mark of the making cleared.
        if (made) {
            // The upper limit guards the batching: with one transaction or more for each step, the
            // steps above 300 would go far beyond 10.
            QVERIFY2(first.result.transactions > 0 && first.result.transactions <= 10,
                     qPrintable(QString::number(first.result.transactions)));
            SchemaTestDatabase d(path);
            QCOMPARE(d.scalar("select MON$FORCED_WRITES from MON$DATABASE").toInt(), 1);
            QVERIFY(d.scalar("select RDB$DESCRIPTION from RDB$DATABASE").isNull());
        } else {
            // An existing database gives 0 although steps ran on it, so this count tells the
            // making of a new database from an upgrade.
            QCOMPARE(first.result.transactions, 0);
        }
        {
            SchemaTestDatabase d(path);
            QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), lastSchemaVersion());
        }

        compareWithFixture(path);
        // A failed QCOMPARE inside compareWithFixture returns from that helper only, not from this
        // slot. Without this check the second start would run on a schema already known to be
        // wrong and bury the first message.
        if (QTest::currentTestFailed())
            return;

        // An empty run log says more than that no step ran: raised generators are logged as well,
        // so after the first start no generator may lag behind its keys.
        StartOutcome second = startProgram(path);
        QVERIFY(second.result.ok());
        QCOMPARE(second.result.stepsRun, QList<int>());
        QCOMPARE(second.warnings, QStringList());
        QCOMPARE(second.runLog, QStringList());
    }

    // What is looked up by controller goes through the controller's indexes, not through the
    // whole table: whether it has processes (a controller's delete), its newest process (the
    // tile's chart), its greatest key (the log readers), its operator actions by date and their
    // delete.
    void controllerLookUpsUseItsIndexes_data()
    {
        // In a Firebird plan, INDEX means the matching rows are found through the index, and ORDER
        // means they are read in index order, with no sort afterwards.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("plan");
        QTest::newRow("has processes") << QStringLiteral("select first 1 1 from PROCES_MAIN where ID_LOGGER = 1")
                                       << QStringLiteral("PLAN (PROCES_MAIN INDEX (PROCES_MAIN_IDX2))");
        // The ORDER plan matters here: with "first 1" the engine can stop after one row, while a
        // SORT would read all processes of the controller first.
        QTest::newRow("newest process") << QStringLiteral(
            "select first 1 ID_PROCES from PROCES_MAIN where ID_LOGGER = 1 order by START_DT desc")
                                        << QStringLiteral("PLAN (PROCES_MAIN ORDER PROCES_MAIN_IDX2)");
        QTest::newRow("greatest key") << QStringLiteral("select max(ID_PROCES) from PROCES_MAIN where ID_LOGGER = 1")
                                      << QStringLiteral("PLAN (PROCES_MAIN INDEX (PROCES_MAIN_IDX2))");
        QTest::newRow("operator actions")
            << QStringLiteral("select * from DZIALANIA_OPER where ID_LOGGER = 1 order by DATA")
            << QStringLiteral("PLAN (DZIALANIA_OPER ORDER DZIALANIA_OPER_IDX1)");
        QTest::newRow("operator actions' delete")
            << QStringLiteral("delete from DZIALANIA_OPER where ID_LOGGER = 1")
            << QStringLiteral("PLAN (DZIALANIA_OPER INDEX (DZIALANIA_OPER_IDX1))");
    }
    void controllerLookUpsUseItsIndexes()
    {
        QFETCH(QString, statement);
        QFETCH(QString, plan);
        // With planonly set, isql prepares the statement and prints its plan without running it.
        // That lets the delete row work on upgraded_ itself, without a copy and without losing
        // rows.
        const dbtest::ToolResult r = dbtest::isql(upgraded_, QStringLiteral("set planonly;\n%1;\n").arg(statement));
        QCOMPARE(r.exitCode, 0);
        // The output is searched for the plan and not compared as a whole, because isql may print
        // other text around it.
        QVERIFY2(r.output.contains(plan), qPrintable(r.output));
    }

    void keptRowsAndNewDefaults()
    {
        const QString path = copyOf(at357_, QStringLiteral("kept-rows"));
        QVERIFY(startProgram(path).result.ok());
        SchemaTestDatabase d(path);
        // Names stored before the upgrade stay, as the controller's global names.
        const auto steps
            = d.rows("select NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA from NAZWY_KROKOW order by NR_PROGRAMU");
        QCOMPARE(steps.size(), 2);
        // Index 1 is program 2, as the rows are sorted by NR_PROGRAMU. The row was stored with
        // neither ID_PROCES nor ID_DATA, and the upgrade has to give 0 for both, not null.
        QCOMPARE(steps.at(1), (QVariantList{2, QStringLiteral("Wędzenie"), 0, 0}));
        QCOMPARE(d.scalar("select ID_PROCES from NAZWY_PROGRAMOW where NR_PROGRAMU = 4").toInt(), 0);
        // A step name without ID_DATA gets 0; a program name may now go without ID_PROCES.
        QVERIFY(
            d.exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, ID_PROCES, NAZWA_PROG) values (1, 3, 7, 'x')"));
        QCOMPARE(d.scalar("select ID_DATA from NAZWY_KROKOW where NR_PROGRAMU = 3").toInt(), 0);
        QVERIFY2(d.exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 5, 'y')"),
                 qPrintable(d.lastError()));
        // An FTP row without a key gets the next generator value.
        QVERIFY(d.exec("insert into FTP (FTP_SESSION_NAME) values ('serwer')"));
        QCOMPARE(d.scalar("select FTP_ID from FTP").toInt(), 1);
        // Two KEV-120 entries with one code: refused in one list, accepted in two.
        QVERIFY(d.exec("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE) values (1, 1, 'A1')"));
        // This row has a different ID_NUMBER from the first, so it is the repeated code within
        // list 1 that gets it refused. The next insert uses the same code in list 2 and must pass.
        QVERIFY(!d.exec("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE) values (1, 2, 'A1')"));
        QVERIFY(d.exec("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE) values (2, 1, 'A1')"));
    }

    void defaultTerminalOperators()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("operators"));
        QVERIFY(startProgram(path).result.ok());
        SchemaTestDatabase d(path);
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS").toInt(), 100);
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS where OPERATOR_CODE = '5918274630591827' "
                          "and OPERATOR_PIN = '7351' and OPERATOR_ACTIVE = 1")
                     .toInt(),
                 100);
        // A count of 100 with limits 0 and 99 means that there are no gaps, provided a number can
        // be taken only once; the refused DodajOperatoraKEV call for number 7 below shows that it
        // can.
        QCOMPARE(d.scalar("select min(ID_OPERATOR) || '-' || max(ID_OPERATOR) from KEV120_OPERATORS").toString(),
                 QStringLiteral("0-99"));
        QCOMPARE(d.scalar("select OPERATOR_NAME from KEV120_OPERATORS where ID_OPERATOR = 7").toString(),
                 QStringLiteral("Оператор 7"));
        // A second fill adds nothing: the numbers are taken.
        QVERIFY(!KevOperators(d.session()).DodajOperatoraKEV(7, QStringLiteral("X"), QString(), QString(), true));
        QVERIFY(!KevOperators(d.session()).UtworzOperatorowKEV());
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS").toInt(), 100);
    }

    // The default code and PIN are settings rows: a changed PIN reaches the operators the
    // upgrade step creates; a value too long for its column leaves the built-in one.
    void defaultOperatorCredentialFromSettings()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("operator-pin"));
        QVERIFY(startProgram(path).result.ok());
        SchemaTestDatabase d(path);
        // The fill leaves existing operators as they are, so without this delete the changed PIN
        // would reach nobody.
        QVERIFY(d.exec("delete from KEV120_OPERATORS"));
        SettingsRows rows(d.session());
        QVERIFY(rows.ZapiszUstawienie(QStringLiteral("KEV120_DEFAULT_PIN"), QStringLiteral("2468")));
        // This value has 17 characters, one more than the built-in code. The check below expects
        // the built-in code together with the new PIN, so each setting is judged on its own and a
        // bad one does not discard the other.
        QVERIFY(rows.ZapiszUstawienie(QStringLiteral("KEV120_DEFAULT_CODE"), QStringLiteral("12345678901234567")));
        // The routine is called directly because the file is already at the last version, and a
        // start would run no steps on it.
        QVERIFY(fillDefaultKevOperators(d.session(), nullptr));
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS where OPERATOR_CODE = '5918274630591827' "
                          "and OPERATOR_PIN = '2468'")
                     .toInt(),
                 100);
    }

    void identifierGroupsCopied()
    {
        const QString path = copyOf(base_, QStringLiteral("ident-groups"));
        {
            SchemaTestDatabase d(path);
            // The chain stops at 333, where IDENT_W_GR can be filled but the copying to
            // IDENT_W_GR2 is still to come; the start below then runs the steps from 334 on with
            // these rows in place.
            QVERIFY(UpgradeChain(d.session(), SchemaNotices{}).run(300, 333).ok());
            QVERIFY(d.exec(
                "insert into IDENT_W_GR (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) values (1, 'K-01', 3, 'Kiełbasa')"));
            // ID_NAGLOWEK is left out on purpose: the copied row must hold 0 there, as the last
            // comparison checks.
            QVERIFY(d.exec("insert into IDENT_W_GR (ID_GRUPY, IDENTYFIKATOR, NAZWA) values (1, 'K-02', 'Boczek')"));
        }
        QVERIFY(startProgram(path).result.ok());
        SchemaTestDatabase d(path);
        const auto rows
            = d.rows("select ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA from IDENT_W_GR2 order by IDENTYFIKATOR");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QVariantList{1, QStringLiteral("K-01"), 3, QStringLiteral("Kiełbasa")}));
        QCOMPARE(rows.at(1), (QVariantList{1, QStringLiteral("K-02"), 0, QStringLiteral("Boczek")}));
    }

    void blockedStepStopsTheChain()
    {
        const QString path = copyOf(at357_, QStringLiteral("blocked"));
        {
            // A key elsewhere that refers to the step-name key keeps step 358
            // from replacing that key.
            SchemaTestDatabase d(path);
            // With no column list after the table name, the reference goes to the primary key of
            // NAZWY_KROKOW, and Firebird refuses to drop a key that a foreign key depends on.
            QVERIFY(d.exec("create table BLOCKER (ID_LOGGER INTEGER NOT NULL, NR_PROGRAMU INTEGER NOT NULL, "
                           "constraint FK_BLOCKER foreign key (ID_LOGGER, NR_PROGRAMU) references NAZWY_KROKOW)"));
        }
        StartOutcome blocked = startProgram(path);
        // A step enters stepsRun only when it has completed, so the failed 358 shows in failedStep
        // and the list stays empty.
        QCOMPARE(blocked.result.failedStep, 358);
        QCOMPARE(blocked.result.stepsRun, QList<int>());
        // Exactly one warning also shows that the chain stopped: later steps that went on and
        // failed would have added their own.
        QCOMPARE(blocked.warnings.size(), 1);
        // The message writes the version with a point after the first digit, so step 358 appears
        // as 3.58.
        QVERIFY2(blocked.warnings.first().startsWith(
                     QStringLiteral("Предупреждение|Error while updating database (3.58)! ")),
                 qPrintable(blocked.warnings.first()));
        // The text must be longer than its fixed start, which means that a reason for the failure
        // follows it.
        QVERIFY(blocked.warnings.first().size()
                > QStringLiteral("Предупреждение|Error while updating database (3.58)! ").size());
        {
            SchemaTestDatabase d(path);
            // The version stays at the last completed step. This is what makes the next start try
            // 358 again and not skip to 359.
            QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 357);
            QVERIFY(d.scalar("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'LOGGERS' "
                             "and RDB$FIELD_NAME = 'NUMER_SERYJNY'")
                        .isNull());  // step 359 did not run
        }

        StartOutcome again = startProgram(path);
        QCOMPARE(again.result.failedStep, 358);  // still blocked: tried again, stopped again
        QCOMPARE(again.warnings.size(), 1);

        {
            SchemaTestDatabase d(path);
            QVERIFY(d.exec("drop table BLOCKER"));
        }
        StartOutcome finished = startProgram(path);
        QVERIFY2(finished.result.ok(), qPrintable(finished.result.error));
        // Once the obstacle is gone, the list begins with 358 itself: the two failed attempts left
        // nothing that lets the step be passed over.
        QCOMPARE(finished.result.stepsRun, stepVersionsAbove(357));
        QCOMPARE(finished.warnings, QStringList());
        compareWithFixture(path);
    }

    // A new database whose making was broken off (its mark there, forced writes off), before or
    // after its base schema went in: the next start makes it whole in few transactions and
    // ends the making.
    void brokenOffMakingIsTakenUp_data()
    {
        // The fourth pair, a base schema without the mark, is not here because it is an ordinary
        // version-300 database; upgradeRunsEveryStepOnce covers it and expects 0 transactions.
        QTest::addColumn<bool>("withBase");
        QTest::addColumn<bool>("marked");
        QTest::newRow("before the mark") << false << false;
        QTest::newRow("before the base schema") << false << true;
        QTest::newRow("after the base schema") << true << true;
    }

    void brokenOffMakingIsTakenUp()
    {
        QFETCH(bool, withBase);
        QFETCH(bool, marked);
        const QString path = dir_.filePath(QStringLiteral("broken-off.fdb"));
        // Every data row uses the same path, so the finished database of the row before has to go
        // first.
        QFile::remove(path);
        SchemaTestDatabase::createBase(path, withBase);
        // Forced writes are turned off to match a making that was broken off. The later check for
        // 1 can then pass only if the start turned them on again.
        QCOMPARE(dbtest::runTool(QStringLiteral("gfix"),
                                 {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                  QStringLiteral("SYSDBA"), path})
                     .exitCode,
                 0);
        if (marked) {
            SchemaTestDatabase d(path);
            // The mark is the description of the database, which is why the end of the test reads
            // RDB$DESCRIPTION and expects null.
            QVERIFY(d.exec("comment on database is 'vyx: being made'"));
        }
        StartOutcome outcome = startProgram(path);
        QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
        // A count above 0 shows that the start took the file for an unfinished making and not for
        // an old database to upgrade. That holds even in the row with neither schema nor mark.
        QVERIFY(outcome.result.transactions > 0);
        QCOMPARE(outcome.warnings, QStringList());
        compareWithFixture(path);
        SchemaTestDatabase d(path);
        QCOMPARE(d.scalar("select MON$FORCED_WRITES from MON$DATABASE").toInt(), 1);
        QVERIFY(d.scalar("select RDB$DESCRIPTION from RDB$DATABASE").isNull());
    }

    void halfDoneStepCompletes()
    {
        const QString path = copyOf(at357_, QStringLiteral("half-done"));
        {
            // As left by a step 358 that stopped after the new column and the
            // dropped key, with a name written since then.
            SchemaTestDatabase d(path);
            QVERIFY(d.exec("alter table NAZWY_KROKOW add ID_PROCES INTEGER"));
            QVERIFY(d.exec("alter table NAZWY_KROKOW drop constraint PK_NAZWY_KROK"));
            // Logger 1 and program 1 already have a name from the template, so this insert works
            // only because the key was dropped above. The rows are now (1, 1, null), (1, 2, null)
            // and (1, 1, 12), given as logger, program and ID_PROCES.
            QVERIFY(d.exec(
                "insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, ID_PROCES, NAZWA_PROG) values (1, 1, 12, 'proces')"));
        }
        StartOutcome outcome = startProgram(path);
        QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
        QCOMPARE(outcome.warnings, QStringList());
        compareWithFixture(path);
        SchemaTestDatabase d(path);
        // The completed step may fill only the nulls: the two old names get 0 and the new one
        // keeps 12. Writing 0 to every row would lose the 12 and leave two rows for logger 1,
        // program 1 and process 0.
        QCOMPARE(d.scalar("select count(*) from NAZWY_KROKOW where ID_PROCES = 12").toInt(), 1);
        QCOMPARE(d.scalar("select count(*) from NAZWY_KROKOW where ID_PROCES = 0").toInt(), 2);
    }

    void unreadableVersionCountsAsBase()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("abc"));
        QVERIFY(startProgram(path).result.ok());
        {
            SchemaTestDatabase d(path);
            SettingsRows settings(d.session());
            QVERIFY(settings.ZapiszUstawienie(QStringLiteral("DB_VERSION"), QStringLiteral("abc")));
            QCOMPARE(settings.CzytajWersjeBazy(), 300);
        }
        // Every step runs again over the finished schema, changes nothing and
        // shows nothing.
        StartOutcome again = startProgram(path);
        QVERIFY2(again.result.ok(), qPrintable(again.result.error));
        // The steps count as run because the stored version says 300, although their changes are
        // already there. Each step therefore has to check for its own result before it changes
        // anything, and a new step must do the same.
        QCOMPARE(again.result.stepsRun, stepVersionsAbove(300));
        QCOMPARE(again.warnings, QStringList());
        compareWithFixture(path);
        SchemaTestDatabase d(path);
        QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 370);
        // The step that fills in the operators has run a second time here, and the count shows
        // that it added no duplicates.
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS").toInt(), 100);
    }

    void settingsRows()
    {
        const QString path = copyOf(base_, QStringLiteral("settings"));
        SchemaTestDatabase d(path);
        SettingsRows settings(d.session());
        // No MY_STRINGS yet: reads are empty, writes fail quietly.
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("SERWER_SMTP")), QString());
        // Without a table to read, the version falls back to 300, so a database older than the
        // settings table starts at the first step.
        QCOMPARE(settings.CzytajWersjeBazy(), 300);
        QVERIFY(!settings.ZapiszUstawienie(QStringLiteral("SERWER_SMTP"), QStringLiteral("x")));
        // MY_STRINGS comes with one of the steps up to 302. The same settings object is used
        // before and after, so it must not remember that the table was missing.
        QVERIFY(UpgradeChain(d.session(), SchemaNotices{}).run(300, 302).ok());

        // A missing row reads just like a missing table: as an empty string, with no sign of an
        // error.
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("SERWER_SMTP")), QString());
        QVERIFY(settings.ZapiszUstawienie(QStringLiteral("SERWER_SMTP"), QStringLiteral("smtp.example.com")));
        // Writing a name a second time replaces its value; the count of 1 further down shows that
        // no second row is added.
        QVERIFY(settings.ZapiszUstawienie(QStringLiteral("SERWER_SMTP"), QStringLiteral("mail.example.com")));
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("SERWER_SMTP")), QStringLiteral("mail.example.com"));
        QCOMPARE(d.scalar("select count(*) from MY_STRINGS where VALUE_NAME = 'SERWER_SMTP'").toInt(), 1);

        // The quote, the semicolon and the comment dashes must come back unchanged, which they do
        // only if the value never becomes part of the SQL text. The read below with a quote in the
        // name tests the same for names.
        const QString tricky = QStringLiteral("O'Brien; drop table MY_STRINGS -- Łódź");
        QVERIFY(settings.ZapiszUstawienie(QStringLiteral("SMTP_USERNAME"), tricky));
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("SMTP_USERNAME")), tricky);
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("O'Brien")), QString());

        // Storing an empty value succeeds, but it reads back the same as a setting that was never
        // written, so callers cannot tell the two apart by reading.
        QVERIFY(settings.ZapiszUstawienie(QStringLiteral("BACKUP_DIR"), QString()));
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("BACKUP_DIR")), QString());

        // The limit is 100 characters: 101 are refused as a whole, not cut short, and the former
        // value stays. The last line shows that exactly 100 still fit.
        QVERIFY(!settings.ZapiszUstawienie(QStringLiteral("SERWER_SMTP"), QString(101, QLatin1Char('a'))));
        QCOMPARE(settings.CzytajUstawienie(QStringLiteral("SERWER_SMTP")), QStringLiteral("mail.example.com"));
        QVERIFY(settings.ZapiszUstawienie(QStringLiteral("SERWER_SMTP"), QString(100, QLatin1Char('a'))));
    }

    void usersGetOperatorNumbers()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("users"));
        QVERIFY(startProgram(path).result.ok());
        SchemaTestDatabase d(path);
        // The users were inserted before the upgrade and without operator numbers; the upgrade
        // gave them 1, 2 and 3.
        const auto users = d.rows("select ID_OPERATOR from USER_VYX order by ID_OPERATOR");
        QCOMPARE(users, (QList<QVariantList>{{1}, {2}, {3}}));
        // GEN_ID with a step of 0 reads the generator without moving it. It stands at 4, so the
        // user inserted next gets 4 + 1 = 5.
        QCOMPARE(d.scalar("select GEN_ID(GEN_ID_OPERATOR, 0) from RDB$DATABASE").toInt(), 4);
        QVERIFY(d.exec("insert into USER_VYX (LOGIN_VYX, USER_NAME) values ('dawid', 'DAWID')"));
        QCOMPARE(d.scalar("select ID_OPERATOR from USER_VYX where LOGIN_VYX = 'dawid'").toInt(), 5);
    }

    void generatorsFollowKeys()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("generators"));
        QVERIFY(startProgram(path).result.ok());
        {
            SchemaTestDatabase d(path);
            // The generator is set behind the greatest key on purpose: it stands at 4000 while the
            // row inserted next takes key 5000.
            QVERIFY(d.exec("set generator GEN_ID_PROCES to 4000"));
            QVERIFY(d.exec("insert into PROCES_MAIN (ID_PROCES, ID_LOGGER) values (5000, 1)"));
            QVERIFY(d.exec("set generator GEN_LOGGERS to 90"));  // ahead of its keys: left alone
        }
        StartOutcome outcome = startProgram(path);
        QCOMPARE(outcome.result.stepsRun, QList<int>());
        QCOMPARE(outcome.warnings, QStringList());
        // One line is expected, with a tab between name and value. GEN_LOGGERS at 90 is ahead of
        // its keys and must not appear, because the check raises generators and does not lower
        // them.
        QCOMPARE(outcome.runLog, QStringList{QStringLiteral("generator update: GEN_ID_PROCES\t5000")});
        SchemaTestDatabase d(path);
        GeneratorCheck check(d.session(), SchemaNotices{});
        QCOMPARE(check.WartoscGeneratora(QStringLiteral("GEN_ID_PROCES")), qint64(5000));
        QCOMPARE(check.WartoscGeneratora(QStringLiteral("GEN_LOGGERS")), qint64(90));
        QCOMPARE(check.MaksimumKolumny(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_PROCES")), qint64(5000));
        // A table without rows gives 0, not an error.
        QCOMPARE(check.MaksimumKolumny(QStringLiteral("ALARM_SET"), QStringLiteral("ID_LOGGER")), qint64(0));
        // The third argument is a lower bound, and the result is the greatest key above it, or the
        // bound itself if there is none: 4000 gives 5000, and 5000 gives 5000 again.
        QCOMPARE(check.MaksimumPowyzej(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_PROCES"), 4000), qint64(5000));
        QCOMPARE(check.MaksimumPowyzej(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_PROCES"), 5000), qint64(5000));
        QCOMPARE(check.MaksimumPowyzej(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_PROCES"), -7), qint64(5000));
        // On an empty table the bound comes back, here -7, where MaksimumKolumny gives 0.
        QCOMPARE(check.MaksimumPowyzej(QStringLiteral("ALARM_SET"), QStringLiteral("ID_LOGGER"), -7), qint64(-7));
        // A string that is not a plain generator name must yield nothing.
        QVERIFY(!check.WartoscGeneratora(QStringLiteral("GEN_ID_PROCES; drop table X")));
        // The new row draws 5001 from the raised generator. Left at 4000, the generator would have
        // handed out 4001 and later run into the existing key 5000.
        QVERIFY(d.exec("insert into PROCES_MAIN (ID_LOGGER) values (1)"));
        QCOMPARE(d.scalar("select max(ID_PROCES) from PROCES_MAIN").toInt(), 5001);
    }

    void failedGeneratorUpdateIsWarnedAndLogged()
    {
        const QString path = copyOf(base_, QStringLiteral("generator-error"));
        SchemaTestDatabase d(path);
        QStringList warnings, log;
        SchemaNotices notices;
        // The handlers write to local lists by reference, so the notices must not be used after
        // this test returns. Caption and text are joined with a bar to check both in one string.
        notices.warning = [&](const QString& caption, const QString& text) { warnings << caption + '|' + text; };
        notices.runLog = [&](const QString& line) { log << line; };
        // GEN_MISSING does not exist in the base, so the update has to return false and report the
        // failure instead of throwing.
        QVERIFY(!GeneratorCheck(d.session(), notices).UstawGenerator(QStringLiteral("GEN_MISSING"), 10));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().startsWith(
            QStringLiteral("Предупреждение|Error while updating generator  (GEN_MISSING)! ")));
        QCOMPARE(log.size(), 1);
        // The log line is the warning's text without its caption; adding the caption and the bar
        // in front must give the warning exactly.
        QCOMPARE(QStringLiteral("Предупреждение|") + log.first(), warnings.first());
    }

    void archiveModeOnlyRaisesGenerators()
    {
        const QString path = copyOf(populated_, QStringLiteral("archive"));
        {
            SchemaTestDatabase d(path);
            // The key 77 is given by hand, so the generator of MYEVENTS stays behind it and the
            // start has something to raise.
            QVERIFY(d.exec("insert into MYEVENTS (DT, ID_EV) values ('2026-01-06 00:00:00', 77)"));
        }
        // The second argument asks for archive mode: no step runs although the file is at version
        // 300, but the generators are still checked.
        StartOutcome outcome = startProgram(path, true);
        QCOMPARE(outcome.result.stepsRun, QList<int>());
        QCOMPARE(outcome.runLog, QStringList{QStringLiteral("generator update: GEN_MYEVENTS\t77")});
        SchemaTestDatabase d(path);
        // MY_STRINGS is made by one of the first two steps, so its absence confirms in the
        // database itself what the empty stepsRun reports.
        QVERIFY(d.scalar("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MY_STRINGS'").isNull());
    }

    void backupAndRestoreOfUpgradedDatabase()
    {
        const QString path = copyOf(upgraded_, QStringLiteral("backup"));
        const QString backup = dir_.filePath(QStringLiteral("backup.fbk"));
        const QString restored = dir_.filePath(QStringLiteral("restored.fdb"));
        const dbtest::ToolResult saved
            = dbtest::runTool(QStringLiteral("gbak"),
                              {QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), path, backup});
        // gbak prints nothing when all goes well. The output is compared before the exit code so
        // that a failure shows gbak's own message.
        QCOMPARE(saved.output, QString());
        QCOMPARE(saved.exitCode, 0);
        const dbtest::ToolResult restore = dbtest::runTool(
            QStringLiteral("gbak"),
            {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), backup, restored});
        QCOMPARE(restore.output, QString());
        QCOMPARE(restore.exitCode, 0);
        // A restore builds the tables, keys and indexes anew from the backup and loads the rows
        // into them. It therefore also finds rows that break a constraint added by the upgrade,
        // which the upgraded file itself might still carry.
        compareWithFixture(restored);
        SchemaTestDatabase d(restored);
        QCOMPARE(d.scalar("select count(*) from USER_VYX").toInt(), 3);
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS").toInt(), 100);
        QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 370);
    }

    void mainModuleRunsTheChainAtCreation()
    {
        // A version-300 file in place of the program folder's database.
        const QString path = dir_.filePath(QStringLiteral("module/vyx3.gdb"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(base_, path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QStringList warnings, log, shown;
        SchemaNotices notices;
        notices.warning = [&](const QString& caption, const QString& text) { warnings << caption + '|' + text; };
        notices.runLog = [&](const QString& line) { log << line; };
        Tdm1Services services;
        services.pokazKomunikat = [&](const QString& text) { shown << text; };

        // The first pass upgrades the file from 300 and the second finds it finished. The message
        // lists are not cleared in between, so both starts have to be silent.
        for (int start = 0; start < 2; ++start) {
            Tdm1Config config;
            config.databaseName = path;
            Tdm1StartSteps steps;
            // The schema work is hung into the start steps and runs inside DataModuleCreate, so it
            // must be installed before the module is constructed with them.
            installSchemaStartSteps(steps, notices);
            Tdm1 module(config, services, steps);
            QCOMPARE(module.DataModuleCreate(), Tdm1::StartStatus::Connected);
            QCOMPARE(shown, QStringList());
            QCOMPARE(warnings, QStringList());
            QCOMPARE(log, QStringList());
            QVERIFY(module.IBQuerySterownikiAll.isOpen());
            // The session works on the module's own connection, so the settings are read and
            // written the way the running program does it; nothing may use it after
            // DataModuleDestroy.
            Tdm1SchemaSession session(module);
            SettingsRows settings(session);
            QCOMPARE(settings.CzytajWersjeBazy(), 370);
            // Writing a different value in each pass shows that the connection still accepts and
            // returns changes after the chain has run, on an upgraded file as well as on a
            // finished one.
            QVERIFY(settings.ZapiszUstawienie(QStringLiteral("KANAL_WYKRES"), QString::number(start)));
            QCOMPARE(settings.CzytajUstawienie(QStringLiteral("KANAL_WYKRES")), QString::number(start));
            module.DataModuleDestroy();
        }
    }

    void mainModuleInArchiveModeLeavesTheSchema()
    {
        const QString path = dir_.filePath(QStringLiteral("archive-module/vyx3.gdb"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(base_, path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Tdm1Config config;
        config.databaseName = path;
        // This is how the main module is put into archive mode; startProgram takes a flag for the
        // same purpose.
        config.tylkoPodglad = true;
        Tdm1StartSteps steps;
        installSchemaStartSteps(steps, SchemaNotices{});
        Tdm1 module(config, Tdm1Services{}, steps);
        QCOMPARE(module.DataModuleCreate(), Tdm1::StartStatus::Connected);
        Tdm1SchemaSession session(module);
        SqlRows rows;
        // The read must succeed and also find nothing. Checking the row list alone would let a
        // failed query pass for a missing table.
        QVERIFY(session.read(
            SqlStatement{QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MY_STRINGS'"), {}},
            &rows, nullptr));
        QVERIFY(rows.isEmpty());
        module.DataModuleDestroy();
    }

    void twoCopiesAtOnce()
    {
        const QString path = copyOf(populated_, QStringLiteral("two-copies"));
        // Two copies of the program start on one database at the same moment.
        // A copy that loses a race for a change tries it once more and finds it
        // done; should it still stop, nothing is left broken and the next start
        // finishes quietly.
        StartOutcome first, second;
        // The threads only fill their own outcome object and make no QTest checks; the outcomes
        // are read after both joins, so no lock is needed.
        std::thread a([&] { first = startProgram(path); });
        std::thread b([&] { second = startProgram(path); });
        a.join();
        b.join();
        // One of the two may stop with an error, but not both: at least one has to reach the last
        // version.
        QVERIFY2(first.result.ok() || second.result.ok(),
                 qPrintable(first.result.error + QLatin1Char('/') + second.result.error));

        StartOutcome next = startProgram(path);
        QVERIFY2(next.result.ok(), qPrintable(next.result.error));
        QCOMPARE(next.warnings, QStringList());
        compareWithFixture(path);
        SchemaTestDatabase d(path);
        QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 370);
        QCOMPARE(d.scalar("select count(*) from KEV120_OPERATORS").toInt(), 100);
        // Both copies may have reached the step that numbers the users, so exact numbers 1 to 3
        // show that none was numbered twice.
        QCOMPARE(d.rows("select ID_OPERATOR from USER_VYX order by ID_OPERATOR"), (QList<QVariantList>{{1}, {2}, {3}}));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestUpgradeDb)
#include "tst_upgrade_db.moc"
