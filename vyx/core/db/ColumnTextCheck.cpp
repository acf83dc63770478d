/*
 * Decides whether typed text would reach a database column unchanged, and words the refusal when
 * it would not. Helpers split a text into code points and test each against a character set;
 * fitText() adds the length test. ColumnTextCheck reads a table's text columns from the system
 * tables on first use, keeps them in tables_, and tests each text against both the column's set
 * and the connection's. Refusals gather in refusals_ over successive check() calls, so message()
 * is meaningful only after the last of them; refusal() runs that whole sequence and turns
 * exceptions into text.
 */
#include "vyx/core/db/ColumnTextCheck.h"

#include <optional>

#include <QCoreApplication>

#include "common/text/Charsets.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {

// The code points of a text; a surrogate without its pair stays as it is (toUcs4() would
// hide it behind U+FFFD, while the text as typed holds it).
QList<char32_t> codePoints(const QString& text)
{
    // A valid pair takes two QChars but gives one entry, hence the extra step of i. A high
    // surrogate at the very end fails the bounds test and is kept as its own value.
    QList<char32_t> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points << QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        } else {
            points << c.unicode();
        }
    }
    return points;
}

// The inverse of codePoints(): a lone surrogate needs no pair, so it takes the second branch and
// comes back as the same unit.
QString fromCodePoints(const QList<char32_t>& points)
{
    QString text;
    for (char32_t ch : points) {
        if (QChar::requiresSurrogates(ch)) {
            text += QChar(QChar::highSurrogate(ch));
            text += QChar(QChar::lowSurrogate(ch));
        } else {
            text += QChar(char16_t(ch));
        }
    }
    return text;
}

// The code page of a Firebird 8-bit set this program has tables for.
std::optional<text::CodePage> codePageOf(const QString& charset)
{
    // Names are compared exactly, so they must have gone through normalised() first.
    if (charset == QLatin1String("WIN1250"))
        return text::CodePage::Windows1250;
    if (charset == QLatin1String("WIN1251"))
        return text::CodePage::Windows1251;
    if (charset == QLatin1String("ISO8859_2"))
        return text::CodePage::Iso8859_2;
    if (charset == QLatin1String("DOS852"))
        return text::CodePage::Cp852;
    if (charset == QLatin1String("DOS866"))
        return text::CodePage::Cp866;
    return std::nullopt;
}

// Expects a normalised set name. The surrogate test comes first because the sets that accept
// everything would otherwise let a lone one through.
bool storable(const QString& charset, char32_t ch)
{
    // A lone surrogate is no character: no set stores it.
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return false;
    if (charset == QLatin1String("UTF8") || charset == QLatin1String("NONE") || charset == QLatin1String("OCTETS"))
        return true;
    if (charset == QLatin1String("UNICODE_FSS"))
        return ch <= 0xFFFF;
    if (charset == QLatin1String("ISO8859_1"))
        return ch <= 0xFF;
    if (const auto page = codePageOf(charset)) {
        if (ch < 0x80)
            return true;
        // Must precede the cast to char16_t below, which would cut U+1F600 down to U+F600 and look
        // up the wrong character.
        if (ch > 0xFFFF)
            return false;
        // The bytes a Windows page leaves undefined decode to the C1 controls here; Firebird
        // refuses them.
        const bool windows = *page == text::CodePage::Windows1250 || *page == text::CodePage::Windows1251;
        if (windows && ch <= 0x9F)
            return false;
        return text::byteOf(*page, char16_t(ch)) >= 0;
    }
    return ch < 0x80;
}

// Characters as Firebird counts them: code points, bytes for the sets without characters.
int lengthIn(const QString& charset, const QString& text)
{
    // "Ж" counts as 2 here, being two bytes in UTF-8, but as 1 in the other sets; U+1F600 counts
    // as 4 here and 1 there, though QString holds it as two units.
    if (charset == QLatin1String("NONE") || charset == QLatin1String("OCTETS"))
        return int(text.toUtf8().size());
    return int(codePoints(text).size());
}

QString normalised(const QString& charset)
{
    return charset.trimmed().toUpper();
}

// The characters of `text` that any of the sets cannot hold, each once, in order.
QString unstorableIn(const QStringList& charsets, const QString& text)
{
    QStringList sets;
    for (const QString& cs : charsets)
        sets << normalised(cs);
    QList<char32_t> found;
    for (char32_t ch : codePoints(text)) {
        // A character found once is not tested again, which keeps the result free of repeats.
        if (found.contains(ch))
            continue;
        for (const QString& cs : sets) {
            if (!storable(cs, ch)) {
                found << ch;
                // One refusing set is enough; going on could add the same character a second time.
                break;
            }
        }
    }
    return fromCodePoints(found);
}

}  // namespace

QString unstorableCharacters(const QString& charset, const QString& text)
{
    return unstorableIn({charset}, text);
}

// A text of exactly the declared length fits: with length 5, five characters pass and six are too
// long. An empty text always fits.
TextFit fitText(const TextColumn& column, const QString& text)
{
    TextFit fit;
    fit.unstorable = unstorableCharacters(column.charset, text);
    fit.length = lengthIn(normalised(column.charset), text);
    fit.tooLong = column.length > 0 && fit.length > column.length;
    return fit;
}

// Keeps a reference to the transaction, which must outlive this object. The connection's set is
// worked out once, here.
ColumnTextCheck::ColumnTextCheck(Transaction& read)
    : read_(read)
{
    // The layer sends the text as UTF-8 to a Unicode connection and as Latin-1 otherwise.
    const Connection& connection = read.connection();
    const QString cs = normalised(connection.params().charset);
    connectionCharset_ = !connection.isUtf8() ? QStringLiteral("ISO8859_1")
        : cs.isEmpty()                        ? QStringLiteral("UTF8")
                                              : cs;
    // storable() knows only the spelling without the hyphen; the other would fall through to its
    // ASCII-only rule and refuse every Cyrillic letter.
    if (connectionCharset_ == QLatin1String("UTF-8"))
        connectionCharset_ = QStringLiteral("UTF8");
}

// The reference points into tables_, so use it before another table is read. A table without text
// columns is kept as an empty entry and not queried again.
const QHash<QString, TextColumn>& ColumnTextCheck::columnsOf(const QString& table)
{
    const QString key = table.toUpper();
    auto found = tables_.find(key);
    if (found != tables_.end())
        return *found;
    // Character and varying character columns (field types 14 and 37); a column declared
    // without a set has the database's default.
    Query q(read_,
            {QStringLiteral("select rf.RDB$FIELD_NAME, f.RDB$CHARACTER_LENGTH,"),
             QStringLiteral("coalesce(cs.RDB$CHARACTER_SET_NAME, d.RDB$CHARACTER_SET_NAME)"),
             QStringLiteral("from RDB$RELATION_FIELDS rf"),
             QStringLiteral("join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"),
             QStringLiteral("left join RDB$CHARACTER_SETS cs on cs.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID"),
             QStringLiteral("cross join RDB$DATABASE d"),
             QStringLiteral("where rf.RDB$RELATION_NAME = :TABLE_NAME and f.RDB$FIELD_TYPE in (14, 37)")});
    q.setParam(QStringLiteral("TABLE_NAME"), key);
    q.open();
    // Filled completely before it goes into tables_, so a query that throws leaves no partial
    // entry behind.
    QHash<QString, TextColumn> columns;
    for (q.first(); !q.eof(); q.next()) {
        // System table names can come padded with blanks, which would defeat the lookups by name.
        const QString charset = q.field(2).toString().trimmed();
        columns.insert(q.field(0).toString().trimmed(),
                       TextColumn{charset.isEmpty() ? QStringLiteral("NONE") : charset, q.field(1).toInt()});
    }
    q.close();
    return *tables_.insert(key, columns);
}

TextColumn ColumnTextCheck::column(const QString& table, const QString& column)
{
    const auto& columns = columnsOf(table);
    const auto found = columns.find(column.toUpper());
    // Also reached for a column that exists but is of another type, such as a number or a blob,
    // since the query picks character types only.
    if (found == columns.end())
        throw Error(QStringLiteral("No text column %1.%2").arg(table, column));
    return *found;
}

bool ColumnTextCheck::check(const QString& field, const QString& table, const QString& columnName, const QString& text)
{
    const TextColumn declared = column(table, columnName);
    const TextFit fit = fitText(declared, text);
    // fit.unstorable covers the column's set alone. Testing both sets in one pass keeps text order
    // without repeats: "Ж" for a UTF8 column over a Latin-1 connection is refused because of the
    // connection.
    const QString unstorable = unstorableIn({declared.charset, connectionCharset_}, text);
    if (unstorable.isEmpty() && !fit.tooLong)
        return true;
    QStringList why;
    if (!unstorable.isEmpty()) {
        QStringList shown;
        // The code is padded to at least four hex digits: "Ж" is shown as «Ж» (U+0416).
        for (char32_t ch : codePoints(unstorable))
            shown << QStringLiteral("«%1» (U+%2)")
                         .arg(fromCodePoints({ch}), QString::number(uint(ch), 16).toUpper().rightJustified(4, u'0'));
        why << QCoreApplication::translate("db::ColumnTextCheck", "символы, которые нельзя сохранить: %1")
                   .arg(shown.join(QStringLiteral(", ")));
    }
    if (fit.tooLong)
        why << QCoreApplication::translate("db::ColumnTextCheck", "длина %1, допускается не более %2 символов")
                   .arg(fit.length)
                   .arg(declared.length);
    // Both reasons share one line per field. The two-argument arg() fills both places in one pass,
    // so a "%2" inside the field's name stays as it is.
    refusals_
        << QCoreApplication::translate("db::ColumnTextCheck", "«%1»: %2").arg(field, why.join(QStringLiteral("; ")));
    return false;
}

QString ColumnTextCheck::message() const
{
    if (refusals_.isEmpty())
        return {};
    return QCoreApplication::translate("db::ColumnTextCheck",
                                       "Данные не сохранены. Текст не может быть сохранён без изменений:")
        + QLatin1Char('\n') + refusals_.join(QLatin1Char('\n'));
}

// The checker lives for this call only, so each save reads the column declarations afresh.
// Exceptions thrown by `fields` itself also end up as the failure text.
QString ColumnTextCheck::refusal(Transaction& read, const std::function<void(ColumnTextCheck&)>& fields)
{
    try {
        ColumnTextCheck check(read);
        fields(check);
        return check.message();
    } catch (const std::exception& e) {
        return failureText(
            QCoreApplication::translate("db::ColumnTextCheck", "Не удалось проверить тексты перед сохранением."), e);
    }
}

}  // namespace db
