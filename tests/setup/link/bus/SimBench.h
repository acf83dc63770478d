#pragma once

#include <memory>

#include "common/platform/Timing.h"
#include "setup/link/bus/SetupCommands.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"

// The setup tool's link wired to a simulated HLS-family controller with its
// communication module, over an in-memory port. Unless `realTime`, time moves
// only when the link sleeps or waits: its pauses cost nothing and its waiting
// times can be checked at their real values.
struct SimBench {
    explicit SimBench(std::uint8_t address = 1, bool realTime = false)
        : address(address)
        , timing(realTime ? platform::Timing::real() : virtualTiming)
    {
        auto personality = std::make_unique<sim::HlsPersonality>();
        device = personality.get();  // owned by the bus; the memory port runs on this thread
        bus.addDevice(address, std::move(personality));
        settings.timeoutStand = 50;  // in memory a reply is there at once: no answer can come late
    }

    void fault(sim::FaultKind kind, int times = -1, int letter = -1, int sub = -1, const QByteArray& bytes = {})
    {
        sim::FaultRule rule;
        rule.kind = kind;
        rule.times = times;
        rule.letter = letter;
        rule.subCommand = sub;
        rule.bytes = bytes;
        bus.addFault(address, rule);
    }
    // Every reply replaced by `bytes`.
    void answerAlways(const QByteArray& bytes) { fault(sim::FaultKind::Replace, -1, -1, -1, bytes); }

    std::vector<sim::JournalEntry> journal() const { return bus.journal().entries(); }
    int count(char letter, char sub) const
    {
        int n = 0;
        for (const auto& e : journal())
            n += e.request.at(1) == letter && e.request.at(2) == sub;
        return n;
    }

    std::uint8_t address;
    sim::SimBus bus;
    sim::MemoryPort port{bus};
    sim::HlsPersonality* device = nullptr;
    platform::ManualTiming virtualTiming;
    platform::Timing& timing;
    setuplink::SetupLinkSettings settings;
    setuplink::SetupBusMaster master{port, timing};
    setuplink::SetupCommands cmds{master, settings};
    TParamTrans param;
};
