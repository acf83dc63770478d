#pragma once

#include <functional>
#include <optional>

#include "vyx/config/controllers/list/BusPause.h"
#include "vyx/ui/ModalPattern.h"

namespace vyx {

// Lets a window that pauses the bus itself (through BusPause) run inside one of
// the main window's modal patterns: stopping enters the pattern, resuming leaves it.
class ModalPatternBusPause : public BusPause {
public:
    // `poZatrzymaniu` runs right after the traffic has stopped (for example an event log).
    ModalPatternBusPause(SterowanieTransmisja& s, WzorOkna wzor, std::function<void()> poZatrzymaniu = {})
        : s_(s)
        , wzor_(wzor)
        , poZatrzymaniu_(std::move(poZatrzymaniu))
    {
    }

    void ZatrzymajTransmisje(bool stop) override
    {
        if (stop && !wOknie_) {
            wOknie_.emplace(s_, wzor_);
            if (poZatrzymaniu_)
                poZatrzymaniu_();
        } else if (!stop) {
            wOknie_.reset();
        }
    }

private:
    SterowanieTransmisja& s_;
    WzorOkna wzor_;
    std::function<void()> poZatrzymaniu_;
    std::optional<ModalPattern> wOknie_;
};

}  // namespace vyx
