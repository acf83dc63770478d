#pragma once

#include <cstdint>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace sim {

// One request frame as a device receives it (length and CRC already checked).
struct Request {
    std::uint8_t address = 0;
    std::uint8_t letter = 0;
    std::uint8_t subCommand = 0;
    QByteArray data;   // the bytes between the head and the CRC
    QByteArray frame;  // the whole frame as it came from the line
};

// A device family: answers requests and holds the device's state (clock, values,
// pointers, log ring, stored programs, SETUP ...).
//
// Adding a family:
//   1. Derive from Personality in sim/<Family>Personality.{h,cpp}; implement
//      family() and reply(); build replies with bus::buildFrame (common/bus/Frame.h).
//      Return an empty array for requests the device does not answer.
//   2. Give it public setters/getters for the state tests need, and read the
//      scenario's "state" object in configure() (devsim scenarios).
//   3. Add one line to the table in sim/PersonalityFactory.cpp so devsim can
//      start it by its family name.
// Thread safety: SimBus calls reply() and configure() under its own lock; tests
// reach the state through SimBus::withDevice (same lock). A personality needs no
// lock of its own. The fault plan (sim/FaultPlan.h) is applied to the reply
// afterwards, so a personality always answers correctly.
class Personality {
public:
    virtual ~Personality() = default;

    // The family name used in scenarios ("controller", ...).
    virtual QString family() const = 0;

    // The complete reply frame for a request to this device, or empty for none.
    virtual QByteArray reply(const Request& request) = 0;

    // True for a device whose requests carry no length field (MODBUS RTU): the line
    // endpoints cut its requests where the line goes quiet, not by a length field.
    virtual bool framedByQuiet() const { return false; }

    // Takes the scenario's "state" object of this device; unknown keys are ignored.
    virtual void configure(const QJsonObject& state) { Q_UNUSED(state); }

    // The address the device answers at from now on, when the request it just answered
    // gave it a new one (a converter's line settings), else -1. Asked once after each
    // reply; the bus then moves the device, its fault plan with it.
    virtual int takeNewAddress() { return -1; }
};

}  // namespace sim
