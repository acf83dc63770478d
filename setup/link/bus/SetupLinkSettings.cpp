#include "setup/link/bus/SetupLinkSettings.h"

namespace setuplink {

const char* brakKomunikacjiText(SetupBuild build)
{
    return build == SetupBuild::Qvex500 ? "Brak komunikacji" : "No communication";
}

}  // namespace setuplink
