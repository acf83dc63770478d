#pragma once

#include <chrono>

#include <QDateTime>
#include <QJsonObject>

namespace sim {

// A device's clock: a wall-clock date and time that runs, as a controller's clock does,
// from the computer's time when the device is made (a plant's controllers keep the time
// they were set to) until it is set. A test that needs fixed times sets it stopped: a
// stopped clock keeps the time it was set to; a running one advances with the host's
// steady clock from the moment it was set.
class DeviceClock {
public:
    DeviceClock()
        : time_(QDateTime::currentDateTime())
    {
    }

    void set(const QDateTime& time, bool running = false)
    {
        time_ = time;
        running_ = running;
        setAt_ = std::chrono::steady_clock::now();
    }
    // Sets the time and leaves the clock running or stopped as it was: a controller's clock
    // write moves where a running clock counts from.
    void moveTo(const QDateTime& time) { set(time, running_); }
    // A controller's clock write: year - 2000, month, day, hour, minute, second.
    // Fields that make no valid date and time leave the clock as it is.
    void setFromFields(int yearsSince2000, int month, int day, int hour, int minute, int second)
    {
        const QDate date(2000 + yearsSince2000, month, day);
        const QTime time(hour, minute, second);
        if (date.isValid() && time.isValid())
            moveTo(QDateTime(date, time));
    }
    // A scenario's "clock" (ISO date and time, running from there) and "clockRuns" (false:
    // stopped at it); nothing without "clock".
    void configure(const QJsonObject& state)
    {
        if (state.contains("clock"))
            set(QDateTime::fromString(state.value("clock").toString(), Qt::ISODate),
                state.value("clockRuns").toBool(true));
    }
    QDateTime now() const
    {
        if (!running_)
            return time_;
        const auto ms
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - setAt_);
        return time_.addMSecs(ms.count());
    }
    bool running() const { return running_; }

private:
    QDateTime time_;
    bool running_ = true;
    std::chrono::steady_clock::time_point setAt_ = std::chrono::steady_clock::now();
};

}  // namespace sim
