#pragma once

#include <QString>

#include "vyx/core/schema/SchemaSession.h"

namespace schema {

// Data work done by some upgrade steps. Each is safe to run again.

// Fills KEV120_OPERATORS with the 100 default operators when it is empty.
bool fillDefaultKevOperators(SchemaSession& session, QString* error);

// Gives each user without ID_OPERATOR the next number after the largest one
// in use (1, 2, 3, ... on a table where nobody has one yet), all in one write
// transaction.
bool numberUsers(SchemaSession& session, QString* error);

// Sets one user's operator number in its own write transaction; false on an
// error (rolled back, not reported).
bool NumerujUzytkownika(SchemaSession& session, int number, const QString& login);

// Raises GEN_ID_OPERATOR to the largest ID_OPERATOR + 1 when it is below that
// (three users numbered 1 to 3 give 4); it is never lowered.
bool raiseOperatorGenerator(SchemaSession& session, QString* error);

// Copies the rows of IDENT_W_GR that IDENT_W_GR2 does not hold yet, an empty
// ID_NAGLOWEK becoming 0.
bool copyIdentifierGroups(SchemaSession& session, QString* error);

}  // namespace schema
