#include "common/ui/RecordGrid.h"

#include <QTableView>

#include "common/ui/ColumnTitleHeader.h"

namespace ui {

QTableView* recordGrid(QAbstractItemModel* model, const QString& name, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    ColumnTitleHeader::install(grid);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

}  // namespace ui
