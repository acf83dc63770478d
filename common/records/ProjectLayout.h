#pragma once

// Where each member of a project record lies in one of the project file
// layouts: the three current builds' layouts and the older ones that are
// still read and converted. Offsets are bytes from the start of the record.
namespace setup {

struct ProjectLayout {
    static constexpr int TitleMax = 100;    // characters
    static constexpr int TitleBytes = 104;  // length byte, 100 characters, 3 reserved
    static constexpr int ProgramsOffset = 104;
    static constexpr int ProgramSlots = 100;
    static constexpr int RelayCount = 32;
    static constexpr int AlarmCount = 21;
    static constexpr int InputTypeCount = 4;
    static constexpr int SetupWords = 101;
    static constexpr int AnalogOutputCount = 5;

    const char* name;
    int size;
    int stepsPerProgram;  // 30 (2,708-byte programs) or 200 (17,672-byte programs)
    int washingProgram;
    int processes;
    int processCount;
    int washingProcesses;
    int washingProcessCount;
    int relays;
    int specialStates;
    int specialStateCount;
    int alarms;
    int inputTypes;
    int setupBlock;
    int analogOutputs;  // -1: the layout has no analog outputs

    bool hasAnalogOutputs() const { return analogOutputs >= 0; }
    int programSize() const;

    // Current layouts of the three builds.
    static const ProjectLayout& setupQvex500();
    static const ProjectLayout& setupQvex1000();
    static const ProjectLayout& setupHls();
    // Older layouts.
    static const ProjectLayout& smallPrograms32Processes();  // 289,328 B
    static const ProjectLayout& smallPrograms16Processes();  // 285,488 B
    static const ProjectLayout& largeWithoutOutputs();       // 1,799,372 B
    static const ProjectLayout& compactWithoutOutputs();     // 1,795,532 B
};

}  // namespace setup
