#pragma once

#include <QStringList>
#include <QVariant>

#include "vyx/core/db/Query.h"
#include "vyx/core/db/RowCursor.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/history/ProcessListRows.h"

namespace db {
class Transaction;
}

namespace vyx {

// The select line of the process list: every field of the process and the fields of its
// controller the list shows, for the processes whose controller exists.
const QString& wyborProcesow();
// The list's select of the rows of up to ProcessListRows::kBlok processes by id ("?" each).
QString wyborBlokuProcesow();

// The query of the process list: its SQL as lines (the list's select line, its conditions,
// its ORDER BY line), named parameters, and once opened its rows and a current row, as a
// data-access query has them. Opening reads only the ids of the rows, in the SQL's order
// (the same conditions and ORDER BY over the id alone); the grid reads the rows it shows
// (ProcessListRows). SQL whose first line is not the list's select is read whole.
class ProcessListQuery : public db::RowCursor<ProcessListQuery> {
public:
    ProcessListQuery(db::Transaction& transaction, const QStringList& lines);

    void setSql(const QStringList& lines);  // closes the query
    const QStringList& sqlLines() const { return lines_; }

    QStringList paramNames() const { return klucze_.paramNames(); }
    void setParam(const QString& name, const QVariant& value) { klucze_.setParam(name, value); }
    QVariant param(const QString& name) const { return klucze_.param(name); }

    // Runs the SQL (starting the transaction when it is not active); the current row is the
    // first one. Database errors throw.
    void open();
    void close();
    bool isOpen() const { return open_; }

    // What opening reads first, for a reader of its own (a worker's connection): the SQL of
    // the ids, and whether the SQL is the list's select (else it is read whole, as it stands).
    QStringList sqlKluczy() const { return klucze_.sqlLines(); }
    bool tylkoKlucze() const { return tylkoKlucze_; }
    // Opens on what such a reader read: the list's ids in order with the columns of the rows
    // (read a block at a time when asked for), or every row whole.
    void otworzOdczytane(const QStringList& columns, QVector<int> ids);
    void otworzOdczytane(const QStringList& columns, QVector<ProcessListRows::Row> rows);
    // What reads a block of rows wanted at once (the current row's fields) in lists opened
    // on what a reader read; unset: this query's transaction.
    void ustawCzytnikBlokow(ProcessListRows::Czytnik czytnik) { czytnikOdczytanych_ = std::move(czytnik); }

    ProcessListRows& model() { return rows_; }
    const ProcessListRows& model() const { return rows_; }

private:
    ProcessListRows::Czytnik czytnikBlokow();

    db::Transaction& transaction_;
    QStringList lines_;
    bool tylkoKlucze_ = false;  // the SQL is the list's select: the ids first
    db::Query klucze_;
    db::Statement blok_;
    ProcessListRows rows_;
    ProcessListRows::Czytnik czytnikOdczytanych_;
    bool open_ = false;
};

}  // namespace vyx
