#pragma once

#include <optional>

#include <QString>

#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// The KEV-120 operator dictionary (KEV120_OPERATORS) as far as the schema
// needs it: adding one operator and the 100 default operators.
// The code and PIN every default operator gets: the settings rows
// "KEV120_DEFAULT_CODE" and "KEV120_DEFAULT_PIN" when set (and fitting the
// columns: 16 and 4 characters), else the built-in "5918274630591827" and
// "7351". None when a setting could not be read (*error gets why): a failed read is not a
// setting left unset.
struct KevDefaultCredential {
    QString code;
    QString pin;
};
std::optional<KevDefaultCredential> kevDefaultCredential(SchemaSession& session, QString* error = nullptr);

class KevOperators {
public:
    explicit KevOperators(SchemaSession& session)
        : session_(session)
    {
    }

    // Inserts one operator in its own write transaction; false (rolled back,
    // not reported) on any error, for example a number already present.
    bool DodajOperatoraKEV(int idOperator, const QString& name, const QString& code, const QString& pin, bool active);

    // Inserts operators 0 to 99, "Оператор n", active, with the default code
    // and PIN (below), all in one write transaction: either all of them are
    // stored or none; none when the code or PIN setting could not be read.
    bool UtworzOperatorowKEV(QString* error = nullptr);

    static SqlStatement insertStatement(int idOperator, const QString& name, const QString& code, const QString& pin,
                                        bool active);

private:
    SchemaSession& session_;
};

}  // namespace schema
