#include "vyx/core/schema/SettingsRows.h"

namespace schema {

QString SettingsRows::CzytajUstawienie(const QString& name) const
{
    const SqlStatement lookup{QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = ?"), {name}};
    QVariant value;
    if (!session_.readValue(lookup, &value, nullptr))
        return QString();
    return value.isNull() ? QString() : value.toString();
}

bool SettingsRows::ZapiszUstawienie(const QString& name, const QString& value)
{
    // One statement: concurrent writers of the same new row cannot collide on
    // the key, and the last committed write wins.
    const SqlStatement store{QStringLiteral("update or insert into MY_STRINGS (VALUE_NAME, VALUE_STR) "
                                            "values (?, ?) matching (VALUE_NAME)"),
                             {name, value}};
    return session_.write(store, nullptr);
}

int SettingsRows::CzytajWersjeBazy() const
{
    return parseSchemaVersion(CzytajUstawienie(QStringLiteral("DB_VERSION")));
}

bool SettingsRows::ZapiszWersjeBazy(int version)
{
    return ZapiszUstawienie(QStringLiteral("DB_VERSION"), QString::number(version));
}

int parseSchemaVersion(const QString& text)
{
    bool ok = false;
    const int version = text.trimmed().toInt(&ok);
    return ok ? version : kBaseSchemaVersion;
}

}  // namespace schema
