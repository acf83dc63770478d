/*
 * Copies the rows of an open query into memory, so the grid paints without touching the database
 * and keeps its rows if the query is closed or rewritten. The shared column table drives the whole
 * model: its order sets the cells stored for each row, the column count, the titles and the field
 * that decides a cell's colour. Nothing follows the query by itself, so wczytaj must run again
 * after each change to it.
 */
#include "vyx/config/controllers/list/ControllerListModel.h"

#include <QColor>
#include <QFont>

#include "vyx/config/listprintouts/ControllerListOperations.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/db/GridFilter.h"
#include "vyx/core/db/Query.h"

namespace vyx {

ControllerListModel::ControllerListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ControllerListModel::wczytaj(const db::Query& q, const db::GridFilter& filtr)
{
    beginResetModel();
    wiersze_.clear();
    const auto& kolumny = KolumnyListySterownikow();
    const db::ResultTableModel& m = q.model();
    for (int r = 0; r < m.rowCount(); ++r) {
        const KolumnyWyliczoneSterownika w = IBQuerySterownikiAllCalcFields(q, r);
        // The filter sees calculated fields only. Rejected rows are skipped, so a row number in
        // the model need not match the one in the query.
        if (!filtr.przyjmuje([&w](const QString& pole) { return WartoscWyliczona(w, pole); }))
            continue;
        Wiersz wiersz;
        wiersz.id = m.value(r, QStringLiteral("ID_LOGGER")).toInt();
        wiersz.aktywny = m.value(r, QStringLiteral("ACTIVE_STATUS")).toInt() > 0;
        wiersz.lan = m.value(r, QStringLiteral("LAN_ACTIVE")).toInt() >= 1;
        // The values follow the column table's order, which lets data() index them directly by
        // column.
        for (const auto& k : kolumny)
            wiersz.wartosci << (k.wyliczona ? WartoscWyliczona(w, k.pole) : m.value(r, k.pole).toString());
        wiersze_ << wiersz;
    }
    endResetModel();
}

int ControllerListModel::wierszKlucza(qint32 id) const
{
    // A linear search by key, because row numbers change with each load and only the id identifies
    // a controller.
    for (int r = 0; r < wiersze_.size(); ++r) {
        if (wiersze_[r].id == id)
            return r;
    }
    return -1;
}

int ControllerListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(wiersze_.size());
}

int ControllerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(KolumnyListySterownikow().size());
}

QVariant ControllerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= wiersze_.size())
        return {};
    const Wiersz& w = wiersze_[index.row()];
    const QString& pole = KolumnyListySterownikow().at(index.column()).pole;
    const bool kolumnaLan = pole == QLatin1String("LAN_IP") || pole == QLatin1String("NUMER_SERYJNY");
    // For an active controller with lan false, LAN_IP gives true && !(true && true) = false, so
    // that cell is silver, while its other columns outside the LAN pair give true and stay bold
    // black.
    const bool wyrozniony = w.aktywny && !(kolumnaLan && !w.lan);
    switch (role) {
    case Qt::DisplayRole:
        return w.wartosci.value(index.column());
    case Qt::FontRole: {
        QFont f;
        f.setBold(wyrozniony);
        return f;
    }
    case Qt::ForegroundRole:
        return wyrozniony ? QColor(Qt::black) : QColor(0xc0, 0xc0, 0xc0);
    default:
        return {};
    }
}

QVariant ControllerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // value() gives an empty title for a section outside the table, where at() would assert.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return KolumnyListySterownikow().value(section).tytul;
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace vyx
