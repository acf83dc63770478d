#pragma once

#include <array>

#include <QString>

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// The names of a controller's 21 alarms (NAZWY_ALARMOW): row r (1..21) of the names page
// holds alarm r - 1.
inline constexpr int kLiczbaNazwAlarmow = 21;
using NazwyAlarmow = std::array<QString, kLiczbaNazwAlarmow>;

// The built-in names, used for every alarm without a stored name.
const NazwyAlarmow& DomyslneNazwyAlarmow();

// The stored names of the controller, the built-in name where none is stored. Names of
// alarm numbers 21 and above are left out.
NazwyAlarmow ZaladujNazwyAlarmow(Tdm1& dm, qint32 idLogger);

// Stores the 21 names (alarms 0..20) in one transaction: each alarm's row is deleted and
// inserted again. Rows of other alarm numbers stay. On a database error nothing is changed,
// the result is false and `blad` gets the text to show.
bool ZapiszNazwyAlarmow(Tdm1& dm, qint32 idLogger, const NazwyAlarmow& nazwy, QString* blad = nullptr);
// The same in the caller's transaction `t`, not committed; a database error is thrown.
void ZapiszNazwyAlarmow(db::Transaction& t, qint32 idLogger, const NazwyAlarmow& nazwy);

}  // namespace vyx
