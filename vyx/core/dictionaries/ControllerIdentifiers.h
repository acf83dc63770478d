#pragma once

#include <QString>

class Tdm1;

namespace vyx {

// The identifiers defined for one controller (IDENTYFIKATORY2), as the identifiers page
// keeps them. Every value, the identifier text included, is bound.
namespace IdentyfikatorySterownika {

// The grid's statement (parameter STER: the controller number); RODZAJ is the kind's name.
inline constexpr const char* kZapytanie = "select i. *,n.nazwa as rodzaj from identyfikatory2 i ,IDENT_NAGLOWKI n "
                                          "where i.ID_LOGGER= :STER and n.ID_NAGLOWEK=i.id_rodzaj";

bool jestIdentyfikator(Tdm1& dm, qint32 idLogger, const QString& identyfikator, int rodzaj);
bool usun(Tdm1& dm, qint32 idLogger, const QString& identyfikator, int rodzaj);

}  // namespace IdentyfikatorySterownika

}  // namespace vyx
