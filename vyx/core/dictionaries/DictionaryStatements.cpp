/*
 * Runs the short statements of the dictionary code: writes as a list in one transaction, reads as
 * a single value or a row check. The write overload that takes the module wraps the one that takes
 * a transaction, so both go through the same loop. Values are handed over as a list, in the order
 * of the parameters.
 */
#include "vyx/core/dictionaries/DictionaryStatements.h"

#include <exception>

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

bool wykonajPolecenia(Tdm1& dm, const QList<PolecenieSlownika>& polecenia, QString* blad)
{
    return zapiszWTransakcji(
        dm.IBTransactionSet,
        [&](db::Transaction& t) {
            wykonajPolecenia(t, polecenia);
            // An empty text reports success to zapiszWTransakcji; a non-empty one makes the write
            // fail, which usunRodzaj uses to refuse a delete.
            return QString();
        },
        blad);
}

void wykonajPolecenia(db::Transaction& t, const QList<PolecenieSlownika>& polecenia)
{
    for (const PolecenieSlownika& p : polecenia) {
        db::Query q(t, {p.sql});
        q.setParams(p.wartosci);
        q.execSql();
    }
}

QVariant pierwszaWartosc(Tdm1& dm, const QString& sql, const QVariantList& wartosci)
{
    db::Query q(dm.IBTransactionGet, {sql});
    q.setParams(wartosci);
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0);
    q.close();
    return v;
}

bool jestWierszSlownika(Tdm1& dm, const QString& sql, const QVariantList& wartosci)
{
    db::Query q(dm.IBTransactionGet, {sql});
    q.setParams(wartosci);
    q.open();
    const bool jest = !q.isEmpty();
    q.close();
    return jest;
}

int nastepnyNumerSlownika(Tdm1& dm, const QString& sql, const QVariantList& wartosci)
{
    const QVariant maks = pierwszaWartosc(dm, sql, wartosci);
    // A max over no rows still returns one row, holding null, so the null check covers that case
    // as well as a missing row. Null gives 1, a maximum of 7 gives 8.
    return maks.isNull() ? 1 : maks.toInt() + 1;
}

}  // namespace vyx
