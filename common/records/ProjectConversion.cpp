/*
 * Picks from the build and the file name the layout a project file is read with, then rebuilds an
 * older record in the build's own layout. The plan's conversion value goes to convertProject
 * together with the record unpacked in the plan's layout. Apart from None, a conversion starts
 * from a copy of base and overwrites parts of it with old values, so the result keeps base's list
 * sizes and an image of base's size, which packing in the build's layout relies on.
 */
#include "common/records/ProjectConversion.h"

#include <QFileInfo>

#include "common/records/BuildProfile.h"

namespace setup {

namespace {

bool containsNoCase(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

// Stops at the shortest of count, target and source and does not resize the target: 16 records
// copied into a list of 32 leave entries 17 to 32 as they were.
template <typename Record>
void copyFirst(QVector<Record>& to, const QVector<Record>& from, int count)
{
    for (int i = 0; i < count && i < to.size() && i < from.size(); ++i)
        to[i] = from[i];
}

void copyTitleBytes(TProjekt& to, const TProjekt& from)
{
    // 101 bytes: the length byte and 100 characters, without the 3 reserved bytes after them. The
    // image is patched as well as the title, so that both agree when pack starts from the image.
    constexpr int titleWithLength = ProjectLayout::TitleMax + 1;
    if (to.image.size() >= titleWithLength && from.image.size() >= titleWithLength)
        to.image.replace(0, titleWithLength, from.image.left(titleWithLength));
    to.title = from.title;
}

// Relays, special states, alarms and the setup block: every layout has them alike.
void copyCommonSections(TProjekt& to, const TProjekt& from)
{
    copyFirst(to.relays, from.relays, ProjectLayout::RelayCount);
    copyFirst(to.specialStates, from.specialStates, int(from.specialStates.size()));
    copyFirst(to.alarms, from.alarms, ProjectLayout::AlarmCount);
    to.setupBlock = from.setupBlock;
}

TProjekt fromSmallPrograms(const TProjekt& old, const TProjekt& base)
{
    TProjekt p = base;
    p.title = old.title;
    copyFirst(p.processes, old.processes, 16);
    copyFirst(p.washingProcesses, old.washingProcesses, 16);
    copyCommonSections(p, old);
    copyFirst(p.analogOutputs, old.analogOutputs, ProjectLayout::AnalogOutputCount);
    for (int i = 0; i < ProjectLayout::ProgramSlots && i < old.programs.size() && i < p.programs.size(); ++i) {
        const TProgramProj& from = old.programs[i];
        TProgramProj& to = p.programs[i];
        to.name = from.name;
        to.number = i + 1;  // the old programs are renumbered in slot order first
        // Steps are copied one by one because assigning the whole program would also bring the
        // old, shorter step list, and pack expects every program to have the layout's capacity.
        // Steps past the old capacity stay base's.
        to.stepCount = TProgramProj::ShortSteps;
        for (int s = 0; s < from.stepCapacity() && s < to.stepCapacity(); ++s)
            to.steps[s] = from.steps[s];
    }
    return p;
}

TProjekt fromLargePrograms(const TProjekt& old, const TProjekt& base, int processesTaken, int washingTaken,
                           bool clearProcesses)
{
    TProjekt p = base;
    copyTitleBytes(p, old);
    copyFirst(p.programs, old.programs, ProjectLayout::ProgramSlots);
    p.washingProgram = old.washingProgram;
    if (clearProcesses) {
        // Empties the slots the old record cannot fill, so that base's processes do not show up
        // among the converted ones. With 16 taken into 32 slots, 17 to 32 end up all zero, number
        // included.
        for (TProcesProj& process : p.processes)
            process = TProcesProj::unpack(QByteArray(TProcesProj::Size, '\0'), 0);
    }
    copyFirst(p.processes, old.processes, processesTaken);
    copyFirst(p.washingProcesses, old.washingProcesses, washingTaken);
    copyCommonSections(p, old);
    return p;
}

}  // namespace

ProjectReadPlan projectReadPlan(const BuildProfile& build, const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    switch (build.kind) {
    case BuildKind::SetupQvex500:
        break;
    case BuildKind::SetupQvex1000:
        // The first test looks anywhere in the name, the inner ones only after its last dot. So
        // "a.hv4" is the build's own layout, "a.hv3" the third build's, "a.hv3.bak" the large one
        // without outputs, and "a.dat" the one with small programs.
        if (containsNoCase(fileName, ".hv3") || containsNoCase(fileName, ".hv4")) {
            if (containsNoCase(extension, "hv4"))
                break;
            if (containsNoCase(extension, "hv3"))
                return {&ProjectLayout::setupHls(), ProjectConversion::FromHlsLayout};
            return {&ProjectLayout::largeWithoutOutputs(), ProjectConversion::FromLargeWithoutOutputs};
        }
        return {&ProjectLayout::smallPrograms32Processes(), ProjectConversion::FromSmallPrograms};
    case BuildKind::SetupHLS:
        if (containsNoCase(fileName, ".hv3")) {
            if (containsNoCase(extension, "hv3"))
                break;
            return {&ProjectLayout::compactWithoutOutputs(), ProjectConversion::FromCompactWithoutOutputs};
        }
        return {&ProjectLayout::smallPrograms16Processes(), ProjectConversion::FromSmallPrograms};
    }
    return {build.layout, ProjectConversion::None};
}

TProjekt convertProject(const TProjekt& old, ProjectConversion conversion, const TProjekt& base)
{
    switch (conversion) {
    case ProjectConversion::None:
        return old;
    case ProjectConversion::FromSmallPrograms:
        return fromSmallPrograms(old, base);
    case ProjectConversion::FromHlsLayout:
        return fromLargePrograms(old, base, 16, 16, true);
    case ProjectConversion::FromLargeWithoutOutputs:
        // The old layout has 32 washing processes but the second build only 16, so the later 16
        // are dropped.
        return fromLargePrograms(old, base, 32, 16, true);
    case ProjectConversion::FromCompactWithoutOutputs:
        return fromLargePrograms(old, base, 16, 16, false);
    }
    return base;
}

}  // namespace setup
