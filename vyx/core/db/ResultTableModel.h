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

private:
    QStringList columns_;
    QVector<Row> rows_;
};

}  // namespace db
