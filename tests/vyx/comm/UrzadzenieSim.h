#pragma once

#include <cstdint>

#include "sim/SimBus.h"

// The personality of the simulated device at an address, for tests that set its state
// between exchanges (no exchange runs at the same time).
template <typename P>
P& urzadzenieSim(sim::SimBus& bus, std::uint8_t adres)
{
    P* p = nullptr;
    bus.withDevice<P>(adres, [&](P& d) { p = &d; });
    Q_ASSERT(p);
    return *p;
}
