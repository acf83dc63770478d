/*
 * Answers the request frames of one simulated line. handle() checks a frame, finds the device by
 * the frame's first byte, lets its personality build a reply and passes that through the device's
 * fault plan; the outcome is journalled whether or not there is an answer. The device map is used
 * under one mutex. It is not recursive, so code running under it must not call back into a method
 * that locks it.
 */
#include "sim/SimBus.h"

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"

namespace sim {

SimBus::SimBus()
    : start_(std::chrono::steady_clock::now())
{
}

qint64 SimBus::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

void SimBus::addDevice(std::uint8_t address, std::unique_ptr<Personality> personality)
{
    std::lock_guard lock(mutex_);
    // A replaced device loses its fault rules too, so rules are added after the device they are
    // for.
    devices_[address] = Device{std::move(personality), {}};
}

void SimBus::removeDevice(std::uint8_t address)
{
    std::lock_guard lock(mutex_);
    devices_.erase(address);
}

bool SimBus::hasDevice(std::uint8_t address) const
{
    std::lock_guard lock(mutex_);
    return devices_.count(address) > 0;
}

bool SimBus::framedByQuiet(std::uint8_t address) const
{
    std::lock_guard lock(mutex_);
    const auto it = devices_.find(address);
    return it != devices_.end() && it->second.personality->framedByQuiet();
}

void SimBus::addFault(std::uint8_t address, const FaultRule& rule)
{
    std::lock_guard lock(mutex_);
    const auto it = devices_.find(address);
    if (it != devices_.end())
        it->second.faults.add(rule);
}

void SimBus::clearFaults(std::uint8_t address)
{
    std::lock_guard lock(mutex_);
    const auto it = devices_.find(address);
    if (it != devices_.end())
        it->second.faults.clear();
}

SimBus::Response SimBus::handle(const QByteArray& frame)
{
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.elapsedMs = elapsedMs();
    entry.request = frame;
    entry.address = frame.isEmpty() ? 0 : static_cast<std::uint8_t>(frame[0]);

    Response response;
    // The length test comes first: it keeps the CRC check and the reads of bytes 1 and 2 below
    // inside the frame. A frame that fails is still journalled, with an empty reply.
    entry.crcOk = frame.size() >= bus::kFrameOverhead && bus::crcMatches(frame);
    if (entry.crcOk) {
        std::lock_guard lock(mutex_);
        const auto it = devices_.find(entry.address);
        entry.deviceFound = it != devices_.end();
        if (entry.deviceFound) {
            Request request;
            request.address = entry.address;
            request.letter = static_cast<std::uint8_t>(frame[1]);
            request.subCommand = static_cast<std::uint8_t>(frame[2]);
            request.data = frame.mid(bus::kHeadSize, frame.size() - bus::kFrameOverhead);
            request.frame = frame;
            // A lost request is not shown to the personality, so the device's state stays as it
            // was, unlike a fault applied to the reply.
            if (it->second.faults.losesRequest(request.letter, request.subCommand, request.data)) {
                entry.fault = FaultKind::Lost;
            } else {
                const QByteArray reply = it->second.personality->reply(request);
                const auto outcome = it->second.faults.apply(request.letter, request.subCommand, reply, request.data);
                response.bytes = outcome.reply;
                response.delayMs = outcome.delayMs;
                entry.fault = outcome.applied;
                // A device that took a new address answers there from the next request on;
                // one that was at that address before is gone from the line.
                const int moved = it->second.personality->takeNewAddress();
                if (moved >= 0 && moved != entry.address) {
                    // Changing the key of the extracted node moves the device together with its
                    // fault plan. The address must be cleared before the insert, because insert()
                    // leaves an existing key in place and the moved device would be dropped.
                    auto node = devices_.extract(it);
                    node.key() = static_cast<std::uint8_t>(moved);
                    devices_.erase(node.key());
                    devices_.insert(std::move(node));
                }
            }
        }
    }
    entry.reply = response.bytes;
    journal_.append(entry);
    return response;
}

}  // namespace sim
