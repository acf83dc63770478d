/*
 * Runs Tdm1 against a real database file in a temporary folder, from its creation to a final check
 * of the file with gfix. One module, dm_, is opened in initTestCase and shared by most tests,
 * while tests of the start-up make modules of their own. Messages and log entries arrive in three
 * lists through the services' callbacks, and a test that provokes them empties the lists for the
 * next one. Qt Test runs the slots in the order they are declared, and the order matters: later
 * tests add tables and rows that earlier ones must not find, and the last one closes dm_.
 */
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <atomic>

#include "DbTestSupport.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace {

// The list reopened, as the windows refresh it.
void reopen(db::Query& q)
{
    // An open query keeps the rows it has read, so rows written since then show only after closing
    // and opening it.
    q.close();
    q.open();
}

}  // namespace

// The main database module on the embedded engine: creation of a missing database with the
// base schema, the statement routines, the process store and the start-up without a
// connection.
class TestTdm1 : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // What the module showed, wrote to the error log and wrote to the system report, in the order
    // of the calls. Several tests compare the lists or their sizes exactly, so a leftover entry
    // from one test would fail another.
    QStringList shown_, errorLog_, raportSystem_;
    std::unique_ptr<Tdm1> dm_;

    // The file name is asked from the module, so that this is the file it would use by itself in a
    // program folder.
    QString dbPath() const { return dir_.filePath(Tdm1::nazwaPlikuBazy()); }

    // The callbacks hold this object's pointer, so a module made with them must not outlive the
    // test object.
    Tdm1Services services()
    {
        Tdm1Services s;
        s.pokazKomunikat = [this](const QString& t) { shown_ << t; };
        s.zapiszErrorLog = [this](const QString& t) { errorLog_ << t; };
        s.zapiszRaportSystem = [this](const QString& t) { raportSystem_ << t; };
        return s;
    }

    // Only builds the module; nothing is connected until the caller runs DataModuleCreate, whose
    // result the tests check.
    std::unique_ptr<Tdm1> openModule(const QString& name)
    {
        Tdm1Config config;
        config.databaseName = name;
        return std::make_unique<Tdm1>(config, services());
    }

    // Writes one logger through the shared writing query and returns what WykonajZapis returned.
    // An id of 0 is bound as NULL instead of the number. The parameter check is on only for this
    // statement and is switched off again on success and failure alike, because other tests use
    // the same query with plain text.
    bool insertLogger(int id, const QVariant& caption, int com)
    {
        db::Query& q = dm_->IBQueryTemporarySet;
        q.setParamCheck(true);
        q.setSql(QStringList{"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ACTIVE_STATUS)",
                             "values (:ID, :CAPTION, :COM, 1)"});
        q.setParam("ID", id == 0 ? QVariant() : QVariant(id));
        q.setParam("CAPTION", caption);
        q.setParam("COM", com);
        const bool ok = dm_->WykonajZapis(q);
        q.setParamCheck(false);
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The file must be missing here, or bazaUtworzona below would have nothing to report.
        QVERIFY(!QFile::exists(dbPath()));
        // No settings: the program folder's database, opened by the embedded engine.
        dm_ = openModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        QVERIFY2(shown_.isEmpty(), qPrintable(shown_.join('\n')));
        QVERIFY(dm_->bazaUtworzona());
        QVERIFY(QFile::exists(dbPath()));
        QVERIFY(dm_->isConnected());
        // After the start the reading transaction stays open for the lists, while the writing one
        // is open only during a write. Later tests check this again after good and failed writes.
        QVERIFY(dm_->IBTransactionGet.isActive());
        QVERIFY(!dm_->IBTransactionSet.isActive());
        QVERIFY(dm_->IBQuerySterownikiAll.isOpen());
        QVERIFY(dm_->IBQuerySterownikiMonitor.isOpen());
        QVERIFY(dm_->IBQueryProgramAll.isOpen());
        // The text is compared to the character, with the space at its end.
        QCOMPARE(dm_->IBQueryProgramAll.text(), QStringLiteral("Select * From IDENTY_PROG Order by ID_PROGRAM "));
    }

    // Lets the module go before dir_ removes the folder with its file.
    void cleanupTestCase() { dm_.reset(); }

    void programFolderDefaultsAndLogs()
    {
        // No database folder in the settings: the program folder's "vyx3.gdb", embedded.
        QTemporaryDir programFolder;
        vyx::ProcessSettings& settings = vyx::processSettings();
        // The settings belong to the whole process, so the test starts from the defaults and puts
        // them back at its end for the tests after it.
        settings.resetToDefaults();
        settings.setProgramFolder(programFolder.path());
        const Tdm1Config config = Tdm1Config::fromProcessSettings();
        QCOMPARE(config.databaseName, programFolder.filePath("vyx3.gdb"));
        QCOMPARE(config.login.user, QStringLiteral("XVFLFQ"));
        QCOMPARE(config.login.password, QStringLiteral("pondicrew"));
        {
            // The inner block ends this module, and with it its connection, before the settings
            // are pointed at another database.
            Tdm1 dm(config);
            QCOMPARE(dm.DataModuleCreate(), Tdm1::StartStatus::Connected);
            QVERIFY(dm.bazaUtworzona());
            QVERIFY(QFile::exists(programFolder.filePath("vyx3.gdb")));
        }
        // Without a server the message goes to the program folder's "ErrorLog.txt".
        QTcpServer probe;
        // Listening for a moment gets a free port from the system; once the probe is closed,
        // nothing answers there and a connection is refused at once.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        settings.databaseFolder = QStringLiteral("localhost/%1:%2").arg(probe.serverPort()).arg(programFolder.path());
        probe.close();
        Tdm1Services quiet;
        // Only the message box is replaced. The error log is left without a callback, so the
        // module's own writing to the file is what gets tested.
        quiet.pokazKomunikat = [](const QString&) {};
        Tdm1 dm(Tdm1Config::fromProcessSettings(), quiet);
        QCOMPARE(dm.DataModuleCreate(), Tdm1::StartStatus::NoConnection);
        QFile errorLog(programFolder.filePath("ErrorLog.txt"));
        QVERIFY(errorLog.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(errorLog.readAll()).contains("Failed to establish a connection"));
        settings.resetToDefaults();
    }

    void existingDatabaseIsOpenedNotCreated()
    {
        // A second module on the file that dm_ still has open: both are connected at the same
        // time.
        auto second = openModule(dbPath());
        QCOMPARE(second->DataModuleCreate(), Tdm1::StartStatus::Connected);
        QVERIFY(!second->bazaUtworzona());
    }

    void archiveModeCreatesNothing()
    {
        // With tylkoPodglad set, a missing database is a failed start, not a reason to create one.
        // The failure is logged once, and the lists are then emptied for the tests that compare
        // them.
        Tdm1Config config;
        config.databaseName = dir_.filePath("archive/vyx3.gdb");
        config.tylkoPodglad = true;
        Tdm1 archive(config, services());
        QCOMPARE(archive.DataModuleCreate(), Tdm1::StartStatus::NoConnection);
        QVERIFY(!QFile::exists(config.databaseName));
        QCOMPARE(errorLog_.size(), 1);
        shown_.clear();
        errorLog_.clear();
    }

    void startSteps_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QStringList>("calls");
        // The number returned by the version step is handed to the upgrade step: 312 gives
        // "upgrade 312". The archive row has the same steps in the same order, but without the
        // upgrade, which would change the database.
        QTest::newRow("normal") << false << QStringList{"version", "upgrade 312", "generators", "after", "ftp"};
        QTest::newRow("archive") << true << QStringList{"version", "generators", "after", "ftp"};
    }
    void startSteps()
    {
        QFETCH(bool, archive);
        QFETCH(QStringList, calls);
        QStringList made;
        Tdm1StartSteps steps;
        steps.czytajWersjeBazy = [&](Tdm1& dm) -> int {
            // The step records a different text if it is called too early, so the one comparison
            // of the lists at the end checks the state at each call as well as the order.
            made << (dm.IBTransactionGet.isActive() ? "version" : "version without the read transaction");
            return 312;
        };
        steps.aktualizujSchemat = [&](Tdm1&, int v) { made << QStringLiteral("upgrade %1").arg(v); };
        steps.synchronizujGeneratory = [&](Tdm1&) { made << "generators"; };
        // This step has to come after the lists are opened, and the generators step before that,
        // as failureAfterConnectingEndsTheStart shows.
        steps.poPolaczeniu
            = [&](Tdm1& dm) { made << (dm.IBQuerySterownikiAll.isOpen() ? "after" : "after, lists closed"); };
        steps.uruchomBrameFtp = [&](Tdm1&) { made << "ftp"; };
        Tdm1Config config;
        config.databaseName = dbPath();
        config.tylkoPodglad = archive;
        Tdm1 dm(config, services(), steps);
        QCOMPARE(dm.DataModuleCreate(), Tdm1::StartStatus::Connected);
        QCOMPARE(made, calls);
    }

    void failureAfterConnectingEndsTheStart()
    {
        Tdm1StartSteps steps;
        // The connection is already made when this step throws, so the start has to undo it.
        // DataModuleCreate catches the error and reports it by its result; nothing is thrown to
        // the caller.
        steps.synchronizujGeneratory = [](Tdm1&) { throw db::Error(QStringLiteral("generator trouble")); };
        bool after = false;
        steps.poPolaczeniu = [&](Tdm1&) { after = true; };
        Tdm1Config config;
        config.databaseName = dbPath();
        Tdm1 dm(config, services(), steps);
        QCOMPARE(dm.DataModuleCreate(), Tdm1::StartStatus::NoConnection);
        QVERIFY(!dm.isConnected());
        // The step is still known after the disconnection, and the message names it.
        QCOMPARE(dm.krokStartu(), Tdm1::StartStep::GeneratorCheck);
        // The log gets the bare error text, while the box puts the database and the step before
        // it.
        QCOMPARE(errorLog_, QStringList{"generator trouble"});
        // One box: the database, the step, then the error (the embedded engine: no hint).
        QCOMPARE(shown_,
                 QStringList{QString::fromUtf8("Основная база данных %1: запуск программы прерван на шаге "
                                               "«проверка генераторов».\rgenerator trouble")
                                 .arg(dbPath())});
        // Nothing after the failed step ran.
        QVERIFY(!dm.IBQuerySterownikiAll.isOpen());
        QVERIFY(!after);
        shown_.clear();
        errorLog_.clear();
    }

    // Compares the created tables with the fixture, using the text that isql-fb extracts from the
    // file. The sets of table names must be equal, so this has to run before triggerScript adds
    // SCRIPT_T to the same database.
    void baseSchemaAsWritten()
    {
        const dbtest::ToolResult r = dbtest::runTool("isql-fb", {"-x", "-user", "SYSDBA", dbPath()});
        QCOMPARE(r.exitCode, 0);
        const auto actual = dbtest::tablesFromExtract(r.output);
        const auto expected = dbtest::tablesFromFixture(helpers::testSourceDir() + QStringLiteral("/base_schema.txt"));
        // Guards against a fixture that was read only in part: without it, two equally short sets
        // would pass.
        QCOMPARE(expected.size(), 8);
        QCOMPARE(actual.keys(), expected.keys());
        // Comparing table by table lets a failure stop at the one that differs.
        for (const QString& table : expected.keys())
            QCOMPARE(actual[table], expected[table]);
        // Generators are not in the table comparison, so each is looked for in the extract by its
        // statement.
        for (const char* generator :
             {"GEN_LOGGERS", "GEN_ID_PROCES", "GEN_ID_DATA", "GEN_ID_DATA_INFO", "GEN_MYEVENTS"})
            QVERIFY2(r.output.contains(QStringLiteral("CREATE GENERATOR %1;").arg(generator)), generator);
    }

    // Each row has an insert that gives no key, the generator that should supply it and a query
    // for the highest key in the table. Rows with larger keys set by hand would break the
    // comparison, so this runs before the tests that insert loggers 100 and up.
    void keysComeFromGenerators_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("keyQuery");
        QTest::newRow("LOGGERS") << "insert into LOGGERS (CAPTION_LOGGER) values ('gen')"
                                 << "GEN_LOGGERS"
                                 << "select max(ID_LOGGER) from LOGGERS";
        QTest::newRow("PROCES_MAIN") << "insert into PROCES_MAIN (ID_LOGGER, PROGRAM_NR) values (1, 2)"
                                     << "GEN_ID_PROCES"
                                     << "select max(ID_PROCES) from PROCES_MAIN";
        QTest::newRow("PROCES_DATA_026") << "insert into PROCES_DATA_026 (ID_PROCES, TEMPERATURE) values (1, 800)"
                                         << "GEN_ID_DATA"
                                         << "select max(ID_DATA) from PROCES_DATA_026";
        QTest::newRow("PROCES_DATA_INFO") << "insert into PROCES_DATA_INFO (ID_DATA) values (null)"
                                          << "GEN_ID_DATA_INFO"
                                          << "select max(ID_DATA) from PROCES_DATA_INFO";
        QTest::newRow("MYEVENTS") << "insert into MYEVENTS (DT, EVENT1) values (current_timestamp, 5)"
                                  << "GEN_MYEVENTS"
                                  << "select max(ID_EV) from MYEVENTS";
    }
    void keysComeFromGenerators()
    {
        QFETCH(QString, insert);
        QFETCH(QString, generator);
        QFETCH(QString, keyQuery);
        db::Query& set = dm_->IBQueryTemporarySet;
        // Two inserts, so that the generator is seen to move: from a start of 0 it ends at 2 or
        // more, as the last check asks.
        for (int i = 0; i < 2; ++i) {
            set.setSql(insert);
            QVERIFY(dm_->WykonajZapis(set));
        }
        db::Query& get = dm_->IBQueryTemporaryGet;
        // A step of 0 reads the generator's present value without using up a number.
        get.setSql(QStringLiteral("select GEN_ID(%1,0) AS GENID from RDB$DATABASE").arg(generator));
        get.open();
        const qint64 genId = get.field("GENID").toLongLong();
        get.setSql(keyQuery);
        get.open();
        QCOMPARE(get.field(0).toLongLong(), genId);
        QVERIFY(genId >= 2);
    }

    void primaryKeyViolation()
    {
        db::Query& q = dm_->IBQueryTemporarySet;
        q.setParamCheck(true);
        q.setSql(QStringList{"insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM)", "values (:ID, :CAPTION)"});
        q.setParam("ID", 7);
        q.setParam("CAPTION", "first");
        QVERIFY(dm_->WykonajZapis(q));
        QVERIFY(!dm_->IBTransactionSet.isActive());
        // Parameters keep their values between runs, so ID is still 7 and only the caption
        // changes; the key is taken and the write fails.
        q.setParam("CAPTION", "again");
        QVERIFY(!dm_->WykonajZapis(q));
        // A failed write must end its transaction as well, or the next one would find it still
        // open.
        QVERIFY(!dm_->IBTransactionSet.isActive());
        // The caption is still "again" from the refused write, so the table ends with 7 "first"
        // and 8 "again".
        q.setParam("ID", 8);
        QVERIFY(dm_->WykonajZapis(q));
        q.setParamCheck(false);
        // Nothing shown, nothing logged.
        QVERIFY(shown_.isEmpty());
        QVERIFY(raportSystem_.isEmpty());
        dm_->OtworzListeProgramow("CAPTION_PROGRAM");
        // The refused row is absent, and sorting by caption puts "again" before "first". The count
        // of 2 holds only while no other test has added programs, so
        // processStoreLogsFailedStatement, which adds 500 and 501, comes later.
        QCOMPARE(dm_->IBQueryProgramAll.recordCount(), 2);
        QCOMPARE(dm_->IBQueryProgramAll.field("CAPTION_PROGRAM").toString(), QStringLiteral("again"));
    }

    void hostileTextRoundTrip()
    {
        // A quote, a semicolon, a comment mark and letters outside ASCII in one value: bound as a
        // parameter, it has to come back unchanged and not act as SQL.
        const QString text = QString::fromUtf8("Komora 'A'; drop table LOGGERS; -- Łódź");
        QVERIFY(insertLogger(100, text, 3));
        reopen(dm_->IBQuerySterownikiAll);
        db::Query& all = dm_->IBQuerySterownikiAll;
        // This is the column number of ID_LOGGER in the model; the rows are counted by r.
        const int row = all.model().fieldIndex("ID_LOGGER");
        bool found = false;
        for (int r = 0; r < all.recordCount(); ++r) {
            if (all.model().value(r, row).toInt() == 100) {
                QCOMPARE(all.model().value(r, "CAPTION_LOGGER").toString(), text);
                found = true;
            }
        }
        QVERIFY(found);
        // The same text through a process store and through isql-fb.
        auto store = dm_->UtworzMagazyn(db::AttachmentRole::Window);
        // The store has a connection of its own, so finding the row here also shows that the write
        // was committed.
        db::Query get(store->IBTransactionGet, {"select CAPTION_LOGGER from LOGGERS where ID_LOGGER = :ID"});
        get.setParam("ID", 100);
        get.open();
        QCOMPARE(get.field(0).toString(), text);
        // With "set list on" isql prints each column as a name and value on its own line, which
        // lets the text be found whole.
        const dbtest::ToolResult r
            = dbtest::isql(dbPath(), "set list on; select CAPTION_LOGGER from LOGGERS where ID_LOGGER = 100;");
        QVERIFY2(r.output.contains(text), qPrintable(r.output));
    }

    // Unlike WykonajZapis, whose refused write in primaryKeyViolation leaves no entry, WykonajSQL
    // reports a failed statement to the module's system report.
    void processStoreLogsFailedStatement()
    {
        auto store = dm_->UtworzMagazyn(db::AttachmentRole::Window);
        QVERIFY(store->IBDatabaseVyx.isConnected());
        QCOMPARE(store->IBDatabaseVyx.databaseName(), dbPath());
        db::Query q(store->IBTransactionSet,
                    {"insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM)", "values (:ID, 'x')"});
        q.setParam("ID", 500);
        QVERIFY(WykonajSQL(*store, q));
        QVERIFY(raportSystem_.isEmpty());
        // The same statement with the same ID 500 again: the first run has taken the key.
        QVERIFY(!WykonajSQL(*store, q));
        QVERIFY(!store->IBTransactionSet.isActive());
        QCOMPARE(raportSystem_.size(), 1);
        const QString entry = raportSystem_.first();
        // The entry is the SQL with its lines joined by \r\n and the parameter still as :ID, then
        // the server's message after a space. Only the beginning is compared, since more text may
        // follow.
        QVERIFY2(
            entry.startsWith("Error: insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM)\r\nvalues (:ID, 'x')\r\n "
                             "violation of PRIMARY or UNIQUE KEY constraint"),
            qPrintable(entry));
        // Emptied for the next test, which expects no entries; then ID 501 shows that the store
        // and the query still work after the failure.
        raportSystem_.clear();
        q.setParam("ID", 501);
        QVERIFY(WykonajSQL(*store, q));
    }

    void processStoresOnWorkerThreads()
    {
        // Each worker makes its own store from the module's connection parameters and
        // writes through its own connection while the main thread reads.
        std::atomic<int> written{0};
        auto work = [&](int base) {
            // The store is made inside the thread function, so that its connection is opened and
            // used on the same thread.
            auto store = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
            db::Query q(store->IBTransactionSet, {"insert into PROCES_MAIN (ID_LOGGER, PROGRAM_NR) values (:L, :P)"});
            for (int i = 0; i < 50; ++i) {
                q.setParam("L", base);
                q.setParam("P", i);
                // Both threads count here, hence the atomic; a failed write is left out of the
                // count and would show as a total below 100.
                if (WykonajSQL(*store, q))
                    ++written;
            }
        };
        std::unique_ptr<QThread> a(QThread::create(work, 7001));
        std::unique_ptr<QThread> b(QThread::create(work, 7002));
        a->start();
        b->start();
        db::Query count(dm_->IBTransactionGet, {"select count(*) from PROCES_MAIN where ID_LOGGER in (7001, 7002)"});
        count.open();
        // The workers may be anywhere between their first and last insert, so only the upper
        // limit, 2 times 50, can be checked here.
        QVERIFY(count.field(0).toInt() <= 100);
        QVERIFY(a->wait(helpers::testLimitMs()));
        QVERIFY(b->wait(helpers::testLimitMs()));
        QCOMPARE(written.load(), 100);
        // Opened again, the same query must see what the workers committed after its first
        // reading.
        count.open();
        QCOMPARE(count.field(0).toInt(), 100);
        QVERIFY(raportSystem_.isEmpty());
    }

    void triggerScript()
    {
        // The semicolons in the trigger's body and in the constant 'x;' must not split the script,
        // which is why the terminator is ^ around it.
        dm_->IBScript1.run("CREATE TABLE SCRIPT_T (ID INTEGER NOT NULL, NAME VARCHAR(20));\n"
                           "CREATE GENERATOR GEN_SCRIPT_T;\n"
                           "SET TERM ^ ;\n"
                           "CREATE TRIGGER SCRIPT_T_BI FOR SCRIPT_T ACTIVE BEFORE INSERT POSITION 0 AS\n"
                           "BEGIN\n"
                           "  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_SCRIPT_T, 1);\n"
                           "  NEW.NAME = 'x;' || COALESCE(NEW.NAME, '');\n"
                           "END^\n"
                           "SET TERM ; ^\n");
        // The script's own transaction is finished when run returns, so the new table can be used
        // at once through the other transactions.
        QVERIFY(!dm_->IBTransactionScript1.isActive());
        db::Query& set = dm_->IBQueryTemporarySet;
        set.setSql("insert into SCRIPT_T (NAME) values ('y')");
        QVERIFY(dm_->WykonajZapis(set));
        db::Query get(dm_->IBTransactionGet, {"select ID, NAME from SCRIPT_T"});
        get.open();
        // The trigger does both: the missing ID takes the generator's first number, 1, and NAME
        // becomes 'x;' joined with 'y'.
        QCOMPARE(get.field("ID").toInt(), 1);
        QCOMPARE(get.field("NAME").toString(), QStringLiteral("x;y"));
        // A failing script is rolled back whole.
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 dm_->IBScript1.run("CREATE TABLE SCRIPT_U (ID INTEGER);\n"
                                                    "CREATE TABLE SCRIPT_T (ID INTEGER);"));
        QVERIFY(!dm_->IBTransactionScript1.isActive());
        // SCRIPT_U was created without trouble before the second statement failed on the existing
        // SCRIPT_T, so its absence from the system table shows that the rollback took it back too.
        get.setSql("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SCRIPT_U'");
        get.open();
        QCOMPARE(get.field(0).toInt(), 0);
    }

    void sortHelper()
    {
        QVERIFY(insertLogger(201, "b-second", 5));
        QVERIFY(insertLogger(202, "a-first", 9));
        db::Query& all = dm_->IBQuerySterownikiAll;
        QVERIFY(dm_->UstawSortowanie(all, "COM", false));
        // The sort line is replaced as a whole and the query opened again. False as the last
        // argument gives DESC, followed by a space.
        QCOMPARE(all.sqlLines(), (QStringList{"Select *", "From LOGGERS", "ORDER BY COM DESC "}));
        // 9 is the largest COM given to insertLogger so far, so logger 202 comes first.
        QCOMPARE(all.field("COM").toInt(), 9);
        QVERIFY(dm_->UstawSortowanie(all, "CAPTION_LOGGER", true));
        // Ascending order leaves the place of DESC empty, hence two spaces at the end.
        QCOMPARE(all.sqlLines().last(), QStringLiteral("ORDER BY CAPTION_LOGGER  "));
        QStringList captions;
        for (int r = 0; r < all.recordCount(); ++r)
            captions << all.model().value(r, "CAPTION_LOGGER").toString();
        // The expected order is by UTF-8 bytes, as the database compares here, not by a language's
        // rules: the capital K of "Komora" comes before "a-first".
        QStringList sorted = captions;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        QCOMPARE(captions, sorted);
        // A sort name that is not a plain column name changes nothing.
        QVERIFY(!dm_->UstawSortowanie(all, "COM; delete from LOGGERS", true));
        QCOMPARE(all.sqlLines().last(), QStringLiteral("ORDER BY CAPTION_LOGGER  "));

        // String constants keep their case; parameters keep their values.
        db::Query q(dm_->IBTransactionGet,
                    {"select ID_LOGGER, CAPTION_LOGGER from LOGGERS",
                     "where CAPTION_LOGGER <> 'a-first order by x' and ID_LOGGER = :ID_LOGGER", "order by ID_LOGGER"});
        // Sets ID_LOGGER to 201 and opens the query, which leaves the one row "b-second".
        dm_->OtworzDlaSterownika(201, q);
        QCOMPARE(q.recordCount(), 1);
        // The constant contains "order by" as well; only the real clause in the last line may be
        // exchanged. The query is open again afterwards with 201 still bound, so it finds the same
        // single row.
        QVERIFY(dm_->UstawSortowanie(q, "COM", true));
        QCOMPARE(
            q.sqlLines(),
            (QStringList{"select ID_LOGGER, CAPTION_LOGGER from LOGGERS",
                         "where CAPTION_LOGGER <> 'a-first order by x' and ID_LOGGER = :ID_LOGGER", "ORDER BY COM  "}));
        QCOMPARE(q.param("ID_LOGGER").toInt(), 201);
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.field("CAPTION_LOGGER").toString(), QStringLiteral("b-second"));
    }

    void noServer()
    {
        // The probe borrows a free port and gives it back, so the connection is refused and the
        // test does not wait for a time limit.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        shown_.clear();
        errorLog_.clear();
        auto dm = openModule(QStringLiteral("localhost/%1:%2").arg(port).arg(dir_.filePath("remote.gdb")));
        QCOMPARE(dm->DataModuleCreate(), Tdm1::StartStatus::NoConnection);
        QVERIFY(!dm->isConnected());
        // One failed start makes one log entry and one box.
        QCOMPARE(errorLog_.size(), 1);
        QVERIFY2(errorLog_.first().contains("Failed to establish a connection"), qPrintable(errorLog_.first()));
        QCOMPARE(shown_.size(), 1);
        // The box is the database and the step, then the hint of podpowiedzBrakuPolaczenia for a
        // connection that could not be made, then the same text as in the log.
        QCOMPARE(shown_.first(),
                 QString::fromUtf8("Основная база данных %1: запуск программы прерван на шаге «подключение к базе "
                                   "данных».\rПроверьте, запущенный ли сервер Firebird\r")
                         .arg(dm->config().databaseName)
                     + errorLog_.first());
        shown_.clear();
        errorLog_.clear();
    }

    void sharedWithIsqlThenValid()
    {
        // The program and isql-fb on one file at the same time.
        dbtest::ToolResult r = dbtest::isql(dbPath(),
                                            "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM) "
                                            "values (300, 'from isql', 4); commit;");
        QCOMPARE(r.exitCode, 0);
        QVERIFY(insertLogger(301, "from the program", 4));
        reopen(dm_->IBQuerySterownikiAll);
        db::Query count(dm_->IBTransactionGet, {"select count(*) from LOGGERS where ID_LOGGER in (300, 301)"});
        count.open();
        QCOMPARE(count.field(0).toInt(), 2);
        // Each side has written one row and each counts both: the module above, isql-fb here.
        r = dbtest::isql(dbPath(), "set list on; select count(*) as N from LOGGERS where ID_LOGGER in (300, 301);");
        QVERIFY2(r.output.contains(QRegularExpression("N\\s+2")), qPrintable(r.output));

        // Full validation needs the file to itself, so the module disconnects first. This makes
        // the test the last that can use dm_; a new test needing the connection has to be declared
        // before it.
        dm_->DataModuleDestroy();
        QVERIFY(!dm_->isConnected());
        r = dbtest::runTool("gfix", {"-v", "-full", "-user", "SYSDBA", dbPath()});
        QCOMPARE(r.exitCode, 0);
        // gfix prints nothing when it finds no damage, so any output is a failure even with exit
        // code 0.
        QVERIFY2(r.output.trimmed().isEmpty(), qPrintable(r.output));
    }
};

// Makes an application object without a GUI, which is enough for the sockets and threads used
// here.
QTEST_GUILESS_MAIN(TestTdm1)
#include "tst_tdm1.moc"
