/*
 * Keeps the program-wide table of identifier part lengths and refills it from the settings rows.
 * CzytajIlosciZnakowId() asks IloscZnakowId() for each part in turn and stores the results in the
 * shared array.
 */
#include "vyx/core/schema/IdentifierLengths.h"

#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

TablicaIlosciZnakow IlosciZnakowId = {16, 16, 16, 16, 16, 16, 16, 16};

int IloscZnakowId(const schema::SettingsRows& wiersze, int n)
{
    bool liczba = false;
    // " 12 " gives 12, while "12a" and an empty text give 16.
    const int v = wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_CHAR_COUNT").arg(n)).trimmed().toInt(&liczba);
    return liczba ? v : 16;
}

TablicaIlosciZnakow CzytajIlosciZnakowId(Tdm1& dm)
{
    try {
        schema::Tdm1SchemaSession session(dm);
        const schema::SettingsRows wiersze(session);
        for (int n = 1; n <= 8; ++n)
            IlosciZnakowId[size_t(n - 1)] = IloscZnakowId(wiersze, n);
    } catch (const std::exception&) {
    }
    return IlosciZnakowId;
}

}  // namespace vyx
