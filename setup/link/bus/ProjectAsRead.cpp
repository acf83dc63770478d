/*
 * Keeps a second copy of the project with a note of which records in it are known to match the
 * controller. The take methods copy records in through copyRecords, which also enters their
 * numbers in held_; holds and holdsAny answer from that set alone. copySectionRecords does the
 * copying by section and works on two plain projects too, without touching the notes. Record
 * numbers start at 1, with the washing program as record 0.
 */
#include "setup/link/bus/ProjectAsRead.h"

#include <algorithm>

namespace setuplink {

namespace {

using S = TransferSection;

constexpr int kWashingProgramRecord = 0;

// Records first..last (1-based) of `from` into `to`, which grows to `from`'s length.
template <typename Record>
void copyInto(QVector<Record>& to, const QVector<Record>& from, int first, int last)
{
    // The target grows but is not cut, so its records beyond the source's length stay as they are.
    if (to.size() < from.size())
        to.resize(from.size());
    // Record r lives at index r - 1; a `last` beyond the source stops at its end.
    for (int r = first; r <= last && r <= from.size(); ++r)
        to[r - 1] = from[r - 1];
}

template <typename Value, std::size_t N>
void copyInto(std::array<Value, N>& to, const std::array<Value, N>& from, int first, int last)
{
    for (int r = first; r <= last && r <= int(N); ++r)
        to[std::size_t(r - 1)] = from[std::size_t(r - 1)];
}

}  // namespace

int sectionRecordCount(S section, const setup::TProjekt& p)
{
    switch (section) {
    case S::Setup:
        return setup::ProjectLayout::SetupWords - 1;  // words 1..100: word 0 never travels
    case S::Relays:
        return p.relays.size();
    case S::Processes:
        return p.processes.size();
    case S::WashingProcesses:
        return p.washingProcesses.size();
    case S::Alarms:
        return p.alarms.size();
    case S::SpecialStates:
        return p.specialStates.size();
    case S::Programs:
        return p.programs.size();
    case S::WashingProgram:
        // The washing program is the single record 0, outside the 1..count numbering, so callers
        // treat it apart.
        return 0;
    case S::InputTypes:
        return setup::ProjectLayout::InputTypeCount;
    case S::Pid:
        return int(setup::PidSet{}.size());
    case S::AnalogOutputs:
        return p.analogOutputs.size();
    }
    return 0;
}

// Forgets which records are held but leaves the old values in projekt_ and pids_; readers must ask
// holds first.
void ProjectAsRead::clear()
{
    held_.clear();
    holdsPasswords_ = false;
}

void ProjectAsRead::take(S section, const setup::TProjekt& projekt, const setup::PidSet& pids, int upTo)
{
    if (section == S::WashingProgram) {
        takeRecord(section, kWashingProgramRecord, projekt, pids);
        return;
    }
    const int count = sectionRecordCount(section, projekt);
    // With five records, an upTo of 4 takes 1..4, 9 is cut to 5, and -1 takes the five.
    copyRecords(section, projekt, pids, 1, upTo < 0 ? count : std::min(upTo, count));
}

void ProjectAsRead::takeRecord(S section, int record, const setup::TProjekt& projekt, const setup::PidSet& pids)
{
    copyRecords(section, projekt, pids, record, record);
}

// Wraps the bare words in a temporary project so that they take the common path. pids_ is passed
// as its own source, which does nothing because the Setup case copies no PID record.
void ProjectAsRead::takeSetupBlock(const std::array<qint16, setup::ProjectLayout::SetupWords>& words)
{
    setup::TProjekt carrier;
    carrier.setupBlock = words;
    copyRecords(S::Setup, carrier, pids_, 1, setup::ProjectLayout::SetupWords - 1);
}

void ProjectAsRead::takePasswords(const setup::THaslaProj& table)
{
    passwords_ = table;
    holdsPasswords_ = true;
}

bool ProjectAsRead::holds(S section, int record) const
{
    // value() gives an empty set for a section not yet noted and, unlike operator[], adds no
    // entry.
    return held_.value(section).contains(record);
}

void copySectionRecords(S section, const setup::TProjekt& p, const setup::PidSet& pids, int first, int last,
                        setup::TProjekt& to, setup::PidSet& toPids)
{
    switch (section) {
    case S::Setup:
        // Setup words are numbered by their own index, without the shift by one that copyInto
        // makes; a range from 1 leaves word 0 alone.
        for (int r = first; r <= last && r < int(p.setupBlock.size()); ++r)
            to.setupBlock[std::size_t(r)] = p.setupBlock[std::size_t(r)];
        break;
    case S::Relays:
        copyInto(to.relays, p.relays, first, last);
        break;
    case S::Processes:
        copyInto(to.processes, p.processes, first, last);
        break;
    case S::WashingProcesses:
        copyInto(to.washingProcesses, p.washingProcesses, first, last);
        break;
    case S::Alarms:
        copyInto(to.alarms, p.alarms, first, last);
        break;
    case S::SpecialStates:
        copyInto(to.specialStates, p.specialStates, first, last);
        break;
    case S::Programs:
        copyInto(to.programs, p.programs, first, last);
        break;
    case S::WashingProgram:
        // One record, so first and last play no part here.
        to.washingProgram = p.washingProgram;
        break;
    case S::InputTypes:
        copyInto(to.inputTypes, p.inputTypes, first, last);
        break;
    case S::Pid:
        copyInto(toPids, pids, first, last);
        break;
    case S::AnalogOutputs:
        copyInto(to.analogOutputs, p.analogOutputs, first, last);
        break;
    }
}

void ProjectAsRead::copyRecords(S section, const setup::TProjekt& p, const setup::PidSet& pids, int first, int last)
{
    copySectionRecords(section, p, pids, first, last, projekt_, pids_);
    QSet<int>& held = held_[section];
    // The numbers are entered one by one, so holdings from separate calls add up within a section.
    for (int r = first; r <= last; ++r)
        held.insert(r);
}

}  // namespace setuplink
