#pragma once

#include "vyx/core/events/ProcessAlarmSettings.h"

class Tdm1;

namespace vyx {

// The process-deviation alarm settings from the main module's MY_STRINGS rows; a row that
// cannot be read throws (db::Error): a failed read is never taken as an empty setting.
UstawieniaAlarmuProcesu CzytajAlarmProcesu(Tdm1& dm);
// ... and written back there.
void ZapiszAlarmProcesu(Tdm1& dm, const UstawieniaAlarmuProcesu& u);

}  // namespace vyx
