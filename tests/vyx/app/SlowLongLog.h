#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "sim/FaultPlan.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"

// A simulated HLS 2000 at `address` whose log holds many pages not read yet, each page answered
// 100 ms late: the polling cycle is still reading it when a test's end comes. False when the
// device did not take its log.
inline bool addSlowLongLog(sim::SimBus& bus, int address)
{
    bus.addDevice(address, sim::createPersonality(QStringLiteral("hls2000")));
    const bool configured = bus.withDevice<sim::HlsPersonality>(address, [](sim::HlsPersonality& h) {
        h.configure(QJsonObject{{QStringLiteral("log"),
                                 QJsonArray{QJsonObject{{QStringLiteral("minutesAgo"), 600},
                                                        {QStringLiteral("pages"), 60},
                                                        {QStringLiteral("ends"), true}}}}});
    });
    sim::FaultRule slowPages;
    slowPages.letter = 'D';
    slowPages.subCommand = 0x01;
    slowPages.kind = sim::FaultKind::None;
    slowPages.delayMs = 100;
    bus.addFault(address, slowPages);
    return configured;
}
