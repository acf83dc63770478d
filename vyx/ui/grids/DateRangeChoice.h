#pragma once

#include <QDateTime>

namespace vyx {

// A date-time range as the range picker gives it.
struct ZakresDat {
    QDateTime start;
    QDateTime koniec;
    bool operator==(const ZakresDat&) const = default;
};

// The time cut to whole minutes (seconds and milliseconds 0).
QDateTime DoPelnejMinuty(const QDateTime& czas);

// The picker accepts a range whose end is not before its start (both valid).
bool ZakresDatPoprawny(const ZakresDat& zakres);

// The last range chosen with OK in any picker of the program (both invalid before).
ZakresDat OstatniZakresDat();
void ZapamietajZakresDat(const ZakresDat& zakres);

}  // namespace vyx
