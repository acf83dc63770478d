/*
 * Turns a described schema change into SQL and runs only the part the database still lacks. The
 * static factories fill the fields that one kind of change needs, and apply() picks the matching
 * private method by kind. That method asks a SchemaCatalog what exists, then writes through the
 * session, stopping with false at the first failed query or write. Changes that take several
 * writes commit between them, so their order is chosen to let a later run pick up at the point
 * where an earlier one stopped.
 */
#include "vyx/core/schema/SchemaAction.h"

#include "vyx/core/schema/SchemaCatalog.h"

namespace schema {

namespace {

// Gives "ID INTEGER NOT NULL" for the name "ID" and the type "INTEGER NOT NULL". The name enters
// the SQL unquoted while the catalogue lookups compare it as given, so it has to be in upper case
// to match what the server stores.
QString columnDeclaration(const ColumnDef& column)
{
    return column.name + QLatin1Char(' ') + column.type;
}

// Unwraps a catalogue answer; a failed query becomes the action's error.
bool answer(const std::optional<bool>& value, const SchemaCatalog& catalog, bool* result, QString* error)
{
    if (!value) {
        // An empty error text means that no query failed but the row asked about was absent. Each
        // apply method uses its own catalogue and stops at the first failure, so a text found here
        // belongs to this answer.
        if (error)
            *error = catalog.lastError().isEmpty() ? QStringLiteral("the object to change is missing")
                                                   : catalog.lastError();
        return false;
    }
    *result = *value;
    return true;
}

// Runs the statement unless the catalogue answers that its object is there already.
bool writeWhenMissing(SchemaSession& session, const SchemaCatalog& catalog, const std::optional<bool>& exists,
                      const QString& sql, QString* error)
{
    bool found = false;
    if (!answer(exists, catalog, &found, error))
        return false;
    // An object found by name counts as success without a write; its definition is not compared
    // with the wanted one.
    return found || session.write(sql, error);
}

// Case-insensitive test that list begins with prefix: (A, B, C) begins with (A, B), but (A) does
// not. The size check also keeps at(i) within range.
bool startsWith(const QStringList& list, const QStringList& prefix)
{
    if (list.size() < prefix.size())
        return false;
    for (int i = 0; i < prefix.size(); ++i) {
        if (list.at(i).compare(prefix.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

}  // namespace

SchemaAction::SchemaAction(Kind kind, const QString& table, const QString& name)
    : kind_(kind)
    , table_(table)
    , name_(name)
{
}

SchemaAction SchemaAction::createTable(const QString& table, const QList<ColumnDef>& columns)
{
    SchemaAction action(Kind::CreateTable, table);
    action.columns_ = columns;
    return action;
}

SchemaAction SchemaAction::addColumns(const QString& table, const QList<ColumnDef>& columns, bool oneStatement)
{
    SchemaAction action(Kind::AddColumns, table);
    action.columns_ = columns;
    // The same field holds "unique" for an index; kind_ decides which meaning applies.
    action.flag_ = oneStatement;
    return action;
}

// The column's type has to come without NOT NULL. With it, the catalogue would report NOT NULL
// straight after the column is added, and applyAddFilledNotNull would return before filling the
// rows.
SchemaAction SchemaAction::addFilledNotNullColumn(const QString& table, const ColumnDef& column, int fillValue)
{
    SchemaAction action(Kind::AddFilledNotNull, table);
    action.columns_ = {column};
    action.fillValue_ = fillValue;
    return action;
}

SchemaAction SchemaAction::primaryKey(const QString& table, const QString& name, const QStringList& columns)
{
    SchemaAction action(Kind::PrimaryKey, table, name);
    action.keyColumns_ = columns;
    return action;
}

SchemaAction SchemaAction::index(const QString& table, const QString& name, const QStringList& columns, bool unique,
                                 bool replace)
{
    SchemaAction action(Kind::Index, table, name);
    action.keyColumns_ = columns;
    action.flag_ = unique;
    action.replace_ = replace;
    return action;
}

// Takes the defaults of index(), not unique and no replacing, so an existing index of this name is
// kept whatever its columns or direction.
SchemaAction SchemaAction::descendingIndex(const QString& table, const QString& name, const QStringList& columns)
{
    SchemaAction action = index(table, name, columns);
    action.descending_ = true;
    return action;
}

SchemaAction SchemaAction::generator(const QString& name)
{
    return SchemaAction(Kind::Generator, QString(), name);
}

// The name must be the one used inside the statement, because the existence check looks only for
// the name and the statement runs as given.
SchemaAction SchemaAction::trigger(const QString& name, const QString& statement)
{
    SchemaAction action(Kind::Trigger, QString(), name);
    action.statement_ = statement;
    return action;
}

SchemaAction SchemaAction::dropNotNull(const QString& table, const QString& column)
{
    SchemaAction action(Kind::DropNotNull, table);
    // The type stays empty because dropping NOT NULL needs only the column's name.
    action.columns_ = {ColumnDef{column, QString()}};
    return action;
}

SchemaAction SchemaAction::routine(const QString& description, Routine routine)
{
    // A routine has no database object of its own, so name_ carries its description.
    SchemaAction action(Kind::Routine, QString(), description);
    action.routine_ = std::move(routine);
    return action;
}

QString SchemaAction::description() const
{
    switch (kind_) {
    case Kind::CreateTable:
        return QStringLiteral("create table ") + table_;
    case Kind::AddColumns:
        return QStringLiteral("add columns ") + table_;
    case Kind::AddFilledNotNull:
        // first() needs a non-empty list; the factories of both kinds that use it here store
        // exactly one column.
        return QStringLiteral("add column ") + table_ + QLatin1Char('.') + columns_.first().name;
    case Kind::PrimaryKey:
        // Shows the table and not the key's name, which may be empty when the server is to choose
        // it.
        return QStringLiteral("primary key ") + table_;
    case Kind::Index:
        return QStringLiteral("index ") + name_;
    case Kind::Generator:
        return QStringLiteral("generator ") + name_;
    case Kind::Trigger:
        return QStringLiteral("trigger ") + name_;
    case Kind::DropNotNull:
        return QStringLiteral("drop not null ") + table_ + QLatin1Char('.') + columns_.first().name;
    case Kind::Routine:
        return name_;
    }
    return QString();
}

bool SchemaAction::apply(SchemaSession& session, QString* error) const
{
    switch (kind_) {
    case Kind::CreateTable:
        return applyCreateTable(session, error);
    case Kind::AddColumns:
        return applyAddColumns(session, error);
    case Kind::AddFilledNotNull:
        return applyAddFilledNotNull(session, error);
    case Kind::PrimaryKey:
        return applyPrimaryKey(session, error);
    case Kind::Index:
        return applyIndex(session, error);
    case Kind::Generator:
        return applyGenerator(session, error);
    case Kind::Trigger:
        return applyTrigger(session, error);
    case Kind::DropNotNull:
        return applyDropNotNull(session, error);
    case Kind::Routine:
        // An empty routine counts as done; calling an empty std::function would throw.
        return routine_ ? routine_(session, error) : true;
    }
    return false;
}

bool SchemaAction::applyCreateTable(SchemaSession& session, QString* error) const
{
    QStringList declarations;
    for (const ColumnDef& column : columns_)
        declarations << columnDeclaration(column);
    SchemaCatalog catalog(session);
    return writeWhenMissing(session, catalog, catalog.tableExists(table_),
                            QStringLiteral("CREATE TABLE %1 (%2)").arg(table_, declarations.join(QStringLiteral(", "))),
                            error);
}

// Looks up all columns before the first write, so a failed lookup leaves the table unchanged.
bool SchemaAction::applyAddColumns(SchemaSession& session, QString* error) const
{
    SchemaCatalog catalog(session);
    QList<ColumnDef> missing;
    for (const ColumnDef& column : columns_) {
        bool exists = false;
        if (!answer(catalog.columnExists(table_, column.name), catalog, &exists, error))
            return false;
        if (!exists)
            missing << column;
    }
    if (missing.isEmpty())
        return true;
    QList<SqlStatement> statements;
    // With A and B missing, one statement reads "ALTER TABLE T ADD A INTEGER, ADD B INTEGER"; the
    // other form makes two ALTER statements. Columns already present are left out of both.
    if (flag_) {
        QStringList clauses;
        for (const ColumnDef& column : missing)
            clauses << QStringLiteral("ADD ") + columnDeclaration(column);
        statements << SqlStatement{QStringLiteral("ALTER TABLE %1 %2").arg(table_, clauses.join(QStringLiteral(", "))),
                                   {}};
    } else {
        for (const ColumnDef& column : missing)
            statements << SqlStatement{QStringLiteral("ALTER TABLE %1 ADD %2").arg(table_, columnDeclaration(column)),
                                       {}};
    }
    // Both forms go through one write call and thus one transaction: either all missing columns
    // are added or none.
    return session.write(statements, error);
}

// Works in three committed stages: add the column, fill its NULLs, set NOT NULL. A run that
// stopped after the first or second stage is continued by the next one, which finds the column
// present but still nullable.
bool SchemaAction::applyAddFilledNotNull(SchemaSession& session, QString* error) const
{
    const ColumnDef& column = columns_.first();
    SchemaCatalog catalog(session);
    bool exists = false;
    if (!answer(catalog.columnExists(table_, column.name), catalog, &exists, error))
        return false;
    if (!exists
        && !session.write(QStringLiteral("ALTER TABLE %1 ADD %2").arg(table_, columnDeclaration(column)), error))
        return false;
    // NOT NULL is the last stage, so finding it set means that the whole change is complete and
    // the rows need no update.
    bool notNull = false;
    if (!answer(catalog.columnNotNull(table_, column.name), catalog, &notNull, error))
        return false;
    if (notNull)
        return true;
    // Only the rows that have no value yet: values written since an earlier,
    // interrupted run stay as they are.
    const SqlStatement fill{QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL").arg(table_, column.name),
                            {fillValue_}};
    if (!session.write(fill, error))
        return false;
    // Must follow the committed fill, since rows that still hold NULL would contradict the
    // constraint.
    return session.write(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(table_, column.name), error);
}

bool SchemaAction::applyPrimaryKey(SchemaSession& session, QString* error) const
{
    SchemaCatalog catalog(session);
    const auto current = catalog.primaryKey(table_);
    if (!current) {
        if (error)
            *error = catalog.lastError();
        return false;
    }
    // An empty name in a successful answer means that the table has no primary key, so there is
    // nothing to compare or drop.
    if (!current->name.isEmpty()) {
        const bool sameName = name_.isEmpty() || current->name.compare(name_, Qt::CaseInsensitive) == 0;
        // For the wanted key (A, B), an existing (A, B, C) is kept, while (A) or (B, A) is
        // dropped. When a name is given, the existing constraint must carry it too; an empty name_
        // accepts whatever name is there.
        if (sameName && startsWith(current->columns, keyColumns_))
            return true;
        // The drop commits before the new key is added. If adding then fails, the table is left
        // without a key, and the next run finds none and goes straight to adding it.
        if (!session.write(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table_, current->name), error))
            return false;
    }
    const QString columns = keyColumns_.join(QStringLiteral(", "));
    const QString sql = name_.isEmpty()
        ? QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)").arg(table_, columns)
        : QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)").arg(table_, name_, columns);
    return session.write(sql, error);
}

bool SchemaAction::applyIndex(SchemaSession& session, QString* error) const
{
    SchemaCatalog catalog(session);
    bool exists = false;
    if (!answer(catalog.indexExists(name_), catalog, &exists, error))
        return false;
    if (exists) {
        // Without replace_ the name alone decides, and the existing index is not examined further.
        if (!replace_)
            return true;
        const auto columns = catalog.indexColumns(name_);
        const auto unique = catalog.indexUnique(name_);
        if (!columns || !unique) {
            if (error)
                *error = catalog.lastError();
            return false;
        }
        // Joining the lists compares the columns and their order at once: "A,B" differs from
        // "B,A". Uniqueness must match as well. Direction is not compared, as no factory sets both
        // replace_ and descending_.
        if (columns->join(QLatin1Char(',')).compare(keyColumns_.join(QLatin1Char(',')), Qt::CaseInsensitive) == 0
            && *unique == flag_)
            return true;
        // The drop is committed on its own; if the creation below fails, the next run finds no
        // index of this name and creates it.
        if (!session.write(QStringLiteral("DROP INDEX %1").arg(name_), error))
            return false;
    }
    // The first two places are empty or end in a space, so a plain index gives "CREATE INDEX X ON
    // T (A, B)" and a unique one "CREATE UNIQUE INDEX X ON T (A, B)".
    return session.write(QStringLiteral("CREATE %1%2INDEX %3 ON %4 (%5)")
                             .arg(flag_ ? QStringLiteral("UNIQUE ") : QString(),
                                  descending_ ? QStringLiteral("DESCENDING ") : QString(), name_, table_,
                                  keyColumns_.join(QStringLiteral(", "))),
                         error);
}

// A generator that exists is left alone, including its current value.
bool SchemaAction::applyGenerator(SchemaSession& session, QString* error) const
{
    SchemaCatalog catalog(session);
    return writeWhenMissing(session, catalog, catalog.generatorExists(name_),
                            QStringLiteral("CREATE GENERATOR %1").arg(name_), error);
}

// An existing trigger keeps its body, so changed statement text under the same name has no effect
// on a database that already has the trigger.
bool SchemaAction::applyTrigger(SchemaSession& session, QString* error) const
{
    SchemaCatalog catalog(session);
    return writeWhenMissing(session, catalog, catalog.triggerExists(name_), statement_, error);
}

bool SchemaAction::applyDropNotNull(SchemaSession& session, QString* error) const
{
    const QString& column = columns_.first().name;
    SchemaCatalog catalog(session);
    bool notNull = false;
    // A missing column is an error here, not a finished change, because the catalogue gives no
    // answer for it.
    if (!answer(catalog.columnNotNull(table_, column), catalog, &notNull, error))
        return false;
    return !notNull
        || session.write(QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(table_, column), error);
}

}  // namespace schema
