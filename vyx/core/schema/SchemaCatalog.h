#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// Questions about the database's current objects, answered from the RDB$
// system tables. Names are compared as the server stores them (upper case for
// names that were not quoted). A failed query throws nothing: it answers
// std::nullopt where the caller must not guess, and the error text is kept.
class SchemaCatalog {
public:
    explicit SchemaCatalog(SchemaSession& session)
        : session_(session)
    {
    }

    std::optional<bool> tableExists(const QString& table);
    std::optional<bool> columnExists(const QString& table, const QString& column);
    // True when the column carries NOT NULL; nullopt also when it is missing.
    std::optional<bool> columnNotNull(const QString& table, const QString& column);
    std::optional<bool> indexExists(const QString& index);
    std::optional<QStringList> indexColumns(const QString& index);
    std::optional<bool> indexUnique(const QString& index);
    std::optional<bool> generatorExists(const QString& generator);
    std::optional<bool> triggerExists(const QString& trigger);

    // The table's primary key: constraint name and its columns in key order.
    // An empty name when the table has no primary key.
    struct PrimaryKey {
        QString name;
        QStringList columns;
    };
    std::optional<PrimaryKey> primaryKey(const QString& table);

    const QString& lastError() const { return error_; }

private:
    std::optional<bool> anyRow(const QString& sql, const QVariantList& params);
    // The first row's first column equals 1; nullopt also without a row.
    std::optional<bool> flagSet(const QString& sql, const QVariantList& params);
    std::optional<SqlRows> rows(const QString& sql, const QVariantList& params);

    SchemaSession& session_;
    QString error_;
};

}  // namespace schema
