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

    ProcessListRows& model() { return rows_; }
    const ProcessListRows& model() const { return rows_; }

private:
    db::Transaction& transaction_;
    QStringList lines_;
    bool tylkoKlucze_ = false;  // the SQL is the list's select: the ids first
    db::Query klucze_;
    db::Statement blok_;
    ProcessListRows rows_;
    bool open_ = false;
};

}  // namespace vyx
