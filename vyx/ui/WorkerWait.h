#pragma once

// Waiting for the worker threads of the polling cycle.
namespace vyx {

// With `czekaj` true: at most `tries` times while TX_ThreadsRunning is above 0,
// sets BreakTransmit, handles the pending events (the workers' completion
// handlers run there and count down) and sleeps `intervalMs`. Returns at the
// latest after tries x intervalMs (4 s by default), also when threads still
// run. With `czekaj` false it does nothing. True when no worker runs at the end.
bool CzekajNaWatki(bool czekaj, int tries = 20, int intervalMs = 200);

}  // namespace vyx
