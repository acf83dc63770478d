/*
 * Reads and clears the stored operator actions of one controller, using separate transactions of
 * the module: IBTransactionGet for the list, IBTransactionSet for the delete. The rows are copied
 * into plain structures, so the list stays usable after the query is closed.
 */
#include "vyx/core/events/OperatorActionStore.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QList<WierszDzialaniaOperatora> CzytajDzialaniaOperatora(Tdm1& dm, int idLoggera)
{
    db::Query lista(dm.IBTransactionGet,
                    {QStringLiteral("Select *"), QStringLiteral("From dzialania_oper where ID_LOGGER=:ID_LOGGER"),
                     QStringLiteral("order by data")});
    lista.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
    lista.open();
    QList<WierszDzialaniaOperatora> wiersze;
    for (lista.first(); !lista.eof(); lista.next()) {
        WierszDzialaniaOperatora w;
        w.nr = lista.field(QStringLiteral("NR")).toInt();
        w.data = lista.field(QStringLiteral("DATA")).toDateTime();
        w.nrMenu = lista.field(QStringLiteral("NR_MENU")).toInt();
        w.operatorNr = lista.field(QStringLiteral("OPERATOR")).toInt();
        wiersze << w;
    }
    lista.close();
    return wiersze;
}

void UsunDzialaniaOperatora(Tdm1& dm, int idLoggera)
{
    db::Transaction& t = dm.IBTransactionSet;
    // Work left open in the write transaction is discarded first; otherwise the commit of this
    // delete would also store it.
    if (t.isActive())
        t.rollbackQuietly();
    // Start, commit and rollback on an exception belong to db::inTransaction; the lambda only runs
    // the statement.
    db::inTransaction(t, [&] {
        db::Query zapis(t, {QStringLiteral("delete from dzialania_oper where ID_LOGGER = :ID_LOGGER")});
        zapis.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
        zapis.execSql();
    });
}

}  // namespace vyx
