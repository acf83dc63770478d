#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class Tdm1;

namespace vyx {

// The database work of the process list's commands: the operator's login, the remarks and
// the approval, the completeness of a process and the identifier names of the detailed
// export.

// The login (USER_VYX.LOGIN_VYX) of the operator id; empty when there is no such user.
QString loginOperatora(Tdm1& dm, int idOperatora);

// Stores the remarks of the process and, when the approval differs from the one the row
// had, its ZATWIERDZONY. Each write runs in its own transaction; false (with the reason in
// *error) when one failed (the failed write is rolled back).
bool ZapiszUwagiProcesu(Tdm1& dm, int idProces, const QByteArray& uwagi, int zatwierdzony, int poprzedni,
                        QString* error = nullptr);

// Closes an unfinished process (END_DT empty) at its last sample: END_DT := max(SAMPLE_DT).
// A process with END_DT set, or without samples, is left as it is. False (with *error)
// when the update failed and was rolled back.
bool UzupelnijKoniecProcesu(Tdm1& dm, int idProces, QString* error = nullptr);
// The same for the unfinished processes among `ids` (the list's): the texts of those that
// failed. `postep` hears the position before each process (it may throw to stop).
QStringList UzupelnijKonceProcesow(Tdm1& dm, const QVector<int>& ids,
                                   const std::function<void(int pozycja, int ile)>& postep = {});

// The twelve identifier names of a process for the detailed report: empty for a blank IDn,
// else the dictionary name of the identifier (its first 90 characters) of the kind the
// controller gives number n, or IDn itself when the dictionary has none.
QStringList identyfikatoryEksportu(Tdm1& dm, int idLogger, const QStringList& ids);

}  // namespace vyx
