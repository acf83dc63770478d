/*
 * Scans statement text from left to right without parsing it. The scanners share one step: at each
 * position they first ask skipQuotedOrComment, and an index that moved means a constant, quoted
 * identifier or comment to pass over whole. What counts as a name is decided by two ASCII
 * character tests, which the name checks at the end use too.
 */
#include "vyx/core/db/SqlText.h"

namespace db {

namespace {

bool isIdentStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

}  // namespace

// The index must lie inside the text. An unchanged index means nothing starts there, and callers
// rely on any skip moving forward.
qsizetype skipQuotedOrComment(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                // A doubled quote stands for one quote inside the constant: 'it''s' from index 0
                // passes the pair at 3 and 4 and ends with 7.
                if (j + 1 < s.size() && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        // Without a closing quote the rest of the text counts as quoted.
        return s.size();
    }
    if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-')) {
        const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? s.size() : end;
    }
    if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    return i;
}

PositionalSql toPositional(const QString& sql)
{
    PositionalSql out;
    out.text.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype skipped = skipQuotedOrComment(sql, i);
        if (skipped != i) {
            out.text += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char('?')) {
            out.text += c;
            out.names << QString();
            ++i;
            continue;
        }
        // The colon must not follow a name character, so "a:b" stays as it is.
        if (c == QLatin1Char(':') && i + 1 < sql.size() && isIdentStart(sql[i + 1])
            && (i == 0 || !isIdentChar(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < sql.size() && isIdentChar(sql[j]))
                ++j;
            // A name used twice is listed twice, as each marker needs its own entry: "X = :a or Y
            // = :a" gives two markers and "A", "A".
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.text += QLatin1Char('?');
            i = j;
            continue;
        }
        out.text += c;
        ++i;
    }
    return out;
}

qsizetype findKeywords(const QString& sql, const QString& keywords, qsizetype from, qsizetype* length)
{
    const QStringList words = keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return -1;
    qsizetype i = from;
    while (i < sql.size()) {
        const qsizetype skipped = skipQuotedOrComment(sql, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        // Only the start of a word is tried: "BY" is not found inside "STANDBY".
        if (isIdentStart(sql[i]) && (i == 0 || !isIdentChar(sql[i - 1]))) {
            qsizetype j = i;
            bool match = true;
            for (int w = 0; w < words.size() && match; ++w) {
                if (w > 0) {
                    // At least one white space must part the words; a comment between them breaks
                    // the match.
                    const qsizetype gap = j;
                    while (j < sql.size() && sql[j].isSpace())
                        ++j;
                    if (j == gap) {
                        match = false;
                        break;
                    }
                }
                const QString& word = words[w];
                if (sql.size() - j < word.size()
                    || QStringView(sql).mid(j, word.size()).compare(word, Qt::CaseInsensitive) != 0) {
                    match = false;
                    break;
                }
                j += word.size();
                if (j < sql.size() && isIdentChar(sql[j]))
                    match = false;
            }
            if (match) {
                if (length)
                    *length = j - i;
                return i;
            }
            // Passes only the first word after a failed match, so "ORDER ORDER BY" is still found
            // at 6.
            while (i < sql.size() && isIdentChar(sql[i]))
                ++i;
            continue;
        }
        ++i;
    }
    return -1;
}

bool isPlainIdentifier(const QString& name)
{
    if (name.isEmpty() || name.size() > 63 || !isIdentStart(name[0]))
        return false;
    for (QChar c : name)
        if (!isIdentChar(c))
            return false;
    return true;
}

bool isSortField(const QString& name)
{
    // Empty parts are kept by the split, so "A." and ".B" fail the identifier check.
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() > 2)
        return false;
    for (const QString& p : parts)
        if (!isPlainIdentifier(p))
            return false;
    return true;
}

}  // namespace db
