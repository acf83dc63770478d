#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace schema {

// One SQL statement with its bound parameters (QString, integers, bool, or a
// null QVariant for NULL). Values are never pasted into the text.
struct SqlStatement {
    QString sql;
    QVariantList params;
    // A read of the catalogue (the RDB$ tables) only: it sees the definitions of its own
    // transaction, none of a table's rows.
    bool catalogue = false;
};

using SqlRows = QList<QVariantList>;

// What the schema code needs of a database connection. The database layer
// provides the implementation; tests may provide their own.
class SchemaSession {
public:
    virtual ~SchemaSession() = default;

    // Runs the statements in order in one short write transaction and commits
    // it. On an error the transaction is rolled back, *error (when given) gets
    // the database's message and the result is false.
    virtual bool write(const QList<SqlStatement>& statements, QString* error) = 0;

    // Runs one reading statement in the shared read-committed read transaction
    // and returns all its rows. Integers come back as integer variants, texts
    // as QString, NULL as a null variant.
    virtual bool read(const SqlStatement& statement, SqlRows* rows, QString* error) = 0;

    // Whether a failure left the session without its connection (it broke, or the server was
    // given up): nothing more can be done on it, and a failed step is not the step's fault.
    virtual bool connectionLost() const { return false; }

    // Convenience forms.
    bool write(const SqlStatement& statement, QString* error) { return write(QList<SqlStatement>{statement}, error); }
    bool write(const QString& sql, QString* error) { return write(SqlStatement{sql, {}}, error); }
    // The first column of the first row (a null variant when there is none).
    bool readValue(const SqlStatement& statement, QVariant* value, QString* error)
    {
        SqlRows rows;
        if (!read(statement, &rows, error))
            return false;
        *value = rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
        return true;
    }
};

}  // namespace schema
