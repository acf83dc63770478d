#pragma once

#include <array>

#include <QByteArray>
#include <QVector>

#include "common/records/ProgramRecord.h"
#include "common/records/ProjectLayout.h"
#include "common/records/SectionRecords.h"

namespace setup {

struct BuildProfile;

// The whole project record: everything the tool can send to one controller.
// The member counts follow the layout it was read with (or made for).
struct TProjekt {
    QByteArray title;                // at most 100 characters; nothing shows or edits it
    QVector<TProgramProj> programs;  // slots 1..100
    TProgramProj washingProgram;     // number 101
    QVector<TProcesProj> processes;
    QVector<TProcesProj> washingProcesses;
    QVector<TPrzekaznikProj> relays;  // 32
    QVector<TStanSpecProj> specialStates;
    QVector<TAlarmProj> alarms;                                      // 21
    std::array<qint32, ProjectLayout::InputTypeCount> inputTypes{};  // 0..12, 0 = PT-100
    std::array<qint16, ProjectLayout::SetupWords> setupBlock{};
    QVector<TWyjscieAnalogoweProj> analogOutputs;  // 5, or none in the layouts without them

    // The record as read, for the reserved bytes between members.
    QByteArray image;

    // bytes must hold at least layout.size bytes; only the first record is used.
    static TProjekt unpack(const QByteArray& bytes, const ProjectLayout& layout);
    // All zeros in the given layout.
    static TProjekt blank(const ProjectLayout& layout);
    QByteArray pack(const ProjectLayout& layout) const;
};

// The fixed values the tool gives the live project.
namespace projectrules {

// At start: member numbers, the washing program's number and name.
void applyStartNumbers(TProjekt& p, const BuildProfile& build);

// The washing program's fixed number 101 and the build's name for it.
void imposeWashingProgramIdentity(TProjekt& p, const BuildProfile& build);

// States 1..count get the build's names.
void imposeSpecialStateNames(TProjekt& p, const BuildProfile& build, int count);

// What New sets over the template: washing program number 101, all special
// state names, and in the first build program names "1".."100" with reset steps.
void applyNewProjectValues(TProjekt& p, const BuildProfile& build);

// The content of a new project when there is no template: zeros with the start
// numbers and the values New sets.
TProjekt freshProject(const BuildProfile& build);

}  // namespace projectrules

}  // namespace setup
