#include "vyx/core/mail/MailSettingsDb.h"

#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

void CzytajUstawieniaPoczty(Tdm1& dm, TMailUstaw& u)
{
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    CzytajUstawieniaPoczty([&](const QString& nazwa) { return wiersze.CzytajUstawienie(nazwa); }, u);
}

void ZapiszUstawieniaPoczty(Tdm1& dm, const TMailUstaw& u)
{
    schema::Tdm1SchemaSession session(dm);
    schema::SettingsRows wiersze(session);
    ZapiszUstawieniaPoczty(
        [&](const QString& nazwa, const QString& wartosc) { wiersze.ZapiszUstawienie(nazwa, wartosc); }, u);
}

}  // namespace vyx
