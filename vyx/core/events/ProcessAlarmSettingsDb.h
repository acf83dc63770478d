#pragma once

#include "vyx/core/events/ProcessAlarmSettings.h"

class Tdm1;

namespace vyx {

// The process-deviation alarm settings from the main module's MY_STRINGS rows.
UstawieniaAlarmuProcesu CzytajAlarmProcesu(Tdm1& dm);
// ... and written back there.
void ZapiszAlarmProcesu(Tdm1& dm, const UstawieniaAlarmuProcesu& u);

}  // namespace vyx
