/*
 * Loads a controller's stored events for a time span into a list, copying the columns as they are
 * and leaving their decoding to the caller.
 */
#include "vyx/core/events/Qvex700EventStore.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QList<WierszZdarzeniaQvex700> CzytajWierszeZdarzenQvex700(Tdm1& dm, int idLoggera, const QDateTime& start,
                                                          const QDateTime& koniec)
{
    // The strings are the lines of one statement. An empty span gives an empty list.
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("Select *"), QStringLiteral("From QVEX700_LOG where ID_STEROWNIKA=:ID_LOGGER"),
                 QStringLiteral(" and data between :START and :END "), QStringLiteral("order by DATA")});
    q.setParam(QStringLiteral("START"), start);
    q.setParam(QStringLiteral("END"), koniec);
    q.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
    q.open();
    QList<WierszZdarzeniaQvex700> wynik;
    // The fields are fetched by name because "Select *" fixes no column order; a renamed column
    // would break this loop.
    for (q.first(); !q.eof(); q.next())
        wynik << WierszZdarzeniaQvex700{
            q.field(QStringLiteral("DATA")).toDateTime(), q.field(QStringLiteral("TYP_ZDARZENIA")).toInt(),
            q.field(QStringLiteral("OPIS_TYPU")).toString(), q.field(QStringLiteral("OPIS_TYPU2")).toString(),
            q.field(QStringLiteral("DANE")).toByteArray()};
    q.close();
    return wynik;
}

}  // namespace vyx
