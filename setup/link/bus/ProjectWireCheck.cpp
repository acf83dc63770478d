/*
 * Runs the project's section encoders ahead of a send just to find values their wire fields cannot
 * carry. projectRefusedForWire asks projectWireFaultLines, which walks the build's transfer order
 * and gives each wanted section a WireCheck of its own. encodeSection then picks the encoder and
 * the member counts for that section. The encoded bytes are dropped; what counts is the faults
 * left in the check. An encoder that changes for the send therefore changes this check too, as
 * long as both get the same items and counts.
 */
#include "setup/link/bus/ProjectWireCheck.h"

#include <span>

#include "common/prompt/Prompt.h"

#include "common/records/SectionWire.h"
#include "setup/link/bus/AlarmCommands.h"
#include "setup/link/bus/AnalogOutputCommands.h"
#include "setup/link/bus/PidCommands.h"
#include "setup/link/bus/ProcessCommands.h"
#include "setup/link/bus/ProgramCommands.h"
#include "setup/link/bus/RelayCommands.h"
#include "setup/link/bus/StateTableCommands.h"
#include "setup/link/bus/TransferGroups.h"
#include "setup/link/bus/WireRefusal.h"

namespace setuplink {

namespace {

using S = TransferSection;
using setup::wire::WireCheck;

// Blocks whose steps every block count carries: the first 30, with work and pause time.
constexpr int kCheckedBlocks = 3;

// Clips `count` to the list's size, so a short list gives a shorter span and not a read past its
// end. The span points into the list, which must outlive it.
template <typename Record>
std::span<const Record> spanOf(const QVector<Record>& list, int count)
{
    return std::span<const Record>(list.constData(), std::size_t(std::min(count, int(list.size()))));
}

// Groups 0 .. of the first `count` members, as the send cuts them.
template <typename Record, typename Encode>
void eachGroup(const QVector<Record>& list, int count, int groupSize, Encode encode)
{
    // The number of groups follows from `count`, not from the list's size.
    for (int g = 0; g < groupCount(count, groupSize); ++g) {
        QVector<Record> group = memberGroup(list, count, groupSize, g);
        // The span views a copy that dies with this pass, so `encode` must not keep it.
        encode(std::span<const Record>(group.constData(), std::size_t(group.size())), g);
    }
}

void checkProgram(const setup::TProgramProj& program, int number, setup::BuildKind build, WireCheck& check)
{
    // The number checked is the caller's, not the one stored in the record; the copy lets it be
    // set while the project stays const.
    setup::TProgramProj numbered = program;
    numbered.number = number;
    checkProgramWire(numbered, programBlockLayout(build, kCheckedBlocks), check);
}

void encodeSection(S section, setup::BuildKind build, const setup::TProjekt& p, const setup::PidSet& pids,
                   WireCheck& check)
{
    const setup::BuildProfile& b = setup::BuildProfile::forKind(build);
    using setup::ProjectLayout;
    switch (section) {
    case S::Setup:
        break;  // 16-bit words that travel as they are kept
    case S::Relays:
        // Code page 0 does no harm to the check: a relay item uses the page for its name alone,
        // and the bytes are thrown away.
        eachGroup(p.relays, ProjectLayout::RelayCount, kRelaysPerBlock,
                  [&](auto items, int g) { relayWriteInner(items, g, 0, &check); });
        break;
    case S::Processes:
    case S::WashingProcesses: {
        const bool washing = section == S::WashingProcesses;
        eachGroup(washing ? p.washingProcesses : p.processes, washing ? b.washingProcessCount : b.processCount,
                  kProcessesPerPart, [&](auto items, int g) {
                      setup::sectionwire::processNamesWriteInner(items, washing, g, {}, &check);
                  });
        break;
    }
    case S::Alarms:
        eachGroup(p.alarms, ProjectLayout::AlarmCount, kAlarmsPerPart,
                  [&](auto items, int g) { setup::sectionwire::alarmWriteInner(items, g, {}, &check); });
        break;
    case S::SpecialStates:
        // The span may be shorter than the build's count, so the full count goes along separately.
        specialStatesWriteInner(spanOf(p.specialStates, b.specialStateCount), b.specialStateCount, &check);
        break;
    case S::Programs:
        // Stops at the shorter of the build's count and the list; the program at index 0 is
        // checked as number 1.
        for (int k = 0; k < b.programsNumberedAtStart && k < p.programs.size(); ++k)
            checkProgram(p.programs[k], k + 1, build, check);
        break;
    case S::WashingProgram:
        checkProgram(p.washingProgram, setup::BuildProfile::WashingProgramNumber, build, check);
        break;
    case S::InputTypes:
        for (std::size_t k = 0; k < p.inputTypes.size(); ++k) {
            // The position is set before the value is checked and counts from one.
            check.at(int(k) + 1);
            check.check(setup::wire::Kind::Unsigned8, p.inputTypes[k],
                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ wejścia pomiarowego"));
        }
        break;
    case S::Pid:
        pidWriteInner(std::span<const setup::TPIDProj>(pids), &check);
        break;
    case S::AnalogOutputs:
        analogOutputsWriteInnerA(spanOf(p.analogOutputs, int(p.analogOutputs.size())), 0, &check);
        break;
    }
}

}  // namespace

QStringList projectWireFaultLines(setup::BuildKind build, const setup::TProjekt& projekt, const setup::PidSet& pids,
                                  const QSet<TransferSection>& sections)
{
    QStringList lines;
    // Walking the transfer order, not the set, keeps the lines in a fixed order. A section that
    // the build does not transfer is passed over even when the set holds it.
    for (const S section : transferOrder(build)) {
        if (!sections.contains(section))
            continue;
        // A fresh check for each section, so that its faults are listed under that section alone.
        WireCheck check;
        encodeSection(section, build, projekt, pids, check);
        lines += wireFaultLines(section, check.faults());
    }
    return lines;
}

bool projectRefusedForWire(ui::Prompt& prompt, setup::BuildKind build, const setup::TProjekt& projekt,
                           const setup::PidSet& pids, const QSet<TransferSection>& sections)
{
    const QStringList lines = projectWireFaultLines(build, projekt, pids, sections);
    if (lines.isEmpty())
        return false;
    prompt.ownMessage(wireRefusedText(lines));
    return true;
}

}  // namespace setuplink
