#pragma once

#include <algorithm>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "vyx/core/db/Error.h"

namespace db {

// The current row over the rows a query has fetched, as the data-access routines step
// through them. The query derives from it and hands its rows out as model() (rowCount(),
// columnNames(), fieldIndex() and value(row, column)).
template <class Owner>
class RowCursor {
public:
    int recordCount() const { return rows().rowCount(); }
    bool isEmpty() const { return recordCount() == 0; }
    bool eof() const { return current_ >= recordCount(); }
    int recNo() const { return current_; }
    void setRecNo(int row) { current_ = std::clamp(row, 0, recordCount()); }
    void first() { current_ = 0; }
    void next()
    {
        if (current_ < recordCount())
            ++current_;
    }
    void last() { current_ = recordCount() > 0 ? recordCount() - 1 : 0; }
    int fieldCount() const { return int(rows().columnNames().size()); }
    QString fieldName(int index) const { return rows().columnNames().value(index); }
    QVariant field(int index) const
    {
        if (index < 0 || index >= fieldCount())
            throw Error(QStringLiteral("Field %1 out of range").arg(index));
        return rows().value(current_, index);
    }
    // Throws db::Error for an unknown field.
    QVariant field(const QString& name) const
    {
        const int index = rows().fieldIndex(name);
        if (index < 0)
            throw Error(QStringLiteral("Field %1 not found").arg(name));
        return rows().value(current_, index);
    }

private:
    const auto& rows() const { return static_cast<const Owner&>(*this).model(); }

    int current_ = 0;
};

}  // namespace db
