/*
 * Runs one SQL statement through the Firebird client library and converts values between its
 * buffers and Qt types. prepare() sizes two descriptor areas, in_ for parameters and out_ for
 * columns, and ties each output column to a buffer in columns_. The setters store values in
 * params_, and execute() points in_ at them just before the call. A SELECT then fills the column
 * buffers row by row through next(), while other statements with output fill them once in
 * execute(). The getters read those buffers only while hasRow_ is set.
 */
#include "vyx/core/db/Statement.h"

#include <cstring>

#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {
constexpr unsigned short kDialect = SQL_DIALECT_V6;
constexpr int kModifiedJulianOffset = 2400001;  // Julian day of 17 November 1858
// The segment length is passed to the client library as an unsigned short, so this must stay at or
// below 65535.
constexpr int kBlobSegment = 32768;
// Character set number of OCTETS, raw bytes; for text types the subtype field carries the
// character set.
constexpr short kCharsetOctets = 1;

// Returns the owner of the memory while `sqlda` only points into it, so the caller must keep the
// returned array as long as it uses the pointer. `sqln` is the capacity offered; the library
// reports the number it needs in `sqld`.
std::unique_ptr<char[]> allocateSqlda(int count, XSQLDA*& sqlda)
{
    const int n = count > 0 ? count : 1;
    auto area = std::make_unique<char[]>(XSQLDA_LENGTH(n));
    std::memset(area.get(), 0, XSQLDA_LENGTH(n));
    sqlda = reinterpret_cast<XSQLDA*>(area.get());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(n);
    return area;
}

bool isTextType(short type)
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

// A whole-number column's stored value and its value after the decimal scale.
qint64 rawInteger(short type, const char* data)
{
    if (type == SQL_SHORT)
        return *reinterpret_cast<const ISC_SHORT*>(data);
    if (type == SQL_LONG)
        return *reinterpret_cast<const ISC_LONG*>(data);
    return *reinterpret_cast<const ISC_INT64*>(data);
}

// The scale is zero or a negative power of ten: raw 12345 with scale -2 is divided twice and gives
// 123.45. With scale 0 the loop does not run.
double scaled(qint64 raw, short scale)
{
    double d = double(raw);
    for (short s = scale; s < 0; ++s)
        d /= 10.0;
    return d;
}

// The statement kinds the server reports, as this layer names them; any other is Other.
StatementType statementType(ISC_LONG serverKind)
{
    static constexpr struct {
        ISC_LONG server;
        StatementType type;
    } kinds[] = {
        {isc_info_sql_stmt_select, StatementType::Select},
        {isc_info_sql_stmt_select_for_upd, StatementType::SelectForUpdate},
        {isc_info_sql_stmt_insert, StatementType::Insert},
        {isc_info_sql_stmt_update, StatementType::Update},
        {isc_info_sql_stmt_delete, StatementType::Delete},
        {isc_info_sql_stmt_ddl, StatementType::Ddl},
        {isc_info_sql_stmt_exec_procedure, StatementType::ExecProcedure},
    };
    for (const auto& k : kinds)
        if (k.server == serverKind)
            return k.type;
    return StatementType::Other;
}

}  // namespace

// Days are counted from 17 November 1858, which becomes 0; 1 January 1970, Julian day 2440588,
// becomes 40587.
ISC_DATE encodeDate(const QDate& date)
{
    return ISC_DATE(date.toJulianDay() - kModifiedJulianOffset);
}

QDate decodeDate(ISC_DATE date)
{
    return QDate::fromJulianDay(qint64(date) + kModifiedJulianOffset);
}

// The library counts time in ten-thousandths of a second, so one millisecond is 10 units: 00:00:01
// gives 10000.
ISC_TIME encodeTime(const QTime& time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * 10;
}

QTime decodeTime(ISC_TIME time)
{
    // The whole-number division drops what is finer than a millisecond: 12345 units become 1234
    // ms.
    return QTime::fromMSecsSinceStartOfDay(int(time / 10));
}

// A parameter's value together with the type it is sent as and the type the server described. The
// indicator starts at -1, so a parameter that was not set is sent as NULL.
struct Statement::Param {
    short indicator = -1;
    short type = SQL_LONG;  // the type we hand to the client library
    short length = 4;
    short scale = 0;
    short subtype = 0;
    short describedType = 0;  // what the server expects
    short describedSubtype = 0;
    short describedScale = 0;
    bool blob = false;  // the bytes go into a new BLOB at execution
    // bindParams() passes the address of the union itself, which works for whichever member was
    // written because they share the same start.
    union Num {
        ISC_SHORT i16;
        ISC_LONG i32;
        ISC_INT64 i64;
        double f64;
        ISC_TIMESTAMP ts;
        ISC_DATE date;
        ISC_TIME time;
        ISC_QUAD quad;
        FB_BOOLEAN boolean;
    } num{};
    // Backs text and byte values: the descriptor points straight into this array during execution,
    // and writeBlob() reads its content from here.
    QByteArray bytes;

    // A value of a fixed-size type, kept in `num`: its type and size for the client library.
    Num& holds(short sqlType, std::size_t size)
    {
        type = sqlType;
        length = short(size);
        return num;
    }
};

// A result column and the buffer its value is fetched into. The descriptor holds the addresses of
// `indicator` and `data`, so columns_ must not be resized between describeOutput() and the last
// fetch.
struct Statement::Column {
    QString name;
    short type = 0;
    short subtype = 0;
    short scale = 0;
    short length = 0;
    short indicator = 0;
    std::unique_ptr<char[]> data;
};

Statement::Statement(Transaction& transaction)
    : transaction_(&transaction)
    , connection_(transaction.connection())
{
    connection_.registerStatement(this);
}

// Once the delegated constructor has finished, the object counts as constructed, so if prepare()
// throws the destructor still runs and unregisters the statement.
Statement::Statement(Transaction& transaction, const QString& sql)
    : Statement(transaction)
{
    prepare(sql);
}

Statement::~Statement()
{
    releaseHandle();
    connection_.unregisterStatement(this);
}

void Statement::setTransaction(Transaction& transaction)
{
    // The handle was allocated on this connection and cannot be used on another one. The cursor is
    // closed before the switch because it was opened in the old transaction.
    if (&transaction.connection() != &connection_)
        throw Error(QStringLiteral("The transaction belongs to another connection"));
    close();
    transaction_ = &transaction;
}

// Drops the statement on the server and ignores the status, as nothing may be thrown here. Zeroing
// the handle makes the next prepare() allocate a new one; parameter values and column descriptions
// stay until then.
void Statement::releaseHandle() noexcept
{
    cursorOpen_ = false;
    hasRow_ = false;
    prepared_ = false;
    if (handle_) {
        ISC_STATUS_ARRAY status;
        CallBound::Wait wait(connection_.watched(), CallBound::Call::CleanUp);
        isc_dsql_free_statement(status, &handle_, DSQL_drop);
        handle_ = 0;
    }
}

// Can be called again with other SQL: an existing handle is reused, and the old parameter values
// are discarded. `prepared_` becomes true only as the last step, so after a failure on the way
// execute() refuses to run.
void Statement::prepare(const QString& sql)
{
    close();
    prepared_ = false;
    sql_ = sql;
    if (!connection_.isConnected())
        throw Error(QStringLiteral("The database is not connected"));
    if (!transaction_->isActive())
        throw Error(QStringLiteral("The statement's transaction is not active"));

    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched());
    if (!handle_) {
        isc_dsql_allocate_statement(status, connection_.handle(), &handle_);
        wait.check(status);
    }
    // Room for 20 columns is a first try that spares most statements of modest width a second
    // call. A query with 35 columns reports sqld 35 against sqln 20, so the area is allocated
    // again with 35 entries and described once more.
    outArea_ = allocateSqlda(20, out_);
    const QByteArray text = connection_.encode(sql);
    // Length 0 tells the library that the text ends at its null byte.
    isc_dsql_prepare(status, transaction_->handle(), &handle_, 0, text.constData(), kDialect, out_);
    wait.check(status);
    if (out_->sqld > out_->sqln) {
        const int n = out_->sqld;
        outArea_ = allocateSqlda(n, out_);
        isc_dsql_describe(status, &handle_, kDialect, out_);
        wait.check(status);
    }

    // Parameters as the server describes them.
    inArea_ = allocateSqlda(10, in_);
    // Same scheme as for the columns: describe into 10 entries first, and repeat with the exact
    // number if there are more parameters.
    isc_dsql_describe_bind(status, &handle_, kDialect, in_);
    wait.check(status);
    if (in_->sqld > in_->sqln) {
        const int n = in_->sqld;
        inArea_ = allocateSqlda(n, in_);
        isc_dsql_describe_bind(status, &handle_, kDialect, in_);
        wait.check(status);
    }
    // Clearing before resizing gives each parameter a fresh Param, hence NULL, instead of a value
    // left from the previous SQL.
    params_.clear();
    params_.resize(size_t(in_->sqld));
    for (int i = 0; i < in_->sqld; ++i) {
        // The lowest bit of sqltype only says whether NULL is allowed. Masking it off lets the
        // type be compared with the SQL_ constants: 497 becomes 496, SQL_LONG.
        params_[size_t(i)].describedType = short(in_->sqlvar[i].sqltype & ~1);
        params_[size_t(i)].describedSubtype = in_->sqlvar[i].sqlsubtype;
        params_[size_t(i)].describedScale = in_->sqlvar[i].sqlscale;
    }

    // Statement kind.
    char item = isc_info_sql_stmt_type;
    char info[16] = {};
    isc_dsql_sql_info(status, &handle_, 1, &item, sizeof info, info);
    wait.check(status);
    type_ = StatementType::Unknown;
    if (info[0] == isc_info_sql_stmt_type) {
        // The reply is an item byte, a two-byte length and then the value, low byte first. With
        // length bytes 4 0 and value bytes 1 0 0 0, `len` is 4 and the kind is 1, a select.
        const short len = short(isc_vax_integer(info + 1, 2));
        type_ = statementType(isc_vax_integer(info + 3, len));
    }
    describeOutput();
    prepared_ = true;
}

// Must run after out_ has its final size, since it writes buffer addresses into the entries of
// that area.
void Statement::describeOutput()
{
    columns_.clear();
    columns_.resize(size_t(out_->sqld));
    for (int i = 0; i < out_->sqld; ++i) {
        XSQLVAR& v = out_->sqlvar[i];
        Column& c = columns_[size_t(i)];
        c.name = QString::fromUtf8(v.aliasname, v.aliasname_length);
        c.type = short(v.sqltype & ~1);
        c.subtype = v.sqlsubtype;
        c.scale = v.sqlscale;
        c.length = v.sqllen;
        int size = v.sqllen;
        // A VARYING value is stored with a two-byte length in front that sqllen does not count: 30
        // bytes of text need a buffer of 32.
        if (c.type == SQL_VARYING)
            size += 2;
        c.data = std::make_unique<char[]>(size_t(size > 0 ? size : 1));
        v.sqldata = c.data.get();
        v.sqlind = &c.indicator;
        // The set low bit marks the column as nullable, so the library reports NULL through
        // `indicator` even for a column described as NOT NULL.
        v.sqltype = short(c.type | 1);
    }
}

// The setters reach their parameter through here. It wipes what an earlier value of another type
// left behind and marks the parameter as not NULL; setNull() puts the indicator back to -1
// afterwards.
Statement::Param& Statement::param(int index)
{
    if (index < 0 || index >= int(params_.size()))
        throw Error(QStringLiteral("Parameter %1 out of range (the statement has %2)").arg(index).arg(params_.size()));
    Param& p = params_[size_t(index)];
    p.blob = false;
    p.indicator = 0;
    p.scale = 0;
    p.subtype = 0;
    return p;
}

void Statement::setNull(int index)
{
    Param& p = param(index);
    p.indicator = -1;
    // The type only has to be a valid one; with the indicator at -1 the value is not used.
    p.holds(SQL_LONG, 4).i32 = 0;
}

void Statement::setInt(int index, qint32 value)
{
    setInt64(index, value);
}

// Picks the integer width per value. For a SMALLINT parameter 100 goes as SQL_SHORT, but 40000
// goes as SQL_LONG and the server decides whether it fits. For a BIGINT even 5 goes as SQL_INT64.
// A scaled parameter such as NUMERIC(4,2) gets 7 as an unscaled SQL_LONG, and the server applies
// the scale.
void Statement::setInt64(int index, qint64 value)
{
    Param& p = param(index);
    // In the type the server described when the value fits: no conversion on its side.
    if (p.describedType == SQL_SHORT && p.describedScale == 0 && value >= -32768 && value <= 32767)
        p.holds(SQL_SHORT, sizeof(ISC_SHORT)).i16 = ISC_SHORT(value);
    else if (value >= INT32_MIN && value <= INT32_MAX && p.describedType != SQL_INT64)
        p.holds(SQL_LONG, sizeof(ISC_LONG)).i32 = ISC_LONG(value);
    else
        p.holds(SQL_INT64, sizeof(ISC_INT64)).i64 = value;
}

void Statement::setDouble(int index, double value)
{
    param(index).holds(SQL_DOUBLE, sizeof(double)).f64 = value;
}

void Statement::setBool(int index, bool value)
{
    Param& p = param(index);
    // Where the server expects something other than BOOLEAN, such as a SMALLINT flag, the value
    // goes as 1 or 0.
    if (p.describedType == SQL_BOOLEAN)
        p.holds(SQL_BOOLEAN, sizeof(FB_BOOLEAN)).boolean = value ? FB_TRUE : FB_FALSE;
    else
        p.holds(SQL_LONG, sizeof(ISC_LONG)).i32 = value ? 1 : 0;
}

Statement::Param& Statement::bytesParam(int index, const QByteArray& bytes, const char* kind)
{
    Param& p = param(index);
    p.bytes = bytes;
    // A BLOB has no length limit here: the bytes are only kept, and writeBlob() sends them during
    // execute().
    if (p.describedType == SQL_BLOB) {
        p.blob = true;
        return p;
    }
    // The length field is a signed short, so 32767 is the largest size it can carry.
    if (p.bytes.size() > 32767)
        throw Error(QStringLiteral("%1 parameter %2 is too long (%3 bytes)")
                        .arg(QLatin1String(kind))
                        .arg(index)
                        .arg(p.bytes.size()));
    p.type = SQL_TEXT;
    p.length = short(p.bytes.size());
    return p;
}

void Statement::setText(int index, const QString& value)
{
    // The text is encoded first, so the limit counts bytes and not characters: 20000 letters of
    // two bytes each make 40000 bytes and are refused unless the parameter is a BLOB.
    Param& p = bytesParam(index, connection_.encode(value), "Text");
    // The text is in the connection's character set unless the server asked for bytes.
    if (!p.blob)
        p.subtype = isTextType(p.describedType) && p.describedSubtype != kCharsetOctets ? p.describedSubtype : 0;
}

void Statement::setBytes(int index, const QByteArray& value)
{
    Param& p = bytesParam(index, value, "Byte");
    if (!p.blob)
        p.subtype = kCharsetOctets;
}

void Statement::setTimestamp(int index, const QDateTime& value)
{
    // The column holds the wall-clock fields. A local time the zone skips (the hour summer
    // time starts) is no valid QDateTime but keeps its fields: those are stored.
    if (!value.date().isValid() || !value.time().isValid()) {
        setNull(index);
        return;
    }
    ISC_TIMESTAMP& ts = param(index).holds(SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP)).ts;
    ts.timestamp_date = encodeDate(value.date());
    ts.timestamp_time = encodeTime(value.time());
}

void Statement::setDate(int index, const QDate& value)
{
    if (value.isValid())
        param(index).holds(SQL_TYPE_DATE, sizeof(ISC_DATE)).date = encodeDate(value);
    else
        setNull(index);
}

void Statement::setTime(int index, const QTime& value)
{
    if (value.isValid())
        param(index).holds(SQL_TYPE_TIME, sizeof(ISC_TIME)).time = encodeTime(value);
    else
        setNull(index);
}

void Statement::setValue(int index, const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        setNull(index);
        return;
    }
    // Types without a case of their own, QString among them, are sent as their text form.
    switch (value.typeId()) {
    case QMetaType::Bool:
        setBool(index, value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        setInt64(index, value.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        setDouble(index, value.toDouble());
        break;
    case QMetaType::QByteArray:
        setBytes(index, value.toByteArray());
        break;
    case QMetaType::QDateTime:
        setTimestamp(index, value.toDateTime());
        break;
    case QMetaType::QDate:
        setDate(index, value.toDate());
        break;
    case QMetaType::QTime:
        setTime(index, value.toTime());
        break;
    default:
        setText(index, value.toString());
        break;
    }
}

void Statement::setValues(const QVariantList& values)
{
    // With fewer values than parameters, the remaining ones keep what they had. With more,
    // setValue() throws at the first index too many, after the earlier values have been stored.
    for (int i = 0; i < values.size(); ++i)
        setValue(i, values.at(i));
}

void Statement::clearParams()
{
    for (int i = 0; i < paramCount(); ++i)
        setNull(i);
}

// Creates a new BLOB in the current transaction, fills it piece by piece and leaves its id in
// `num.quad` for the descriptor. `blob` and `bytes` are not cleared, so each execution writes a
// BLOB of its own from the same bytes.
void Statement::writeBlob(Param& p)
{
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched());
    isc_blob_handle blob = 0;
    p.num.quad = ISC_QUAD{0, 0};
    isc_create_blob2(status, connection_.handle(), transaction_->handle(), &blob, &p.num.quad, 0, nullptr);
    wait.check(status);
    const char* data = p.bytes.constData();
    qsizetype left = p.bytes.size();
    // 70000 bytes go out as 32768, 32768 and 4464. With empty input the loop is skipped, and the
    // result is an empty BLOB, not NULL.
    while (left > 0) {
        const unsigned short n = static_cast<unsigned short>(std::min<qsizetype>(left, kBlobSegment));
        isc_put_segment(status, &blob, n, data);
        // A status vector that starts with 1 and a non-zero code reports an error. The exception
        // is built before the cancel call, which discards the unfinished BLOB and writes to a
        // separate status array so that the first error is the one thrown.
        if (status[0] == 1 && status[1]) {
            Error e = Error::fromStatus(status);
            ISC_STATUS_ARRAY ignored;
            isc_cancel_blob(ignored, &blob);
            throw e;
        }
        data += n;
        left -= n;
    }
    isc_close_blob(status, &blob);
    wait.check(status);
    // Only now does the parameter become a BLOB id; holds() changes type and length and leaves the
    // id in `num` untouched.
    p.holds(SQL_BLOB, sizeof(ISC_QUAD));
    p.subtype = p.describedSubtype;
}

// Repeated at each execution, because a setter may have changed a parameter's type or moved its
// byte buffer since the last run.
void Statement::bindParams()
{
    for (int i = 0; i < in_->sqld; ++i) {
        Param& p = params_[size_t(i)];
        if (p.blob && p.indicator == 0)
            writeBlob(p);
        XSQLVAR& v = in_->sqlvar[i];
        // The low bit makes the library look at the indicator, without which a NULL could not be
        // sent.
        v.sqltype = short(p.type | 1);
        v.sqllen = p.length;
        v.sqlscale = p.scale;
        v.sqlsubtype = p.subtype;
        v.sqlind = &p.indicator;
        // The cast only satisfies the descriptor's non-const pointer; input data is read, not
        // written.
        v.sqldata = (p.type == SQL_TEXT) ? const_cast<char*>(p.bytes.constData()) : reinterpret_cast<char*>(&p.num);
    }
}

void Statement::execute()
{
    if (!prepared_)
        throw Error(QStringLiteral("The statement is not prepared"));
    if (!transaction_->isActive())
        throw Error(QStringLiteral("The statement's transaction is not active"));
    // Ends a cursor left from the previous run and clears hasRow_, so a failure below leaves no
    // old row readable.
    close();
    CallBound::Wait wait(connection_.watched(), CallBound::Call::Statement);
    bindParams();
    ISC_STATUS_ARRAY status;
    XSQLDA* in = in_->sqld > 0 ? in_ : nullptr;
    if (type_ == StatementType::Select || type_ == StatementType::SelectForUpdate) {
        isc_dsql_execute(status, transaction_->handle(), &handle_, kDialect, in);
        wait.check(status);
        cursorOpen_ = true;
    } else if (out_->sqld > 0) {
        // There is no cursor in this case: the single row of a RETURNING clause or procedure is
        // written directly into the column buffers, and next() is not needed to read it.
        isc_dsql_execute2(status, transaction_->handle(), &handle_, kDialect, in, out_);
        wait.check(status);
        hasRow_ = true;
    } else {
        isc_dsql_execute(status, transaction_->handle(), &handle_, kDialect, in);
        wait.check(status);
    }
}

bool Statement::next()
{
    // Cleared before the fetch so that an error leaves no half-valid row. This also means that
    // calling next() after a RETURNING statement gives up its row, since no cursor is open.
    hasRow_ = false;
    if (!cursorOpen_)
        return false;
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched(), CallBound::Call::Statement);
    const ISC_STATUS rc = isc_dsql_fetch(status, &handle_, kDialect, out_);
    // 100 is the library's code for the end of the cursor, not an error, so it is handled before
    // the status check.
    if (rc == 100) {
        close();
        return false;
    }
    wait.check(status);
    hasRow_ = true;
    return true;
}

void Statement::close() noexcept
{
    hasRow_ = false;
    if (!cursorOpen_)
        return;
    cursorOpen_ = false;
    if (handle_) {
        ISC_STATUS_ARRAY status;
        CallBound::Wait wait(connection_.watched(), CallBound::Call::CleanUp);
        // DSQL_close ends only the cursor and keeps the prepared statement, so execute() can run
        // again; DSQL_drop in releaseHandle() frees both.
        isc_dsql_free_statement(status, &handle_, DSQL_close);
    }
}

int Statement::affectedRows()
{
    if (!prepared_)
        return 0;
    char item = isc_info_sql_records;
    char info[64] = {};
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched());
    isc_dsql_sql_info(status, &handle_, 1, &item, sizeof info, info);
    wait.check(status);
    if (info[0] != isc_info_sql_records)
        return 0;
    int total = 0;
    // Skips the item byte and the two-byte total length. What follows is a list of counters, each
    // a kind byte, a two-byte length and a number, closed by isc_info_end.
    const char* p = info + 3;
    while (*p != isc_info_end && p < info + sizeof info - 3) {
        const char kind = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const int count = int(isc_vax_integer(p, len));
        p += len;
        // The list also holds a count of rows read, which is left out: 7 selected, 5 updated and 0
        // inserted or deleted give 5.
        if (kind == isc_info_req_insert_count || kind == isc_info_req_update_count || kind == isc_info_req_delete_count)
            total += count;
    }
    return total;
}

QString Statement::columnName(int index) const
{
    return column(index).name;
}

QStringList Statement::columnNames() const
{
    QStringList names;
    for (const Column& c : columns_)
        names << c.name;
    return names;
}

int Statement::columnIndex(const QString& name) const
{
    // If two columns share a name, the first one is found; the other can be reached only by its
    // index.
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Statement::requireColumn(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Column %1 not found").arg(name));
    return i;
}

const Statement::Column& Statement::column(int index) const
{
    if (index < 0 || index >= int(columns_.size()))
        throw Error(QStringLiteral("Column %1 out of range").arg(index));
    return columns_[size_t(index)];
}

bool Statement::isNull(int index) const
{
    const Column& c = column(index);
    // Without a current row each column counts as NULL, so the typed getters return zero or empty
    // values before the first next() and after the last. A wrong index still throws.
    return !hasRow_ || c.indicator < 0;
}

qint64 Statement::asInt64(int index) const
{
    const Column& c = column(index);
    if (isNull(index))
        return 0;
    const char* d = c.data.get();
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // Scale 0 avoids the detour through double, which holds whole numbers exactly only up to
        // 2^53. With a scale the fraction is cut off: raw 1999 with scale -2 is 19.99 and returns
        // 19.
        return c.scale == 0 ? rawInteger(c.type, d) : qint64(scaled(rawInteger(c.type, d), c.scale));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return qint64(asDouble(index));
    case SQL_BOOLEAN:
        return *reinterpret_cast<const FB_BOOLEAN*>(d) ? 1 : 0;
    default: {
        bool ok = false;
        // Text columns are parsed: " 42 " gives 42, while "4.5" or an empty text throws.
        const qint64 v = asString(index).trimmed().toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Column %1 is not a whole number").arg(c.name));
        return v;
    }
    }
}

qint32 Statement::asInt(int index) const
{
    return qint32(asInt64(index));
}

double Statement::asDouble(int index) const
{
    const Column& c = column(index);
    if (isNull(index))
        return 0.0;
    const char* d = c.data.get();
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return scaled(rawInteger(c.type, d), c.scale);
    case SQL_FLOAT:
        return *reinterpret_cast<const float*>(d);
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return *reinterpret_cast<const double*>(d);
    default: {
        bool ok = false;
        const double v = asString(index).trimmed().toDouble(&ok);
        if (!ok)
            throw Error(QStringLiteral("Column %1 is not a number").arg(c.name));
        return v;
    }
    }
}

// Reads a whole BLOB into memory by its id, in the statement's current transaction.
QByteArray Statement::readBlob(const ISC_QUAD& id) const
{
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    CallBound::Wait wait(connection_.watched());
    ISC_QUAD quad = id;
    isc_open_blob2(status, connection_.handle(), transaction_->handle(), &blob, &quad, 0, nullptr);
    wait.check(status);
    QByteArray result;
    char buffer[kBlobSegment];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
        if (rc == isc_segstr_eof)
            break;
        // isc_segment only means that the segment is longer than the buffer; the part received is
        // appended and the next call delivers the rest.
        if (rc != 0 && rc != isc_segment) {
            Error e = Error::fromStatus(status);
            ISC_STATUS_ARRAY ignored;
            isc_close_blob(ignored, &blob);
            throw e;
        }
        result.append(buffer, got);
    }
    isc_close_blob(status, &blob);
    return result;
}

// Callers must have checked for NULL and for a text or BLOB type, because any other type would be
// taken for a BLOB id. For a CHAR column the full declared length is returned, padding included.
QByteArray Statement::storedBytes(const Column& c) const
{
    const char* d = c.data.get();
    if (c.type == SQL_TEXT)
        return QByteArray::fromRawData(d, c.length);
    if (c.type == SQL_VARYING)
        return QByteArray::fromRawData(d + 2, *reinterpret_cast<const short*>(d));
    return readBlob(*reinterpret_cast<const ISC_QUAD*>(d));
}

QByteArray Statement::asBytes(int index) const
{
    const Column& c = column(index);
    if (isNull(index))
        return {};
    // Other types are given as their text form, so the number 42 becomes the two bytes "42".
    if (!isTextType(c.type) && c.type != SQL_BLOB)
        return asString(index).toUtf8();
    const QByteArray stored = storedBytes(c);
    return QByteArray(stored.constData(), stored.size());  // a copy that outlives the row
}

QDateTime Statement::asDateTime(int index) const
{
    const Column& c = column(index);
    if (isNull(index))
        return {};
    const char* d = c.data.get();
    switch (c.type) {
    case SQL_TIMESTAMP: {
        const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(d);
        return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
    }
    case SQL_TYPE_DATE:
        return QDateTime(decodeDate(*reinterpret_cast<const ISC_DATE*>(d)), QTime(0, 0));
    case SQL_TYPE_TIME:
        // A TIME has no day, so a fixed one is supplied; value() takes only the time part back
        // out.
        return QDateTime(QDate(1899, 12, 30), decodeTime(*reinterpret_cast<const ISC_TIME*>(d)));
    default: {
        const QDateTime v = QDateTime::fromString(asString(index).trimmed(), Qt::ISODateWithMs);
        if (!v.isValid())
            throw Error(QStringLiteral("Column %1 is not a date and time").arg(c.name));
        return v;
    }
    }
}

bool Statement::timestampParts(int index, QDate& date, QTime& time) const
{
    const Column& c = column(index);
    if (isNull(index) || c.type != SQL_TIMESTAMP)
        return false;
    const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(c.data.get());
    date = decodeDate(ts->timestamp_date);
    time = decodeTime(ts->timestamp_time);
    return true;
}

QString Statement::asString(int index) const
{
    const Column& c = column(index);
    if (isNull(index))
        return {};
    const char* d = c.data.get();
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: {
        // May be a view into the row buffer, so it is decoded here and not passed on.
        const QByteArray bytes = storedBytes(c);
        return connection_.decode(bytes.constData(), int(bytes.size()));
    }
    case SQL_TIMESTAMP:
        return asDateTime(index).toString(Qt::ISODateWithMs);
    case SQL_TYPE_DATE:
        return decodeDate(*reinterpret_cast<const ISC_DATE*>(d)).toString(Qt::ISODate);
    case SQL_TYPE_TIME:
        return decodeTime(*reinterpret_cast<const ISC_TIME*>(d)).toString(Qt::ISODateWithMs);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 prints
        // as 0.3.
        return QString::number(asDouble(index), 'g', 15);
    case SQL_BOOLEAN:
        return asInt64(index) ? QStringLiteral("true") : QStringLiteral("false");
    default:
        // A scaled number keeps its declared decimals: raw 123450 with scale -2 prints as
        // "1234.50".
        if (c.scale < 0)
            return QString::number(asDouble(index), 'f', -c.scale);
        return QString::number(asInt64(index));
    }
}

// Chooses the variant's type from the column, so a caller can show or rebind the value without
// knowing the schema. Scaled whole numbers become doubles.
QVariant Statement::value(int index) const
{
    const Column& c = column(index);
    if (!hasRow_ || c.indicator < 0)
        return {};
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
        // The whole numbers straight from the buffer: a grid reads many of them.
        if (c.scale < 0)
            return scaled(rawInteger(c.type, c.data.get()), c.scale);
        return qint32(rawInteger(c.type, c.data.get()));
    case SQL_INT64:
        if (c.scale < 0)
            return scaled(rawInteger(c.type, c.data.get()), c.scale);
        return qint64(rawInteger(c.type, c.data.get()));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return asDouble(index);
    case SQL_BOOLEAN:
        return bool(asInt64(index));
    case SQL_TIMESTAMP:
        return asDateTime(index);
    case SQL_TYPE_DATE:
        return asDateTime(index).date();
    case SQL_TYPE_TIME:
        return asDateTime(index).time();
    case SQL_BLOB:
        // Only a BLOB declared as text is decoded; other subtypes are returned as raw bytes.
        if (c.subtype == isc_blob_text)
            return asString(index);
        return asBytes(index);
    case SQL_TEXT:
    case SQL_VARYING:
        // The low byte of the subtype is the character set and the high byte the collation, so the
        // mask is needed to recognise OCTETS.
        if ((c.subtype & 0xFF) == kCharsetOctets)
            return asBytes(index);
        return asString(index);
    default:
        return asString(index);
    }
}

}  // namespace db

namespace db {

int Statement::paramCount() const
{
    // Zero before the first prepare(); afterwards it is the number the server described, not how
    // many values have been set.
    return int(params_.size());
}

int Statement::columnCount() const
{
    // Known as soon as prepare() is done, before any row is read; zero for a statement that
    // returns nothing.
    return int(columns_.size());
}

}  // namespace db
