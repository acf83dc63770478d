#include "vyx/core/mail/MailSettingsDb.h"

#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

void CzytajUstawieniaPoczty(Tdm1& dm, TMailUstaw& u)
{
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    TMailUstaw odczytane = u;
    CzytajUstawieniaPoczty([&](const QString& nazwa) { return wiersze.CzytajUstawienie(nazwa); }, odczytane);
    // A row that could not be read is no setting: nothing of this read is taken.
    if (session.anyFailure())
        session.rethrowFailure(QStringLiteral("the mail settings could not be read"));
    u = odczytane;
}

void ZapiszUstawieniaPoczty(Tdm1& dm, const TMailUstaw& u)
{
    schema::Tdm1SchemaSession session(dm);
    schema::SettingsRows wiersze(session);
    ZapiszUstawieniaPoczty(
        [&](const QString& nazwa, const QString& wartosc) { wiersze.ZapiszUstawienie(nazwa, wartosc); }, u);
}

}  // namespace vyx
