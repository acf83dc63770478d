#pragma once

#include "vyx/ui/details/TerminalDetailValues.h"

class Tdm1;

namespace vyx {

// CzytajIlosciZnakowId: the part lengths of the terminal identifiers, the settings rows
// KEV120_ID1_CHAR_COUNT .. KEV120_ID8_CHAR_COUNT; 16 for a row that is empty or not a whole
// number.
IlosciZnakow CzytajIlosciZnakowId(Tdm1& dm);

// The terminal monitor's lookups on the main database module (which must outlive them).
UslugiTerminala UslugiTerminalaZBazy(Tdm1& dm);

}  // namespace vyx
