/*
 * Shows the rows of an open statement as text and tells listeners when the current row changes.
 * wypelnij copies the configured columns into an item model, while wartosc goes back to the
 * statement with the current row's index. Grid and statement must therefore stay in step: after
 * reopening the statement, call wypelnij before reading values.
 */
#include "vyx/config/dictionaries/DictionaryGrid.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include "common/ui/ContentColumns.h"
#include "vyx/core/db/Query.h"

namespace vyx {

DictionaryGrid::DictionaryGrid(db::Query& dane, QList<Kolumna> kolumny, QWidget* parent)
    : QTableView(parent)
    , dane_(dane)
    , kolumny_(std::move(kolumny))
    , model_(new QStandardItemModel(0, int(kolumny_.size()), this))
{
    QStringList tytuly;
    for (const Kolumna& k : kolumny_)
        tytuly << k.tytul;
    model_->setHorizontalHeaderLabels(tytuly);
    setModel(model_);
    ui::ContentColumns::install(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { emit wierszZmieniony(); });
}

// A statement that is not open leaves the grid empty. With keys 3, 5, 9 and klucz 5, row 1 becomes
// current; with klucz 7 nothing matches and biezacy stays 0. If several rows match, the last one
// wins.
void DictionaryGrid::wypelnij(const QString& pole, const QVariant& klucz)
{
    model_->removeRows(0, model_->rowCount());
    int biezacy = 0;
    if (dane_.isOpen()) {
        const db::ResultTableModel& m = dane_.model();
        for (int r = 0; r < m.rowCount(); ++r) {
            QList<QStandardItem*> wiersz;
            for (const Kolumna& k : kolumny_) {
                const QVariant v = m.value(r, k.pole);
                wiersz << new QStandardItem(k.tekst ? k.tekst(v) : v.toString());
            }
            model_->appendRow(wiersz);
            if (!pole.isEmpty() && klucz.isValid() && m.value(r, pole) == klucz)
                biezacy = r;
        }
    }
    if (model_->rowCount() > 0)
        selectRow(biezacy);
    // Emitted explicitly so that listeners hear of an empty result too. selectRow may already have
    // signalled, so a listener must tolerate repeated calls.
    emit wierszZmieniony();
}

int DictionaryGrid::biezacyWiersz() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

bool DictionaryGrid::pusta() const
{
    return model_->rowCount() == 0;
}

// Reads the statement rather than the cells, so fields without a column are available and values
// keep their type.
QVariant DictionaryGrid::wartosc(const QString& pole) const
{
    const int r = biezacyWiersz();
    if (r < 0 || !dane_.isOpen() || r >= dane_.recordCount())
        return {};
    return dane_.model().value(r, pole);
}

}  // namespace vyx
