/*
 * Compares generators with the keys stored in their tables and raises those that lag behind.
 * SynchronizujGeneratory() reads the current value, asks MaksimumPowyzej() for a larger key and
 * calls UstawGenerator() only if there is one. The reading methods return no value on failure,
 * which keeps an unreadable key apart from an empty table.
 */
#include "vyx/core/schema/GeneratorCheck.h"

#include <QRegularExpression>

namespace schema {

namespace {

// One generator with the table and key column whose values it must not fall behind.
struct GeneratorOfKey {
    const char* generator;
    const char* table;
    const char* column;
};

// The base generators and the keys they fill, in the order they are checked.
constexpr GeneratorOfKey kBaseGenerators[] = {
    {"GEN_ID_DATA", "PROCES_DATA_026", "ID_data"}, {"GEN_ID_DATA_INFO", "PROCES_DATA_INFO", "ID_DATA"},
    {"GEN_ID_PROCES", "PROCES_MAIN", "ID_PROCES"}, {"GEN_LOGGERS", "LOGGERS", "ID_LOGGER"},
    {"GEN_MYEVENTS", "MYEVENTS", "ID_EV"},
};

}  // namespace

bool isPlainIdentifier(const QString& name)
{
    // One letter, then up to 62 more characters. Blanks, quotes and semicolons fail, so a name
    // cannot carry further SQL into a statement.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return plain.match(name).hasMatch();
}

std::optional<qint64> GeneratorCheck::readNumber(const QString& sql, const QVariantList& params)
{
    QVariant found;
    if (!session_.readValue(SqlStatement{sql, params}, &found, nullptr))
        return std::nullopt;
    // MAX() of an empty table is null: no key.
    if (found.isNull())
        return 0;
    bool ok = false;
    const qint64 value = found.toLongLong(&ok);
    // A value that is no whole number counts as unreadable, not as 0.
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> GeneratorCheck::WartoscGeneratora(const QString& generator)
{
    if (!isPlainIdentifier(generator))
        return std::nullopt;
    // A step of 0 returns the value without advancing the generator; RDB$DATABASE holds exactly
    // one row, so one value comes back.
    return readNumber(QStringLiteral("select GEN_ID(%1, 0) as ILE from RDB$DATABASE").arg(generator));
}

std::optional<qint64> GeneratorCheck::MaksimumKolumny(const QString& table, const QString& column)
{
    if (!isPlainIdentifier(table) || !isPlainIdentifier(column))
        return std::nullopt;
    return readNumber(QStringLiteral("select MAX(%1) as ILE from %2").arg(column, table));
}

std::optional<qint64> GeneratorCheck::MaksimumPowyzej(const QString& table, const QString& column, qint64 above)
{
    // With above = 40 and keys 12, 41 and 57 the result is 57; with no key past 40 MAX() is null
    // and coalesce gives back 40, which the caller sees as nothing to raise.
    if (!isPlainIdentifier(table) || !isPlainIdentifier(column))
        return std::nullopt;
    // A range of the key's index: no rows to read when the generator is ahead of the keys.
    return readNumber(QStringLiteral("select coalesce(MAX(%1), ?) as ILE from %2 where %1 > ?").arg(column, table),
                      {above, above});
}

bool GeneratorCheck::UstawGenerator(const QString& generator, qint64 value)
{
    QString error;
    bool ok = false;
    // A refused name never reaches the database but is warned and logged like a failed statement.
    if (!isPlainIdentifier(generator))
        error = QStringLiteral("not a generator name");
    else
        ok = session_.write(QStringLiteral("set generator %1 to %2").arg(generator).arg(value), &error);
    if (ok) {
        notices_.log(QStringLiteral("generator update: ") + generator + QLatin1Char('\t') + QString::number(value));
        return true;
    }
    // A lost connection ends the start, which says so: no warning of its own.
    if (session_.connectionLost())
        return false;
    const QString text
        = QStringLiteral("Error while updating generator  (") + generator + QStringLiteral(")! ") + error;
    notices_.warn(warningCaption(), text);
    notices_.log(text);
    return false;
}

bool GeneratorCheck::SynchronizujGeneratory()
{
    for (const GeneratorOfKey& entry : kBaseGenerators) {
        const QString generator = QString::fromLatin1(entry.generator);
        const std::optional<qint64> current = WartoscGeneratora(generator);
        if (!current)
            return false;
        // Needs the current value as its lower bound, so the generator has to be read first.
        const std::optional<qint64> largest
            = MaksimumPowyzej(QString::fromLatin1(entry.table), QString::fromLatin1(entry.column), *current);
        if (!largest)
            return false;
        // The order of the tests matters: the generator is set only when it is behind, and a
        // failed set stops the loop only if the connection is gone. A generator at 40 with largest
        // key 57 is set to 57.
        if (*current < *largest && !UstawGenerator(generator, *largest) && session_.connectionLost())
            return false;
    }
    return true;
}

}  // namespace schema
