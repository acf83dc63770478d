#pragma once

#include <QString>
#include <QStringList>

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/DbSchemaSession.h"
#include "vyx/core/schema/UpgradeChain.h"

// Points the embedded engine at a private configuration and lock folder below
// the given folder, unless FIREBIRD is already set. Call before the first
// database call; child processes (isql-fb, gbak) inherit it.
bool setUpEmbeddedFirebird(const QString& folder, QString* error);

// One attachment with the two transactions the schema code uses.
class SchemaTestDatabase {
public:
    explicit SchemaTestDatabase(const QString& path);

    // Creates the file with the base schema of version 300 (or, `withBase` false, with no
    // table), owned by the program's database user.
    static void createBase(const QString& path, bool withBase = true);

    schema::SchemaSession& session() { return session_; }
    // Runs statements, failing the calling test when one fails.
    bool exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    QString lastError() const { return error_; }

private:
    db::Connection connection_;
    db::Transaction read_;
    db::Transaction write_;
    schema::DbSchemaSession session_;
    QString error_;
};

// What one start of the program did to the schema.
struct StartOutcome {
    schema::ChainResult result;
    QStringList warnings;  // "caption|text"
    QStringList runLog;
};

StartOutcome startProgram(const QString& path, bool archiveMode = false);
