/*
 * Compares one section of two project snapshots and reports the first member that differs, by name
 * or by values. Members are packed into their byte form and compared over chosen byte ranges, so
 * bytes outside those ranges do not count as a difference. Names are compared apart from the
 * values, and ahead of them where a section has names. sectionEqual is the yes/no form of
 * sectionDifference, so the two cannot disagree.
 */
#include "setup/link/bus/ProjectComparison.h"

#include <initializer_list>
#include <utility>

namespace setuplink {

namespace {

using Ranges = std::initializer_list<std::pair<int, int>>;  // [from, to) byte ranges

// The buffer is zeroed first, so bytes that packInto does not write are equal on both sides.
template <typename Record>
QByteArray packed(const Record& r)
{
    QByteArray b(Record::Size, '\0');
    r.packInto(b, 0);
    return b;
}

// Ranges are half open: {40, 76} covers bytes 40 to 75, which is 36 bytes.
bool sameRanges(const QByteArray& a, const QByteArray& b, Ranges ranges)
{
    for (const auto& [from, to] : ranges)
        if (a.mid(from, to - from) != b.mid(from, to - from))
            return false;
    return true;
}

// Names padded with blanks on one side compare equal; blanks inside a name still count.
bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.trimmed() == b.trimmed();
}

using Difference = std::optional<SectionDifference>;
using Part = SectionDifference::Part;

// Members 1..count: the name and the byte ranges of the packed records.
template <typename Record, typename NameOf>
Difference firstOfMembers(const QVector<Record>& now, const QVector<Record>& before, int count, NameOf nameOf,
                          Ranges ranges)
{
    // value() yields a default record past the end of a list, so a list shorter than `count` is
    // compared as if filled up with blank records.
    for (int i = 0; i < count; ++i) {
        const Record a = now.value(i);
        const Record b = before.value(i);
        // The name goes first, so a member with both name and values changed is reported as
        // Part::Name.
        if (!sameName(nameOf(a), nameOf(b)))
            return SectionDifference{i + 1, Part::Name};
        if (!sameRanges(packed(a), packed(b), ranges))
            return SectionDifference{i + 1, Part::Values};
    }
    return std::nullopt;
}

Difference programDifference(const setup::TProgramProj& a, const setup::TProgramProj& b, int member)
{
    if (!sameName(a.name, b.name))
        return SectionDifference{member, Part::Name};
    // End of the last step in a's packed form. Using it for b as well relies on the capacity test
    // below, which stops the || chain before the bytes are compared when the capacities differ.
    const int steps = setup::TProgramProj::StepsOffset + a.stepCapacity() * setup::TKrokProj::Size;
    if (a.number != b.number || a.stepCapacity() != b.stepCapacity()
        || !sameRanges(a.pack(), b.pack(), {{setup::TProgramProj::StepsOffset, steps}}))
        return SectionDifference{member, Part::Values};
    return std::nullopt;
}

// Words 0..69 are compared; a change in a later setup word is not reported.
constexpr int kComparedSetupWords = 70;
constexpr int kComparedSpecialStates = 6;

}  // namespace

bool sectionEqual(TransferSection section, const ProjectSnapshot& now, const ProjectSnapshot& before,
                  const setup::BuildProfile& build)
{
    // An empty optional means no difference, hence the negation.
    return !sectionDifference(section, now, before, build);
}

std::optional<SectionDifference> sectionDifference(TransferSection section, const ProjectSnapshot& nowSnap,
                                                   const ProjectSnapshot& beforeSnap, const setup::BuildProfile& build)
{
    const setup::TProjekt& now = nowSnap.projekt;
    const setup::TProjekt& before = beforeSnap.projekt;
    const auto nameField = [](const auto& r) { return r.name; };
    switch (section) {
    case TransferSection::Setup:
        // The word index is returned as it is, from 0, while the other sections count members from
        // 1.
        for (int w = 0; w < kComparedSetupWords; ++w)
            if (now.setupBlock[std::size_t(w)] != before.setupBlock[std::size_t(w)])
                return SectionDifference{w, Part::Values};
        return std::nullopt;
    case TransferSection::Relays:
        return firstOfMembers(now.relays, before.relays, setup::ProjectLayout::RelayCount, nameField, {{40, 76}});
    case TransferSection::Processes:
        return firstOfMembers(now.processes, before.processes, build.processCount, nameField, {{40, 114}});
    case TransferSection::WashingProcesses:
        return firstOfMembers(now.washingProcesses, before.washingProcesses, build.washingProcessCount, nameField,
                              {{40, 114}});
    case TransferSection::Alarms:
        // An alarm has its text in `message`, so it needs its own name getter.
        return firstOfMembers(now.alarms, before.alarms, setup::ProjectLayout::AlarmCount,
                              [](const setup::TAlarmProj& a) { return a.message; }, {{40, 112}});
    case TransferSection::SpecialStates:
        // Two separate ranges: bytes 4 to 55 are left out, and the name is judged through
        // nameField.
        return firstOfMembers(now.specialStates, before.specialStates, kComparedSpecialStates, nameField,
                              {{0, 4}, {56, 128}});
    case TransferSection::Programs:
        // The sizes must match before the loop, which indexes both lists by the length of `now`.
        if (now.programs.size() != before.programs.size())
            return SectionDifference{0, Part::Count};
        for (int p = 0; p < now.programs.size(); ++p)
            if (const Difference d = programDifference(now.programs[p], before.programs[p], p + 1))
                return d;
        return std::nullopt;
    case TransferSection::WashingProgram:
        // The name is tested first, so a renamed washing program is reported as Part::Name and not
        // as a change of values.
        if (!sameName(now.washingProgram.name, before.washingProgram.name))
            return SectionDifference{1, Part::Name};
        if (now.washingProgram.pack() != before.washingProgram.pack())
            return SectionDifference{1, Part::Values};
        return std::nullopt;
    case TransferSection::InputTypes:
        for (std::size_t i = 0; i < now.inputTypes.size(); ++i)
            if (now.inputTypes[i] != before.inputTypes[i])
                return SectionDifference{int(i) + 1, Part::Values};
        return std::nullopt;
    case TransferSection::Pid:
        // No name is compared for a PID record, so a difference here is Part::Values.
        for (std::size_t i = 0; i < nowSnap.pids.size(); ++i)
            if (!sameRanges(packed(nowSnap.pids[i]), packed(beforeSnap.pids[i]), {{102, 108}, {128, 168}}))
                return SectionDifference{int(i) + 1, Part::Values};
        return std::nullopt;
    case TransferSection::AnalogOutputs:
        return firstOfMembers(now.analogOutputs, before.analogOutputs, setup::ProjectLayout::AnalogOutputCount,
                              nameField, {{102, 124}, {128, 176}});
    }
    // A section outside the cases above counts as different: this returns a filled optional with
    // member 0, not nullopt.
    return SectionDifference{};
}

}  // namespace setuplink
