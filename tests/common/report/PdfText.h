#pragma once

#include <algorithm>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "tests/common/platform/HelperPrograms.h"

namespace pdftest {

// The output of a poppler tool (pdftotext, pdfinfo, pdffonts) on a file; empty when it fails,
// its failure given as a warning.
inline QString narzedzie(const char* program, QStringList args)
{
    const helpers::HelperRun tool = helpers::run(helpers::program(program), args);
    if (!tool.ok) {
        qWarning("%s", qPrintable(tool.failure));
        return {};
    }
    return QString::fromUtf8(tool.output);
}

inline QString tekst(const QString& pdf)
{
    return narzedzie("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QString info(const QString& pdf)
{
    return narzedzie("pdfinfo", {pdf});
}

// The words with their boxes (pdftotext -bbox), as XHTML.
inline QString ramki(const QString& pdf)
{
    return narzedzie("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
}

// xMin of the first word equal to `slowo` in the -bbox output, -1 when absent.
inline double xSlowa(const QString& bbox, const QString& slowo)
{
    const QString koniec = QStringLiteral(">") + slowo.toHtmlEscaped() + QStringLiteral("</word>");
    const int i = bbox.indexOf(koniec);
    if (i < 0)
        return -1;
    const int p = bbox.lastIndexOf(QStringLiteral("xMin=\""), i);
    return bbox.mid(p + 6, bbox.indexOf(QLatin1Char('"'), p + 6) - p - 6).toDouble();
}

// The words of `pdftotext -layout` text that are part of no allowed text: a column title
// running into its neighbour reads as one word made of both ("шагаКамера"). Only the lines
// holding a word of `tytuly` count; `inne` are the other texts those lines may hold.
inline QStringList obceSlowa(const QString& tekst, const QStringList& tytuly, const QStringList& inne = {})
{
    QStringList dozwolone = tytuly + inne;
    QStringList slowaTytulow;
    for (const QString& t : tytuly)
        slowaTytulow += t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList obce;
    for (const QString& linia : tekst.split(QLatin1Char('\n'))) {
        const QStringList slowa = linia.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool tytulowa = std::any_of(slowa.begin(), slowa.end(), [&](const QString& s) {
            return std::any_of(slowaTytulow.begin(), slowaTytulow.end(),
                               [&](const QString& w) { return s.size() >= 3 && w.startsWith(s); });
        });
        if (!tytulowa)
            continue;
        for (QString s : slowa) {
            s.remove(QChar(0x2026));  // the ellipsis of a title cut short
            if (!s.isEmpty() && !std::any_of(dozwolone.begin(), dozwolone.end(), [&](QString d) {
                    return d.contains(s) || d.remove(QLatin1Char(' ')).contains(s);
                }))
                obce << s;
        }
    }
    return obce;
}

// The words of the first page that overlap another word or reach past the right margin
// (`margines` points from the page's edge), from `pdftotext -bbox`: "word / word" or
// "word past the edge". Boxes that only touch (less than a point) do not count.
inline QStringList nakladajaceSie(const QString& bbox, double margines)
{
    struct Slowo {
        double x0, y0, x1, y1;
        QString tekst;
    };
    const int koniecStrony = bbox.indexOf(QStringLiteral("</page>"));
    const QString strona = bbox.left(koniecStrony < 0 ? bbox.size() : koniecStrony);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(strona);
    const double prawa = m.hasMatch() ? m.captured(1).toDouble() - margines : 1e9;
    QList<Slowo> slowa;
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(strona); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        slowa << Slowo{w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                       w.captured(4).toDouble(), w.captured(5)};
    }
    QStringList bledy;
    for (int i = 0; i < slowa.size(); ++i) {
        const Slowo& a = slowa.at(i);
        if (a.x1 > prawa + 0.5)
            bledy << a.tekst + QStringLiteral(" past the edge");
        for (int j = i + 1; j < slowa.size(); ++j) {
            const Slowo& b = slowa.at(j);
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (dx > 1 && dy > 1)
                bledy << a.tekst + QStringLiteral(" / ") + b.tekst;
        }
    }
    return bledy;
}

// Whether a column title shows in `pdftotext -layout` text, on one line or wrapped in its
// column: each of its pieces (split at spaces and after '.', '-' or '/') is there, or a word
// too wide for the column is there broken in two.
inline bool maTytul(const QString& tekst, const QString& tytul)
{
    QString t = tytul;
    t.replace(QRegularExpression(QStringLiteral("([./-])")), QStringLiteral("\\1 "));
    const QStringList czesci = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList slowa = tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::all_of(czesci.begin(), czesci.end(), [&](const QString& c) {
        if (tekst.contains(c))
            return true;
        for (int k = 1; k < c.size(); ++k)
            if (slowa.contains(c.left(k)) && slowa.contains(c.mid(k)))
                return true;
        return false;
    });
}

// With PRINTOUT_SHOTS set to a folder, the first page of the PDF as "<name>-1.png" there, to
// look at.
inline void obrazStrony(const QString& pdf, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("PRINTOUT_SHOTS");
    if (folder.isEmpty())
        return;
    narzedzie("pdftoppm",
              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, folder + QLatin1Char('/') + nazwa});
}

}  // namespace pdftest
