#include "vyx/core/events/OperatorActionStore.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

void UstawListeDzialanOperatora(db::Query& lista, int idLoggera)
{
    lista.setSql({QStringLiteral("Select *"), QStringLiteral("From dzialania_oper where ID_LOGGER=:ID_LOGGER"),
                  QStringLiteral("order by data")});
    lista.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
}

QList<WierszDzialaniaOperatora> CzytajDzialaniaOperatora(db::Query& lista)
{
    lista.close();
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
    return wiersze;
}

bool UsunDzialaniaOperatora(Tdm1& dm, int idLoggera)
{
    // A writer of its own in the module's write transaction: the scratch writer passes
    // its text unchanged (no parameters).
    db::Query zapis(dm.IBTransactionSet, {QStringLiteral("delete from dzialania_oper where ID_LOGGER = :ID_LOGGER")});
    zapis.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
    return dm.WykonajZapis(zapis);
}

}  // namespace vyx
