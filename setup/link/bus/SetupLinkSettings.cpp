/*
 * Gives the no-communication text: Polish for `SetupQvex500`, English for other builds.
 */
#include "setup/link/bus/SetupLinkSettings.h"

namespace setuplink {

const char* brakKomunikacjiText(BuildKind build)
{
    return build == BuildKind::SetupQvex500 ? "Brak komunikacji" : "No communication";
}

}  // namespace setuplink
