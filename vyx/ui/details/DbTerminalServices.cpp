/*
 * Supplies the terminal view's lookups as callbacks that go to the main database module when
 * called.
 */
#include "vyx/ui/details/DbTerminalServices.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

UslugiTerminala UslugiTerminalaZBazy(Tdm1& dm)
{
    UslugiTerminala u;
    u.czytajUstawienie = [&dm](const QString& nazwa) {
        // The session belongs to this one call and outlives the temporary SettingsRows that reads
        // through it.
        schema::Tdm1SchemaSession session(dm);
        return schema::SettingsRows(session).CzytajUstawienie(nazwa);
    };
    u.nazwaIdKev = [&dm](int lista, const QString& kod) { return Tdm1Kev(dm).NazwaIdKEV(lista, kod); };
    u.ilosciZnakowId = [&dm] { return CzytajIlosciZnakowId(dm); };
    return u;
}

}  // namespace vyx
