#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Statement text with named parameters (":NAME") turned into the positional markers
// ('?') of the client library. Names inside string constants, quoted identifiers and
// comments are left alone. A bare '?' becomes a parameter with an empty name.
struct PositionalSql {
    QString text;
    QStringList names;  // one per marker, upper-cased, in order
};
PositionalSql toPositional(const QString& sql);

// The position of the first occurrence of a keyword sequence such as "ORDER BY" (words
// separated by any white space, matched case-insensitively, on word boundaries) outside
// string constants, quoted identifiers and comments; -1 when there is none. With a
// length pointer the length of the matched text is stored there.
qsizetype findKeywords(const QString& sql, const QString& keywords, qsizetype from = 0, qsizetype* length = nullptr);

// When a string constant, quoted identifier or comment starts at index i: the index after
// it; otherwise i.
qsizetype skipQuotedOrComment(const QString& sql, qsizetype i);

// True for a plain SQL identifier (letter, then letters, digits, '_' or '$'), optionally
// qualified as "ALIAS.NAME": the only column or sort names taken into statement text.
bool isPlainIdentifier(const QString& name);
bool isSortField(const QString& name);

}  // namespace db
