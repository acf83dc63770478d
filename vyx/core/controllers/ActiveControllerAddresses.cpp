/*
 * Reads the addresses of the controllers whose ACTIVE_STATUS is exactly 1 into plain records, in
 * one pass over a query of its own.
 */
#include "vyx/core/controllers/ActiveControllerAddresses.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QList<AdresAktywnegoSterownika> AdresyAktywnychSterownikow(Tdm1& dm)
{
    QList<AdresAktywnegoSterownika> lista;
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, LAN_ACTIVE, "
                                "LAN_IP from LOGGERS where ACTIVE_STATUS = 1")});
    q.open();
    // The statement has no ordering, so callers cannot rely on the list's order; a LAN_ACTIVE
    // value other than 1 gives lan = false.
    for (q.first(); !q.eof(); q.next())
        lista.append({q.field(QStringLiteral("ID_LOGGER")).toInt(),
                      q.field(QStringLiteral("CAPTION_LOGGER")).toString(), q.field(QStringLiteral("COM")).toInt(),
                      q.field(QStringLiteral("ADDRESS485")).toInt(), q.field(QStringLiteral("LAN_ACTIVE")).toInt() == 1,
                      q.field(QStringLiteral("LAN_IP")).toString()});
    q.close();
    return lista;
}

}  // namespace vyx
