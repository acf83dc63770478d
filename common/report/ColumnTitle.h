#pragma once

#include <QString>
#include <QStringList>

class QFontMetricsF;

namespace report {

// A column title laid into its column, the same in printouts and grid headers: broken only
// between words (or after the point, slash or dash that joins two abbreviated words, as in
// "Скор.трансм."), over at most `maxLines` lines; a word wider than the column, or what the
// last line cannot hold, is cut short with an ellipsis (`shortened`: a grid then shows the
// whole title as a tooltip). No line is wider than the width.
struct ColumnTitle {
    QStringList lines;
    bool shortened = false;

    static ColumnTitle fit(const QString& title, const QFontMetricsF& metrics, double width, int maxLines);
    // The narrowest width (whole pixels) at which fit() lays the title without cutting it:
    // its widest word at least, more where `maxLines` lines cannot hold it at that width.
    static double neededWidth(const QString& title, const QFontMetricsF& metrics, int maxLines);
    // The lines as one text, one line under the other.
    QString text() const { return lines.join(QLatin1Char('\n')); }
};

}  // namespace report
