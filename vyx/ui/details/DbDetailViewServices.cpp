/*
 * Answers the detail views' name lookups from the main database, with a new Tdm1Nazwy for each
 * call.
 */
#include "vyx/ui/details/DbDetailViewServices.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"

namespace vyx {

WpisIdentyfikatora IdentyfikatorWidoku(Tdm1& dm, int idLoggera, int n, const QString& identyfikator)
{
    const IdentyfikatorSlownika s = Tdm1Nazwy(dm).RodzajINazwaIdentyfikatora(idLoggera, n, identyfikator);
    return {s.rodzaj, s.zarejestrowany ? s.nazwa : identyfikator};
}

UslugiWidoku UslugiWidokuZBazy(Tdm1& dm)
{
    UslugiWidoku u;
    // Building the callbacks queries nothing; database errors arise only when a view calls them.
    u.nazwaOperatora = [&dm](int id, int numer) { return Tdm1Nazwy(dm).NazwaOperatora(id, numer); };
    u.identyfikator = [&dm](int id, int n, const QString& ident) { return IdentyfikatorWidoku(dm, id, n, ident); };
    return u;
}

}  // namespace vyx
