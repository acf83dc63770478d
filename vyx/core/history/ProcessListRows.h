#pragma once

#include <functional>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "vyx/core/db/RowTableModel.h"

namespace db {
class Statement;
}

namespace vyx {

// The rows of the process list: the ID_PROCES of every row in the list's order, and the
// values of a row read by its id when first asked for, a block of rows at a time (about one
// screen of the grid), so a long list opens and scrolls without reading every row first.
// A row gone from the database meanwhile shows its id and empty fields. A failed block read
// leaves its rows so and reports fetchFailed once per block.
//
// The grid's reads (wartoscSiatki) may have the blocks read elsewhere (a worker, see
// ustawZamawianie()): a row not read yet shows its id and empty fields, and its block is asked
// for; ustawBlok() brings its rows. Every other read (value(), the current row's fields) has
// a row read at once when it is not read yet.
class ProcessListRows : public db::RowTableModel {
    Q_OBJECT
public:
    // Rows read by one statement; the block statement has this many id parameters.
    static constexpr int kBlok = 50;

    // Reads the rows of up to kBlok ids now: the rows found, by id.
    using Czytnik = std::function<QHash<int, Row>(const QVector<int>& ids)>;
    // Asks for the rows of a block of the list of `pokolenie` to be read elsewhere.
    using Zamowienie = std::function<void(int pokolenie, int blok, const QVector<int>& ids)>;

    explicit ProcessListRows(QObject* parent = nullptr);

    // A new list: its columns, the ids in order and what reads the rows of up to kBlok ids.
    void ustawKlucze(const QStringList& columns, QVector<int> ids, Czytnik czytnik);
    // A new list whose rows are all read already; `idColumn` holds each row's id.
    void ustawWiersze(const QStringList& columns, QVector<Row> rows, int idColumn);
    void clear();

    // From now on the grid's reads ask for the blocks they lack (unset: they read them at once).
    void ustawZamawianie(Zamowienie zamowienie) { zamowienie_ = std::move(zamowienie); }
    // The list now shown: blocks asked for an earlier one are of no use.
    int pokolenie() const { return pokolenie_; }
    // The rows of block `blok` read elsewhere (by id; an id without a row: a process gone,
    // or `blad` says why they could not be read); nothing for another list's block.
    void ustawBlok(int pokolenie, int blok, const QHash<int, Row>& wiersze, const QString& blad = {});
    // The ids of a block.
    QVector<int> idsBloku(int blok) const;
    // What the grid shows of a block changed (its calculated columns came).
    void odswiezBlok(int blok);
    int liczbaBlokow() const { return int((ids_.size() + kBlok - 1) / kBlok); }
    // The row is read (its block was read, here or elsewhere).
    bool wczytany(int row) const;
    // A row the grid shows: its block asked for when it is not read (read at once without a
    // reader elsewhere).
    void potrzebny(int row) const;
    // The value the grid shows: as value(), but a row not read yet shows its id alone (its
    // block asked for).
    QVariant wartoscSiatki(int row, int column) const;

    int fieldIndex(const QString& name) const override;
    using RowTableModel::value;
    QVariant value(int row, int column) const override;
    // The ID_PROCES of a row without reading the row; 0 outside the list.
    int idAt(int row) const;
    // The first row of a process id; -1 when the list does not hold it.
    int rowOfId(int id) const;

private:
    void ustawKolumny(const QStringList& columns, int idColumn);
    const Row& wiersz(int row) const;
    void wczytajBlok(int blok);
    // Puts the rows of a block in place; rows without one get their id and empty fields.
    void wstawBlok(int blok, const QHash<int, Row>& wiersze);
    void zamow(int blok) const;

    QHash<QString, int> indeksy_;  // upper-case name -> column
    int idColumn_ = 0;
    QVector<int> ids_;  // in the list's order; a row of rows_ not read yet is empty
    Czytnik czytnik_;
    Zamowienie zamowienie_;
    int pokolenie_ = 0;
    mutable QSet<int> zamowione_;  // blocks asked for and not come yet
};

// Reads the rows of up to ProcessListRows::kBlok ids with the block statement (the list's
// select with "C.ID_PROCES in (?, ...)", prepared): the rows found, by the id of column
// `idColumn`. Database errors reach the caller.
QHash<int, ProcessListRows::Row> czytajBlokProcesow(db::Statement& blok, const QVector<int>& ids, int idColumn);

}  // namespace vyx
