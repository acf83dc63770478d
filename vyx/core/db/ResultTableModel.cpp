/*
 * Holds a result that is complete or still growing. Growth has two sources: a statement read here
 * batch by batch through pending_, or an outside supplier asked through askMore_ that answers with
 * appendRows(). Views drive both through canFetchMore() and fetchMore(), and the outside source
 * goes first when both are set.
 */
#include "vyx/core/db/ResultTableModel.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"

namespace db {

ResultTableModel::ResultTableModel(QObject* parent)
    : RowTableModel(parent)
{
}

// The columns are set with no rows, then the first batch is read at once. An askMore_ still set
// would be called instead of reading, so it must be cleared first, as Query::close() does.
void ResultTableModel::fetchOnDemand(Statement& statement, int batch)
{
    setResult(statement.columnNames(), {});
    pending_ = &statement;
    // With a batch of 0 no row would ever be read and canFetchMore() would stay true.
    batch_ = std::max(1, batch);
    fetchMore();
}

bool ResultTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && (pending_ != nullptr || (askMore_ && !asked_));
}

void ResultTableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    if (askMore_ && !asked_) {
        // Set before the call, because a supplier may call appendRows() at once, which clears the
        // flag again.
        asked_ = true;
        askMore_();
        return;
    }
    if (!pending_)
        return;
    Statement& statement = *pending_;
    const int n = int(columns_.size());
    QVector<Row> more;
    QString failure;
    try {
        while (more.size() < batch_) {
            // With a batch of 100, 200 rows take a third call that finds the end and adds nothing.
            if (!statement.next()) {
                pending_ = nullptr;
                break;
            }
            Row row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row.append(statement.value(c));
            more.append(std::move(row));
        }
    } catch (const std::exception& e) {
        pending_ = nullptr;
        statement.close();
        failure = errorText(e);
    }
    // Rows read before a failure are kept, and they are in the model before fetchFailed is
    // emitted.
    appendRows(std::move(more));
    if (!failure.isEmpty())
        emit fetchFailed(failure);
}

void ResultTableModel::fetchAll(Statement& statement)
{
    pending_ = nullptr;
    const QStringList columns = statement.columnNames();
    QVector<Row> rows;
    const int n = statement.columnCount();
    auto takeRow = [&] {
        Row row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row.append(statement.value(c));
        rows.append(std::move(row));
    };
    if (statement.type() == StatementType::Select || statement.type() == StatementType::SelectForUpdate) {
        while (statement.next())
            takeRow();
    } else if (statement.hasRow()) {
        takeRow();
    }
    setResult(columns, std::move(rows));
}

void ResultTableModel::setResult(const QStringList& columns, QVector<Row> rows)
{
    beginResetModel();
    columns_ = columns;
    rows_ = std::move(rows);
    endResetModel();
}

void ResultTableModel::fetchFrom(std::function<void()> askMore)
{
    askMore_ = std::move(askMore);
    asked_ = false;
}

void ResultTableModel::endOfRows()
{
    askMore_ = nullptr;
    asked_ = false;
}

void ResultTableModel::appendRows(QVector<Row> rows)
{
    // Even an empty batch allows the next request; endOfRows() is what ends them.
    asked_ = false;
    if (rows.isEmpty())
        return;
    // The last index is inclusive: 50 rows added to 100 are announced as 100 to 149.
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_ += std::move(rows);
    endInsertRows();
}

// The column names stay, so fields can still be looked up by name after a close.
void ResultTableModel::clear()
{
    pending_ = nullptr;
    askMore_ = nullptr;
    asked_ = false;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int ResultTableModel::fieldIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Positions outside the result give an invalid QVariant, which covers a cursor past the last row.
// A row must hold a value for each column.
QVariant ResultTableModel::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return {};
    return rows_[row][column];
}

}  // namespace db
