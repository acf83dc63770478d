#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The read-only table model of rows read from the database: named columns, a row of
// values per record (a null QVariant for NULL), the row number as the vertical header.
// A subclass fills the columns and rows and says what a cell holds.
class RowTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = QVector<QVariant>;

    explicit RowTableModel(QObject* parent = nullptr);

    const QStringList& columnNames() const { return columns_; }
    virtual int fieldIndex(const QString& name) const = 0;  // case-insensitive, -1 when missing
    virtual QVariant value(int row, int column) const = 0;
    QVariant value(int row, const QString& column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Reading further rows failed: the rows end there or stay empty.
    void fetchFailed(const QString& text);

protected:
    QStringList columns_;
    QVector<Row> rows_;
};

}  // namespace db
