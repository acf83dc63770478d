/*
 * Holds the stop flag and thread count as atomics, so threads need no lock.
 */
#include "vyx/comm/link/TransmitState.h"

#include "common/platform/ProgramEnd.h"

namespace vyx {

std::atomic<bool> BreakTransmit{false};
std::atomic<int> TX_ThreadsRunning{0};

void clearBreakTransmit()
{
    BreakTransmit.store(platform::programEnding());
}

}  // namespace vyx
