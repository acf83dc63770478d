/*
 * Fills the operator table with a numbered set of operators that share one default code and PIN.
 * UtworzOperatorowKEV() first gets both from kevDefaultCredential() and inserts nothing if they
 * cannot be read; insertStatement() builds the same statement for this set and for a single
 * operator.
 */
#include "vyx/core/schema/KevOperators.h"

namespace schema {

std::optional<KevDefaultCredential> kevDefaultCredential(SchemaSession& session, QString* error)
{
    // A value that does not fit its column would make every insert fail: the built-in
    // value is used instead.
    bool read = true;
    const auto setting = [&](const QString& name, int width, const QString& builtIn) {
        QVariant stored;
        // After a failed read the second setting is not queried, so *error keeps the first
        // failure. Braced initialisation runs left to right, which makes the code the first one
        // read.
        if (!read
            || !session.readValue({QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = ?"), {name}},
                                  &stored, error)) {
            read = false;
            return QString();
        }
        const QString value = stored.isNull() ? QString() : stored.toString();
        // The width is the column's limit: a stored PIN of five characters exceeds 4 and is
        // replaced, not cut.
        return value.isEmpty() || value.size() > width ? builtIn : value;
    };
    const KevDefaultCredential credential{
        setting(QStringLiteral("KEV120_DEFAULT_CODE"), 16, QStringLiteral("5918274630591827")),
        setting(QStringLiteral("KEV120_DEFAULT_PIN"), 4, QStringLiteral("7351"))};
    if (!read)
        return std::nullopt;
    return credential;
}

SqlStatement KevOperators::insertStatement(int idOperator, const QString& name, const QString& code, const QString& pin,
                                           bool active)
{
    return SqlStatement{QStringLiteral("Insert into KEV120_OPERATORS ( "
                                       "ID_OPERATOR, OPERATOR_NAME, OPERATOR_CODE,  OPERATOR_PIN, OPERATOR_ACTIVE )"
                                       "VALUES( ?, ?, ?, ?, ? )"),
                        {idOperator, name, code, pin, active ? 1 : 0}};
}

bool KevOperators::DodajOperatoraKEV(int idOperator, const QString& name, const QString& code, const QString& pin,
                                     bool active)
{
    return session_.write(insertStatement(idOperator, name, code, pin, active), nullptr);
}

bool KevOperators::UtworzOperatorowKEV(QString* error)
{
    const std::optional<KevDefaultCredential> credential = kevDefaultCredential(session_, error);
    if (!credential)
        return false;
    QList<SqlStatement> inserts;
    // Makes 100 operators, numbered 0 to 99. They go out as one batch, so with DbSchemaSession a
    // failing insert leaves none of them.
    for (int n = 0; n <= 99; ++n)
        inserts << insertStatement(n, QStringLiteral("Оператор %1").arg(n), credential->code, credential->pin, true);
    return session_.write(inserts, error);
}

}  // namespace schema
