#pragma once

#include <functional>

// The program's end, as every wait of the program sees it: one state for the whole process.
// Once it has begun (a stop signal, the main window closed, the dialogs dismissed) it stays so
// for the rest of the run: every wait under way gives up and no new one starts (bus transfers
// give bus::ResultWorkEnding, the main thread's waits are cancelled, Timing::waitMs returns,
// database calls keep to the end's bound), so the end is done within its bound whatever was
// under way.
namespace platform {

// Begins the end (any thread, also a signal's waiting thread; more calls change nothing). The
// first call runs what was given to whenProgramEnds(), on the caller's thread.
void beginProgramEnd();

// True once the end has begun (any thread).
bool programEnding();
// Milliseconds since the end began (0 before it has).
int programEndElapsedMs();

// A new program run starts in this process (the tests run several one after another): the
// last run's end no longer holds.
void newProgramRun();

// `wake` runs at each beginning of the end from now on (on the thread that begins it, so it
// must be safe on any thread and never wait): a watch that sleeps until its next step wakes to
// apply the end's bounds. For objects that live as long as the process.
void whenProgramEnds(std::function<void()> wake);

}  // namespace platform
