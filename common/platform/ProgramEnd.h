#pragma once

// The program's end, as every wait of the program sees it. Once it has begun (a stop signal,
// the main window closed) it stays so for the rest of the run: every wait under way gives up
// and no new one starts (bus transfers give bus::ResultWorkEnding, the main thread's waits are
// cancelled, Timing::waitMs returns), so the end is done within its bound whatever was under
// way.
namespace platform {

// Begins the end (any thread, also a signal's waiting thread; more calls change nothing).
void beginProgramEnd();

// True once the end has begun (any thread).
bool programEnding();

// A new program run starts in this process (the tests run several one after another): the
// last run's end no longer holds.
void newProgramRun();

}  // namespace platform
