#pragma once

#include <functional>

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {

class Transaction;

// What a text column can hold: its character set (as the database names it, "UTF8",
// "UNICODE_FSS", "WIN1250", "ASCII", ...) and its declared length in characters (0: no
// limit).
struct TextColumn {
    QString charset;
    int length = 0;
};

// How a text would fare in a column.
struct TextFit {
    QString unstorable;  // the characters the character set cannot hold, each once, in order
    int length = 0;      // the text's length as the column counts it
    bool tooLong = false;
    bool fits() const { return unstorable.isEmpty() && !tooLong; }
};

// The characters of `text` that `charset` cannot hold unchanged, each once, in order of
// appearance. UTF8 holds every character; UNICODE_FSS none outside the Basic Multilingual
// Plane; WIN1250 and WIN1251 the characters of their code pages; ASCII 7-bit ones; NONE
// and OCTETS take the bytes as they come; ISO8859_1 holds Latin-1. A set this program does
// not know holds ASCII only.
QString unstorableCharacters(const QString& charset, const QString& text);

// Whether `text` survives `column` unchanged: every character storable and not longer
// than the declared length (Firebird stores an over-long UNICODE_FSS text instead of
// refusing it, so the length is checked here for every set).
TextFit fitText(const TextColumn& column, const QString& text);

// The check of typed texts before they are written: each field is checked against its
// column as the database declares it (read from the system tables once per table) and
// against the connection's character set, which carries the text to the server. Nothing
// is written; the caller refuses the save when message() is not empty.
class ColumnTextCheck {
public:
    // Reads through `read` (any active or startable transaction on the connection).
    explicit ColumnTextCheck(Transaction& read);

    // The column as the database declares it. Throws db::Error for a column the table does
    // not have.
    TextColumn column(const QString& table, const QString& column);

    // Checks one field against its column and the connection's character set; a refusal
    // adds a line naming `field` to message(). True when the text fits.
    bool check(const QString& field, const QString& table, const QString& column, const QString& text);

    bool ok() const { return refusals_.isEmpty(); }
    // The refusal for the user: one line per refused field; empty when every text fits.
    QString message() const;

    // A save path's check in one call: `fields` checks the texts, the result is message(),
    // or the failure text when the columns could not be read (the save is refused then too).
    static QString refusal(Transaction& read, const std::function<void(ColumnTextCheck&)>& fields);

private:
    const QHash<QString, TextColumn>& columnsOf(const QString& table);

    Transaction& read_;
    QString connectionCharset_;
    QHash<QString, QHash<QString, TextColumn>> tables_;
    QStringList refusals_;
};

}  // namespace db
