/*
 * Attaches to a Firebird database or, when it does not exist, creates it with the base tables,
 * generators and key triggers. attachOrCreate() is the way in; it creates through
 * createWithSchema(), which runs the statements of baseSchemaStatements() in one transaction and
 * drops the database if that fails. A quick making works with forced writes off and leaves a mark
 * in the database description. The caller then has to finish it with endMaking(), and until that
 * is done beingMade() reports the database as unfinished.
 */
#include "vyx/core/db/BaseSchema.h"

#include <QFileInfo>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {

// For LOGGERS this makes the trigger LOGGERS_BI. It fills the key only when the insert leaves it
// null; a key given explicitly is kept and does not advance the generator, so a later generated
// number may collide with it. Generators stand outside transactions: a rolled back insert leaves a
// gap in the numbers.
QString keyTrigger(const QString& table, const QString& column, const QString& generator)
{
    return QStringLiteral("CREATE TRIGGER %1_BI FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                          "BEGIN\n"
                          "  IF (NEW.%2 IS NULL) THEN NEW.%2 = GEN_ID(%3, 1);\n"
                          "END")
        .arg(table, column, generator);
}

}  // namespace

// The order matters: tables, then generators, then the triggers that refer to both. Each entry is
// one statement to be run on its own; the trigger bodies contain semicolons, so the list must not
// be joined and split at them.
QStringList baseSchemaStatements()
{
    QStringList s;
    // Besides the key, only CAPTION_LOGGER is required: an insert without a caption is refused.
    s << QStringLiteral("CREATE TABLE LOGGERS (\n"
                        "  ID_LOGGER INTEGER NOT NULL,\n"
                        "  CAPTION_LOGGER VARCHAR(100) NOT NULL,\n"
                        "  COM INTEGER,\n"
                        "  ADDRESS485 INTEGER,\n"
                        "  BAUDRATE INTEGER,\n"
                        "  DEVICECODE VARCHAR(100),\n"
                        "  ERASEBUFFER INTEGER,\n"
                        "  DEVICETYPEINT INTEGER,\n"
                        "  DEVICETYPE VARCHAR(100),\n"
                        "  PROTOCOL INTEGER,\n"
                        "  POS_X INTEGER,\n"
                        "  POS_Y INTEGER,\n"
                        "  ACTIVE_STATUS INTEGER,\n"
                        "  POS_PAGE INTEGER,\n"
                        "  MODIFIED_STAMP TIMESTAMP,\n"
                        "  READ_PROGRAMNUMER INTEGER,\n"
                        "  READ_CYKLNUMER INTEGER,\n"
                        "  READ_STATUSTRANSMISJI INTEGER,\n"
                        "  READ_LASTREADED TIMESTAMP,\n"
                        "  READ_STAN_STEROWNIKA INTEGER,\n"
                        "  FORMAT_TEMPERATURE VARCHAR(10),\n"
                        "  READ_DEVICEDATETIME TIMESTAMP,\n"
                        "  READ_TEMPCHAMBER INTEGER,\n"
                        "  READ_HUMIDITY INTEGER,\n"
                        "  READ_SETHUMIDITY INTEGER,\n"
                        "  READ_SETTEMPCHAMBER INTEGER,\n"
                        "  READ_SOFTVER VARCHAR(10),\n"
                        "  READ_CYCLETIME TIMESTAMP,\n"
                        "  READ_SETCYCLETIME TIMESTAMP,\n"
                        "  READ_PHASE INTEGER,\n"
                        "  READ_PHASEMIN INTEGER,\n"
                        "  READ_SETPHASEMIN INTEGER,\n"
                        "  READ_RELAYS32 INTEGER,\n"
                        "  READ_ADDRESSPREVREG INTEGER,\n"
                        "  READ_ADDRESSLASTREG INTEGER,\n"
                        "  CONSTRAINT PK_LOGGERS PRIMARY KEY (ID_LOGGER))");
    // No foreign key ties ID_LOGGER to LOGGERS, so the database does not keep a controller with
    // processes from being deleted; Tdm1Sterowniki::MaProcesy() answers that question.
    s << QStringLiteral("CREATE TABLE PROCES_MAIN (\n"
                        "  ID_PROCES INTEGER NOT NULL,\n"
                        "  ID_LOGGER INTEGER NOT NULL,\n"
                        "  START_DT TIMESTAMP,\n"
                        "  END_DT TIMESTAMP,\n"
                        "  PROGRAM_NR INTEGER,\n"
                        "  CONTROLLER_PROC_NR INTEGER,\n"
                        "  ALARM_STAT INTEGER,\n"
                        "  REMARKS BLOB SUB_TYPE 0 SEGMENT SIZE 80,\n"
                        "  CONSTRAINT PK_PROCES_MAIN PRIMARY KEY (ID_PROCES))");
    // The readings are SMALLINT and hold -32768 to 32767; a larger value makes the insert fail.
    // ID_PROCES has no foreign key, so deleting a process leaves its samples.
    s << QStringLiteral("CREATE TABLE PROCES_DATA_026 (\n"
                        "  ID_DATA INTEGER NOT NULL,\n"
                        "  ID_PROCES INTEGER NOT NULL,\n"
                        "  SAMPLE_DT TIMESTAMP,\n"
                        "  HUMIDITY SMALLINT,\n"
                        "  TEMPERATURE SMALLINT,\n"
                        "  CYCL_MIN SMALLINT,\n"
                        "  ALARM SMALLINT,\n"
                        "  SET_CYCL_MIN SMALLINT,\n"
                        "  SET_TEMPERATURE SMALLINT,\n"
                        "  SET_HUMIDITY SMALLINT,\n"
                        "  CYCLE SMALLINT,\n"
                        "  PHASETIME1 SMALLINT,\n"
                        "  PHASETIME2 SMALLINT,\n"
                        "  CONSTRAINT PK_PROCES_DATA_026 PRIMARY KEY (ID_DATA))");
    // Its ID_DATA comes from a generator of its own, so an equal number in PROCES_DATA_026 does
    // not by itself link two rows.
    s << QStringLiteral("CREATE TABLE PROCES_DATA_INFO (\n"
                        "  ID_DATA INTEGER NOT NULL,\n"
                        "  CONSTRAINT PK_PROCES_DATA_INFO PRIMARY KEY (ID_DATA))");
    s << QStringLiteral("CREATE TABLE USER_VYX (\n"
                        "  LOGIN_VYX VARCHAR(20) NOT NULL,\n"
                        "  USER_NAME VARCHAR(50) NOT NULL,\n"
                        "  USER_RIGHTS INTEGER,\n"
                        "  MODIFIED_DT TIMESTAMP,\n"
                        "  USER_PASSWD VARCHAR(50),\n"
                        "  CONSTRAINT PK_USER_VYX PRIMARY KEY (LOGIN_VYX))");
    s << QStringLiteral("CREATE TABLE MYEVENTS (\n"
                        "  DT TIMESTAMP NOT NULL,\n"
                        "  ID_EV INTEGER NOT NULL,\n"
                        "  EVENT1 INTEGER,\n"
                        "  ID_OPERATOR INTEGER,\n"
                        "  ID_STATUS INTEGER,\n"
                        "  CONSTRAINT PK_MYEVENTS PRIMARY KEY (ID_EV))");
    s << QStringLiteral("CREATE TABLE MY_BLOB (\n"
                        "  ID_BLOB VARCHAR(50) NOT NULL,\n"
                        "  MY_BLOB BLOB SUB_TYPE 0 SEGMENT SIZE 80,\n"
                        "  CONSTRAINT PK_MY_BLOB PRIMARY KEY (ID_BLOB))");
    s << QStringLiteral("CREATE TABLE IDENTY_PROG (\n"
                        "  ID_PROGRAM INTEGER NOT NULL,\n"
                        "  CAPTION_PROGRAM VARCHAR(100),\n"
                        "  CONSTRAINT PK_IDENTY_PROG PRIMARY KEY (ID_PROGRAM))");
    // Each entry yields one generator and one trigger. USER_VYX, MY_BLOB and IDENTY_PROG are not
    // listed, so an insert into them must bring its own key.
    const struct {
        const char* generator;
        const char* table;
        const char* column;
    } keys[] = {
        {"GEN_LOGGERS", "LOGGERS", "ID_LOGGER"},       {"GEN_ID_PROCES", "PROCES_MAIN", "ID_PROCES"},
        {"GEN_ID_DATA", "PROCES_DATA_026", "ID_DATA"}, {"GEN_ID_DATA_INFO", "PROCES_DATA_INFO", "ID_DATA"},
        {"GEN_MYEVENTS", "MYEVENTS", "ID_EV"},
    };
    for (const auto& k : keys)
        s << QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(k.generator));
    for (const auto& k : keys)
        s << keyTrigger(QLatin1String(k.table), QLatin1String(k.column), QLatin1String(k.generator));
    return s;
}

namespace {

// The description a database carries while it is made.
const QString kMakingMark = QStringLiteral("vyx: being made");

}  // namespace

void createBaseSchema(Connection& connection)
{
    // One transaction: the base schema is there whole or not at all.
    Transaction t(connection, TransactionKind::Default);
    Statement st(t);
    inTransaction(t, [&] {
        for (const QString& sql : baseSchemaStatements()) {
            // Prepared one by one as its turn comes, because a trigger can only be prepared once
            // the table and the generator it names exist.
            st.prepare(sql);
            st.execute();
        }
    });
}

// One table answers for the whole schema, as createBaseSchema() commits all of it or nothing. The
// name is in capitals because Firebird stores unquoted names that way.
bool hasBaseSchema(Transaction& transaction)
{
    Statement st(transaction, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'LOGGERS'"));
    st.execute();
    const bool there = st.next() && st.value(0).toInt() > 0;
    st.close();
    return there;
}

// Either sign is enough: the mark in the description, or no relation that is not a system one. A
// null system flag counts as 0, that is, as a user's. A finished base schema has 8 tables and a
// null description, so neither sign holds.
bool beingMade(Transaction& transaction)
{
    // A database with no table of its own was broken off between its creation and its mark.
    Statement st(transaction,
                 QStringLiteral("select RDB$DESCRIPTION, (select count(*) from RDB$RELATIONS"
                                " where coalesce(RDB$SYSTEM_FLAG, 0) = 0) from RDB$DATABASE"));
    st.execute();
    const bool marked = st.next() && (st.value(0).toString() == kMakingMark || st.value(1).toInt() == 0);
    st.close();
    return marked;
}

// Turns forced writes on and then removes the mark. In this order a break in between leaves the
// mark, and beingMade() still reports the database. The connection is detached and attached again,
// so its transactions and statements must be finished before the call.
void endMaking(Connection& connection)
{
    const ConnectionParams params = connection.params();
    ConnectionParams owner = params;
    owner.forcedWrites = true;
    // The setting is applied by an attach, so changing the parameters of an open connection would
    // not be enough.
    connection.detach();
    connection.setParams(owner);
    try {
        connection.attach();
    } catch (...) {
        // The caller gets its own parameters back, but the connection stays detached.
        connection.setParams(params);
        throw;
    }
    connection.setParams(params);
    Transaction t(connection, TransactionKind::Default);
    inTransaction(t, [&] { Statement(t, QStringLiteral("COMMENT ON DATABASE IS NULL")).execute(); });
}

namespace {

void createWithSchema(Connection& connection, bool quickly)
{
    const ConnectionParams params = connection.params();
    // Without forced writes the pages may wait in the system's cache, which is faster, but a crash
    // can then damage the file; the mark written below covers that time.
    if (quickly) {
        // The attach after the creation sets forced writes off; later attaches leave them.
        ConnectionParams noWait = params;
        noWait.forcedWrites = false;
        connection.setParams(noWait);
    }
    try {
        connection.createDatabase();
    } catch (...) {
        // The changed parameters must not outlive the creation, whether it fails or succeeds;
        // otherwise later attaches would ask for forced writes off again.
        connection.setParams(params);
        throw;
    }
    connection.setParams(params);
    try {
        // The mark first, in its own transaction: from here on a making broken off at any point
        // is known at the next start (see beingMade()).
        if (quickly) {
            Transaction t(connection, TransactionKind::Default);
            inTransaction(t, [&] {
                Statement(t, QStringLiteral("COMMENT ON DATABASE IS %1").arg(sqlStringLiteral(kMakingMark))).execute();
            });
        }
        createBaseSchema(connection);
    } catch (const Error&) {
        // Left in place, the half-made database would be attached as an existing one next time. An
        // error of the drop itself is swallowed, so the rethrow below reports the one that broke
        // the making.
        try {
            connection.dropDatabase();
        } catch (const Error&) {
        }
        throw;
    }
}

}  // namespace

// Returns true only when the database was created. After a quick creation the caller still owes
// endMaking() on the same database.
bool attachOrCreate(Connection& connection, const std::function<void()>& creating, bool quickly)
{
    const QString& name = connection.databaseName();
    if (!vyx::isServerDatabaseName(name)) {
        // A local file can be looked for directly. If it exists, an error of the attach goes to
        // the caller and never leads to a creation over it.
        if (QFileInfo::exists(name)) {
            connection.attach();
            return false;
        }
    } else {
        // The file on a server cannot be looked for from here, so the attach itself is the test.
        // Only a missing file leads on to the creation; a refused login or an unreachable server
        // is rethrown.
        try {
            connection.attach();
            return false;
        } catch (const Error& e) {
            if (!e.isMissingFile())
                throw;
        }
    }
    // Called only once it is certain that a database will be made, just before the work starts; an
    // empty function is allowed.
    if (creating)
        creating();
    createWithSchema(connection, quickly);
    return true;
}

}  // namespace db
