#pragma once

#include "vyx/ui/details/DetailViewServices.h"

class Tdm1;

namespace vyx {

// Identifier n (1..12) of a controller as the views' grid shows it: the kind is the
// controller's ID_NAGLOWEKn (0 without one); a registered identifier (IDENTYFIKATORY2 of
// the controller and kind) gives the kind's name and its dictionary name, any other the
// kind's name and the identifier itself. Every value is a bound parameter; the column
// comes from the fixed ID_NAGLOWEK1..12 list. Database errors reach the caller.
WpisIdentyfikatora IdentyfikatorWidoku(Tdm1& dm, int idLoggera, int n, const QString& identyfikator);

// The views' lookups on the main database module (which must outlive them).
UslugiWidoku UslugiWidokuZBazy(Tdm1& dm);

}  // namespace vyx
