#pragma once

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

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

// "row n: text" for each cell of the column (over its first `rows` rows) the view would cut.
inline QStringList cutCells(const QTableView* view, int column, int rows = 200)
{
    QStringList cut;
    const QAbstractItemModel* m = view->model();
    const QFontMetrics fm(view->font());
    for (int r = 0; r < std::min(rows, m->rowCount()); ++r) {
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

}  // namespace celltest
