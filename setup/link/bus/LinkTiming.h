#pragma once

#include <QtGlobal>

namespace setuplink {

// Waits and time of the setup tool's link. The real one sleeps and reads the
// monotonic clock; tests give one that moves its own time.
class LinkTiming {
public:
    virtual ~LinkTiming() = default;
    // Plain sleep.
    virtual void sleepMs(int ms) = 0;
    // Exact wait by busy-polling the high-resolution counter; no events run.
    virtual void waitExactMs(int ms) = 0;
    // Monotonic milliseconds.
    virtual qint64 nowMs() = 0;
    // Lets pending window messages run (the polling loops do this).
    virtual void processEvents() = 0;

    static LinkTiming& real();
};

}  // namespace setuplink
