#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include "vyx/core/db/ResultTableModel.h"
#include "vyx/core/db/Statement.h"

namespace db {

class Transaction;

// A statement as the data-access routines handle it: its text as lines, named
// parameters (":NAME") whose values stay set between runs, the transaction it runs in,
// and, once opened, the fetched rows with a current row. The rows are also a table model
// for the grids.
//
// open() and execSql() start the transaction when it is not active, as the routines
// expect; committing is the caller's business.
class Query {
public:
    explicit Query(Transaction& transaction, const QStringList& lines = {});

    Transaction& transaction() { return m_statement.transaction(); }
    void setTransaction(Transaction& transaction);

    // The text. Changing it closes the query; parameter values of names still present stay.
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    const QStringList& sqlLines() const { return m_lines; }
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
    // Runs a statement that returns no cursor; a RETURNING row can be read with field().
    void execSql();
    void close();
    bool isOpen() const { return m_open; }

    // Rows and the current row.
    ResultTableModel& model() { return m_model; }
    const ResultTableModel& model() const { return m_model; }
    int recordCount() const { return m_model.rowCount(); }
    bool isEmpty() const { return recordCount() == 0; }
    bool eof() const { return m_current >= recordCount(); }
    int recNo() const { return m_current; }
    void setRecNo(int row);
    void first() { m_current = 0; }
    void next();
    void last();
    int fieldCount() const { return int(m_model.columnNames().size()); }
    QString fieldName(int index) const { return m_model.columnNames().value(index); }
    QVariant field(int index) const;
    QVariant field(const QString& name) const;  // throws db::Error for an unknown field

    Statement& statement() { return m_statement; }

private:
    void prepareIfNeeded();
    void bind();
    void refreshNames();

    Statement m_statement;
    ResultTableModel m_model;
    QStringList m_lines;
    bool m_paramCheck = true;
    QString m_positional;      // the text handed to the client library
    QStringList m_markerNames; // one name per '?' marker
    QString m_preparedText;
    QHash<QString, QVariant> m_values;
    bool m_open = false;
    int m_current = 0;
};

// Runs one writing statement in its own transaction: starts the transaction when it is not
// active, executes, commits when still active. On any failure rolls back and returns false
// with the error text in errorText (when given). Never throws.
bool runWrite(Query& statement, QString* errorText = nullptr);

}  // namespace db
