#include "setup/link/bus/ProjectComparison.h"

#include <initializer_list>
#include <utility>

namespace setuplink {

namespace {

using Ranges = std::initializer_list<std::pair<int, int>>;  // [from, to) byte ranges

template <typename Record>
QByteArray packed(const Record& r)
{
    QByteArray b(Record::Size, '\0');
    r.packInto(b, 0);
    return b;
}

bool sameRanges(const QByteArray& a, const QByteArray& b, Ranges ranges)
{
    for (const auto& [from, to] : ranges)
        if (a.mid(from, to - from) != b.mid(from, to - from))
            return false;
    return true;
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.trimmed() == b.trimmed();
}

// Members 1..count: the name and the byte ranges of the packed records.
template <typename Record, typename NameOf>
bool sameMembers(const QVector<Record>& now, const QVector<Record>& before, int count, NameOf nameOf, Ranges ranges)
{
    for (int i = 0; i < count; ++i) {
        const Record a = now.value(i);
        const Record b = before.value(i);
        if (!sameName(nameOf(a), nameOf(b)) || !sameRanges(packed(a), packed(b), ranges))
            return false;
    }
    return true;
}

bool sameProgram(const setup::TProgramProj& a, const setup::TProgramProj& b)
{
    const int steps = setup::TProgramProj::StepsOffset + a.stepCapacity() * setup::TKrokProj::Size;
    return sameName(a.name, b.name) && a.number == b.number && a.stepCapacity() == b.stepCapacity()
        && sameRanges(a.pack(), b.pack(), {{setup::TProgramProj::StepsOffset, steps}});
}

constexpr int kComparedSetupWords = 70;
constexpr int kComparedSpecialStates = 6;

}  // namespace

bool sectionEqual(TransferSection section, const ProjectSnapshot& nowSnap, const ProjectSnapshot& beforeSnap,
                  const setup::BuildProfile& build)
{
    const setup::TProjekt& now = nowSnap.projekt;
    const setup::TProjekt& before = beforeSnap.projekt;
    const auto nameField = [](const auto& r) { return r.name; };
    switch (section) {
    case TransferSection::Setup:
        for (int w = 0; w < kComparedSetupWords; ++w)
            if (now.setupBlock[std::size_t(w)] != before.setupBlock[std::size_t(w)])
                return false;
        return true;
    case TransferSection::Relays:
        return sameMembers(now.relays, before.relays, setup::ProjectLayout::RelayCount, nameField, {{40, 76}});
    case TransferSection::Processes:
        return sameMembers(now.processes, before.processes, build.processCount, nameField, {{40, 114}});
    case TransferSection::WashingProcesses:
        return sameMembers(now.washingProcesses, before.washingProcesses, build.washingProcessCount, nameField,
                           {{40, 114}});
    case TransferSection::Alarms:
        return sameMembers(now.alarms, before.alarms, setup::ProjectLayout::AlarmCount,
                           [](const setup::TAlarmProj& a) { return a.message; }, {{40, 112}});
    case TransferSection::SpecialStates:
        return sameMembers(now.specialStates, before.specialStates, kComparedSpecialStates, nameField,
                           {{0, 4}, {56, 128}});
    case TransferSection::Programs:
        if (now.programs.size() != before.programs.size())
            return false;
        for (int p = 0; p < now.programs.size(); ++p)
            if (!sameProgram(now.programs[p], before.programs[p]))
                return false;
        return true;
    case TransferSection::WashingProgram:
        return now.washingProgram.pack() == before.washingProgram.pack();
    case TransferSection::InputTypes:
        return now.inputTypes == before.inputTypes;
    case TransferSection::Pid:
        for (std::size_t i = 0; i < nowSnap.pids.size(); ++i)
            if (!sameRanges(packed(nowSnap.pids[i]), packed(beforeSnap.pids[i]), {{102, 108}, {128, 168}}))
                return false;
        return true;
    case TransferSection::AnalogOutputs:
        return sameMembers(now.analogOutputs, before.analogOutputs, setup::ProjectLayout::AnalogOutputCount, nameField,
                           {{102, 124}, {128, 176}});
    }
    return false;
}

}  // namespace setuplink
