#pragma once

#include <exception>

#include "vyx/core/schema/SchemaSession.h"

namespace db {
class Transaction;
}

namespace schema {

// The schema session over the database layer: reads in the connection's shared
// read transaction (started when it is not active, left active), writes in a
// short write transaction started and committed for each batch; a write
// transaction still active from elsewhere is rolled back first. Once a failure
// has lost the connection, every later call fails at once.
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
    bool connectionLost() const override { return lost_; }
    // A call of this session failed (reads that turn a failure into an empty value, such as
    // SettingsRows::CzytajUstawienie, are told apart from a row that is not there by it).
    bool anyFailure() const { return bool(failure_); }

    // Throws the last failure again, the database's own error (db::Error with `otherwise` when
    // none was kept): a caller that cannot go on without what failed passes it up.
    [[noreturn]] void rethrowFailure(const QString& otherwise) const;

protected:
    // Keeps the failure (and whether it lost the connection); false, *error set.
    bool failed(const std::exception& e, QString* error);

private:
    db::Transaction& read_;
    db::Transaction& write_;
    bool lost_ = false;
    std::exception_ptr failure_;
};

}  // namespace schema
