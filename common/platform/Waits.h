#pragma once

namespace platform {

// Busy wait of n milliseconds on the monotonic high-resolution clock: no sleep,
// no event handling (the exact pause between the retries of a bus command).
void CzekajDokladnie(int ms);

// Waits more than n milliseconds in steps of 10 ms. On the GUI thread pending
// events are handled between the steps, so windows stay alive; on a worker
// thread it only sleeps. Returns 0.
int CzekajMs(int ms);

}  // namespace platform
