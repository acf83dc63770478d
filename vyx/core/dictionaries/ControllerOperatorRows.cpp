/*
 * Numbers, looks up, deletes and lists the operators of one controller, with reads in the module's
 * read transaction and the delete in its write transaction.
 */
#include "vyx/core/dictionaries/ControllerOperatorRows.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx {

namespace OperatorzySterownika {

// The number is read but not reserved, so two callers that ask before either inserts get the same
// one. Gaps below the highest number are not refilled.
int nastepnyNumer(Tdm1& dm, qint32 idLogger)
{
    return nastepnyNumerSlownika(
        dm, QStringLiteral("select max(ID_operator) as maks from operatorzy where id_sterownika= :STER"), {idLogger});
}

bool jestOperator(Tdm1& dm, qint32 idLogger, int numer)
{
    return jestWierszSlownika(
        dm, QStringLiteral("select * from operatorzy where id_sterownika= :STER and id_operator= :NR"),
        {idLogger, numer});
}

bool usun(Tdm1& dm, qint32 idLogger, int numer)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from operatorzy where ID_STEROWNIKA = :STER and ID_OPERATOR = :NR"),
          {idLogger, numer}}});
}

// Runs the grid's own statement, split into lines at its newline. Should a number come twice, the
// later row's name wins.
std::map<int, QString> wszystkie(Tdm1& dm, qint32 idLogger)
{
    std::map<int, QString> m;
    db::Query q(dm.IBTransactionGet, QString::fromUtf8(kZapytanie).split(QLatin1Char('\n')));
    q.setParam(QStringLiteral("STER"), idLogger);
    q.open();
    for (q.first(); !q.eof(); q.next())
        m[q.field(QStringLiteral("ID_OPERATOR")).toInt()] = q.field(QStringLiteral("NAZWA")).toString();
    q.close();
    return m;
}

}  // namespace OperatorzySterownika

}  // namespace vyx
