#include "vyx/core/history/ProcessListRows.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace vyx {

ProcessListRows::ProcessListRows(QObject* parent)
    : db::RowTableModel(parent)
{
}

void ProcessListRows::ustawKolumny(const QStringList& columns, int idColumn)
{
    columns_ = columns;
    indeksy_.clear();
    for (int i = int(columns.size()) - 1; i >= 0; --i)
        indeksy_.insert(columns[i].toUpper(), i);
    idColumn_ = idColumn;
}

void ProcessListRows::ustawKlucze(const QStringList& columns, QVector<int> ids, db::Statement& blok)
{
    beginResetModel();
    ustawKolumny(columns, std::max(0, int(columns.indexOf(QStringLiteral("ID_PROCES")))));
    ids_ = std::move(ids);
    rows_ = QVector<Row>(ids_.size());
    blok_ = &blok;
    endResetModel();
}

void ProcessListRows::ustawWiersze(const QStringList& columns, QVector<Row> rows, int idColumn)
{
    beginResetModel();
    ustawKolumny(columns, idColumn);
    rows_ = std::move(rows);
    ids_.resize(rows_.size());
    for (int r = 0; r < rows_.size(); ++r)
        ids_[r] = rows_[r].value(idColumn).toInt();
    blok_ = nullptr;
    endResetModel();
}

void ProcessListRows::clear()
{
    beginResetModel();
    ids_.clear();
    rows_.clear();
    blok_ = nullptr;
    endResetModel();
}

int ProcessListRows::fieldIndex(const QString& name) const
{
    return indeksy_.value(name.toUpper(), -1);
}

int ProcessListRows::idAt(int row) const
{
    return row >= 0 && row < ids_.size() ? ids_[row] : 0;
}

int ProcessListRows::rowOfId(int id) const
{
    return int(ids_.indexOf(id));
}

const ProcessListRows::Row& ProcessListRows::wiersz(int row) const
{
    if (rows_[row].isEmpty() && blok_)
        const_cast<ProcessListRows*>(this)->wczytajBlok(row / kBlok);
    return rows_[row];
}

void ProcessListRows::wczytajBlok(int blok)
{
    const int od = blok * kBlok;
    const int doWiersza = std::min(od + kBlok, int(ids_.size()));
    const int n = int(columns_.size());
    QString blad;
    try {
        db::Statement& s = *blok_;
        if (!s.transaction().isActive())
            s.transaction().start();
        for (int i = 0; i < kBlok; ++i) {
            if (od + i < doWiersza)
                s.setInt(i, ids_[od + i]);
            else
                s.setNull(i);
        }
        s.execute();
        while (s.next()) {
            const int id = s.asInt(idColumn_);
            Row row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row.append(s.value(c));
            for (int r = od; r < doWiersza; ++r)
                if (ids_[r] == id)
                    rows_[r] = row;
        }
    } catch (const std::exception& e) {
        blok_->close();
        blad = db::errorText(e);
    }
    // A process deleted since the list was read, or a failed read: its id, empty fields.
    for (int r = od; r < doWiersza; ++r) {
        if (rows_[r].isEmpty()) {
            rows_[r] = Row(n);
            rows_[r][idColumn_] = ids_[r];
        }
    }
    if (!blad.isEmpty())
        emit fetchFailed(blad);
}

QVariant ProcessListRows::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return {};
    if (column == idColumn_ && blok_)
        return ids_[row];
    return wiersz(row)[column];
}

}  // namespace vyx
