#include "tests/common/platform/StartedProcesses.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace testprocesses {

namespace {

// "VYX_TEST_RUN=<pid>.<seconds>.<nanoseconds>": one environment entry, unique to this run.
char tagEntry[96];
std::size_t tagLength = 0;

// Whether the environment the process `pid` started with holds the tag entry.
bool carriesTag(pid_t pid)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%d/environ", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[8192];
    std::size_t matched = 0;  // bytes of the current entry that match the tag so far
    bool differs = false;
    bool found = false;
    ssize_t n = 0;
    while (!found && (n = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n && !found; ++i) {
            const char c = buffer[i];
            if (c == '\0') {
                found = !differs && matched == tagLength;
                matched = 0;
                differs = false;
            } else if (!differs && matched < tagLength && c == tagEntry[matched]) {
                ++matched;
            } else {
                differs = true;
            }
        }
    }
    ::close(fd);
    return found;
}

// The processes killed so far, to wait for their end: a killed process gives up its memory
// (and with it the environment that shows the tag) before it has ended.
constexpr int kMaxKilled = 4096;
pid_t killed[kMaxKilled];
int killedCount = 0;

void noteKilled(pid_t pid)
{
    for (int i = 0; i < killedCount; ++i)
        if (killed[i] == pid)
            return;
    if (killedCount < kMaxKilled)
        killed[killedCount++] = pid;
}

// Whether `pid` has ended: gone, or a zombie waiting to be reaped.
bool ended(pid_t pid)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return true;
    buffer[n] = '\0';
    const char* close = std::strrchr(buffer, ')');
    if (!close || close[1] == '\0' || close[2] == '\0')
        return true;
    return close[2] == 'Z' || close[2] == 'X';
}

// Sends SIGKILL to every process with the tag but `self`; how many it found.
int killTagged(pid_t self)
{
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;
    int found = 0;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        if (carriesTag(pid_t(pid))) {
            ::kill(pid_t(pid), SIGKILL);
            noteKilled(pid_t(pid));
            ++found;
        }
    }
    ::closedir(proc);
    return found;
}

// Until a look finds none (a process may start another between two looks, and a killed one
// shows its environment until it has let go of its memory), then until every process
// killed has ended. A process that has ended (a zombie) shows none.
void endTagged(pid_t self)
{
    killedCount = 0;
    for (int look = 0; look < 500; ++look) {
        if (killTagged(self) == 0)
            break;
        ::usleep(10000);
    }
    // Then until every process killed has ended (at most 5 s more).
    for (int look = 0; look < 500; ++look) {
        bool all = true;
        for (int i = 0; i < killedCount && all; ++i)
            all = ended(killed[i]);
        if (all)
            return;
        ::usleep(10000);
    }
}

// The watcher: holds nothing of the test program's (CTest waits until every holder of its
// output pipe has closed it), waits for the pipe's other end to close with the end of the
// test program, then ends what carries the tag.
[[noreturn]] void watch(int readEnd)
{
    const int devNull = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(devNull, fd);
    ::dup2(readEnd, 3);
    ::close_range(4, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(3, &c, 1);
        if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    endTagged(::getpid());
    ::_exit(0);
}

// Before main(): the tag, then the watcher, started outside the test program's process tree
// (CTest's limit kills that tree) and in a session of its own (a Ctrl+C at the terminal
// stops the test, not the watcher).
struct Watcher {
    Watcher()
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        char value[64];
        std::snprintf(value, sizeof value, "%d.%lld.%ld", int(::getpid()), static_cast<long long>(now.tv_sec),
                      now.tv_nsec);
        tagLength = std::size_t(std::snprintf(tagEntry, sizeof tagEntry, "%s=%s", kTagVariable, value));
        int ends[2];
        // The write end stays open in this program alone (closed at every exec).
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            const pid_t first = ::fork();
            if (first == 0) {
                ::setsid();
                if (::fork() != 0)
                    ::_exit(0);
                watch(ends[0]);
            }
            ::close(ends[0]);
            while (first > 0 && ::waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        ::setenv(kTagVariable, value, 1);
    }
};

const Watcher watcher;

}  // namespace

void endStarted()
{
    endTagged(::getpid());
}

std::vector<pid_t> running()
{
    std::vector<pid_t> found;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return found;
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid > 0 && *end == '\0' && pid != self && !ended(pid_t(pid)) && carriesTag(pid_t(pid)))
            found.push_back(pid_t(pid));
    }
    ::closedir(proc);
    return found;
}

}  // namespace testprocesses
