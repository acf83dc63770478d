/*
 * Turns a whole project record into members and back, with a ProjectLayout supplying every offset
 * and count. Unpacking keeps the raw record as image, and packing starts from that image and
 * writes the members over it, so bytes no member covers survive a round trip. The rules at the end
 * set numbers, names and reset steps on an unpacked project; a fresh project is a record of zeros
 * put through them.
 */
#include "common/records/Projekt.h"

#include "common/records/BuildProfile.h"
#include "common/records/RecordBytes.h"

namespace setup {

using namespace bytes;

namespace {
// Records lie back to back: with 144-byte special states, the third one starts at off + 2 * 144 =
// off + 288.
template <typename Record>
QVector<Record> unpackList(const QByteArray& b, int off, int count)
{
    QVector<Record> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(Record::unpack(b, off + i * Record::Size));
    return list;
}

// Entries beyond count are not written, since they would run into the next section. If the list is
// shorter than count, the remaining slots keep what b already holds.
template <typename Record>
void packList(QByteArray& b, int off, const QVector<Record>& list, int count)
{
    for (int i = 0; i < count && i < list.size(); ++i)
        list[i].packInto(b, off + i * Record::Size);
}
}  // namespace

TProjekt TProjekt::unpack(const QByteArray& bytes, const ProjectLayout& l)
{
    TProjekt p;
    // Cut to exactly one record, because pack reuses the image only when its size equals the
    // layout's.
    p.image = bytes.left(l.size);
    const QByteArray& b = p.image;
    p.title = bus::getShortString(b, 0, ProjectLayout::TitleMax);
    p.programs.reserve(ProjectLayout::ProgramSlots);
    for (int i = 0; i < ProjectLayout::ProgramSlots; ++i)
        p.programs.append(
            TProgramProj::unpack(b, ProjectLayout::ProgramsOffset + i * l.programSize(), l.stepsPerProgram));
    p.washingProgram = TProgramProj::unpack(b, l.washingProgram, l.stepsPerProgram);
    p.processes = unpackList<TProcesProj>(b, l.processes, l.processCount);
    p.washingProcesses = unpackList<TProcesProj>(b, l.washingProcesses, l.washingProcessCount);
    p.relays = unpackList<TPrzekaznikProj>(b, l.relays, ProjectLayout::RelayCount);
    p.specialStates = unpackList<TStanSpecProj>(b, l.specialStates, l.specialStateCount);
    p.alarms = unpackList<TAlarmProj>(b, l.alarms, ProjectLayout::AlarmCount);
    for (int i = 0; i < ProjectLayout::InputTypeCount; ++i)
        p.inputTypes[i] = bus::getI32Le(b, l.inputTypes + 4 * i);
    for (int i = 0; i < ProjectLayout::SetupWords; ++i)
        p.setupBlock[i] = bus::getI16Le(b, l.setupBlock + 2 * i);
    // The offset is -1 in layouts without outputs and must not be used; the list then stays empty.
    if (l.hasAnalogOutputs())
        p.analogOutputs = unpackList<TWyjscieAnalogoweProj>(b, l.analogOutputs, ProjectLayout::AnalogOutputCount);
    return p;
}

TProjekt TProjekt::blank(const ProjectLayout& layout)
{
    return unpack(QByteArray(layout.size, '\0'), layout);
}

QByteArray TProjekt::pack(const ProjectLayout& l) const
{
    // The known layouts all differ in size, so an image from another layout is not reused: its
    // reserved bytes would land in the wrong places. Packing then starts from zeros.
    QByteArray b = imageOrZeros(image, l.size);
    bus::putShortString(b, 0, ProjectLayout::TitleMax, title);
    for (int i = 0; i < ProjectLayout::ProgramSlots && i < programs.size(); ++i) {
        // Slots are l.programSize() apart, so a program with a different number of steps would not
        // match its slot. The check is active only in builds with assertions enabled.
        Q_ASSERT(programs[i].stepCapacity() == l.stepsPerProgram);
        programs[i].packInto(b, ProjectLayout::ProgramsOffset + i * l.programSize());
    }
    // A washing program of another capacity is left out, and its place keeps the bytes of the
    // image or the zeros.
    if (washingProgram.stepCapacity() == l.stepsPerProgram)
        washingProgram.packInto(b, l.washingProgram);
    packList(b, l.processes, processes, l.processCount);
    packList(b, l.washingProcesses, washingProcesses, l.washingProcessCount);
    packList(b, l.relays, relays, ProjectLayout::RelayCount);
    packList(b, l.specialStates, specialStates, l.specialStateCount);
    packList(b, l.alarms, alarms, ProjectLayout::AlarmCount);
    for (int i = 0; i < ProjectLayout::InputTypeCount; ++i)
        bus::putI32Le(b, l.inputTypes + 4 * i, inputTypes[i]);
    for (int i = 0; i < ProjectLayout::SetupWords; ++i)
        bus::putI16Le(b, l.setupBlock + 2 * i, setupBlock[i]);
    if (l.hasAnalogOutputs())
        packList(b, l.analogOutputs, analogOutputs, ProjectLayout::AnalogOutputCount);
    return b;
}

namespace projectrules {

namespace {
// Numbers are the slot index plus one, so the first entry gets 1; entries beyond count keep
// theirs.
template <typename Record>
void numberInOrder(QVector<Record>& list, int count)
{
    for (int i = 0; i < count && i < list.size(); ++i)
        list[i].number = i + 1;
}
}  // namespace

void imposeWashingProgramIdentity(TProjekt& p, const BuildProfile& build)
{
    p.washingProgram.number = BuildProfile::WashingProgramNumber;
    p.washingProgram.name = build.washingProgramName;
}

void applyStartNumbers(TProjekt& p, const BuildProfile& build)
{
    imposeWashingProgramIdentity(p, build);
    numberInOrder(p.relays, ProjectLayout::RelayCount);
    numberInOrder(p.specialStates, build.specialStateCount);
    numberInOrder(p.alarms, ProjectLayout::AlarmCount);
    numberInOrder(p.processes, build.processCount);
    numberInOrder(p.washingProcesses, build.washingProcessCount);
    // The build decides how many programs are numbered; the slots after that keep the numbers they
    // were read with.
    numberInOrder(p.programs, build.programsNumberedAtStart);
}

void imposeSpecialStateNames(TProjekt& p, const BuildProfile& build, int count)
{
    // Bounded by the name list too, so a build with fewer names leaves the later states' names
    // alone.
    for (int i = 0; i < count && i < p.specialStates.size() && i < build.specialStateNames.size(); ++i)
        p.specialStates[i].name = build.specialStateNames[i];
}

void applyNewProjectValues(TProjekt& p, const BuildProfile& build)
{
    p.washingProgram.number = BuildProfile::WashingProgramNumber;
    imposeSpecialStateNames(p, build, build.specialStateCount);
    // Builds without this setting keep the programs as they are, names and steps included.
    if (!build.resetsProgramsOnNew)
        return;
    for (int i = 0; i < p.programs.size(); ++i) {
        TProgramProj& program = p.programs[i];
        program.name = QByteArray::number(i + 1);
        for (TKrokProj& step : program.steps) {
            // The step's process number becomes "no process"; bytes 4..39 and
            // 72..79 are cleared, the rest of the step is kept.
            QByteArray r = imageOrZeros(step.raw, TKrokProj::Size);
            // Each replacement is as long as the range it replaces, so the offsets after it do not
            // shift. Bytes 40 to 71 lie between the two ranges and survive.
            r.replace(4, 36, QByteArray(36, '\0'));
            r.replace(72, 8, QByteArray(8, '\0'));
            bus::putI32Le(r, 0, build.noProcessNumber);
            // Decoding the edited bytes again brings the step's members in line with them.
            step = TKrokProj::unpack(r, 0);
        }
    }
}

TProjekt freshProject(const BuildProfile& build)
{
    // The order matters: blank creates the lists at the layout's sizes, and the numbering and
    // naming only touch entries that exist.
    TProjekt p = TProjekt::blank(*build.layout);
    applyStartNumbers(p, build);
    applyNewProjectValues(p, build);
    return p;
}

}  // namespace projectrules

}  // namespace setup
