/*
 * Executes statement batches and queries for the schema code and turns exceptions into a false
 * result with a text. Both write() and read() hand a caught exception to failed(), which keeps it
 * for rethrowFailure() and notes a lost connection. That state is not reset, so a later success
 * does not clear anyFailure().
 */
#include "vyx/core/schema/DbSchemaSession.h"

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace schema {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

bool DbSchemaSession::failed(const std::exception& e, QString* error)
{
    // Works only while a handler is active, so failed() must be called from inside a catch block;
    // elsewhere current_exception() is null.
    failure_ = std::current_exception();
    lost_ = lost_ || read_.connection().lostBy(e);
    setError(error, db::errorText(e));
    return false;
}

void DbSchemaSession::rethrowFailure(const QString& otherwise) const
{
    if (failure_)
        std::rethrow_exception(failure_);
    throw db::Error(otherwise);
}

bool DbSchemaSession::write(const QList<SqlStatement>& statements, QString* error)
{
    // Returns without going through failed(), so the kept failure is still the database's own
    // error.
    if (lost_) {
        setError(error, QStringLiteral("the connection to the database is lost"));
        return false;
    }
    write_.rollbackQuietly();
    try {
        write_.start();
        for (const SqlStatement& s : statements) {
            db::Statement statement(write_, s.sql);
            statement.setValues(s.params);
            statement.execute();
        }
        write_.commit();
        return true;
    } catch (const std::exception& e) {
        // One failing statement undoes the whole batch, as the commit comes only after the last
        // one.
        write_.rollbackQuietly();
        return failed(e, error);
    }
}

bool DbSchemaSession::read(const SqlStatement& s, SqlRows* rows, QString* error)
{
    if (lost_) {
        setError(error, QStringLiteral("the connection to the database is lost"));
        return false;
    }
    try {
        if (!read_.isActive())
            read_.start();
        db::Statement statement(read_, s.sql);
        statement.setValues(s.params);
        statement.execute();
        SqlRows result;
        while (statement.next()) {
            QVariantList row;
            for (int c = 0; c < statement.columnCount(); ++c)
                row << statement.value(c);
            result << row;
        }
        // Assigned only after the last row was fetched, so a failure midway leaves the caller's
        // rows as they were.
        if (rows)
            *rows = result;
        return true;
    } catch (const std::exception& e) {
        return failed(e, error);
    }
}

}  // namespace schema
