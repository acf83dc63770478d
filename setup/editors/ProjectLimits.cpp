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
    const QList<setuplink::TransferSection> order = setuplink::transferOrder(build);
    return QSet<setuplink::TransferSection>(order.begin(), order.end());
}

QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& p, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections)
{
    using S = setuplink::TransferSection;
    QVector<OutOfLimits> found;
    for (S section : setuplink::transferOrder(build.kind)) {
        if (!sections.contains(section))
            continue;
        switch (section) {
        case S::Setup:
            found += setupOutOfLimits(build.kind, p.setupBlock);
            break;
        case S::Relays:
            found += relayTableOutOfLimits(build, p);
            break;
        case S::Processes:
            found += processTableOutOfLimits(p, false);
            break;
        case S::WashingProcesses:
            found += processTableOutOfLimits(p, true);
            break;
        case S::Alarms:
            found += alarmTableOutOfLimits(p);
            break;
        case S::SpecialStates:
            found += specialStateTableOutOfLimits(p);
            break;
        case S::Programs:
            found += programTableOutOfLimits(build, p);
            break;
        case S::WashingProgram:
            found += washingProgramOutOfLimits(build, p);
            break;
        case S::InputTypes:
            found += inputTypesOutOfLimits(p.inputTypes);
            break;
        case S::Pid:
            found += pidTableOutOfLimits(pids);
            break;
        case S::AnalogOutputs:
            found += analogOutputTableOutOfLimits(p);
            break;
        }
    }
    return found;
}

}  // namespace setup
