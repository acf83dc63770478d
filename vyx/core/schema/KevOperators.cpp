#include "vyx/core/schema/KevOperators.h"

namespace schema {

SqlStatement KevOperators::insertStatement(int idOperator, const QString& name, const QString& code,
                                           const QString& pin, bool active)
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
    QList<SqlStatement> inserts;
    for (int n = 0; n <= 99; ++n) {
        inserts << insertStatement(n, QStringLiteral("Оператор %1").arg(n), QStringLiteral("5918274630591827"),
                                   QStringLiteral("7351"), true);
    }
    return session_.write(inserts, error);
}

}  // namespace schema
