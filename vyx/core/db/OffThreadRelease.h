#pragma once

#include <functional>

namespace db {

// Lets go of attachments at the program's end without holding the window thread: a detach
// waits for the server (up to the end's bound when it does not answer) and, on the embedded
// engine, for the database file's own closing, which a loaded disk makes slow. What is
// committed is stored already; the server rolls back what was under way. The release runs on
// a thread of its own, which the process's end does not wait for (main() ends the process at
// once while one runs: running()).
class OffThreadRelease {
public:
    // Runs `release` on a thread of its own (any thread).
    static void run(std::function<void()> release);
    // Releases still running.
    static int running();
    // Waits up to `ms` for them; true when none runs any more.
    static bool waitMs(int ms);
};

}  // namespace db
