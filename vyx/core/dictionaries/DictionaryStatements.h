#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// One statement of a dictionary write: its fixed text and the values of its parameters
// in the order they appear.
struct PolecenieSlownika {
    QString sql;
    QVariantList wartosci;
};

// Runs the statements in the module's write transaction and commits them together; on a
// database error everything is rolled back and false returned (nothing shown).
bool wykonajPolecenia(Tdm1& dm, const QList<PolecenieSlownika>& polecenia, QString* blad = nullptr);
// The statements in the caller's transaction `t`, not committed; a database error is thrown.
void wykonajPolecenia(db::Transaction& t, const QList<PolecenieSlownika>& polecenia);
// The first field of the first row of a reading statement (null when there is no row).
QVariant pierwszaWartosc(Tdm1& dm, const QString& sql, const QVariantList& wartosci = {});
// True when the reading statement returns a row.
bool jestWierszSlownika(Tdm1& dm, const QString& sql, const QVariantList& wartosci);
// One more than the greatest value the "select max(...)" statement returns; 1 when none.
int nastepnyNumerSlownika(Tdm1& dm, const QString& sql, const QVariantList& wartosci = {});

}  // namespace vyx
