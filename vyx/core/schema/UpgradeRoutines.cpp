/*
 * Data work that upgrade steps do beside their table changes, and a helper that numbers one user.
 * The step routines look at what is already there, by a query first or inside the SQL itself, so a
 * repeat finds nothing left to write. A failed read ends a routine before it writes.
 */
#include "vyx/core/schema/UpgradeRoutines.h"

#include "vyx/core/schema/KevOperators.h"

namespace schema {

namespace {

bool readInteger(SchemaSession& session, const QString& sql, qint64* value, QString* error)
{
    QVariant found;
    if (!session.readValue(SqlStatement{sql, {}}, &found, error))
        return false;
    *value = found.toLongLong();
    return true;
}

SqlStatement numberingStatement(qint64 number, const QString& login)
{
    return SqlStatement{QStringLiteral("Update USER_VYX Set ID_OPERATOR= ? WHERE LOGIN_VYX= ?"), {number, login}};
}

}  // namespace

bool fillDefaultKevOperators(SchemaSession& session, QString* error)
{
    qint64 count = 0;
    if (!readInteger(session, QStringLiteral("select count(*) from KEV120_OPERATORS"), &count, error))
        return false;
    return count > 0 || KevOperators(session).UtworzOperatorowKEV(error);
}

bool numberUsers(SchemaSession& session, QString* error)
{
    qint64 largest = 0;
    // Without coalesce, max gives null on a table where nobody has a number; with it the count
    // starts from 0 and the first user gets 1.
    if (!readInteger(session, QStringLiteral("select coalesce(max(ID_OPERATOR), 0) from USER_VYX"), &largest, error))
        return false;
    SqlRows users;
    if (!session.read(SqlStatement{QStringLiteral("select LOGIN_VYX from USER_VYX where ID_OPERATOR is null"), {}},
                      &users, error))
        return false;
    if (users.isEmpty())
        return true;
    QList<SqlStatement> updates;
    qint64 number = largest;
    // With 7 as the largest number in use, two users without one get 8 and 9. The query sets no
    // order, so which of them comes first is up to the server.
    for (const QVariantList& user : users)
        updates << numberingStatement(++number, user.value(0).toString());
    return session.write(updates, error);
}

bool NumerujUzytkownika(SchemaSession& session, int number, const QString& login)
{
    return session.write(numberingStatement(number, login), nullptr);
}

bool raiseOperatorGenerator(SchemaSession& session, QString* error)
{
    qint64 largest = 0;
    qint64 current = 0;
    // GEN_ID with an increment of 0 reads the generator without moving it.
    if (!readInteger(session, QStringLiteral("select coalesce(max(ID_OPERATOR), 0) from USER_VYX"), &largest, error)
        || !readInteger(session, QStringLiteral("select GEN_ID(GEN_ID_OPERATOR, 0) from RDB$DATABASE"), &current,
                        error))
        return false;
    if (current >= largest + 1)
        return true;
    // The insert trigger of step 320 adds 1 before it uses the value: after users 1 to 3 the
    // generator stands at 4 and the next user gets 5.
    return session.write(QStringLiteral("SET GENERATOR GEN_ID_OPERATOR TO %1").arg(largest + 1), error);
}

bool copyIdentifierGroups(SchemaSession& session, QString* error)
{
    // The comparison needs the same coalesce as the insert: a null header equals nothing in SQL,
    // so a copied row would look missing and be inserted again.
    return session.write(
        QStringLiteral("insert into IDENT_W_GR2 (ID_GRUPY, IDENTYFIKATOR, ID_NAGLOWEK, NAZWA) "
                       "select g.ID_GRUPY, g.IDENTYFIKATOR, coalesce(g.ID_NAGLOWEK, 0), g.NAZWA from IDENT_W_GR g "
                       "where not exists (select 1 from IDENT_W_GR2 h where h.ID_GRUPY = g.ID_GRUPY "
                       "and h.IDENTYFIKATOR = g.IDENTYFIKATOR and h.ID_NAGLOWEK = coalesce(g.ID_NAGLOWEK, 0))"),
        error);
}

}  // namespace schema
