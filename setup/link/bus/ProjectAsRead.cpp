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
    if (to.size() < from.size())
        to.resize(from.size());
    for (int r = first; r <= last && r <= from.size(); ++r)
        to[r - 1] = from[r - 1];
}

template <typename Value, std::size_t N>
void copyInto(std::array<Value, N>& to, const std::array<Value, N>& from, int first, int last)
{
    for (int r = first; r <= last && r <= int(N); ++r)
        to[std::size_t(r - 1)] = from[std::size_t(r - 1)];
}

// How many records a section has in `projekt`; the washing program is the one record 0.
int recordCount(S section, const setup::TProjekt& p)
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

}  // namespace

void ProjectAsRead::clear()
{
    held_.clear();
}

void ProjectAsRead::take(S section, const setup::TProjekt& projekt, const setup::PidSet& pids, int upTo)
{
    if (section == S::WashingProgram) {
        takeRecord(section, kWashingProgramRecord, projekt, pids);
        return;
    }
    const int count = recordCount(section, projekt);
    copyRecords(section, projekt, pids, 1, upTo < 0 ? count : std::min(upTo, count));
}

void ProjectAsRead::takeRecord(S section, int record, const setup::TProjekt& projekt, const setup::PidSet& pids)
{
    copyRecords(section, projekt, pids, record, record);
}

void ProjectAsRead::takeSetupBlock(const std::array<qint16, setup::ProjectLayout::SetupWords>& words)
{
    setup::TProjekt carrier;
    carrier.setupBlock = words;
    copyRecords(S::Setup, carrier, pids_, 1, setup::ProjectLayout::SetupWords - 1);
}

bool ProjectAsRead::holds(S section, int record) const
{
    return held_.value(section).contains(record);
}

void ProjectAsRead::copyRecords(S section, const setup::TProjekt& p, const setup::PidSet& pids, int first, int last)
{
    switch (section) {
    case S::Setup:
        for (int r = first; r <= last && r < int(p.setupBlock.size()); ++r)
            projekt_.setupBlock[std::size_t(r)] = p.setupBlock[std::size_t(r)];
        break;
    case S::Relays:
        copyInto(projekt_.relays, p.relays, first, last);
        break;
    case S::Processes:
        copyInto(projekt_.processes, p.processes, first, last);
        break;
    case S::WashingProcesses:
        copyInto(projekt_.washingProcesses, p.washingProcesses, first, last);
        break;
    case S::Alarms:
        copyInto(projekt_.alarms, p.alarms, first, last);
        break;
    case S::SpecialStates:
        copyInto(projekt_.specialStates, p.specialStates, first, last);
        break;
    case S::Programs:
        copyInto(projekt_.programs, p.programs, first, last);
        break;
    case S::WashingProgram:
        projekt_.washingProgram = p.washingProgram;
        break;
    case S::InputTypes:
        copyInto(projekt_.inputTypes, p.inputTypes, first, last);
        break;
    case S::Pid:
        copyInto(pids_, pids, first, last);
        break;
    case S::AnalogOutputs:
        copyInto(projekt_.analogOutputs, p.analogOutputs, first, last);
        break;
    }
    QSet<int>& held = held_[section];
    for (int r = first; r <= last; ++r)
        held.insert(r);
}

}  // namespace setuplink
