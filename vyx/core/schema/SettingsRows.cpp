/*
 * Reads and writes named text rows in MY_STRINGS, with the schema version as one of them. Ordinary
 * settings hide a failed read behind an empty text, while the version read reports it, so that a
 * lost connection is not taken for an old database.
 */
#include "vyx/core/schema/SettingsRows.h"

#include "vyx/core/schema/SchemaCatalog.h"

namespace schema {

// Passes no error target: a failed read, a missing row and a null value all end as an empty
// string.
QString SettingsRows::CzytajUstawienie(const QString& name) const
{
    const SqlStatement lookup{QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = ?"), {name}};
    QVariant value;
    if (!session_.readValue(lookup, &value, nullptr))
        return QString();
    return value.isNull() ? QString() : value.toString();
}

namespace {

// One statement: concurrent writers of the same new row cannot collide on the key, and
// the last committed write wins.
SqlStatement storeRow(const QString& name, const QString& value)
{
    return {QStringLiteral("update or insert into MY_STRINGS (VALUE_NAME, VALUE_STR) "
                           "values (?, ?) matching (VALUE_NAME)"),
            {name, value}};
}

}  // namespace

bool SettingsRows::ZapiszUstawienie(const QString& name, const QString& value)
{
    return session_.write(storeRow(name, value), nullptr);
}

bool SettingsRows::ZapiszUstawienia(const QList<std::pair<QString, QString>>& rows, QString* error)
{
    QList<SqlStatement> statements;
    for (const auto& [name, value] : rows)
        statements << storeRow(name, value);
    return session_.write(statements, error);
}

std::optional<int> SettingsRows::CzytajWersjeBazy(QString* error) const
{
    // A base file has no MY_STRINGS yet: version 300. Any other failure is no version.
    SchemaCatalog catalog(session_);
    // Asked first because selecting from a missing table would fail just like a broken connection,
    // and only the missing table may mean the base version.
    const std::optional<bool> table = catalog.tableExists(QStringLiteral("MY_STRINGS"));
    if (!table) {
        if (error)
            *error = catalog.lastError();
        return std::nullopt;
    }
    if (!*table)
        return kBaseSchemaVersion;
    const SqlStatement lookup{QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = ?"),
                              {QStringLiteral("DB_VERSION")}};
    QVariant value;
    if (!session_.readValue(lookup, &value, error))
        return std::nullopt;
    // A missing row arrives as a null variant, becomes an empty text and so parses to 300.
    return parseSchemaVersion(value.isNull() ? QString() : value.toString());
}

bool SettingsRows::ZapiszWersjeBazy(int version)
{
    return ZapiszUstawienie(QStringLiteral("DB_VERSION"), QString::number(version));
}

// Blanks around the number are ignored: " 305 " gives 305, while "3.5", "abc" and an empty text
// give 300. The range is not checked.
int parseSchemaVersion(const QString& text)
{
    bool ok = false;
    const int version = text.trimmed().toInt(&ok);
    return ok ? version : kBaseSchemaVersion;
}

}  // namespace schema
