#pragma once

#include "vyx/core/mail/MailSettings.h"

class Tdm1;

namespace vyx {

// The mail settings on the main module's MY_STRINGS rows. A row that cannot be read throws
// (db::Error) and leaves `u` as it was: a failed read is never taken as an empty setting.
void CzytajUstawieniaPoczty(Tdm1& dm, TMailUstaw& u);
void ZapiszUstawieniaPoczty(Tdm1& dm, const TMailUstaw& u);

}  // namespace vyx
