#pragma once

#include "vyx/acquisition/TileServices.h"

class Tdm1;

namespace vyx {

class Tdm1Sterowniki;
class Tdm1Zdarzenia;
class Tdm1Nazwy;

// The tile's hooks over the main database module: the controller settings reader, the
// alarm texts and open alarms, the name dictionaries and the transmission result texts.
// The objects must outlive the tiles. Lookup errors give an empty text.
KafelekUslugi UslugiKafelkaZBazy(Tdm1Sterowniki& sterowniki, Tdm1Zdarzenia& zdarzenia, Tdm1Nazwy& nazwy);

}  // namespace vyx
