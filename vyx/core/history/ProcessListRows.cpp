/*
 * Holds the ids of the whole list and fills in the rows block by block. An empty row means "not
 * read yet" as long as a reader is set. The grid's path, wartoscSiatki, orders a missing block and
 * shows blanks until ustawBlok delivers it, or reads at once when no ordering function is set. The
 * other path, value and wiersz, reads the block before returning. Every reset raises a generation
 * number, by which answers meant for an earlier list are recognised and dropped.
 */
#include "vyx/core/history/ProcessListRows.h"

#include "vyx/core/background/DatabaseWorker.h"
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
    // Runs backwards so that the first of several columns with the same name wins: for A, B, A the
    // name A ends at index 0. Upper-case keys make the look-up ignore case.
    for (int i = int(columns.size()) - 1; i >= 0; --i)
        indeksy_.insert(columns[i].toUpper(), i);
    idColumn_ = idColumn;
}

void ProcessListRows::ustawKlucze(const QStringList& columns, QVector<int> ids, Czytnik czytnik)
{
    beginResetModel();
    // Blocks still on order belong to the old list; the new number makes ustawBlok ignore them,
    // and clearing the orders lets the same block numbers be ordered again.
    ++pokolenie_;
    zamowione_.clear();
    ustawKolumny(columns, std::max(0, int(columns.indexOf(QStringLiteral("ID_PROCES")))));
    ids_ = std::move(ids);
    rows_ = QVector<Row>(ids_.size());
    czytnik_ = std::move(czytnik);
    endResetModel();
}

void ProcessListRows::ustawWiersze(const QStringList& columns, QVector<Row> rows, int idColumn)
{
    beginResetModel();
    ++pokolenie_;
    zamowione_.clear();
    ustawKolumny(columns, idColumn);
    rows_ = std::move(rows);
    ids_.resize(rows_.size());
    for (int r = 0; r < rows_.size(); ++r)
        ids_[r] = rows_[r].value(idColumn).toInt();
    // No reader means that every row is complete, even an empty one.
    czytnik_ = nullptr;
    endResetModel();
}

void ProcessListRows::clear()
{
    beginResetModel();
    ++pokolenie_;
    zamowione_.clear();
    ids_.clear();
    rows_.clear();
    czytnik_ = nullptr;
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

QVector<int> ProcessListRows::idsBloku(int blok) const
{
    // The last block may be shorter. Were kBlok 50, block 2 of 120 ids would start at 100 and hold
    // 20.
    const int od = blok * kBlok;
    if (blok < 0 || od >= ids_.size())
        return {};
    return ids_.mid(od, std::min(kBlok, int(ids_.size()) - od));
}

bool ProcessListRows::wczytany(int row) const
{
    return row >= 0 && row < rows_.size() && (!rows_[row].isEmpty() || !czytnik_);
}

const ProcessListRows::Row& ProcessListRows::wiersz(int row) const
{
    // Reading on demand changes the model behind a const call. The row must be in range, and it
    // can still be empty afterwards if the read was cancelled, so callers check its size.
    if (rows_[row].isEmpty() && czytnik_)
        const_cast<ProcessListRows*>(this)->wczytajBlok(row / kBlok);
    return rows_[row];
}

// `s` must be prepared with kBlok parameters. Rows are keyed by id because the select gives no
// order; wstawBlok puts them into list order.
QHash<int, ProcessListRows::Row> czytajBlokProcesow(db::Statement& s, const QVector<int>& ids, int idColumn)
{
    QHash<int, ProcessListRows::Row> wiersze;
    try {
        if (!s.transaction().isActive())
            s.transaction().start();
        for (int i = 0; i < ProcessListRows::kBlok; ++i) {
            // A NULL inside IN matches no row, so unused places add nothing.
            if (i < ids.size())
                s.setInt(i, ids[i]);
            else
                s.setNull(i);
        }
        s.execute();
        const int n = s.columnCount();
        while (s.next()) {
            ProcessListRows::Row row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row.append(s.value(c));
            wiersze.insert(s.asInt(idColumn), row);
        }
    } catch (...) {
        // Ends the failed execution before the error is passed on, since the same statement serves
        // the next block.
        s.close();
        throw;
    }
    return wiersze;
}

void ProcessListRows::wstawBlok(int blok, const QHash<int, Row>& wiersze)
{
    const int od = blok * kBlok;
    const int doWiersza = std::min(od + kBlok, int(ids_.size()));
    const int n = int(columns_.size());
    for (int r = od; r < doWiersza; ++r) {
        const auto it = wiersze.find(ids_[r]);
        // A row whose width differs from the current columns is treated like a missing one, so
        // later reads by column index stay within the row.
        if (it != wiersze.end() && it->size() == n) {
            rows_[r] = *it;
        } else {
            // A process deleted since the list was read, or a failed read: its id, empty fields.
            rows_[r] = Row(n);
            rows_[r][idColumn_] = ids_[r];
        }
    }
}

void ProcessListRows::wczytajBlok(int blok)
{
    QHash<int, Row> wiersze;
    QString blad;
    try {
        wiersze = czytnik_(idsBloku(blok));
    } catch (const JobCancelled&) {
        // The wait for it was cancelled: the rows show their ids until read again.
        return;
    } catch (const std::exception& e) {
        blad = db::errorText(e);
    }
    // After an error the map is empty and every row gets its id with blank fields. The rows then
    // count as read, so a failing block is not tried again at each access. The signal follows once
    // they are in place.
    wstawBlok(blok, wiersze);
    if (!blad.isEmpty())
        emit fetchFailed(blad);
}

void ProcessListRows::ustawBlok(int pokolenie, int blok, const QHash<int, Row>& wiersze, const QString& blad)
{
    // Checked before the order is removed: an answer from generation 3 arriving in generation 4
    // must not cancel the new list's order for the same block.
    if (pokolenie != pokolenie_ || blok < 0 || blok >= liczbaBlokow())
        return;
    zamowione_.remove(blok);
    const int od = blok * kBlok;
    const int doWiersza = std::min(od + kBlok, int(ids_.size()));
    // A block read meanwhile at once (a read of the current row) stays as it was read.
    if (rows_[od].isEmpty())
        wstawBlok(blok, wiersze);
    if (!blad.isEmpty())
        emit fetchFailed(blad);
    emit dataChanged(index(od, 0), index(doWiersza - 1, std::max(0, int(columns_.size()) - 1)));
}

void ProcessListRows::odswiezBlok(int blok)
{
    const int od = blok * kBlok;
    const int doWiersza = std::min(od + kBlok, int(ids_.size()));
    if (blok < 0 || od >= doWiersza)
        return;
    // Only announces a change so that views ask again; it reads no rows itself.
    emit dataChanged(index(od, 0), index(doWiersza - 1, std::max(0, int(columns_.size()) - 1)));
}

void ProcessListRows::zamow(int blok) const
{
    if (zamowione_.contains(blok))
        return;
    // Noted before the call, so repeated painting does not order the block twice, and an answer
    // given within the call can already remove the note.
    zamowione_.insert(blok);
    zamowienie_(pokolenie_, blok, idsBloku(blok));
}

void ProcessListRows::potrzebny(int row) const
{
    if (row < 0 || row >= rows_.size() || !rows_[row].isEmpty() || !czytnik_)
        return;
    if (zamowienie_)
        zamow(row / kBlok);
    else
        wiersz(row);
}

QVariant ProcessListRows::wartoscSiatki(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return {};
    // The ids are known from the opening, so this column shows without ordering its block.
    if (column == idColumn_ && czytnik_)
        return ids_[row];
    if (rows_[row].isEmpty() && czytnik_) {
        potrzebny(row);
        // Checked again because potrzebny may have read the block at once or only ordered it.
        if (rows_[row].isEmpty())
            return {};
    }
    return rows_[row][column];
}

QVariant ProcessListRows::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return {};
    if (column == idColumn_ && czytnik_)
        return ids_[row];
    // Unlike wartoscSiatki, this waits for the block, so the caller gets the real field.
    const Row& r = wiersz(row);
    return column < r.size() ? r[column] : QVariant();  // a read cancelled: empty fields
}

}  // namespace vyx
