#pragma once

#include <QDateTime>
#include <QVariant>

#include "common/text/DelphiTime.h"

// Conversions between the store's day serials and the values bound to or read from the
// database.
namespace store {

inline QVariant timestampValue(double serial) { return text::fromDelphiDate(serial); }

// A timestamp column as a day serial; 0 for NULL.
inline double serialOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : text::toDelphiDate(value.toDateTime());
}

// A whole number, NULL when negative.
inline QVariant nullWhenNegative(int value) { return value < 0 ? QVariant() : QVariant(value); }

}  // namespace store
