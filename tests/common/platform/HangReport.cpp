// A test that still runs 20 s before CTest's limit ends it writes what it waits in: the stacks
// of its own threads and of the programs it started, with their command lines. A hang then names
// its step even where none of the test's own waits ran out (a look that blocks inside a retry
// loop, a helper program that never ends). Linked into every test program with the processes'
// tags; only under CTest's limit (QTEST_FUNCTION_TIMEOUT, which the limit sets 30 s under it).

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/common/platform/StartedProcesses.h"

namespace {

constexpr char kDebugger[] = "/usr/bin/gdb";

void writeStacks(pid_t pid)
{
    if (::access(kDebugger, X_OK) != 0)
        return;
    const std::string command = std::string(kDebugger) + " -p " + std::to_string(pid)
        + " -batch -nx -ex 'thread apply all bt 30' 2>/dev/null | grep -E '^(Thread|#)' | head -400 >&2";
    std::fflush(stderr);
    [[maybe_unused]] const int status = std::system(command.c_str());
}

void writeCommandLine(pid_t pid)
{
    std::string path = "/proc/" + std::to_string(pid) + "/cmdline";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string line;
    if (f) {
        int c = 0;
        while ((c = std::fgetc(f)) != EOF && line.size() < 400)
            line += c == '\0' ? ' ' : char(c);
        std::fclose(f);
    }
    std::fprintf(stderr, "--- process %d: %s\n", int(pid), line.c_str());
}

void writeReport()
{
    std::fprintf(stderr, "\n*** The test is about to reach its limit. What it waits in:\n");
    writeCommandLine(::getpid());
    writeStacks(::getpid());
    for (const pid_t pid : testprocesses::running()) {
        writeCommandLine(pid);
        writeStacks(pid);
    }
    std::fprintf(stderr, "*** End of the report.\n");
    std::fflush(stderr);
}

struct HangReport {
    HangReport()
    {
        const char* value = std::getenv("QTEST_FUNCTION_TIMEOUT");
        const long functionMs = value ? std::strtol(value, nullptr, 10) : 0;
        if (functionMs <= 0)
            return;
        // CTest's limit is 30 s over the function's; the report comes 20 s before it.
        std::thread([functionMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(functionMs + 10000));
            writeReport();
        }).detach();
    }
};

const HangReport hangReport;

}  // namespace
