#pragma once

#include <functional>

#include <QString>

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Transaction.h"

// The process store: a connection of its own for one worker thread or window, made from
// the connection parameters of the main database module (Tdm1::UtworzMagazyn()). It is
// created, connected, used and destroyed on one thread. The process and sample writers
// build on it.
class TDataModule1 {
public:
    // The writer of "RaportSystem.txt" lines (WykonajSQL reports failed statements there).
    using ReportWriter = std::function<void(const QString&)>;

    // `role`: whom the store's attachment serves (the window's stores end their calls within
    // the window's bound, a worker's keep the workers' limit).
    TDataModule1(const db::ConnectionParams& params, db::AttachmentRole role, ReportWriter raportSystem = {});
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // Opens the connection and starts the read transaction; throws db::Error.
    void Polacz();
    void ZapiszRaportSystem(const QString& text) const;

    db::Connection IBDatabaseVyx;
    // Read committed, record versions, no wait, read only.
    db::Transaction IBTransactionGet;
    // The server's default kind; rolled back when the store goes away while it is active.
    db::Transaction IBTransactionSet;

private:
    ReportWriter raportSystem_;
};

// The "RaportSystem.txt" entry of a failed statement: "Error: ", its lines each followed by
// CR LF, a blank and the error message.
QString WpisBleduZapytania(const QStringList& lines, const QString& message);

// Runs one writing statement in its own transaction, starting it when needed and committing
// it; true on success. On a failure the entry "Error: " + the statement's lines (each followed
// by CR LF) + " " + the error message goes to "RaportSystem.txt", the transaction is rolled
// back and the result is false. Never throws for a failed statement.
bool WykonajSQL(TDataModule1& store, db::Query& statement);
