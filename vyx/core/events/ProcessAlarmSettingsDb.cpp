/*
 * Binds the function-based reader and writer of the alarm settings to the database by handing them
 * lambdas over SettingsRows, both working in a schema session opened for the call.
 */
#include "vyx/core/events/ProcessAlarmSettingsDb.h"

#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

UstawieniaAlarmuProcesu CzytajAlarmProcesu(Tdm1& dm)
{
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    // The session is asked about failures only after all reads, so settings parsed from a failed
    // row are dropped by the throw.
    const UstawieniaAlarmuProcesu u
        = CzytajAlarmProcesu([&](const QString& nazwa) { return wiersze.CzytajUstawienie(nazwa); });
    // A row that could not be read is no setting.
    if (session.anyFailure())
        session.rethrowFailure(QStringLiteral("the process alarm settings could not be read"));
    return u;
}

void ZapiszAlarmProcesu(Tdm1& dm, const UstawieniaAlarmuProcesu& u)
{
    schema::Tdm1SchemaSession session(dm);
    schema::SettingsRows wiersze(session);
    ZapiszAlarmProcesu([&](const QString& nazwa, const QString& wartosc) { wiersze.ZapiszUstawienie(nazwa, wartosc); },
                       u);
}

}  // namespace vyx
