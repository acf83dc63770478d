/*
 * Answers Qt's views from the columns and rows that a subclass fills, passing cell reads on to its
 * value().
 */
#include "vyx/core/db/RowTableModel.h"

namespace db {

RowTableModel::RowTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QVariant RowTableModel::value(int row, const QString& column) const
{
    // An unknown column arrives at the subclass as -1, so its value() has to accept that index.
    return value(row, fieldIndex(column));
}

int RowTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children in a flat table, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int RowTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RowTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return value(index.row(), index.column());
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columns_.size() ? QVariant(columns_[section]) : QVariant();
    // Rows are numbered from 1 for the reader.
    return section + 1;
}

}  // namespace db
