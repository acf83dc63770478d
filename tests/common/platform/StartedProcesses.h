#pragma once

// Every test program ends the processes it starts, whichever way it ends: a failure, a
// check that returns early, an exception, Qt Test's limit for a test function (abort), a
// stop signal or CTest's own limit (SIGKILL).
//
// Before main() the test program marks its environment with a tag of its own run
// (VYX_TEST_RUN); whatever it starts inherits the tag, and so does what those start, the
// detached ones included (the mail sender, a copy started again by the database tool). A
// watcher process outside the test's process tree waits for the test program to end and
// then kills every process that carries the tag. Linked into every test program.

#include <sys/types.h>

#include <vector>

namespace testprocesses {

// The environment variable that carries the tag.
inline constexpr char kTagVariable[] = "VYX_TEST_RUN";

// Kills now every process this test program started, directly or not, and returns once
// none is left (at most a few seconds). For a test whose later steps must not meet what an
// earlier step left behind.
void endStarted();

// The processes this test program started, directly or not, that still run.
std::vector<pid_t> running();

}  // namespace testprocesses
