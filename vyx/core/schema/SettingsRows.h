#pragma once

#include <optional>
#include <utility>

#include <QList>
#include <QString>

#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// Version of a database that has no readable DB_VERSION row.
constexpr int kBaseSchemaVersion = 300;

// Named text rows of MY_STRINGS, shared by every copy of the program that
// works on the database. Names and values always travel as bound parameters.
class SettingsRows {
public:
    explicit SettingsRows(SchemaSession& session)
        : session_(session)
    {
    }

    // The row's value; empty when the row is missing, its value is null or
    // empty, or anything fails (for example no MY_STRINGS table yet).
    QString CzytajUstawienie(const QString& name) const;

    // Inserts or updates the row in one write transaction. On an error (no
    // table, value longer than 100 characters, lost connection) nothing
    // changes and the result is false; callers of the settings may ignore it.
    bool ZapiszUstawienie(const QString& name, const QString& value);
    // Several rows (name, value) in one write transaction: all of them or, on an error,
    // none; *error (when given) then gets the database's message.
    bool ZapiszUstawienia(const QList<std::pair<QString, QString>>& rows, QString* error);

    // The schema version in DB_VERSION: 300 when MY_STRINGS or the row is missing,
    // or its value empty or not a whole number; none when it could not be read
    // (the database's message in *error): never a version it did not read.
    std::optional<int> CzytajWersjeBazy(QString* error = nullptr) const;

    // Writes the version as decimal text; false when it could not be stored.
    bool ZapiszWersjeBazy(int version);

private:
    SchemaSession& session_;
};

// Reads a DB_VERSION text: a whole number, else 300.
int parseSchemaVersion(const QString& text);

}  // namespace schema
