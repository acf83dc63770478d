#pragma once

#include <atomic>

// Process-wide state of the controller traffic, shared by the main window and
// the worker threads.
namespace vyx {

// True: stop all controller traffic. The main window sets it while it waits for
// the workers or while a window talks to a controller itself; the bus loops of
// the workers test it and give up early.
extern std::atomic<bool> BreakTransmit;

// Clears BreakTransmit: the traffic may go on. Once the program's end has begun it stays set,
// so no window that closes or ends its own exchange starts the traffic again.
void clearBreakTransmit();

// Running measurement and log-reader threads: +1 before each start, -1 in each
// completion handler (on the main thread).
extern std::atomic<int> TX_ThreadsRunning;

}  // namespace vyx
