#include "configurators/Vq02Pauses.h"

#include "common/platform/Waits.h"

namespace vq02 {

void SystemPauses::czekajMs(int milliseconds)
{
    text::CzekajMs(milliseconds);
}

void SystemPauses::czekajDokladnie(int milliseconds)
{
    text::CzekajDokladnie(milliseconds);
}

}  // namespace vq02
