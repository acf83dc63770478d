/*
 * Holds two fixed statements as lists of lines; the caller runs them and binds ID1_ID8 for the
 * identifiers one.
 */
#include "vyx/core/dictionaries/KevListStatements.h"

namespace vyx {

QStringList ZapytanieOperatorowKev()
{
    return {QStringLiteral("select * "), QStringLiteral("from KEV120_OPERATORS"),
            QStringLiteral("ORDER BY ID_OPERATOR")};
}

QStringList ZapytanieIdentyfikatorowKev()
{
    return {QStringLiteral("select * "), QStringLiteral("from KEV120_ID1_ID8"),
            QStringLiteral("WHERE ID1_ID8 = :ID1_ID8"), QStringLiteral("ORDER BY ID_NUMBER")};
}

}  // namespace vyx
