#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "vyx/core/history/ProcessListColumns.h"

namespace vyx {

class ProcessList;

// The grid's table over the list's query: one column per KolumnaListy, data fields from
// the query, calculated fields from the row calculation, with the cell colours and the
// approved mark.
class ProcessListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ProcessListModel(ProcessList& lista, QObject* parent = nullptr);

    const QList<KolumnaListy>& kolumny() const { return kolumny_; }
    void ustawKolumny(const QList<KolumnaListy>& kolumny);
    // The title shown for a column: the fixed title of its field, else its own (translated
    // when it is a design title).
    static QString tytul(const KolumnaListy& k);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    ProcessList& lista_;
    QList<KolumnaListy> kolumny_;
};

}  // namespace vyx
