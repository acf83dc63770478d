/*
 * Holds one process-wide end flag, its start time and a list of callbacks. The first call to begin
 * the end stamps the time, flips the flag and runs the callbacks. Callbacks are never removed, so
 * they outlast newProgramRun() and run again at the next end.
 */
#include "common/platform/ProgramEnd.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include <QtGlobal>

namespace platform {

namespace {

std::atomic<bool> ending{false};
std::atomic<qint64> endBegan{0};  // steady clock, ms

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::mutex& wakesMutex()
{
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& wakes()
{
    static std::vector<std::function<void()>> w;
    return w;
}

}  // namespace

void beginProgramEnd()
{
    // Its time first: whoever sees the end begun sees when.
    qint64 notYet = 0;
    // Succeeds only while the time is still 0, so a later call cannot move the start.
    endBegan.compare_exchange_strong(notYet, nowMs());
    if (ending.exchange(true))
        return;
    // Copied under the lock but run outside it, so a callback may itself call whenProgramEnds().
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(wakesMutex());
        due = wakes();
    }
    for (const std::function<void()>& wake : due)
        wake();
}

bool programEnding()
{
    return ending.load();
}

int programEndElapsedMs()
{
    return ending.load() ? int(nowMs() - endBegan.load()) : 0;
}

void newProgramRun()
{
    ending.store(false);
    endBegan.store(0);
}

void whenProgramEnds(std::function<void()> wake)
{
    std::lock_guard lock(wakesMutex());
    wakes().push_back(std::move(wake));
}

}  // namespace platform
