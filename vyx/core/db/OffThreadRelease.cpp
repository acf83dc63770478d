#include "vyx/core/db/OffThreadRelease.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace db {

namespace {
std::atomic<int> releasing{0};
}  // namespace

void OffThreadRelease::run(std::function<void()> release)
{
    ++releasing;
    std::thread([release = std::move(release)] {
        try {
            release();
        } catch (...) {
            // An attachment that fails to let go is gone with the process all the same.
        }
        --releasing;
    }).detach();
}

int OffThreadRelease::running()
{
    return releasing.load();
}

bool OffThreadRelease::waitMs(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (releasing.load() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return releasing.load() == 0;
}

}  // namespace db
