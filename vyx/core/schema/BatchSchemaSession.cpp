/*
 * Runs schema statements in one long transaction and commits it only when a statement needs
 * earlier definitions committed. write() and read() first call commitDefinitions() where needed,
 * then ensureStarted(); definitionsOpen_ carries the need for a commit from one call to the next.
 * For CREATE, CREATE, INSERT, INSERT, CREATE and finish() there are two commits: one before the
 * first INSERT, one in finish().
 */
#include "vyx/core/schema/BatchSchemaSession.h"

#include <QRegularExpression>

#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace schema {

bool definesObjects(const QString& sql)
{
    // Looks only at the first word after blanks, in either case; a statement that begins with an
    // SQL comment does not match.
    static const QRegularExpression definition(QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE|COMMENT)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    return definition.match(sql).hasMatch();
}

BatchSchemaSession::~BatchSchemaSession()
{
    transaction_.rollbackQuietly();
}

bool BatchSchemaSession::ensureStarted(QString* error)
{
    if (transaction_.isActive())
        return true;
    try {
        transaction_.start();
        return true;
    } catch (const std::exception& e) {
        return failed(e, error);
    }
}

bool BatchSchemaSession::commitDefinitions(QString* error)
{
    if (!definitionsOpen_)
        return true;
    // Cleared before the attempt, because after a commit as well as after a rollback no definition
    // is left open.
    definitionsOpen_ = false;
    try {
        transaction_.commit();
        ++commits_;
        return true;
    } catch (const std::exception& e) {
        transaction_.rollbackQuietly();
        return failed(e, error);
    }
}

bool BatchSchemaSession::write(const QList<SqlStatement>& statements, QString* error)
{
    if (connectionLost())
        return DbSchemaSession::write(statements, error);
    for (const SqlStatement& s : statements) {
        const bool defines = definesObjects(s.sql);
        // Rows and generators need the objects they use committed.
        if (!defines && !commitDefinitions(error))
            return false;
        if (!ensureStarted(error))
            return false;
        try {
            db::Statement statement(transaction_, s.sql);
            statement.setValues(s.params);
            statement.execute();
        } catch (const std::exception& e) {
            // This also undoes uncommitted statements of earlier write() calls, so the flag has to
            // fall with them.
            transaction_.rollbackQuietly();
            definitionsOpen_ = false;
            return failed(e, error);
        }
        // Rows written after a definition leave the flag alone; only a commit or rollback clears
        // it.
        definitionsOpen_ = definitionsOpen_ || defines;
    }
    return true;
}

bool BatchSchemaSession::read(const SqlStatement& statement, SqlRows* rows, QString* error)
{
    // The catalogue shows the open transaction's own definitions; a table needs them committed.
    if (!statement.catalogue && !commitDefinitions(error))
        return false;
    if (!ensureStarted(error))
        return false;
    return DbSchemaSession::read(statement, rows, error);
}

bool BatchSchemaSession::finish(QString* error)
{
    // Unlike commitDefinitions(), this commits an active transaction even when it holds only rows.
    definitionsOpen_ = false;
    if (!transaction_.isActive())
        return true;
    try {
        transaction_.commit();
        ++commits_;
        return true;
    } catch (const std::exception& e) {
        transaction_.rollbackQuietly();
        return failed(e, error);
    }
}

}  // namespace schema
