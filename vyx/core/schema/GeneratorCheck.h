#pragma once

#include <optional>
#include <utility>

#include <QString>

#include "vyx/core/schema/SchemaNotices.h"
#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// Keeps generators at or above the largest key of their table. Generator,
// table and column names go into the statement text, so only plain
// identifiers (letters, digits, '_', '$') are accepted; anything else counts
// as an error.
class GeneratorCheck {
public:
    GeneratorCheck(SchemaSession& session, SchemaNotices notices)
        : session_(session)
        , notices_(std::move(notices))
    {
    }

    // Raises each of GEN_ID_DATA, GEN_ID_DATA_INFO, GEN_ID_PROCES, GEN_LOGGERS
    // and GEN_MYEVENTS that is below the largest key of its table; never
    // lowers one. Each raise is logged, each failed raise warned and logged, and
    // the check goes on with the next generator. A generator or key that cannot
    // be read (or a connection lost) ends the check: false, nothing set from it.
    bool SynchronizujGeneratory();

    // GEN_ID(name, 0); none when it cannot be read.
    std::optional<qint64> WartoscGeneratora(const QString& generator);
    // MAX(column) of the table; 0 for an empty table, none when it cannot be read.
    std::optional<qint64> MaksimumKolumny(const QString& table, const QString& column);
    // The largest key of the column above `above` (`above` when there is none, none when it
    // cannot be read): the keys past the generator, read through the key's index.
    std::optional<qint64> MaksimumPowyzej(const QString& table, const QString& column, qint64 above);
    // Sets the generator in its own write transaction and logs
    // "generator update: <name>\t<value>"; on an error warns, logs and
    // returns false.
    bool UstawGenerator(const QString& generator, qint64 value);

private:
    std::optional<qint64> readNumber(const QString& sql, const QVariantList& params = {});

    SchemaSession& session_;
    SchemaNotices notices_;
};

// True for a plain SQL identifier that may be put into a statement's text.
bool isPlainIdentifier(const QString& name);

}  // namespace schema
