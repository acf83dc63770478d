/*
 * Supplies the level picker's text lines, read through the module's shared query, and the
 * statement for one controller's levels, which is returned as text and not run here.
 */
#include "vyx/core/dictionaries/AlarmLevels.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QStringList LiniePoziomow(Tdm1& dm)
{
    db::Query& q = dm.IBQueryTemporaryGet;
    // The query object belongs to the module and may still hold an earlier result, so it is closed
    // before its text is replaced, and left closed again at the end.
    q.close();
    q.setSql(QStringList{QStringLiteral("Select *"), QStringLiteral("From ALARM_LEVELS"),
                         QStringLiteral("ORDER BY LEVEL_NUMBER")});
    q.open();
    QStringList linie;
    for (q.first(); !q.eof(); q.next())
        linie << q.field(QStringLiteral("LEVEL_NUMBER")).toString() + QStringLiteral(", ")
                + q.field(QStringLiteral("LEVEL_NAME")).toString();
    q.close();
    return linie;
}

QStringList ZapytaniePoziomowSterownika()
{
    return {QStringLiteral("Select *"), QStringLiteral("From ALARM_SET C JOIN ALARM_LEVELS D"),
            QStringLiteral("ON C.LEVEL_NUMBER = D.LEVEL_NUMBER"), QStringLiteral("WHERE C.ID_LOGGER = :ID_LOGGER"),
            QStringLiteral("ORDER BY C.LEVEL_NUMBER")};
}

}  // namespace vyx
