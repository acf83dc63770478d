#pragma once

#include "vyx/core/schema/SchemaSession.h"

namespace db {
class Transaction;
}

namespace schema {

// The schema session over the database layer: reads in the connection's shared
// read transaction (started when it is not active, left active), writes in a
// short write transaction started and committed for each batch; a write
// transaction still active from elsewhere is rolled back first.
class DbSchemaSession : public SchemaSession {
public:
    DbSchemaSession(db::Transaction& readTransaction, db::Transaction& writeTransaction)
        : read_(readTransaction)
        , write_(writeTransaction)
    {
    }

    using SchemaSession::write;
    bool write(const QList<SqlStatement>& statements, QString* error) override;
    bool read(const SqlStatement& statement, SqlRows* rows, QString* error) override;

private:
    db::Transaction& read_;
    db::Transaction& write_;
};

}  // namespace schema
