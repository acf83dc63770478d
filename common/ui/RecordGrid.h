#pragma once

class QAbstractItemModel;
class QString;
class QTableView;
class QWidget;

namespace ui {

// A grid of records to pick from: it shows `model`, selects one whole row at a time and is
// not edited in place; its column titles break between words (ColumnTitleHeader) and its
// columns are as wide as what they show (ContentColumns). Named `name` for the tests and the
// settings.
QTableView* recordGrid(QAbstractItemModel* model, const QString& name, QWidget* parent);

}  // namespace ui
