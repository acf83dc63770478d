/*
 * Checks a whole project, or chosen sections of it, by running one check per section and joining
 * the findings. sectionCheck() maps a section to a callable, and both projectOutOfLimits()
 * overloads walk the build's transfer order and use the sections that are also in the given set.
 * The findings therefore come in transfer order, which a QSet alone could not give.
 */
#include "setup/editors/ProjectLimits.h"

#include "setup/editors/alarms/AlarmLimits.h"
#include "setup/editors/analogoutputs/AnalogOutputLimits.h"
#include "setup/editors/pid/PidLimits.h"
#include "setup/editors/processes/ProcessLimits.h"
#include "setup/editors/programs/ProgramLimits.h"
#include "setup/editors/relays/RelayLimits.h"
#include "setup/editors/parameters/SetupLimits.h"

namespace setup {

QSet<setuplink::TransferSection> allSections(BuildKind build)
{
    // Kept in a local because begin() and end() must come from the same list; two calls would give
    // iterators into two different temporaries.
    const QList<setuplink::TransferSection> order = setuplink::transferOrder(build);
    return QSet<setuplink::TransferSection>(order.begin(), order.end());
}

SectionCheck sectionCheck(const BuildProfile& build, setuplink::TransferSection section)
{
    using S = setuplink::TransferSection;
    // The returned callables copy this pointer, not the profile, so the BuildProfile must outlive
    // the check; a temporary would leave it dangling.
    const BuildProfile* b = &build;
    switch (section) {
    case S::Setup:
        return [b](const TProjekt& p, const PidSet&) { return setupOutOfLimits(b->kind, p.setupBlock); };
    case S::Relays:
        return [b](const TProjekt& p, const PidSet&) { return relayTableOutOfLimits(*b, p); };
    case S::Processes:
        return [](const TProjekt& p, const PidSet&) { return processTableOutOfLimits(p, false); };
    case S::WashingProcesses:
        return [](const TProjekt& p, const PidSet&) { return processTableOutOfLimits(p, true); };
    case S::Alarms:
        return [](const TProjekt& p, const PidSet&) { return alarmTableOutOfLimits(p); };
    case S::SpecialStates:
        return [](const TProjekt& p, const PidSet&) { return specialStateTableOutOfLimits(p); };
    case S::Programs:
        return [b](const TProjekt& p, const PidSet&) { return programTableOutOfLimits(*b, p); };
    case S::WashingProgram:
        return [b](const TProjekt& p, const PidSet&) { return washingProgramOutOfLimits(*b, p); };
    case S::InputTypes:
        return [](const TProjekt& p, const PidSet&) { return inputTypesOutOfLimits(p.inputTypes); };
    case S::Pid:
        // PID records are held apart from TProjekt, which is why every check takes both arguments.
        return [](const TProjekt&, const PidSet& pids) { return pidTableOutOfLimits(pids); };
    case S::AnalogOutputs:
        return [](const TProjekt& p, const PidSet&) { return analogOutputTableOutOfLimits(p); };
    }
    // A value that matches no case gets a check that finds nothing, so callers can call the result
    // without testing it.
    return [](const TProjekt&, const PidSet&) { return QVector<OutOfLimits>(); };
}

QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& p, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections)
{
    QVector<OutOfLimits> found;
    for (const setuplink::TransferSection section : setuplink::transferOrder(build.kind))
        if (sections.contains(section))
            found += sectionCheck(build, section)(p, pids);
    return found;
}

QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& p, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections,
                                        const setuplink::ProjectAsRead& asRead)
{
    QVector<OutOfLimits> found;
    for (const setuplink::TransferSection section : setuplink::transferOrder(build.kind))
        if (sections.contains(section))
            found += sectionOutOfLimits(section, sectionCheck(build, section), p, pids, asRead);
    return found;
}

}  // namespace setup
