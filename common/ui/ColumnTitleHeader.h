#pragma once

#include <QHeaderView>

#include "common/report/ColumnTitle.h"

class QTableView;

namespace ui {

// The column header of a grid: each title laid into its column as the printouts lay it
// (report::ColumnTitle: broken only between words over two lines, a word too wide cut short
// with an ellipsis), the whole title as a tooltip where it is cut short.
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

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;
};

}  // namespace ui
