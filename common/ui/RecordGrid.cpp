/*
 * Builds a read-only table view over a model, with single-row selection and columns managed by
 * ContentColumns.
 */
#include "common/ui/RecordGrid.h"

#include <QTableView>

#include "common/ui/ContentColumns.h"

namespace ui {

QTableView* recordGrid(QAbstractItemModel* model, const QString& name, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    // The view does not take ownership; the model must be kept alive elsewhere.
    grid->setModel(model);
    ContentColumns::install(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

}  // namespace ui
