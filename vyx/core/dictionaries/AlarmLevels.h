#pragma once

#include <QStringList>

class Tdm1;

namespace vyx {

// The alarm-notification levels (ALARM_LEVELS) and the levels set for each controller
// (ALARM_SET).

// The lines of the level picker: "<LEVEL_NUMBER>, <LEVEL_NAME>" in level order, from the
// rows of the module's levels query.
QStringList LiniePoziomow(Tdm1& dm);

// The alarm page's statement: the controller's levels with their names, in level order
// (parameter ID_LOGGER).
QStringList ZapytaniePoziomowSterownika();

}  // namespace vyx
