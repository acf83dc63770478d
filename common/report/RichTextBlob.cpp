/*
 * Turns the stored bytes of a printout text into HTML that a band can show. The bytes are first
 * decoded to Unicode, then htmlZBloba looks at how the text begins and what it contains: RTF is
 * reduced to its plain text by a small scanner, rich text passes unchanged, and the rest is
 * converted from plain text.
 */
#include "common/report/RichTextBlob.h"

#include <QStringDecoder>
#include <QTextDocument>

#include "common/text/Charsets.h"

namespace report {

namespace {

// UTF-8 goes first because it can fail: Cyrillic text in Windows-1251 is rarely valid UTF-8, while
// the 8-bit page accepts every byte and would hide the difference.
QString dekoduj(const QByteArray& b)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString s = utf8.decode(b);
    if (!utf8.hasError())
        return s;
    return text::decode(text::CodePage::Windows1251, b);
}

bool cyfraHex(QChar c)
{
    return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

}  // namespace

QString tekstZRtf(const QString& rtf)
{
    QString wynik;
    // Groups whose text is not printed: font and colour tables, styles, info, "\*" groups.
    static const QStringList pomijane{QStringLiteral("fonttbl"), QStringLiteral("colortbl"),
                                      QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict")};
    // One flag for each open group, true while its text is skipped. The bottom entry stands for
    // the text outside groups and is never removed, so last() stays valid even after a surplus
    // closing brace.
    QList<bool> pomin{false};
    const int n = int(rtf.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            // An inner group inherits the flag, so groups nested in a font table are skipped too.
            pomin << pomin.last();
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (pomin.size() > 1)
                pomin.removeLast();
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < n) {
            const QChar d = rtf.at(i + 1);
            if (d.isLetter()) {
                int j = i + 1;
                while (j < n && rtf.at(j).isLetter())
                    ++j;
                const QString slowo = rtf.mid(i + 1, j - i - 1);
                int k = j;
                if (k < n && (rtf.at(k) == QLatin1Char('-') || rtf.at(k).isDigit())) {
                    ++k;
                    while (k < n && rtf.at(k).isDigit())
                        ++k;
                }
                const QString liczba = rtf.mid(j, k - j);
                // One space ends a control word and belongs to it; a second one would be text.
                if (k < n && rtf.at(k) == QLatin1Char(' '))
                    ++k;
                // Left on the last character used, since the loop adds one.
                i = k - 1;
                if (pomijane.contains(slowo))
                    pomin.last() = true;
                else if (!pomin.last()) {
                    if (slowo == QLatin1String("par") || slowo == QLatin1String("line"))
                        wynik += QLatin1Char('\n');
                    else if (slowo == QLatin1String("tab"))
                        wynik += QLatin1Char('\t');
                    else if (slowo == QLatin1String("u"))
                        wynik += QChar(char16_t(liczba.toInt()));
                }
                continue;
            }
            if (d == QLatin1Char('*')) {
                pomin.last() = true;
                ++i;
                continue;
            }
            // Two hex digits must follow: \'cf is byte 0xCF, the letter П. Without them the
            // apostrophe is taken as an escaped character below.
            if (d == QLatin1Char('\'') && i + 3 < n && cyfraHex(rtf.at(i + 2)) && cyfraHex(rtf.at(i + 3))) {
                if (!pomin.last())
                    wynik += QChar(
                        text::charOf(text::CodePage::Windows1251, uchar(rtf.mid(i + 2, 2).toInt(nullptr, 16))));
                i += 3;
                continue;
            }
            if (!pomin.last())
                wynik += d;  // an escaped \, { or }
            ++i;
            continue;
        }
        // Line breaks in the source carry no meaning in RTF; those of the text come from \par and
        // \line.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (!pomin.last())
            wynik += c;
    }
    return wynik.trimmed();
}

QString htmlZBloba(const QByteArray& tresc)
{
    const QString s = dekoduj(tresc);
    if (s.trimmed().isEmpty())
        return {};
    // Tested before the rich-text check, and only at the very start: leading blanks keep a text
    // from being taken as RTF.
    if (s.startsWith(QLatin1String("{\\rtf")))
        return Qt::convertFromPlainText(tekstZRtf(s), Qt::WhiteSpaceNormal);
    if (Qt::mightBeRichText(s))
        return s;
    return Qt::convertFromPlainText(s, Qt::WhiteSpaceNormal);
}

}  // namespace report
