/*
 * Turns statement text with named parameters into positional text plus one name per marker, and
 * runs it through one reusable Statement. Setting the text or the check rebuilds both through
 * refreshNames(), which also decides which values survive. A run closes the last result, prepares
 * when needed, binds and executes; the rows then go to the model or stay on the cursor.
 */
#include "vyx/core/db/Query.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/SqlText.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {
// An unnamed marker gets its position as key, such as "#2", so two of them keep separate values,
// while :id and :ID share the key "ID".
QString markerKey(const QString& name, int position)
{
    return name.isEmpty() ? QStringLiteral("#%1").arg(position) : name.toUpper();
}
}  // namespace

Query::Query(Transaction& transaction, const QStringList& lines)
    : statement_(transaction)
{
    setSql(lines);
}

void Query::setTransaction(Transaction& transaction)
{
    close();
    statement_.setTransaction(transaction);
}

void Query::setSql(const QStringList& lines)
{
    close();
    lines_ = lines;
    refreshNames();
}

void Query::setSql(const QString& text)
{
    setSql(text.split(QLatin1Char('\n')));
}

QString Query::text() const
{
    return lines_.join(QLatin1Char('\n'));
}

void Query::setParamCheck(bool on)
{
    paramCheck_ = on;
    refreshNames();
}

void Query::refreshNames()
{
    if (paramCheck_) {
        const PositionalSql p = toPositional(text());
        positional_ = p.text;
        markerNames_ = p.names;
    } else {
        positional_ = text();
        markerNames_.clear();
    }
    // Keys still in the text keep their values, new ones start as null and the rest are dropped.
    // With the check off there are no marker names, so this forgets every value.
    QHash<QString, QVariant> kept;
    for (int i = 0; i < markerNames_.size(); ++i) {
        const QString key = markerKey(markerNames_[i], i);
        kept.insert(key, values_.value(key));
    }
    values_ = kept;
}

QStringList Query::paramNames() const
{
    QStringList names;
    for (int i = 0; i < markerNames_.size(); ++i) {
        const QString key = markerKey(markerNames_[i], i);
        if (!names.contains(key))
            names << key;
    }
    return names;
}

void Query::setParam(const QString& name, const QVariant& value)
{
    const QString key = name.toUpper();
    if (!values_.contains(key))
        throw Error(QStringLiteral("The statement has no parameter %1").arg(name));
    values_[key] = value;
}

// Repeated names take one value: markers A, B, A with the values 1, 2 bind 1, 2, 1. Surplus values
// are ignored.
void Query::setParams(const QVariantList& values)
{
    const QStringList names = paramNames();
    for (int i = 0; i < names.size(); ++i)
        setParam(names[i], values.value(i));
}

QVariant Query::param(const QString& name) const
{
    return values_.value(name.toUpper());
}

void Query::clearParams()
{
    for (auto it = values_.begin(); it != values_.end(); ++it)
        it.value() = QVariant();
}

void Query::prepareIfNeeded()
{
    if (!transaction().isActive())
        transaction().start();
    // Repeated runs of an unchanged text reuse the prepared statement; only the values are bound
    // again.
    if (!statement_.isPrepared() || preparedText_ != positional_) {
        statement_.prepare(positional_);
        preparedText_ = positional_;
    }
}

void Query::bind()
{
    const int n = std::min(statement_.paramCount(), int(markerNames_.size()));
    for (int i = 0; i < n; ++i)
        statement_.setValue(i, values_.value(markerKey(markerNames_[i], i)));
    // Markers without a known name, possible with the check off, are set to NULL so that no value
    // of an earlier run remains.
    for (int i = n; i < statement_.paramCount(); ++i)
        statement_.setNull(i);
}

void Query::open()
{
    close();
    prepareIfNeeded();
    bind();
    statement_.execute();
    // On this path the model keeps a pointer to statement_ and reads on from it, so the cursor
    // must not be closed here.
    if (fetchBatch_ > 0 && statement_.type() == StatementType::Select) {
        model_.fetchOnDemand(statement_, fetchBatch_);
    } else {
        model_.fetchAll(statement_);
        statement_.close();
    }
    first();
    open_ = true;
}

void Query::openCursor()
{
    close();
    prepareIfNeeded();
    bind();
    statement_.execute();
}

void Query::execSql()
{
    close();
    prepareIfNeeded();
    bind();
    statement_.execute();
    if (statement_.type() == StatementType::Select || statement_.type() == StatementType::SelectForUpdate
        || statement_.hasRow()) {
        model_.fetchAll(statement_);
        statement_.close();
    }
}

void Query::openWith(const QStringList& columns, QVector<ResultTableModel::Row> rows)
{
    close();
    model_.setResult(columns, std::move(rows));
    first();
    open_ = true;
}

// The model lets go of the statement before its cursor closes. execSql() can leave rows while
// open_ is false, hence the extra row count test.
void Query::close()
{
    model_.stopFetching();
    statement_.close();
    if (open_ || model_.rowCount() > 0)
        model_.clear();
    open_ = false;
    first();
}

// A transaction that is already active is joined, so its earlier work is committed or rolled back
// together with this statement.
bool runWrite(Query& statement, QString* errorText)
{
    Transaction& t = statement.transaction();
    try {
        if (!t.isActive())
            t.start();
        statement.execSql();
        if (t.isActive())
            t.commit();
        return true;
    } catch (const std::exception& e) {
        if (errorText)
            *errorText = db::errorText(e);
        t.rollbackQuietly();
        return false;
    }
}

}  // namespace db
