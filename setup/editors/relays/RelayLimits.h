#pragma once

#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the relay editor: timing, regulator and input fields and the regulator
// parameters P5..P8.
namespace setup {

// Relay times Ta and Tb, seconds.
inline constexpr int RelayTimeMax = 65535;
// Relay regulator parameters, tenths: P5 (offset) within +-12.5, P6..P8 within 0..25.5.
inline constexpr int RelayOffsetLimit = 125;
inline constexpr int RelayHysteresisMax = 255;

QVector<OutOfLimits> relayOutOfLimits(const BuildProfile& build, const TPrzekaznikProj& record, int number);
// The project's relay table, record by record.
QVector<OutOfLimits> relayTableOutOfLimits(const BuildProfile& build, const TProjekt& projekt);

}  // namespace setup
