/*
 * Presents a query result to a grid through a column list of its own: rows map one to one to the
 * result, while columns, titles and calculated values come from the window. It stores no rows, so
 * the result must outlive it.
 */
#include "vyx/widgets/QueryColumnsModel.h"

#include <QDateTime>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/ResultTableModel.h"

namespace vyx {

QueryColumnsModel::QueryColumnsModel(db::ResultTableModel& wynik, KolumnySiatki kolumny, Wyliczona wyliczona,
                                     QObject* parent)
    : QAbstractTableModel(parent)
    , wynik_(wynik)
    , kolumny_(std::move(kolumny))
    , wyliczona_(std::move(wyliczona))
{
    // Passes the result's resets and row inserts on in matching begin and end pairs, which
    // attached views rely on to keep their row count right.
    connect(&wynik_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&wynik_, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(&wynik_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(&wynik_, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
}

int QueryColumnsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : wynik_.rowCount();
}

int QueryColumnsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kolumny_.size());
}

QVariant QueryColumnsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= kolumny_.size() || role != Qt::DisplayRole)
        return {};
    const KolumnaSiatki& k = kolumny_[index.column()];
    // Looked-up columns take this way as well as calculated ones; without a function their cells
    // stay empty.
    if (!k.zZapytania())
        return wyliczona_ ? wyliczona_(index.row(), k.pole) : QVariant();
    const QVariant v = wynik_.value(index.row(), k.pole);
    // Readers of this model get text here; the date-time itself is in wynik().
    if (v.typeId() == QMetaType::QDateTime)
        return text::DataCzasTekst(v.toDateTime());
    return v;
}

QVariant QueryColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < kolumny_.size() ? QVariant(kolumny_[section].tytul) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool QueryColumnsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && wynik_.canFetchMore();
}

void QueryColumnsModel::fetchMore(const QModelIndex& parent)
{
    // The new rows are announced by the result's own insert signals, relayed in the constructor;
    // announcing them here too would count them twice.
    if (!parent.isValid())
        wynik_.fetchMore();
}

}  // namespace vyx
