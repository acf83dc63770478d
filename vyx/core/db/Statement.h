#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <ibase.h>

namespace db {

class Connection;
class Transaction;

enum class StatementType { Unknown, Select, Insert, Update, Delete, Ddl, ExecProcedure, SelectForUpdate, Other };

// One prepared DSQL statement with positional parameters ('?'), dialect 3.
//
// Every value goes in as a bound parameter: whole numbers, doubles, text in the
// connection's character set, timestamps, dates, times, BLOBs (text or bytes) and NULL.
// A SELECT opens a cursor read with next(); a statement with RETURNING (or EXECUTE
// PROCEDURE) gives its one row right after execute(). Column values are read by index or
// name with the typed getters. Errors throw db::Error.
//
// The statement runs in the transaction it was made with (setTransaction() moves it);
// that transaction must be active to prepare and to execute.
class Statement {
public:
    explicit Statement(Transaction& transaction);
    Statement(Transaction& transaction, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Transaction& transaction() { return *transaction_; }
    Connection& connection() const { return connection_; }
    void setTransaction(Transaction& transaction);

    void prepare(const QString& sql);
    bool isPrepared() const { return prepared_; }
    const QString& sql() const { return sql_; }
    StatementType type() const { return type_; }

    // Parameters, 0-based. A parameter keeps its value between executions.
    int paramCount() const;
    void setNull(int index);
    void setInt(int index, qint32 value);
    void setInt64(int index, qint64 value);
    void setDouble(int index, double value);
    void setBool(int index, bool value);
    void setText(int index, const QString& value);
    void setBytes(int index, const QByteArray& value);
    void setTimestamp(int index, const QDateTime& value);
    void setDate(int index, const QDate& value);
    void setTime(int index, const QTime& value);
    // By the variant's type: null, bool, int, qlonglong, double, QString, QByteArray,
    // QDateTime, QDate, QTime.
    void setValue(int index, const QVariant& value);
    // The values for the parameters 0, 1, ... in order (setValue each).
    void setValues(const QVariantList& values);
    void clearParams();

    // Runs the statement. A SELECT opens its cursor (closing one left open).
    void execute();
    // The next row of the open cursor; false at its end (the cursor is then closed).
    bool next();
    // Closes the cursor; never throws.
    void close() noexcept;
    bool hasRow() const { return hasRow_; }
    // Rows changed by the last insert, update or delete.
    int affectedRows();

    // Columns of the result.
    int columnCount() const;
    QString columnName(int index) const;
    QStringList columnNames() const;
    int columnIndex(const QString& name) const;  // case-insensitive; -1 when missing

    bool isNull(int column) const;
    qint32 asInt(int column) const;
    qint64 asInt64(int column) const;
    double asDouble(int column) const;
    QString asString(int column) const;
    QByteArray asBytes(int column) const;
    QDateTime asDateTime(int column) const;
    // The date and the time of day of a TIMESTAMP column, without making a QDateTime (which
    // asks the system for the local zone); false, leaving both as they are, for NULL or
    // another type.
    bool timestampParts(int column, QDate& date, QTime& time) const;
    QVariant value(int column) const;  // null QVariant for NULL

    bool isNull(const QString& name) const { return isNull(requireColumn(name)); }
    qint32 asInt(const QString& name) const { return asInt(requireColumn(name)); }
    qint64 asInt64(const QString& name) const { return asInt64(requireColumn(name)); }
    double asDouble(const QString& name) const { return asDouble(requireColumn(name)); }
    QString asString(const QString& name) const { return asString(requireColumn(name)); }
    QDateTime asDateTime(const QString& name) const { return asDateTime(requireColumn(name)); }
    QVariant value(const QString& name) const { return value(requireColumn(name)); }

    // Frees the server-side handle (the connection is going away); prepare() again to reuse.
    void releaseHandle() noexcept;

private:
    struct Param;
    struct Column;

    Param& param(int index);
    // A text or byte value: into a new BLOB at execution where the server expects one, else
    // sent as text of at most 32767 bytes (`kind` names the value in the error).
    Param& bytesParam(int index, const QByteArray& bytes, const char* kind);
    const Column& column(int column) const;
    int requireColumn(const QString& name) const;
    void bindParams();
    void writeBlob(Param& p);
    QByteArray readBlob(const ISC_QUAD& id) const;
    // The bytes of a TEXT, VARYING or BLOB column's value; the first two are not copied
    // and hold only until the next fetch.
    QByteArray storedBytes(const Column& c) const;
    void describeOutput();

    Transaction* transaction_;
    Connection& connection_;
    isc_stmt_handle handle_ = 0;
    QString sql_;
    bool prepared_ = false;
    bool cursorOpen_ = false;
    bool hasRow_ = false;
    StatementType type_ = StatementType::Unknown;
    std::unique_ptr<char[]> inArea_;
    std::unique_ptr<char[]> outArea_;
    XSQLDA* in_ = nullptr;
    XSQLDA* out_ = nullptr;
    std::vector<Param> params_;
    std::vector<Column> columns_;
};

// Timestamp conversions between the client library's encoding and Qt.
ISC_DATE encodeDate(const QDate& date);
QDate decodeDate(ISC_DATE date);
ISC_TIME encodeTime(const QTime& time);
QTime decodeTime(ISC_TIME time);

}  // namespace db
