#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace db {
class GridFilter;
class Query;
}  // namespace db

namespace vyx {

// The rows of the controller list as the grid shows them: the columns of
// KolumnyListySterownikow() with the calculated ones filled, filtered by the filter
// panel's row filter of the calculated columns; active controllers bold and black, inactive ones silver, the
// LAN columns of a serial controller silver.
class ControllerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Wiersz {
        qint32 id = 0;
        QStringList wartosci;
        bool aktywny = false;
        bool lan = false;
    };

    explicit ControllerListModel(QObject* parent = nullptr);

    // Takes the rows of the opened LOGGERS query.
    void wczytaj(const db::Query& q, const db::GridFilter& filtr);

    const Wiersz& wiersz(int r) const { return wiersze_.at(r); }
    int wierszKlucza(qint32 id) const;  // -1 when absent

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<Wiersz> wiersze_;
};

}  // namespace vyx
