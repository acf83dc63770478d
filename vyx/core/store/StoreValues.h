#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include "common/text/DelphiTime.h"

// Conversions between the store's times (day serials, and the wall-clock times of the event
// record) and the values bound to or read from the database.
namespace store {

// A day serial as bound to a TIMESTAMP column: its wall-clock fields (no conversion
// through the local zone).
inline QVariant timestampValue(double serial)
{
    return text::wallClockFromDelphiDate(serial);
}

// A timestamp column as a day serial; 0 for NULL.
inline double serialOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : text::toDelphiDate(value.toDateTime());
}

// A time of the event record as a day serial; 0 for no time.
inline double serialOf(const QDateTime& time)
{
    return time.isValid() ? text::toDelphiDate(time) : 0.0;
}

// A time of the event record as bound to a TIMESTAMP column: its fields as they are; no
// time as day 0, like a day serial of 0.
inline QVariant timestampValue(const QDateTime& time)
{
    return time.isValid() ? QVariant(time) : timestampValue(0.0);
}

// A timestamp column as a time of the event record (to the millisecond, like a day serial);
// no time for NULL or a time not after day 0.
inline QDateTime wallClockOf(const QVariant& value)
{
    const double serial = serialOf(value);
    return serial > 0 ? text::wallClockFromDelphiDate(serial) : QDateTime();
}

// A whole number, NULL when negative.
inline QVariant nullWhenNegative(int value)
{
    return value < 0 ? QVariant() : QVariant(value);
}

// "insert into TABLE (names) values (?, ...)" for the named columns (names fixed by the
// store, never from outside); the values are bound in the same order.
inline QString insertText(const QString& table, const QStringList& names)
{
    const QStringList marks(names.size(), QStringLiteral("?"));
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

}  // namespace store
