/*
 * Breaks text into lines by measured pixel width and works out how wide a window must be for its
 * caption. wrapToWidth fills lines greedily word by word and hands a word wider than a line to
 * placeLongWord, which cuts it by characters.
 */
#include "common/ui/ScreenFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace ui {

namespace {

// Appends the word to the lines, breaking it between characters where it is wider than a line.
void placeLongWord(const QString& word, const QFontMetrics& metrics, int maxWidth, QStringList& lines)
{
    QString piece;
    for (const QChar c : word) {
        // The empty check lets a single character wider than maxWidth still take a line of its
        // own. With 10-pixel characters and maxWidth 100, a 25-character word gives pieces of 10,
        // 10 and 5.
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > maxWidth) {
            lines.append(piece);
            piece.clear();
        }
        piece += c;
    }
    lines.append(piece);
}

}  // namespace

QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QString plain = text;
    // The pair goes first; replacing the lone carriage return first would turn each pair into two
    // line ends.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out;
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) <= maxWidth) {
            out.append(line);
            continue;
        }
        QStringList lines;
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            // An overlong line loses its leading blanks here, since nothing is joined to an empty
            // current; a line that fits is kept as it is.
            const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(joined) <= maxWidth) {
                current = joined;
                continue;
            }
            if (!current.isEmpty())
                lines.append(current);
            current.clear();
            if (metrics.horizontalAdvance(word) <= maxWidth) {
                current = word;
            } else {
                placeLongWord(word, metrics, maxWidth, lines);
                // The last piece is reopened as the current line, so the next word can follow it.
                current = lines.takeLast();
            }
        }
        lines.append(current);
        out.append(lines);
    }
    return out.join(QLatin1Char('\n'));
}

int captionWidth(const QString& caption, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarRoom;
}

}  // namespace ui
