/*
 * Answers each question with a query on the system tables, with the object's name as a bound
 * parameter. All queries pass through rows(), the one place that reads from the session and hands
 * it error_ for the message. On top of it, anyRow() turns the presence of a row into yes or no,
 * and flagSet() reads a flag from a row that has to exist.
 */
#include "vyx/core/schema/SchemaCatalog.h"

namespace schema {

std::optional<SqlRows> SchemaCatalog::rows(const QString& sql, const QVariantList& params)
{
    SqlRows result;
    // The true marks the statement as a catalogue read, which tells the session that no rows of
    // ordinary tables are needed.
    if (!session_.read(SqlStatement{sql, params, true}, &result, &error_))
        return std::nullopt;
    return result;
}

std::optional<bool> SchemaCatalog::anyRow(const QString& sql, const QVariantList& params)
{
    const auto found = rows(sql, params);
    if (!found)
        return std::nullopt;
    // No row is a valid "no"; only a failed read gives nullopt.
    return !found->isEmpty();
}

std::optional<bool> SchemaCatalog::flagSet(const QString& sql, const QVariantList& params)
{
    const auto found = rows(sql, params);
    // A missing row is not a database error and sets no text itself, which lets SchemaAction
    // report a missing object in its own words.
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first().value(0).toInt() == 1;
}

std::optional<bool> SchemaCatalog::tableExists(const QString& table)
{
    return anyRow(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?"), {table});
}

std::optional<bool> SchemaCatalog::columnExists(const QString& table, const QString& column)
{
    return anyRow(QStringLiteral("select 1 from RDB$RELATION_FIELDS "
                                 "where RDB$RELATION_NAME = ? and RDB$FIELD_NAME = ?"),
                  {table, column});
}

std::optional<bool> SchemaCatalog::columnNotNull(const QString& table, const QString& column)
{
    // The server stores NULL in this flag for a nullable column; coalesce turns it into 0, so the
    // answer is false.
    return flagSet(QStringLiteral("select coalesce(RDB$NULL_FLAG, 0) from RDB$RELATION_FIELDS "
                                  "where RDB$RELATION_NAME = ? and RDB$FIELD_NAME = ?"),
                   {table, column});
}

std::optional<bool> SchemaCatalog::indexExists(const QString& index)
{
    return anyRow(QStringLiteral("select 1 from RDB$INDICES where RDB$INDEX_NAME = ?"), {index});
}

std::optional<QStringList> SchemaCatalog::indexColumns(const QString& index)
{
    // System names can come back padded with blanks, and trim lets them equal the plain names they
    // are compared with. The order by yields the columns in key order, which the prefix test for
    // primary keys relies on. An unknown index gives an empty list, not nullopt.
    const auto found = rows(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS "
                                           "where RDB$INDEX_NAME = ? order by RDB$FIELD_POSITION"),
                            {index});
    if (!found)
        return std::nullopt;
    QStringList columns;
    for (const QVariantList& row : *found)
        columns << row.value(0).toString();
    return columns;
}

std::optional<bool> SchemaCatalog::indexUnique(const QString& index)
{
    return flagSet(QStringLiteral("select coalesce(RDB$UNIQUE_FLAG, 0) from RDB$INDICES where RDB$INDEX_NAME = ?"),
                   {index});
}

std::optional<bool> SchemaCatalog::generatorExists(const QString& generator)
{
    return anyRow(QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = ?"), {generator});
}

std::optional<bool> SchemaCatalog::triggerExists(const QString& trigger)
{
    return anyRow(QStringLiteral("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = ?"), {trigger});
}

// Needs two reads: the first finds the constraint and the index behind it, the second that index's
// columns. The index name is read too because it may differ from the constraint's name.
std::optional<SchemaCatalog::PrimaryKey> SchemaCatalog::primaryKey(const QString& table)
{
    const auto found = rows(QStringLiteral("select trim(RDB$CONSTRAINT_NAME), trim(RDB$INDEX_NAME) "
                                           "from RDB$RELATION_CONSTRAINTS "
                                           "where RDB$RELATION_NAME = ? and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                            {table});
    if (!found)
        return std::nullopt;
    PrimaryKey key;
    if (found->isEmpty())
        return key;
    key.name = found->first().value(0).toString();
    const auto columns = indexColumns(found->first().value(1).toString());
    // A key whose columns could not be read is no answer at all; an empty column list would look
    // like a different key and get it dropped.
    if (!columns)
        return std::nullopt;
    key.columns = *columns;
    return key;
}

}  // namespace schema
