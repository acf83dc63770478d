#pragma once

#include <QHash>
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
class ProcessListRows : public db::RowTableModel {
    Q_OBJECT
public:
    // Rows read by one statement; the block statement has this many id parameters.
    static constexpr int kBlok = 50;

    explicit ProcessListRows(QObject* parent = nullptr);

    // A new list: its columns, the ids in order and the statement that reads the rows of up
    // to kBlok ids (its parameters 0..kBlok-1; NULL for an unused one). The statement must
    // stay prepared while the rows are shown.
    void ustawKlucze(const QStringList& columns, QVector<int> ids, db::Statement& blok);
    // A new list whose rows are all read already; `idColumn` holds each row's id.
    void ustawWiersze(const QStringList& columns, QVector<Row> rows, int idColumn);
    void clear();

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

    QHash<QString, int> indeksy_;  // upper-case name -> column
    int idColumn_ = 0;
    QVector<int> ids_;  // in the list's order; a row of rows_ not read yet is empty
    db::Statement* blok_ = nullptr;
};

}  // namespace vyx
