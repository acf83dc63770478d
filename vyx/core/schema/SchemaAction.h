#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// A column as it is declared: its name and the rest of its declaration
// ("INTEGER NOT NULL", "VARCHAR(100) CHARACTER SET UNICODE_FSS").
struct ColumnDef {
    QString name;
    QString type;
};

// One change of the schema that looks at the system tables first and does only
// what is missing, so running it again (after a failure half-way, or when
// another copy of the program did it meanwhile) is harmless. Each write it
// makes is a transaction of its own, committed before the next one starts.
class SchemaAction {
public:
    using Routine = std::function<bool(SchemaSession& session, QString* error)>;

    // CREATE TABLE when the table is missing.
    static SchemaAction createTable(const QString& table, const QList<ColumnDef>& columns);
    // Adds the columns that are missing, in the given order: one ALTER TABLE
    // for all of them, or one statement each (same transaction).
    static SchemaAction addColumns(const QString& table, const QList<ColumnDef>& columns, bool oneStatement);
    // A NOT NULL column on a table that may hold rows: added nullable, the
    // empty values filled with fillValue, then made NOT NULL.
    static SchemaAction addFilledNotNullColumn(const QString& table, const ColumnDef& column, int fillValue);
    // Makes the table's primary key the given one. An existing key on the same
    // columns, or on these columns followed by more (a later step's key), is
    // kept; another key is dropped first. An empty name leaves naming to the
    // server.
    static SchemaAction primaryKey(const QString& table, const QString& name, const QStringList& columns);
    // CREATE [UNIQUE] INDEX when no index has the name; with replace, an index
    // of that name on other columns is dropped and created again.
    static SchemaAction index(const QString& table, const QString& name, const QStringList& columns,
                              bool unique = false, bool replace = false);
    // CREATE DESCENDING INDEX when no index has the name: it serves "order by ... desc" on its
    // columns (an ascending index serves only ascending order).
    static SchemaAction descendingIndex(const QString& table, const QString& name, const QStringList& columns);
    static SchemaAction generator(const QString& name);
    // The whole CREATE TRIGGER statement, run when no trigger has the name.
    static SchemaAction trigger(const QString& name, const QString& statement);
    // ALTER TABLE ... ALTER ... DROP NOT NULL when the column is NOT NULL.
    static SchemaAction dropNotNull(const QString& table, const QString& column);
    // Data work of a step; it must be safe to run again itself.
    static SchemaAction routine(const QString& description, Routine routine);

    bool apply(SchemaSession& session, QString* error) const;
    // Short text for logs and test messages, e.g. "add columns LOGGERS".
    QString description() const;

private:
    enum class Kind {
        CreateTable,
        AddColumns,
        AddFilledNotNull,
        PrimaryKey,
        Index,
        Generator,
        Trigger,
        DropNotNull,
        Routine
    };

    explicit SchemaAction(Kind kind, const QString& table = QString(), const QString& name = QString());

    bool applyCreateTable(SchemaSession& session, QString* error) const;
    bool applyAddColumns(SchemaSession& session, QString* error) const;
    bool applyAddFilledNotNull(SchemaSession& session, QString* error) const;
    bool applyPrimaryKey(SchemaSession& session, QString* error) const;
    bool applyIndex(SchemaSession& session, QString* error) const;
    bool applyGenerator(SchemaSession& session, QString* error) const;
    bool applyTrigger(SchemaSession& session, QString* error) const;
    bool applyDropNotNull(SchemaSession& session, QString* error) const;

    Kind kind_;
    QString table_;
    QString name_;
    QList<ColumnDef> columns_;
    QStringList keyColumns_;
    bool flag_ = false;  // oneStatement / unique
    bool replace_ = false;
    bool descending_ = false;
    int fillValue_ = 0;
    QString statement_;
    Routine routine_;
};

}  // namespace schema
