/*
 * Keeps an ini file in memory as its original lines, grouped by section, and answers reads and
 * writes from that copy. reload() parses the bytes into preamble_ and sections_; the lookups all
 * go through findSection() and findKey(), which compare decoded names. A write changes the line
 * list and then calls changed(), which saves through UpdateFile() when autosave is on. Since each
 * line keeps its raw text, a save reproduces the lines nobody changed.
 */
#include "common/ini/IniFile.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace ini {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool hasLineBreak(const QByteArray& bytes)
{
    return bytes.contains('\n') || bytes.contains('\r');
}

// The leading number of a value as GetPrivateProfileInt reads it.
bool leadingInteger(const QByteArray& value, int* result)
{
    // Parsing stops at the first character that is no digit of the base: "12abc" gives 12, "-0x10"
    // gives -16, and "0x" alone has no digits and fails.
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    int base = 10;
    if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    qint64 number = 0;
    int digits = 0;
    for (; i < value.size(); ++i) {
        const char c = value[i];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            break;
        number = number * base + d;
        // Stopping just above 32 bits keeps the 64-bit sum from overflowing on a long row of
        // digits.
        if (number > (qint64(1) << 32))
            return false;
        ++digits;
    }
    if (digits == 0)
        return false;
    if (negative)
        number = -number;
    // Unsigned hexadecimal up to 0xFFFFFFFF is taken as a 32-bit pattern. Decimal 4294967295 does
    // not get this treatment and fails the range test below.
    if (base == 16 && !negative && number <= std::numeric_limits<quint32>::max())
        number = static_cast<qint32>(static_cast<quint32>(number));  // 0xFFFFFFFF is -1
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *result = static_cast<int>(number);
    return true;
}

}  // namespace

IniFile::IniFile(QString fileName, text::CodePage codePage)
    : fileName_(std::move(fileName))
    , codePage_(codePage)
{
    // The result is dropped here; a file that could not be read shows in errorString().
    reload();
}

bool IniFile::reload()
{
    preamble_.clear();
    sections_.clear();
    byteOrderMark_ = false;
    error_.clear();
    QFile file(fileName_);
    // The lists were cleared above, so a missing file leaves an empty but usable object, and the
    // first save creates it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(fileName_, file.errorString()));
    QByteArray content = file.readAll();
    // The mark is taken off so that it does not become part of the first line, and remembered so
    // that UpdateFile() puts it back.
    if (content.startsWith(kBom)) {
        byteOrderMark_ = true;
        content.remove(0, kBom.size());
    }
    // Splitting "a\n\n" gives "a" and two empty pieces; only the last is dropped below, so the
    // real blank line survives a rewrite.
    QList<QByteArray> rawLines = content.split('\n');
    if (!rawLines.isEmpty() && rawLines.last().isEmpty())
        rawLines.removeLast();  // the final line end
    for (QByteArray raw : rawLines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Only the trimmed copy is parsed; raw keeps its indentation for writing back.
        const QByteArray trimmed = raw.trimmed();
        if (trimmed.startsWith('[')) {
            // The name ends at the first ']'; text after it lives on only in the header. Without a
            // ']' the rest of the line is the name: "[abc" has size 4, so mid(1, 3) gives "abc".
            qsizetype end = trimmed.indexOf(']');
            if (end < 0)
                end = trimmed.size();
            sections_.append(Section{raw, trimmed.mid(1, end - 1).trimmed(), {}});
            continue;
        }
        Line line;
        line.raw = raw;
        const qsizetype eq = trimmed.indexOf('=');
        // Above 0 rather than 0, so a line starting with '=' has no key and is kept as plain text.
        // Only the first '=' divides: "a=b=c" is key "a" with value "b=c".
        if (eq > 0 && !trimmed.startsWith(';')) {
            line.isKey = true;
            line.key = trimmed.left(eq).trimmed();
            line.value = trimmed.mid(eq + 1).trimmed();
        }
        (sections_.isEmpty() ? preamble_ : sections_.last().lines).append(line);
    }
    return true;
}

bool IniFile::UpdateFile()
{
    QByteArray out;
    if (byteOrderMark_)
        out += kBom;
    auto writeLine = [&out](const QByteArray& line) {
        out += line;
        out += "\r\n";
    };
    for (const Line& line : preamble_)
        writeLine(line.raw);
    for (const Section& section : sections_) {
        writeLine(section.header);
        for (const Line& line : section.lines)
            writeLine(line.raw);
    }
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(fileName_, file.errorString()));
    // Set before any content is written, so the temporary file does not hold the values under
    // wider permissions.
    if (ownerOnly_ && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("cannot write %1: %2").arg(fileName_, file.errorString()));
    // commit() does the rename; if it is not reached, QSaveFile discards the temporary file and
    // the old one stays.
    if (file.write(out) != out.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(fileName_, file.errorString()));
    error_.clear();
    return true;
}

bool IniFile::sameName(const QByteArray& stored, const QString& wanted) const
{
    // Case can be folded only on decoded text, not on code page bytes. Stored names are already
    // trimmed, so the wanted one is trimmed to match.
    return text::decode(codePage_, stored).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

const IniFile::Section* IniFile::findSection(const QString& section) const
{
    for (const Section& s : sections_)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& section)
{
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<Section*>(static_cast<const IniFile*>(this)->findSection(section));
}

const IniFile::Line* IniFile::findKey(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (s == nullptr)
        return nullptr;
    for (const Line& line : s->lines)
        if (line.isKey && sameName(line.key, key))
            return &line;
    return nullptr;
}

QByteArray IniFile::encoded(const QString& textValue) const
{
    return text::encode(codePage_, textValue);
}

bool IniFile::changed()
{
    // A failed save gives false, but the change stays in memory.
    return autoSave_ ? UpdateFile() : true;
}

bool IniFile::fail(const QString& message)
{
    error_ = message;
    return false;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = findKey(section, key);
    // The default stands in for a missing key only; "key=" gives an empty string.
    return line ? text::decode(codePage_, line->value) : defaultValue;
}

QByteArray IniFile::readBytes(const QString& section, const QString& key, const QByteArray& defaultValue) const
{
    const Line* line = findKey(section, key);
    return line ? line->value : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const Line* line = findKey(section, key);
    int value = 0;
    // Here an empty or non-numeric value also falls back to the default.
    return line && leadingInteger(line->value, &value) ? value : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Goes by the number, so "2" is true, while a word such as "yes" has no digits and gives the
    // default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return findKey(section, key) != nullptr;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : sections_) {
        const QString name = text::decode(codePage_, s.name);
        // Equal names are listed once, as a lookup reaches only the first such section.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QStringList IniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (line.isKey)
                keys.append(text::decode(codePage_, line.key));
    return keys;
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    QStringList values;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (line.isKey)
                values.append(text::decode(codePage_, line.key) + QLatin1Char('=')
                              + text::decode(codePage_, line.value));
    return values;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    return writeBytes(section, key, encoded(value));
}

bool IniFile::writeBytes(const QString& section, const QString& key, const QByteArray& rawValue)
{
    // Names and value are trimmed as reload() trims them, so memory matches what the saved file
    // would read back.
    const QByteArray sectionName = encoded(section.trimmed());
    const QByteArray keyName = encoded(key.trimmed());
    const QByteArray value = rawValue.trimmed();
    // These tests come before any change, so a refused write alters nothing. Each refused
    // character would make reload() split the line elsewhere or take it for a section or comment.
    if (sectionName.isEmpty() || sectionName.contains(']') || hasLineBreak(sectionName))
        return fail(QStringLiteral("section name cannot be stored: \"%1\"").arg(section));
    if (keyName.isEmpty() || keyName.contains('=') || keyName.startsWith('[') || keyName.startsWith(';')
        || hasLineBreak(keyName))
        return fail(QStringLiteral("key name cannot be stored: \"%1\"").arg(key));
    if (hasLineBreak(value))
        return fail(QStringLiteral("a value with a line break cannot be stored under %1/%2").arg(section, key));

    Section* s = findSection(section);
    if (s == nullptr) {
        // This reference is used only before the append below, which may move the sections; s is
        // likewise taken after it.
        QList<Line>& before = sections_.isEmpty() ? preamble_ : sections_.last().lines;
        if (!before.isEmpty() && !before.last().raw.trimmed().isEmpty())
            before.append(Line{});  // a blank line between sections
        sections_.append(Section{'[' + sectionName + ']', sectionName, {}});
        s = &sections_.last();
    }
    qsizetype insertAt = 0;
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        Line& line = s->lines[i];
        if (!line.isKey)
            continue;
        if (sameName(line.key, key)) {
            if (line.value == value)
                return true;  // nothing to write
            line.value = value;
            // The line is rebuilt with the stored spelling of the key and without blanks around
            // '=': writing 6 to "Port = 5" gives "Port=6".
            line.raw = line.key + '=' + value;
            return changed();
        }
        // A new key goes right after the last key, ahead of trailing blanks and comments: for
        // "a=1", "b=2" and a blank line it is put at index 2. With no keys it goes directly under
        // the header.
        insertAt = i + 1;
    }
    s->lines.insert(insertAt, Line{keyName + '=' + value, true, keyName, value});
    return changed();
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return writeBytes(section, key, QByteArray::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return writeBytes(section, key, value ? "1" : "0");
}

bool IniFile::EraseSection(const QString& section)
{
    const qsizetype before = sections_.size();
    sections_.removeIf([&](const Section& s) { return sameName(s.name, section); });
    // An unchanged count means there was no such section, which is a success that needs no save.
    return sections_.size() == before ? true : changed();
}

bool IniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (s == nullptr)
        return true;
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        if (s->lines[i].isKey && sameName(s->lines[i].key, key)) {
            // Only the first match goes; a later key of the same name in this section is then the
            // one found.
            s->lines.removeAt(i);
            return changed();
        }
    }
    return true;
}

}  // namespace ini
