/*
 * Keeps one row per IP address in the table PROCESY, over a connection of its own.
 * SprawdzZamykanie() finds or inserts the row of the local address, refreshes its time and tells
 * whether its closing flag is set; UstawZamykanie() changes that flag. Reads use one transaction,
 * rolled back around each check so that the next sees the current row, and writes go through
 * another. The row is deleted when the module shuts down, and the last function creates the
 * database with this table.
 */
#include "vyx/core/db/Tdm2.h"

#include <QDateTime>

#include "vyx/core/db/Error.h"

namespace {

db::ConnectionParams params(const Tdm2Config& c)
{
    db::ConnectionParams p;
    p.databaseName = c.databaseName;
    p.user = c.user;
    p.password = c.password;
    p.charset = QStringLiteral("UNICODE_FSS");
    return p;
}

}  // namespace

Tdm2::Tdm2(Tdm2Config config)
    : IBDatabaseLOG(params(config), db::AttachmentRole::Window)
    , IBTransactionLOG(IBDatabaseLOG, db::TransactionKind::ReadCommittedRead)
    , IBTransactionLOG_Set(IBDatabaseLOG, db::TransactionKind::Default)
    , qProcesyMoj(IBTransactionLOG, {QStringLiteral("select * from procesy where IPPROCESU = :IP")})
    , qmaksnumerpr(IBTransactionLOG, {QStringLiteral("select max(NR_WEW) as maks from procesy ")})
    , DodajWpis(IBTransactionLOG_Set,
                {QStringLiteral("insert into procesy (NR_WEW,IPPROCESU,DATAWPISU,ZAMYKANIE,POSTEP)"),
                 QStringLiteral("values  (:NR_WEW, :IPPROCESU, :DATAWPISU, 0 ,0)")})
    , qZmienCzasWpisu(IBTransactionLOG_Set,
                      {QStringLiteral("update procesy set  datawpisu = :DATAWPISU where IPPROCESU = :IP")})
    , IBQueryDeleteLog(
          IBTransactionLOG_Set,
          {QStringLiteral("DELETE"), QStringLiteral("FROM PROCESY"), QStringLiteral("WHERE IPPROCESU = :IPPROCESU")})
    , config_(std::move(config))
{
}

Tdm2::~Tdm2()
{
    DataModuleDestroy();
}

bool Tdm2::Polacz()
{
    // Dropping the old connection first lets the same call serve as a reconnect. The cause of a
    // failure is not passed on, only false.
    Rozlacz();
    try {
        IBDatabaseLOG.setParams(params(config_));
        IBDatabaseLOG.attach();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm2::Rozlacz()
{
    qProcesyMoj.close();
    qmaksnumerpr.close();
    IBDatabaseLOG.detach();
    return true;
}

void Tdm2::CzytajWpis()
{
    // Ending the older transaction first makes this read start in a new one. No value is returned;
    // unlike in SprawdzZamykanie(), an exception reaches the caller, who can tell from it that the
    // read failed.
    IBTransactionLOG.rollbackQuietly();
    qProcesyMoj.close();
    qProcesyMoj.setParam(QStringLiteral("IP"), config_.localIp);
    qProcesyMoj.open();
    qProcesyMoj.close();
    IBTransactionLOG.rollbackQuietly();
}

bool Tdm2::Wykonaj(db::Query& query)
{
    return db::runWrite(query);
}

// False means either that no closing is asked for or that the check failed. If the row cannot be
// read, postep keeps the value the caller passed in.
bool Tdm2::SprawdzZamykanie(int& postep)
{
    try {
        IBTransactionLOG.rollbackQuietly();
        qProcesyMoj.close();
        qProcesyMoj.setParam(QStringLiteral("IP"), config_.localIp);
        qProcesyMoj.open();
        // One clock reading serves the insert, the update and the comparison below; with a second
        // reading, a row just inserted would look old and be written again.
        const QDateTime now = QDateTime::currentDateTime();
        int zamykanie = 0;
        QDateTime heartbeat;
        if (qProcesyMoj.isEmpty()) {
            postep = 0;
            qProcesyMoj.close();
            qmaksnumerpr.open();
            // MAX without grouping gives one row even for an empty table, so the field is there to
            // read. A highest number of 7 makes the new row 8.
            const int maks = qmaksnumerpr.field(QStringLiteral("MAKS")).toInt();
            qmaksnumerpr.close();
            DodajWpis.setParam(QStringLiteral("NR_WEW"), maks + 1);
            DodajWpis.setParam(QStringLiteral("IPPROCESU"), config_.localIp);
            DodajWpis.setParam(QStringLiteral("DATAWPISU"), now);
            if (!Wykonaj(DodajWpis))
                return false;
            heartbeat = now;
        } else {
            zamykanie = qProcesyMoj.field(QStringLiteral("ZAMYKANIE")).toInt();
            heartbeat = qProcesyMoj.field(QStringLiteral("DATAWPISU")).toDateTime();
            postep = qProcesyMoj.field(QStringLiteral("POSTEP")).toInt();
        }
        // The values are already copied into local variables, so the read can end before the row
        // is updated.
        qProcesyMoj.close();
        IBTransactionLOG.rollbackQuietly();
        // Every check refreshes the heartbeat, also one that had grown old while
        // the database could not be reached; a row just made already holds now.
        if (heartbeat != now) {
            qZmienCzasWpisu.setParam(QStringLiteral("DATAWPISU"), now);
            qZmienCzasWpisu.setParam(QStringLiteral("IP"), config_.localIp);
            // The result is left aside: a refresh that returns false does not change the answer
            // about closing.
            Wykonaj(qZmienCzasWpisu);
        }
        return zamykanie != 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm2::UstawZamykanie(int wartosc)
{
    // SprawdzZamykanie() takes any value but 0 as a request to close, so 2 makes it return true
    // and 0 withdraws the request.
    if (wartosc != 0 && wartosc != 2)
        return false;
    try {
        db::Query q(IBTransactionLOG_Set,
                    {wartosc == 2 ? QStringLiteral("update procesy  set zamykanie=2  where IPPROCESU= :IP")
                                  : QStringLiteral("update procesy  set zamykanie=0  where IPPROCESU= :IP")});
        q.setParam(QStringLiteral("IP"), config_.localIp);
        return Wykonaj(q);
    } catch (const std::exception&) {
        return false;
    }
}

void Tdm2::UsunWpis(const QString& ip)
{
    // Shutdown comes here also when the database was never reached or is already detached; there
    // is then nothing to run the delete on.
    if (!IBDatabaseLOG.isConnected())
        return;
    IBQueryDeleteLog.close();
    IBQueryDeleteLog.setParam(QStringLiteral("IPPROCESU"), ip);
    Wykonaj(IBQueryDeleteLog);
}

void Tdm2::DataModuleDestroy()
{
    // The delete needs the connection, so it comes before Rozlacz(). A second call, from the
    // destructor, finds no connection and skips it.
    UsunWpis(config_.localIp);
    Rozlacz();
}

void createDatalogDatabase(const QString& databaseName, const QString& user, const QString& password)
{
    Tdm2Config config;
    config.databaseName = databaseName;
    config.user = user;
    config.password = password;
    // Nothing is caught in this function: a failed creation or table statement reaches the caller
    // as an exception.
    db::Connection connection(params(config), db::AttachmentRole::Worker);
    connection.createDatabase(QStringLiteral("UNICODE_FSS"));
    db::Transaction t(connection, db::TransactionKind::Default);
    db::inTransaction(t, [&] {
        // The query is local to the lambda, so it is gone before inTransaction() ends the
        // transaction it belongs to.
        db::Query ddl(t,
                      {QStringLiteral("CREATE TABLE PROCESY ("), QStringLiteral("  NR_WEW INTEGER NOT NULL,"),
                       QStringLiteral("  IPPROCESU VARCHAR(50) NOT NULL,"), QStringLiteral("  DATAWPISU TIMESTAMP,"),
                       QStringLiteral("  ZAMYKANIE INTEGER DEFAULT 0,"),
                       QStringLiteral("  POSTEP INTEGER DEFAULT 0)")});
        ddl.setParamCheck(false);
        ddl.execSql();
    });
    connection.detach();
}
