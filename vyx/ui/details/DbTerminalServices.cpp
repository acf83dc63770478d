#include "vyx/ui/details/DbTerminalServices.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1Schema.h"

namespace vyx {

IlosciZnakow CzytajIlosciZnakowId(Tdm1& dm)
{
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    IlosciZnakow r = domyslneIlosciZnakowId();
    for (int n = 1; n <= 8; ++n) {
        bool liczba = false;
        const int v
            = wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_CHAR_COUNT").arg(n)).trimmed().toInt(&liczba);
        if (liczba)
            r[n - 1] = v;
    }
    return r;
}

UslugiTerminala UslugiTerminalaZBazy(Tdm1& dm)
{
    UslugiTerminala u;
    u.czytajUstawienie = [&dm](const QString& nazwa) {
        schema::Tdm1SchemaSession session(dm);
        return schema::SettingsRows(session).CzytajUstawienie(nazwa);
    };
    u.nazwaIdKev = [&dm](int lista, const QString& kod) { return Tdm1Kev(dm).NazwaIdKEV(lista, kod); };
    u.ilosciZnakowId = [&dm] { return CzytajIlosciZnakowId(dm); };
    return u;
}

}  // namespace vyx
