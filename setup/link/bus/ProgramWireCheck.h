#pragma once

#include <optional>

#include <QString>

#include "common/records/BuildProfile.h"
#include "common/records/ProgramRecord.h"

// Delta and ON/OFF Delta travel as one byte each: Delta unsigned (0..255 tenths),
// ON/OFF Delta signed (-128..127). The editors allow more (Delta up to 900 tenths,
// ON/OFF Delta down to -999); such a value would reach the controller cut to its
// low byte, so a send of programs is refused before its first program frame.
namespace setuplink {

constexpr int kDeltaWireMax = 255;
constexpr int kOnOffDeltaWireMin = -128;
constexpr int kOnOffDeltaWireMax = 127;

struct ProgramWireFault {
    enum class Field { Delta, OnOffDelta };
    int programNumber = 0;
    int step = 0;  // 1-based
    Field field = Field::Delta;
    int value = 0;  // as stored (Delta in tenths)
};

// The first step among the first `travellingSteps` whose Delta or ON/OFF Delta
// cannot travel.
std::optional<ProgramWireFault> programWireFault(const setup::TProgramProj& program, int travellingSteps);

// The message naming the program and the step (Polish in the first build).
QString programWireFaultText(setup::BuildKind build, const ProgramWireFault& fault);

}  // namespace setuplink
