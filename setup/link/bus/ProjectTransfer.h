#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>

#include "common/prompt/Prompt.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/ControllerSetupRead.h"
#include "setup/link/ProjectDocument.h"
#include "setup/link/bus/ProjectAsRead.h"
#include "setup/link/bus/ProjectComparison.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupHelpers.h"
#include "setup/link/bus/TransferRows.h"

// Sending a whole project to the controller and reading it back, section by
// section in the rows' order, on the link the settings choose; in comparison mode
// the read marks each section against the project as it was and then puts the
// project back. Runs on the calling (window) thread: its waits and gauge updates
// let pending events run, so a Stop button stays live; the cancel flag is read
// only at the fixed cancel checks.
namespace setuplink {

enum class RowResult { None, Ok, Error, Difference };

// The failure of a section: its step and the result code of the call that failed.
struct SectionFailure {
    FailedStep step = FailedStep::Command;
    int code = 0;  // 0 when no call reported one
};

// Refused: a value of a ticked section cannot travel; nothing was sent.
enum class TransferOutcome { Completed, Cancelled, Refused };

// What a transfer works on: the project record and the members kept beside it; `asRead`,
// when given, takes each section a read brought in or a send put into the controller;
// `onDisk`, when given, is the project as a file holds it (what a read replaces without
// losing it).
struct ProjectMembers {
    setup::TProjekt& projekt;
    setup::PidSet& pids;
    setup::RelayIcons& relayIcons;
    ProjectAsRead* asRead = nullptr;
    const setup::ProjectOnDisk* onDisk = nullptr;
};

// Texts of the transfer's own messages, by build.
const char* notInStopText(setup::BuildKind build);
const char* operationCompleteText(setup::BuildKind build);

// Blocks per program and per washing program from the controller's setup word 99
// (second and third builds; the first always uses 3).
int programBlocksFor(setup::BuildKind build, int setupWord99);
int washingProgramBlocksFor(setup::BuildKind build, int setupWord99);

// The STOP check of the module link: the readings read and the controller's state
// byte looked at (above 1: not in STOP). A controller whose readings cannot be read
// may be running a process: nothing is written into it either.
enum class StopCheck { Stopped, NotInStop, StateUnknown };
StopCheck stopCheck(SetupCommands& cmds, const SetupConnection& connection);

class ProjectTransfer {
public:
    // What a row shows while the transfer runs.
    struct Observer {
        std::function<void(TransferSection, int gaugeMax)> sectionStarted;  // gauge at 0, label cleared
        std::function<void(TransferSection, int value)> progress;
        std::function<void(TransferSection, RowResult)> result;
    };

    ProjectTransfer(SetupCommands& cmds, SetupLinkSettings& settings, ui::Prompt& prompt,
                    const SetupConnection& connection, ProjectMembers members);

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Read at the cancel checks only.
    void setCancelCheck(std::function<bool()> cancelled) { cancelled_ = std::move(cancelled); }

    // The send: first the wire check of every ticked section (a value that cannot travel
    // refuses the whole send, with its message); then sets WyslanoDoSterownika, sends the
    // ticked sections in row order, shows its end message (endMessage()), then asks the
    // reset question.
    TransferOutcome send(const QSet<TransferSection>& ticked);
    // The read; with `comparison` the project (not the PID records) is copied first,
    // each section is marked "OK" or "Różnica" after its read, and the copy is put
    // back at the end, also after a cancel. A plain read whose every ticked section went
    // through replaces the project's sections and shows "Operacja zakończona"; one stopped
    // or with a failed section says so and asks whether the sections read well replace those
    // of the project (the others stay as they were before the read); without such a section,
    // or on "Nie", the project (its PID records and relay icons too) stays as it was.
    TransferOutcome read(const QSet<TransferSection>& ticked, bool comparison);
    // A read put something the controller holds into the project (in whole or in part).
    bool projectReplaced() const { return projectReplaced_; }
    // The section a Stop broke off in the last run (none when it ended, or stopped between
    // sections).
    std::optional<TransferSection> stoppedIn() const { return stoppedIn_; }

    // The end of a run: "Operacja zakończona" when every ticked section went through;
    // otherwise that the transfer was stopped (or ended with errors), then the sections that
    // failed ("Błąd: ...", a failure its own message reported included) and those not done
    // (not reached, or stopped in; "Nie wykonano: ..."), by their rows' captions.
    QString endMessage(const QSet<TransferSection>& ticked, bool cancelled, TransferDirection direction) const;

    RowResult result(TransferSection section) const { return results_.value(section, RowResult::None); }
    // Where and why a section marked "Błąd" failed.
    SectionFailure failure(TransferSection section) const { return failures_.value(section); }
    // Where a section marked "Różnica" first differs.
    SectionDifference difference(TransferSection section) const { return differences_.value(section); }
    int gauge(TransferSection section) const { return gauges_.value(section, -1); }
    int gaugeMax(TransferSection section) const { return gaugeMax_.value(section, -1); }
    bool sectionRan(TransferSection section) const { return gaugeMax_.contains(section); }
    // Blocks per program of the last program section (the tool's ileBlokProgram).
    int blocksPerProgram() const { return blocksPerProgram_; }

private:
    enum class Step { Ok, Failed, NotInStop };
    using Call = std::function<int()>;
    using StepHook = std::function<void(int)>;

    bool cancelCheck();
    bool moduleLink() const { return settings_.JestModul; }
    const setup::BuildProfile& build() const;

    void start(TransferSection section, int gaugeMax);
    void progress(TransferSection section, int value);
    void show(TransferSection section, RowResult r);
    // A section's row after its run: its result label unless the run was cancelled
    // (false) or the section gave no result (the STOP refusal keeps its label).
    bool showSectionEnd(TransferSection section, std::optional<Step> step, bool cancelled);

    // One group: the direct command, or on the module link the STOP check, the
    // hand-over, the wait and the collect of the 4-byte answer.
    Step writeGroup(const Call& direct, const Call& handOver, const StepHook& stepDone = {});
    Step readGroup(const Call& direct, const Call& handOver, const Call& collect, const StepHook& stepDone = {});
    // The module link's part of a group: the hand-over, the wait for the panel and the
    // collect of the answer, each step done told to `stepDone` (1, 2).
    Step handOverAndCollect(const Call& handOver, const Call& collect, const StepHook& stepDone);
    // A section sent as one group: its gauge at 1 of 1 when it went through.
    Step writeOneGroup(TransferSection section, const Call& direct, const Call& handOver);
    // Ok for a result of 0; else notes the failure (step and code) and gives Failed.
    Step passed(FailedStep step, int code);
    // Groups 0 .. count-1 of a section in turn: a cancel asked for before a group ends
    // the run (`cancelled` set, Failed), a group that does not go through ends it with
    // its step, and each group done moves the section's gauge to its number.
    Step eachGroup(TransferSection section, int count, bool& cancelled, const std::function<Step(int)>& runGroup);
    // Blocks 0 .. blocks-1 of a program in turn up to the first that does not go through;
    // `blockDone` hears the number of each block done.
    Step eachBlock(int blocks, const std::function<Step(int)>& runBlock, const StepHook& blockDone = {});
    // The set values of the processes (`washing`: of the washing processes) in their
    // halves, up to the first half that does not go through.
    Step eachSetValueHalf(bool washing, const std::function<Step(int)>& runHalf);
    // One block of a program sent or read (`index`: the program's place in the controller).
    Step writeProgramBlock(const setup::TProgramProj& program, int blocks, int block);
    Step readProgramBlock(setup::TProgramProj& program, int index, int blocks, int block);
    // False, the fault told to the user, when a program does not fit the wire in `blocks` blocks.
    bool programFitsWire(TransferSection section, const setup::TProgramProj& program, int blocks);

    // A section sent (`send`) or read: false when the run was cancelled inside.
    bool runSection(TransferSection section, bool send);
    // After a section went through: the records it moved are what the controller holds.
    void noteControllerHolds(TransferSection section, bool send);

    Step sendSetup();
    Step sendRelays(bool& cancelled);
    Step sendProcesses(bool washing, bool& cancelled);
    Step sendAlarms(bool& cancelled);
    Step sendSpecialStates(bool& cancelled);
    std::optional<Step> sendPrograms(bool& cancelled);  // nullopt: the setup read failed
    std::optional<Step> sendWashingProgram();
    Step sendInputTypes();
    Step sendPid();
    Step sendAnalogOutputs();

    Step readSetup();
    Step readRelays(bool& cancelled);
    Step readProcesses(bool washing, bool& cancelled);
    Step readAlarms(bool& cancelled);
    Step readSpecialStates();
    std::optional<Step> readPrograms(bool& cancelled);
    std::optional<Step> readWashingProgram();
    Step readInputTypes();
    Step readPid();
    Step readAnalogOutputs();

    // Starts the row of a program section (Programs or WashingProgram) and reads the
    // controller's setup for the blocks a program travels in (kept for the comparison);
    // nullopt when the setup cannot be read.
    std::optional<int> startProgramSection(TransferSection section);

    SetupCommands& cmds_;
    SetupLinkSettings& settings_;
    ui::Prompt& prompt_;
    SetupConnection connection_;
    ProjectMembers m_;
    Observer observer_;
    std::function<bool()> cancelled_;
    QHash<TransferSection, RowResult> results_;
    QHash<TransferSection, SectionFailure> failures_;
    QHash<TransferSection, SectionDifference> differences_;
    SectionFailure lastFailure_;  // of the section running
    QHash<TransferSection, int> gauges_;
    QHash<TransferSection, int> gaugeMax_;
    int blocksPerProgram_ = 0;
    std::optional<TransferSection> stoppedIn_;  // the section a Stop broke off
    bool projectReplaced_ = false;
};

}  // namespace setuplink
