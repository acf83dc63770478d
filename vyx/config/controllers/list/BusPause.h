#pragma once

namespace vyx {

// What the main window offers the windows that use the bus themselves: stopping its
// traffic (polling stopped, the shared port closed) and resuming it.
class BusPause {
public:
    virtual ~BusPause() = default;
    // true: stop the traffic and close the port; false: reopen the active-controller list
    // and resume.
    virtual void ZatrzymajTransmisje(bool stop) = 0;
};

// Holds the traffic stopped for its lifetime.
class WstrzymanieTransmisji {
public:
    explicit WstrzymanieTransmisji(BusPause& s)
        : s_(s)
    {
        s_.ZatrzymajTransmisje(true);
    }
    ~WstrzymanieTransmisji() { s_.ZatrzymajTransmisje(false); }
    WstrzymanieTransmisji(const WstrzymanieTransmisji&) = delete;
    WstrzymanieTransmisji& operator=(const WstrzymanieTransmisji&) = delete;

private:
    BusPause& s_;
};

}  // namespace vyx
