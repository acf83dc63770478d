/*
 * Fills two parallel lists from the data module's FTP query, so one selector index gives both the
 * connection's name and its id as text.
 */
#include "vyx/config/controllers/FtpConnections.h"

#include "vyx/core/db/Tdm1.h"

namespace vyx {

void ListaFtp(Tdm1& dm, QStringList& nazwy, QStringList& id)
{
    nazwy.clear();
    id.clear();
    nazwy << QString();
    id << QStringLiteral("0");
    db::Query& q = dm.IBQueryFtp;
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        nazwy << q.field(QStringLiteral("FTP_SESSION_NAME")).toString();
        id << q.field(QStringLiteral("FTP_ID")).toString();
    }
    q.close();
}

}  // namespace vyx
