#pragma once

#include <chrono>

#include <QDateTime>

namespace sim {

// A device's clock: a wall-clock date and time that tests set. A stopped clock
// keeps the time it was set to (deterministic tests); a running one advances with
// the host's steady clock from the moment it was set.
class DeviceClock {
public:
    DeviceClock() : time_(QDate(2024, 1, 1), QTime(0, 0)) {}

    void set(const QDateTime& time, bool running = false)
    {
        time_ = time;
        running_ = running;
        setAt_ = std::chrono::steady_clock::now();
    }
    QDateTime now() const
    {
        if (!running_)
            return time_;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - setAt_);
        return time_.addMSecs(ms.count());
    }
    bool running() const { return running_; }

private:
    QDateTime time_;
    bool running_ = false;
    std::chrono::steady_clock::time_point setAt_ = std::chrono::steady_clock::now();
};

}  // namespace sim
