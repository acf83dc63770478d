#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <QByteArray>

#include "sim/FaultPlan.h"
#include "sim/Journal.h"
#include "sim/Personality.h"

namespace sim {

// The devices of one RS-485 line, by address, with their fault plans and the
// line's journal. Endpoints (a pseudo-terminal, an in-memory port) hand it each
// complete request frame and send back what it returns.
class SimBus {
public:
    SimBus();

    // Adds (or replaces) the device at an address.
    void addDevice(std::uint8_t address, std::unique_ptr<Personality> personality);
    void removeDevice(std::uint8_t address);
    bool hasDevice(std::uint8_t address) const;
    // True when the device at the address has its requests framed by the line going quiet.
    bool framedByQuiet(std::uint8_t address) const;

    // Adds a fault rule for the device at an address (ignored when there is none).
    void addFault(std::uint8_t address, const FaultRule& rule);
    void clearFaults(std::uint8_t address);

    // Runs fn on the device's personality under the bus lock (for tests that set
    // or read state). The cast type must be the personality's type; false when
    // there is no such device or it is of another type.
    template <typename P>
    bool withDevice(std::uint8_t address, const std::function<void(P&)>& fn)
    {
        std::lock_guard lock(mutex_);
        const auto it = devices_.find(address);
        if (it == devices_.end())
            return false;
        auto* p = dynamic_cast<P*>(it->second.personality.get());
        if (!p)
            return false;
        fn(*p);
        return true;
    }

    struct Response {
        QByteArray bytes;  // empty = stay silent
        int delayMs = 0;
    };
    // Handles one complete request frame: checks its CRC, finds the device,
    // asks the personality, applies the fault plan, records the journal entry.
    Response handle(const QByteArray& frame);

    // Milliseconds since the bus was created (the journal's elapsedMs).
    qint64 elapsedMs() const;

    Journal& journal() { return journal_; }
    const Journal& journal() const { return journal_; }

private:
    struct Device {
        std::unique_ptr<Personality> personality;
        FaultPlan faults;
    };

    mutable std::mutex mutex_;
    std::map<std::uint8_t, Device> devices_;
    Journal journal_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace sim
