#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/records/ProjectLayout.h"

// What differs between the three builds of the setup tool. Each executable's
// main picks one profile; the code asks the profile instead of testing the build.
namespace setup {

enum class BuildKind { SetupQvex500, SetupQvex1000, SetupHLS };

enum class ModuleLinkPolicy { AlwaysOff, AlwaysOn, UserChoice };

struct BuildProfile {
    BuildKind kind;
    QString programName;
    const ProjectLayout* layout;  // the build's own project file layout

    // Project files.
    QString extension;         // "hv4" or "hv3"
    QString templateFileName;  // in the program folder
    QString openFilter;
    QString saveFilter;
    QString savePrompt;        // asked before a modified project is replaced
    bool hasRelayIconFile;     // side file "ric"
    bool resetsProgramsOnNew;  // New names programs "1".."100" and resets their steps

    // Sections.
    int processCount;
    int washingProcessCount;
    int specialStateCount;
    int stepsPerProgram;
    int programsNumberedAtStart;  // 100, or 99: the hundredth slot stays unnumbered
    int programsShown;            // by the program list
    int noProcessNumber;          // besides 0, the step process number meaning "none"
    int temperatureLimit;         // upper limit of the temperatures and Delta, tenths
    QByteArray washingProgramName;
    QList<QByteArray> specialStateNames;  // names of states 1..N as New gives them
    int specialStateNamesImposedOnRead;   // states 1..this get their names after a read

    // Window and link.
    ModuleLinkPolicy moduleLink;
    bool englishTexts;
    QString captionBase;
    QString version;

    // Controller commands.
    bool hasRelayIconCommands;  // plain 'F' / 'G' 0x03 (the icons travel on both links)
    int specialStatesDirect;    // special-state items of the direct read and write
    int specialStatesModule;    // ... and of the module collect and hand-over write
    int setValuesDirect;        // set-value items of the direct read and write of a process list
    int setValuesModule;        // ... through the module (fewer: the list travels in halves)
    bool hasAnalogLayoutB;      // analog outputs also in the 49-byte layout with the PID settings
    bool hasInputTypeCommands;  // 'F' / 'G' 0x3B, direct link only

    static constexpr int WashingProgramNumber = 101;
    static constexpr int PidCount = 5;

    static const BuildProfile& setupQvex500();
    static const BuildProfile& setupQvex1000();
    static const BuildProfile& setupHls();
    static const BuildProfile& forKind(BuildKind kind);
};

}  // namespace setup
