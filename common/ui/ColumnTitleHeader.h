#pragma once

#include <QHeaderView>

#include "common/report/ColumnTitle.h"

class QTableView;

namespace ui {

// The column header of a grid: each title laid into its column as the printouts lay it
// (report::ColumnTitle: broken only between words over two lines). A column narrower than
// its title needs for that is widened (whatever width the program or the user gives it);
// a title that still cannot fit is cut short with an ellipsis, the whole title then a
// tooltip.
class ColumnTitleHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kLines = 2;

    explicit ColumnTitleHeader(QWidget* parent = nullptr);
    // Gives the grid this header in place of its own, keeping the own one's settings. Call
    // before connecting to the grid's horizontalHeader().
    static ColumnTitleHeader* install(QTableView* grid);
    // The title of the column as the header shows it at its present width.
    report::ColumnTitle shownTitle(int logicalIndex) const;
    // The width the column's title needs.
    int titleWidth(int logicalIndex) const;

    void setModel(QAbstractItemModel* model) override;

signals:
    // The grid shows another model (or none).
    void modelChanged();

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QString title(int logicalIndex) const;
    // Widens the columns from `first` to `last` that are narrower than their titles need.
    void widenForTitles(int first, int last);
    int margins(int logicalIndex) const;
    QFont titleFont() const;

    QList<QMetaObject::Connection> modelConnections_;  // to the model's title changes
};

}  // namespace ui
