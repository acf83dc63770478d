/*
 * Passes each of the two pauses on to the matching platform wait, milliseconds unchanged.
 */
#include "configurators/Vq02Pauses.h"

#include "common/platform/Waits.h"

namespace vq02 {

void SystemPauses::czekajMs(int milliseconds)
{
    platform::CzekajMs(milliseconds);
}

void SystemPauses::czekajDokladnie(int milliseconds)
{
    platform::CzekajDokladnie(milliseconds);
}

}  // namespace vq02
