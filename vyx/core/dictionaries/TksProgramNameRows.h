#pragma once

#include <QString>
#include <QStringList>

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// The program names of a TKS-type controller (NAZWY_PROGRAMOW) as its program names page
// keeps them, and the 12 step names of a TKS 2100 (NAZWY_KROKOW). Every value is bound.
namespace NazwyProgramowTks {

// The grid's statement (parameter STER: the controller number).
inline constexpr const char* kZapytanie = "select * from NAZWY_PROGRAMOW where ID_LOGGER= :STER\norder by NR_PROGRAMU";
inline constexpr int kKrokiTks2100 = 12;

// One more than the highest number among the controller's global rows (ID_PROCES 0 or
// NULL); 1 without one. Throws db::Error.
int nastepnyNumer(Tdm1& dm, qint32 idLogger);
// A global row of that number exists. Throws db::Error.
bool jestProgram(Tdm1& dm, qint32 idLogger, int numer);
// Any row of that number exists (whatever its process key). Throws db::Error.
bool jestWiersz(Tdm1& dm, qint32 idLogger, int numer);
// The same read in the caller's transaction `t`.
bool jestWiersz(db::Transaction& t, qint32 idLogger, int numer);
// Deletes every row of the number, of every ID_PROCES, in one transaction.
bool usun(Tdm1& dm, qint32 idLogger, int numer, QString* blad = nullptr);

// The 12 step names: the stored global name of step n when there is one and it is not
// empty, else the built-in name of step n for the device type. Throws db::Error.
QStringList NazwyKrokow(Tdm1& dm, qint32 idLogger, const QString& typ);
// Stores the 12 names (each step's global rows replaced) in the caller's transaction `t`,
// not committed: the refusal, else empty; a database error is thrown.
QString ZapiszNazwyKrokow(db::Transaction& t, Tdm1& dm, qint32 idLogger, const QStringList& nazwy);

}  // namespace NazwyProgramowTks

}  // namespace vyx
