#include "vyx/core/schema/DbSchemaSession.h"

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

bool DbSchemaSession::write(const QList<SqlStatement>& statements, QString* error)
{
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
        write_.rollbackQuietly();
        setError(error, db::errorText(e));
    }
    return false;
}

bool DbSchemaSession::read(const SqlStatement& s, SqlRows* rows, QString* error)
{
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
        if (rows)
            *rows = result;
        return true;
    } catch (const std::exception& e) {
        setError(error, db::errorText(e));
    }
    return false;
}

}  // namespace schema
