#pragma once

#include <functional>

#include <QStringList>
#include <QVariant>
#include <QVector>

#include "vyx/core/db/RowTableModel.h"

namespace db {

class Statement;

// A fetched result for the grids: column names and rows of values (a null QVariant for
// NULL). Read-only; a new result replaces the old one with a model reset.
class ResultTableModel : public RowTableModel {
    Q_OBJECT
public:
    explicit ResultTableModel(QObject* parent = nullptr);

    // Reads every remaining row of the statement's open cursor (or its one RETURNING row).
    void fetchAll(Statement& statement);
    // Reads the first `batch` rows of the statement's open cursor and the next batches as a
    // view scrolls to them (canFetchMore/fetchMore), so a long result shows at once. The
    // statement must stay open until stopFetching() or the end of the cursor. A failed
    // fetch ends the rows there and reports fetchFailed.
    void fetchOnDemand(Statement& statement, int batch);
    void stopFetching()
    {
        pending_ = nullptr;
        askMore_ = nullptr;
        asked_ = false;
    }
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;
    void setResult(const QStringList& columns, QVector<Row> rows);
    // Rows read elsewhere (a worker's connection), a batch at a time: while more may come, a
    // view that scrolls to the end asks `askMore` (once until the next batch came), and
    // appendRows() brings the batch; endOfRows() once no more come.
    void fetchFrom(std::function<void()> askMore);
    void appendRows(QVector<Row> rows);
    void endOfRows();
    // More rows may still come from elsewhere.
    bool moreToCome() const { return bool(askMore_); }
    void clear();

    int fieldIndex(const QString& name) const override;
    using RowTableModel::value;
    QVariant value(int row, int column) const override;
    const Row& row(int row) const { return rows_.at(row); }

private:
    Statement* pending_ = nullptr;
    int batch_ = 0;
    std::function<void()> askMore_;
    bool asked_ = false;
};

}  // namespace db
