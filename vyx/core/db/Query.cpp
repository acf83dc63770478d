#include "vyx/core/db/Query.h"

#include "vyx/core/db/DbError.h"
#include "vyx/core/db/SqlText.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {
QString markerKey(const QString& name, int position)
{
    return name.isEmpty() ? QStringLiteral("#%1").arg(position) : name.toUpper();
}
}  // namespace

Query::Query(Transaction& transaction, const QStringList& lines)
    : m_statement(transaction)
{
    setSql(lines);
}

void Query::setTransaction(Transaction& transaction)
{
    close();
    m_statement.setTransaction(transaction);
}

void Query::setSql(const QStringList& lines)
{
    close();
    m_lines = lines;
    refreshNames();
}

void Query::setSql(const QString& text)
{
    setSql(text.split(QLatin1Char('\n')));
}

QString Query::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void Query::setParamCheck(bool on)
{
    m_paramCheck = on;
    refreshNames();
}

void Query::refreshNames()
{
    if (m_paramCheck) {
        const PositionalSql p = toPositional(text());
        m_positional = p.text;
        m_markerNames = p.names;
    } else {
        m_positional = text();
        m_markerNames.clear();
    }
    QHash<QString, QVariant> kept;
    for (int i = 0; i < m_markerNames.size(); ++i) {
        const QString key = markerKey(m_markerNames[i], i);
        kept.insert(key, m_values.value(key));
    }
    m_values = kept;
}

QStringList Query::paramNames() const
{
    QStringList names;
    for (int i = 0; i < m_markerNames.size(); ++i) {
        const QString key = markerKey(m_markerNames[i], i);
        if (!names.contains(key))
            names << key;
    }
    return names;
}

void Query::setParam(const QString& name, const QVariant& value)
{
    const QString key = name.toUpper();
    if (!m_values.contains(key))
        throw Error(QStringLiteral("The statement has no parameter %1").arg(name));
    m_values[key] = value;
}

void Query::setParams(const QVariantList& values)
{
    const QStringList names = paramNames();
    for (int i = 0; i < names.size(); ++i)
        setParam(names[i], values.value(i));
}

QVariant Query::param(const QString& name) const
{
    return m_values.value(name.toUpper());
}

void Query::clearParams()
{
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        it.value() = QVariant();
}

void Query::prepareIfNeeded()
{
    if (!transaction().isActive())
        transaction().start();
    if (!m_statement.isPrepared() || m_preparedText != m_positional) {
        m_statement.prepare(m_positional);
        m_preparedText = m_positional;
    }
}

void Query::bind()
{
    const int n = std::min(m_statement.paramCount(), int(m_markerNames.size()));
    for (int i = 0; i < n; ++i)
        m_statement.setValue(i, m_values.value(markerKey(m_markerNames[i], i)));
    for (int i = n; i < m_statement.paramCount(); ++i)
        m_statement.setNull(i);
}

void Query::open()
{
    close();
    prepareIfNeeded();
    bind();
    m_statement.execute();
    m_model.fetchAll(m_statement);
    m_statement.close();
    m_current = 0;
    m_open = true;
}

void Query::execSql()
{
    close();
    prepareIfNeeded();
    bind();
    m_statement.execute();
    if (m_statement.type() == StatementType::Select || m_statement.type() == StatementType::SelectForUpdate
        || m_statement.hasRow()) {
        m_model.fetchAll(m_statement);
        m_statement.close();
    }
}

void Query::close()
{
    m_statement.close();
    if (m_open || m_model.rowCount() > 0)
        m_model.clear();
    m_open = false;
    m_current = 0;
}

void Query::setRecNo(int row)
{
    m_current = std::clamp(row, 0, recordCount());
}

void Query::next()
{
    if (m_current < recordCount())
        ++m_current;
}

void Query::last()
{
    m_current = recordCount() > 0 ? recordCount() - 1 : 0;
}

QVariant Query::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("Field %1 out of range").arg(index));
    return m_model.value(m_current, index);
}

QVariant Query::field(const QString& name) const
{
    const int index = m_model.fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Field %1 not found").arg(name));
    return m_model.value(m_current, index);
}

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
