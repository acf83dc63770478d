#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include "common/text/DelphiTime.h"

// Conversions between the store's day serials and the values bound to or read from the
// database.
namespace store {

// A day serial as bound to a TIMESTAMP column: its wall-clock fields (no conversion
// through the local zone).
inline QVariant timestampValue(double serial) { return text::wallClockFromDelphiDate(serial); }

// A timestamp column as a day serial; 0 for NULL.
inline double serialOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : text::toDelphiDate(value.toDateTime());
}

// A whole number, NULL when negative.
inline QVariant nullWhenNegative(int value) { return value < 0 ? QVariant() : QVariant(value); }

// "insert into TABLE (names) values (?, ...)" for the named columns (names fixed by the
// store, never from outside); the values are bound in the same order.
inline QString insertText(const QString& table, const QStringList& names)
{
    const QStringList marks(names.size(), QStringLiteral("?"));
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

}  // namespace store
