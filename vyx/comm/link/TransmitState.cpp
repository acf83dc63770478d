#include "vyx/comm/link/TransmitState.h"

namespace vyx {

std::atomic<bool> BreakTransmit{false};
std::atomic<int> TX_ThreadsRunning{0};

}  // namespace vyx
