#include "sim/Journal.h"

#include <chrono>

namespace sim {

void Journal::append(const JournalEntry& entry)
{
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    changed_.notify_all();
}

std::vector<JournalEntry> Journal::entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

int Journal::count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

void Journal::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool Journal::waitForCount(int n, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return static_cast<int>(entries_.size()) >= n; });
}

}  // namespace sim
