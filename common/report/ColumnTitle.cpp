#include "common/report/ColumnTitle.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace report {

namespace {

// A piece of a title a line may end after: a word, or the part of a word up to a point, a
// slash or a dash ("Скор." of "Скор.трансм.", "Темп./" of "Темп./влажн.").
struct Piece {
    QString text;
    bool spaceBefore = false;
};

QList<Piece> piecesOf(const QString& title)
{
    QList<Piece> pieces;
    for (const QString& word : title.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto joiner = [&word](qsizetype i) { return QStringView(u"./-").contains(word.at(i)); };
        qsizetype from = 0;
        // After the last of the joining marks, two letters at least before them.
        for (qsizetype i = 2; i + 1 < word.size(); ++i)
            if (joiner(i) && !joiner(i + 1) && i - from >= 2) {
                pieces << Piece{word.mid(from, i + 1 - from), from == 0};
                from = i + 1;
            }
        pieces << Piece{word.mid(from), from == 0};
    }
    return pieces;
}

QString joined(const QList<Piece>& pieces, qsizetype from, qsizetype to)
{
    QString s;
    for (qsizetype i = from; i < to; ++i)
        s += (i > from && pieces.at(i).spaceBefore ? QStringLiteral(" ") : QString()) + pieces.at(i).text;
    return s;
}

}  // namespace

ColumnTitle ColumnTitle::fit(const QString& title, const QFontMetricsF& metrics, double width, int maxLines)
{
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    const QList<Piece> pieces = piecesOf(title);
    // Where each line starts, in pieces: as many pieces on a line as fit, at least one.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (starts.isEmpty() || !fits(joined(pieces, starts.last(), i + 1)))
            starts << i;

    ColumnTitle r;
    const qsizetype kept = std::min<qsizetype>(std::max(1, maxLines), starts.size());
    for (qsizetype l = 0; l < kept; ++l) {
        // The last line kept holds the rest of the title.
        const qsizetype end = l + 1 < kept ? starts.at(l + 1) : pieces.size();
        QString line = joined(pieces, starts.at(l), end);
        if (!fits(line)) {
            line = metrics.elidedText(line, Qt::ElideRight, width);
            r.shortened = true;
        }
        r.lines << line;
    }
    return r;
}

double ColumnTitle::neededWidth(const QString& title, const QFontMetricsF& metrics, int maxLines)
{
    const QList<Piece> pieces = piecesOf(title);
    double widest = 0;
    for (const Piece& p : pieces)
        widest = std::max(widest, metrics.horizontalAdvance(p.text));
    // Fewer lines as the width grows: the narrowest width that cuts nothing, by halving.
    double low = std::ceil(widest);
    double high = std::max(low, std::ceil(metrics.horizontalAdvance(joined(pieces, 0, pieces.size()))));
    if (!fit(title, metrics, low, maxLines).shortened)
        return low;
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (fit(title, metrics, middle, maxLines).shortened ? low : high) = middle;
    }
    return high;
}

}  // namespace report
