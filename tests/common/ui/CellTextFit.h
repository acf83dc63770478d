#pragma once

#include <algorithm>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>

#include "common/ui/ContentColumns.h"

// Whether a list shows its cells whole, measured as the view draws them: the cell's text in
// the view's font against the column's width less the item's text margins (the style's focus
// frame margin and one pixel, each side) and the grid line.
namespace celltest {

inline int textRoom(const QTableView* view, int column)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->columnWidth(column) - 2 * margin - (view->showGrid() ? 1 : 0);
}

inline QString shown(const QTableView* view, const QModelIndex& index)
{
    const QVariant v = index.data(Qt::DisplayRole);
    const auto* d = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index));
    return d ? d->displayText(v, view->locale()) : v.toString();
}

// "row n: text" for each cell of the column (over its rows from `first` up to, not
// including, `rows`) the view would cut.
inline QStringList cutCells(const QTableView* view, int column, int rows = 200, int first = 0)
{
    QStringList cut;
    const QAbstractItemModel* m = view->model();
    const QFontMetrics fm(view->font());
    for (int r = first; r < std::min(rows, m->rowCount()); ++r) {
        const QString text = shown(view, m->index(r, column));
        if (fm.horizontalAdvance(text) > textRoom(view, column))
            cut << QStringLiteral("row %1: %2 (%3 > %4 px)")
                       .arg(r)
                       .arg(text)
                       .arg(fm.horizontalAdvance(text))
                       .arg(textRoom(view, column));
    }
    return cut;
}

// "row n: text" for each cell of the column, of the rows in sight, that the view does not
// show whole where it breaks its cells over lines (QTableView::wordWrap): a word wider than
// the column, or more lines than the row's height holds.
inline QStringList cutWrappedCells(const QTableView* view, int column)
{
    QStringList cut;
    const QAbstractItemModel* m = view->model();
    const QFontMetrics fm(view->font());
    const int room = textRoom(view, column);
    const int first = std::max(0, view->rowAt(0));
    int last = view->rowAt(view->viewport()->height() - 1);
    if (last < 0)
        last = m->rowCount() - 1;
    for (int r = first; r <= last; ++r) {
        const QString text = shown(view, m->index(r, column));
        if (text.isEmpty())
            continue;
        bool wordTooWide = false;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            wordTooWide = wordTooWide || fm.horizontalAdvance(word) > room;
        int lines = 0;
        if (view->wordWrap()) {
            QTextLayout layout(text, view->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                ++lines;
            }
            layout.endLayout();
        } else {
            lines = fm.horizontalAdvance(text) > room ? 2 : 1;
        }
        const int height = view->rowHeight(r) - (view->showGrid() ? 1 : 0);
        if (wordTooWide || lines * fm.height() > height)
            cut << QStringLiteral("row %1: %2 (%3 lines of %4 px in %5 x %6 px)")
                       .arg(r)
                       .arg(text)
                       .arg(lines)
                       .arg(fm.height())
                       .arg(room)
                       .arg(height);
    }
    return cut;
}

// The number of rows from the top of the list to the last the view shows.
inline int rowsInSight(const QTableView* view)
{
    const int last = view->rowAt(view->viewport()->height() - 1);
    return last < 0 ? view->model()->rowCount() : last + 1;
}

// The first row the view shows (it may be scrolled).
inline int firstRowInSight(const QTableView* view)
{
    return std::max(0, view->rowAt(0));
}

// The cells in sight (the view may be scrolled) the view would cut, of every shown column its sizing (ContentColumns)
// does not count as a column of words: dates, times, numbers and codes.
inline QStringList cutOutsideTextColumns(const QTableView* view)
{
    const auto* widths = view->findChild<const ui::ContentColumns*>();
    if (!widths)
        return {QStringLiteral("the list's columns are not sized to what they show")};
    QStringList cut;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c) && !widths->isTextColumn(c))
            for (const QString& cell : cutCells(view, c, rowsInSight(view), firstRowInSight(view)))
                cut << QStringLiteral("column %1, %2").arg(c).arg(cell);
    return cut;
}

}  // namespace celltest
