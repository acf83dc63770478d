#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include "vyx/core/db/ResultTableModel.h"
#include "vyx/core/db/RowCursor.h"
#include "vyx/core/db/Statement.h"

namespace db {

class Transaction;

// A statement as the data-access routines handle it: its text as lines, named
// parameters (":NAME") whose values stay set between runs, the transaction it runs in,
// and, once opened, the fetched rows with a current row (RowCursor). The rows are also a
// table model for the grids.
//
// open() and execSql() start the transaction when it is not active, as the routines
// expect; committing is the caller's business.
class Query : public RowCursor<Query> {
public:
    explicit Query(Transaction& transaction, const QStringList& lines = {});

    Transaction& transaction() { return statement_.transaction(); }
    void setTransaction(Transaction& transaction);

    // The text. Changing it closes the query; parameter values of names still present stay.
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    const QStringList& sqlLines() const { return lines_; }
    QString text() const;  // lines joined with "\n"
    // With the check off, ":NAME" is sent as written (statement text such as DDL or PSQL).
    void setParamCheck(bool on);

    // Parameters by name (case-insensitive), in the order of their first appearance.
    QStringList paramNames() const;
    void setParam(const QString& name, const QVariant& value);
    // The values for the parameters in the order of paramNames(); a parameter without a
    // value gets NULL.
    void setParams(const QVariantList& values);
    QVariant param(const QString& name) const;
    void clearParams();

    // Runs a SELECT and fetches its rows; the current row is the first one.
    void open();
    // With a batch above 0, open() fetches that many rows and the model the next batches as
    // a view scrolls to them (the cursor stays open until close()); 0 fetches every row.
    void setFetchOnDemand(int batch) { fetchBatch_ = batch; }
    // Runs a SELECT and leaves its rows to statement().next(): the model stays empty and
    // the query counts as closed. For a reader that keeps the rows in its own form.
    void openCursor();
    // Runs a statement that returns no cursor; a RETURNING row can be read with field().
    void execSql();
    // Opens on rows its SQL and parameters gave elsewhere (a worker's connection): they are
    // the query's rows, the current row the first one; more may follow (model().appendRows()).
    void openWith(const QStringList& columns, QVector<ResultTableModel::Row> rows);
    void close();
    bool isOpen() const { return open_; }

    // The rows.
    ResultTableModel& model() { return model_; }
    const ResultTableModel& model() const { return model_; }

    Statement& statement() { return statement_; }

private:
    void prepareIfNeeded();
    void bind();
    void refreshNames();

    Statement statement_;
    ResultTableModel model_;
    QStringList lines_;
    bool paramCheck_ = true;
    QString positional_;       // the text handed to the client library
    QStringList markerNames_;  // one name per '?' marker
    QString preparedText_;
    QHash<QString, QVariant> values_;
    bool open_ = false;
    int fetchBatch_ = 0;
};

// Runs one writing statement in its own transaction: starts the transaction when it is not
// active, executes, commits when still active. On any failure rolls back and returns false
// with the error text in errorText (when given). Never throws.
bool runWrite(Query& statement, QString* errorText = nullptr);

}  // namespace db
