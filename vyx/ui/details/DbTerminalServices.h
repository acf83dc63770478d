#pragma once

#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/ui/details/TerminalDetailValues.h"

class Tdm1;

namespace vyx {

// The terminal monitor's lookups on the main database module (which must outlive them).
UslugiTerminala UslugiTerminalaZBazy(Tdm1& dm);

}  // namespace vyx
