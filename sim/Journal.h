#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include "sim/FaultPlan.h"

namespace sim {

// One request seen on a simulated line and what went back; on a TCP endpoint also
// each connection a client opened (kind Connection: only the times are set).
struct JournalEntry {
    enum class Kind { Request, Connection };
    Kind kind = Kind::Request;
    QDateTime time;        // wall-clock time the request was complete
    qint64 elapsedMs = 0;  // ms since the bus was created (steady clock)
    std::uint8_t address = 0;
    QByteArray request;
    QByteArray reply;         // as sent, after the fault plan; empty = none
    bool crcOk = true;        // false: the request's CRC was wrong (not answered)
    bool deviceFound = true;  // false: no device at that address, or another serial number (not answered)
    FaultKind fault = FaultKind::None;
};

// Thread-safe list of journal entries.
class Journal {
public:
    void append(const JournalEntry& entry);
    std::vector<JournalEntry> entries() const;
    int count() const;
    void clear();
    // Waits until at least n entries are recorded; false on time-out.
    bool waitForCount(int n, int timeoutMs) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<JournalEntry> entries_;
};

// `frames` (or what a test takes of them) with each one that repeats the one just before it
// left out. A master sends a frame again when the reply came after its time-out, which a
// loaded machine can cause by running the simulator late: this is "each frame once, in its
// order", for frames that never follow a copy of themselves otherwise (blocks of a transfer,
// not repeated polls).
template <typename List>
List withoutRepeats(const List& frames)
{
    List once;
    for (const auto& f : frames)
        if (once.isEmpty() || !(once.last() == f))
            once.append(f);
    return once;
}

}  // namespace sim
