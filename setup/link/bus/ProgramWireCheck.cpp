/*
 * Finds the first step of a program whose Delta or ON/OFF Delta does not fit its single byte, and
 * words the refusal for the operator. programWireFault returns the place and the stored value, and
 * programWireFaultText turns that result into a message in the language of the build.
 */
#include "setup/link/bus/ProgramWireCheck.h"

namespace setuplink {

std::optional<ProgramWireFault> programWireFault(const setup::TProgramProj& program, int travellingSteps)
{
    // Steps beyond the record or beyond those that travel are not looked at; a count of 0 or less
    // finds no fault.
    const int n = std::min(travellingSteps, int(program.steps.size()));
    for (int s = 0; s < n; ++s) {
        const setup::TKrokProj& k = program.steps[s];
        // A Delta of 256 would arrive as 0 in its low byte. Delta is tested before ON/OFF Delta,
        // so a step with both out of range reports Delta.
        if (k.delta < 0 || k.delta > kDeltaWireMax)
            return ProgramWireFault{program.number, s + 1, ProgramWireFault::Field::Delta, k.delta};
        // A value of -129 has the low byte 0x7F and would be read back as +127.
        if (k.onOffDelta < kOnOffDeltaWireMin || k.onOffDelta > kOnOffDeltaWireMax)
            return ProgramWireFault{program.number, s + 1, ProgramWireFault::Field::OnOffDelta, k.onOffDelta};
    }
    return std::nullopt;
}

QString programWireFaultText(setup::BuildKind build, const ProgramWireFault& fault)
{
    const bool polish = build == setup::BuildKind::SetupQvex500;
    if (fault.field == ProgramWireFault::Field::Delta) {
        // Delta is stored in tenths, so 256 is shown as 25.6; ON/OFF Delta below is shown as
        // stored.
        const QString value = QString::number(fault.value / 10.0, 'f', 1);
        return polish ? QStringLiteral("Program %1, krok %2: Delta %3 poza zakresem sterownika 0.0..25.5. "
                                       "Programy nie zostały wysłane.")
                            .arg(fault.programNumber)
                            .arg(fault.step)
                            .arg(value)
                      : QStringLiteral("Program %1, step %2: Delta %3 is outside the controller's range 0.0..25.5. "
                                       "The programs were not sent.")
                            .arg(fault.programNumber)
                            .arg(fault.step)
                            .arg(value);
    }
    return polish ? QStringLiteral("Program %1, krok %2: ON/OFF Delta %3 poza zakresem sterownika -128..127. "
                                   "Programy nie zostały wysłane.")
                        .arg(fault.programNumber)
                        .arg(fault.step)
                        .arg(fault.value)
                  : QStringLiteral("Program %1, step %2: ON/OFF Delta %3 is outside the controller's range -128..127. "
                                   "The programs were not sent.")
                        .arg(fault.programNumber)
                        .arg(fault.step)
                        .arg(fault.value);
}

}  // namespace setuplink
