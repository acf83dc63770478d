#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Statement;

// A fetched result for the grids: column names and rows of values (a null QVariant for
// NULL). Read-only; a new result replaces the old one with a model reset.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = QVector<QVariant>;

    explicit ResultTableModel(QObject* parent = nullptr);

    // Reads every remaining row of the statement's open cursor (or its one RETURNING row).
    void fetchAll(Statement& statement);
    // Reads the first `batch` rows of the statement's open cursor and the next batches as a
    // view scrolls to them (canFetchMore/fetchMore), so a long result shows at once. The
    // statement must stay open until stopFetching() or the end of the cursor. A failed
    // fetch ends the rows there and reports fetchFailed.
    void fetchOnDemand(Statement& statement, int batch);
    void stopFetching() { pending_ = nullptr; }
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;
    void setResult(const QStringList& columns, QVector<Row> rows);
    void clear();

    const QStringList& columnNames() const { return columns_; }
    int fieldIndex(const QString& name) const;  // case-insensitive, -1 when missing
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    const Row& row(int row) const { return rows_.at(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void fetchFailed(const QString& text);

private:
    Statement* pending_ = nullptr;
    int batch_ = 0;
    QStringList columns_;
    QVector<Row> rows_;
};

}  // namespace db
