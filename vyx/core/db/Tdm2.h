#pragma once

#include <QString>

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Transaction.h"

// What the module of "DATALOG.gdb" connects with.
struct Tdm2Config {
    QString databaseName;  // SciezkaBazy of the database folder and "DATALOG.gdb"
    QString user = QStringLiteral("SYSDBA");
    QString password = QStringLiteral("pondicrew");
    QString localIp;  // this copy's key in PROCESY (AdresIP)
};

// The module of the second database "DATALOG.gdb": one row of PROCESY per
// running copy, its heartbeat and the close request of the database tool.
// Main thread only.
class Tdm2 {
public:
    explicit Tdm2(Tdm2Config config);
    // DataModuleDestroy: this copy's row is deleted and the database disconnected.
    ~Tdm2();
    Tdm2(const Tdm2&) = delete;
    Tdm2& operator=(const Tdm2&) = delete;

    // Disconnects, then connects to the configured database; false on any error.
    bool Polacz();
    // Disconnects; false on an error.
    bool Rozlacz();
    // The start's first read: this copy's row of PROCESY (none is there yet at a first start);
    // throws db::Error when the table cannot be read.
    void CzytajWpis();
    bool isConnected() const { return IBDatabaseLOG.isConnected(); }
    // Runs a writing query in its transaction and commits; false (rolled back) on an error.
    bool Wykonaj(db::Query& query);
    // Heartbeat and close-request check: creates this copy's row when missing,
    // refreshes its time, and is true when the row asks the copy to let go of the
    // database (ZAMYKANIE not 0). postep := the row's POSTEP. False on any error.
    bool SprawdzZamykanie(int& postep);
    // The wait window's answer on this copy's row: 2 (qZmienStatus, disconnected and
    // waiting) or 0 (qKAsujStatus, given up waiting). False on an error.
    bool UstawZamykanie(int wartosc);
    // Deletes a copy's row; only while connected.
    void UsunWpis(const QString& ip);
    // UsunWpis for this copy, then Rozlacz.
    void DataModuleDestroy();

    const Tdm2Config& config() const { return config_; }

    db::Connection IBDatabaseLOG;
    db::Transaction IBTransactionLOG;      // read_committed, rec_version, nowait, read
    db::Transaction IBTransactionLOG_Set;  // default kind
    db::Query qProcesyMoj;
    db::Query qmaksnumerpr;
    db::Query DodajWpis;
    db::Query qZmienCzasWpisu;
    db::Query IBQueryDeleteLog;

private:
    Tdm2Config config_;
};

// The file name of the second database.
inline QString datalogFileName()
{
    return QStringLiteral("DATALOG.gdb");
}

// Creates "DATALOG.gdb" with its table PROCESY, as an installation ships it
// (the program itself never creates it). Throws db::Error.
void createDatalogDatabase(const QString& databaseName, const QString& user, const QString& password);
