#pragma once

#include <functional>

#include <QAbstractTableModel>

#include "vyx/widgets/GridColumns.h"

namespace db {
class ResultTableModel;
}

namespace vyx {

// The grid's view of a query's rows: the columns the window defines, in its order, with
// their titles; query fields from the result (date-times in the system's short date and
// long time), calculated ones from `wyliczona`. Rows come as the result fetches them.
class QueryColumnsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Wyliczona = std::function<QVariant(int wiersz, const QString& pole)>;

    QueryColumnsModel(db::ResultTableModel& wynik, KolumnySiatki kolumny, Wyliczona wyliczona = {},
                      QObject* parent = nullptr);

    const KolumnySiatki& kolumny() const { return kolumny_; }
    db::ResultTableModel& wynik() { return wynik_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    db::ResultTableModel& wynik_;
    KolumnySiatki kolumny_;
    Wyliczona wyliczona_;
};

}  // namespace vyx
