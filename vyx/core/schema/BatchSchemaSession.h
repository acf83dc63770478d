#pragma once

#include "vyx/core/schema/DbSchemaSession.h"

namespace schema {

// The schema session of a database made now: its changes go into as few transactions as their
// statements allow. Statements that define objects (CREATE, ALTER, DROP, RECREATE, COMMENT) and
// reads of the catalogue run in one open write transaction, which sees what it defined; it is
// committed only before a statement that needs those objects committed (a write of rows, a
// generator set, a read of a table) and by finish(). A failure rolls back what was not
// committed; every change of the chain is safe to run again, so a caller that meets one runs the
// chain again step by step.
class BatchSchemaSession : public DbSchemaSession {
public:
    explicit BatchSchemaSession(db::Transaction& transaction)
        : DbSchemaSession(transaction, transaction)
        , transaction_(transaction)
    {
    }
    // Rolls back what finish() did not commit.
    ~BatchSchemaSession() override;

    using SchemaSession::write;
    bool write(const QList<SqlStatement>& statements, QString* error) override;
    bool read(const SqlStatement& statement, SqlRows* rows, QString* error) override;

    // Commits what is open; false (rolled back, *error set) when the commit failed.
    bool finish(QString* error);
    // Transactions committed so far (tests and the benchmark see how few).
    int commits() const { return commits_; }

private:
    bool commitDefinitions(QString* error);
    bool ensureStarted(QString* error);

    db::Transaction& transaction_;
    bool definitionsOpen_ = false;  // objects defined and not committed yet
    int commits_ = 0;
};

// Whether the statement defines objects (CREATE, ALTER, DROP, RECREATE, COMMENT ON).
bool definesObjects(const QString& sql);

}  // namespace schema
