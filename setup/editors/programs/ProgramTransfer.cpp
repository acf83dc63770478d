/*
 * Moves programs between the project and the controller, block by block, over the connection a
 * TransferStep provides. Each public transfer first prepares the step and reads the controller's
 * setup block, since that sets blocks_, the blocks per program on which the loops, the progress
 * and the wire layout depend. readOne and sendOne then move one program, and their Run argument
 * tells whether the editor or the list is calling, which decides how progress is counted and when
 * cancelling is checked between blocks. Sends close the step and report the outcome; reads only
 * return it.
 */
#include "setup/editors/programs/ProgramTransfer.h"

#include "common/prompt/Prompt.h"
#include "setup/editors/shared/TransferProgress.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/link/bus/ControllerSetupRead.h"
#include "setup/link/bus/ProgramCommands.h"
#include "setup/link/bus/WireRefusal.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/TransferGroups.h"

namespace setup {

namespace {

constexpr int kSetupBlockWord = 99;  // the controller's version word: blocks per program
constexpr int kStepsOfFiveBlocks = 50;
constexpr int kStepsOtherwise = 30;

using Result = ProgramTransferResult;

// Meant for results other than Ok: anything but Cancelled, Ok included, comes out as Failed.
Result fromStep(TransferStep::Result r)
{
    return r == TransferStep::Result::Cancelled ? Result::Cancelled : Result::Failed;
}

}  // namespace

SectionTransferResult sectionResultOf(Result result)
{
    switch (result) {
    case Result::Completed:
        return SectionTransferResult::Completed;
    case Result::Cancelled:
        return SectionTransferResult::Cancelled;
    // A section result has no values for these, so a missing setup and a refusal both count as a
    // failure. Leaving out a default lets a compiler warn when a new result is added.
    case Result::NoSetup:
    case Result::Refused:
    case Result::Failed:
        break;
    }
    return SectionTransferResult::Failed;
}

QString ProgramTransfer::subject(const TProgramProj& program)
{
    return program.number == BuildProfile::WashingProgramNumber ? subjectText(TransferSubject::WashingProgram)
                                                                : subjectText(TransferSubject::Program, program.number);
}

ProgramTransfer::ProgramTransfer(const EditorContext& context)
    : context_(context)
{
}

bool ProgramTransfer::readSetupBlock(const setuplink::SetupConnection& connection)
{
    setuplink::SetupBlock block{};
    // On failure or cancelling blocks_ is not updated, so callers must stop with NoSetup instead
    // of going on.
    if (!setuplink::CzytajSetupSterownika(context_.commands, context_.prompt, connection, block,
                                          [this] { return context_.progress.cancelled(); }))
        return false;
    blocks_ = setuplink::programBlocksFor(context_.build.kind, block[kSetupBlockWord]);
    return true;
}

void ProgramTransfer::afterRead(TProgramProj& program) const
{
    // Needs the number to be set already. The washing program takes the build's fixed name in
    // place of whatever was read.
    if (program.number == BuildProfile::WashingProgramNumber)
        program.name = context_.build.washingProgramName;
    // Only a record layout with a place for the step count gets one: 50 for five blocks, 30 for
    // any other number.
    if (program.stepCountOffset(program.stepCapacity()) >= 0)
        program.stepCount = blocks_ == 5 ? kStepsOfFiveBlocks : kStepsOtherwise;
}

Result ProgramTransfer::readOne(TProgramProj& into, int number, TransferStep& step, Run run, int progressBase)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // The bus calls count programs from 0, so program 101 is read as index 100.
    const int index = number - 1;
    // Blocks gather in a blank record, so a failure part-way leaves the caller's program
    // untouched.
    TProgramProj read = TProgramProj::blank(context_.build.stepsPerProgram);
    for (int b = 0; b < blocks_; ++b) {
        TransferStep::Block block;
        // The three callbacks capture locals by reference, the loop counter too, so they are valid
        // only while this iteration runs; step.block uses them before it returns.
        block.direct = [&] { return setuplink::CzytajKomProgram(cmds, read, index, blocks_, b, adres, param); };
        block.handOver = [&] { return setuplink::ModulCzytajProgram(cmds, index, b, adres, param); };
        block.collect = [&] { return setuplink::ModulOdbierzProgram(cmds, read, blocks_, b, adres, param); };
        block.stopCheck = true;
        block.reading = true;
        const TransferStep::Result r = step.block(block);
        if (r != TransferStep::Result::Ok)
            return fromStep(r);
        // The editor's progress counts the blocks of its one program; the list's counts programs,
        // so its position stays put while the blocks of one program arrive.
        if (run == Run::Editor)
            step.show(b + 1, blocks_, QString());
        else
            step.show(progressBase, context_.build.programsShown, QString());
        // A cancel seen between blocks drops the partly read program. One seen after the last
        // block ends the run too, but the finished program is stored first.
        if (b + 1 < blocks_ && run == Run::List && step.cancelled())
            return Result::Cancelled;
    }
    // Has to come before afterRead, which tells the washing program by this number.
    read.number = number;
    afterRead(read);
    into = read;
    // The list looks at the cancel flag after every block, the last one too.
    return run == Run::List && step.cancelled() ? Result::Cancelled : Result::Completed;
}

Result ProgramTransfer::sendOne(const TProgramProj& program, TransferStep& step, Run run)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    for (int b = 0; b < blocks_; ++b) {
        TransferStep::Block block;
        block.direct = [&] { return setuplink::ZapiszKomProgram(cmds, program, blocks_, b, adres, param); };
        block.handOver = [&] { return setuplink::ModulZapiszProgram(cmds, program, blocks_, b, adres, param); };
        // A write brings back only a short answer, so nothing is collected into the program.
        block.collect = [&] { return cmds.ModulOdbierzOdpowiedz(setuplink::kWriteAnswerLength, adres, param); };
        block.stopCheck = true;
        const TransferStep::Result r = step.block(block);
        if (r != TransferStep::Result::Ok)
            return fromStep(r);
        if (run == Run::Editor)
            step.show(b + 1, blocks_, QString());
        // Also tested after the last block, so a list run can end as Cancelled with this program
        // fully sent.
        if (run == Run::List && step.cancelled())
            return Result::Cancelled;
    }
    return Result::Completed;
}

bool ProgramTransfer::refusedForWire(const QVector<TProgramProj>& programs) const
{
    // The layout depends on blocks_, so this check is possible only after readSetupBlock.
    const setuplink::ProgramBlockLayout layout = setuplink::programBlockLayout(context_.build.kind, blocks_);
    // The washing program is sent alone, never within the table, so a single record with its
    // number decides which section the refusal names.
    const bool washing = programs.size() == 1 && programs[0].number == BuildProfile::WashingProgramNumber;
    return setuplink::refusedForWire(
        context_.prompt, washing ? setuplink::TransferSection::WashingProgram : setuplink::TransferSection::Programs,
        [&](setup::wire::WireCheck& check) {
            for (const TProgramProj& p : programs)
                setuplink::checkProgramWire(p, layout, check);
        });
}

Result ProgramTransfer::readProgram(TProgramProj& record)
{
    TransferStep step(context_);
    step.prepare();
    if (!readSetupBlock(step.connection()))
        return Result::NoSetup;
    step.show(0, blocks_, QString());
    // The record's own number selects the program to read and is still its number afterwards.
    return readOne(record, record.number, step, Run::Editor, 0);
}

Result ProgramTransfer::sendProgram(const TProgramProj& record)
{
    TransferStep step(context_);
    step.prepare();
    if (!readSetupBlock(step.connection()))
        return Result::NoSetup;
    // Checked before the first block goes out, so a refused program leaves the controller's copy
    // as it was.
    if (refusedForWire({record}))
        return Result::Refused;
    step.show(0, blocks_, QString());
    const Result r = sendOne(record, step, Run::Editor);
    // Reached after a failed or cancelled send too, which is then reported; NoSetup and Refused
    // return earlier, without this closing report.
    step.end();
    afterEditorSend(context_, sectionResultOf(r), subject(record));
    return r;
}

Result ProgramTransfer::readPrograms()
{
    TransferStep step(context_);
    step.prepare();
    if (!readSetupBlock(step.connection()))
        return Result::NoSetup;
    const int count = context_.build.programsShown;
    QVector<TProgramProj>& programs = context_.document.projekt().programs;
    step.show(0, count, QString());
    Result r = Result::Completed;
    bool changed = false;
    // Stops at the first program that does not complete; those read before it stay in the project.
    for (int i = 0; i < count && i < programs.size() && r == Result::Completed; ++i) {
        const TProgramProj before = programs[i];
        r = readOne(programs[i], i + 1, step, Run::List, i + 1);
        // Comparing packed bytes means that reading back identical programs does not mark the
        // project as changed. The test also runs after a cancelled read, which may still have
        // stored its program.
        changed = changed || programs[i].pack() != before.pack();
    }
    if (changed)
        context_.changed();
    return r;
}

Result ProgramTransfer::sendPrograms()
{
    TransferStep step(context_);
    step.prepare();
    if (!readSetupBlock(step.connection()))
        return Result::NoSetup;
    QVector<TProgramProj>& programs = context_.document.projekt().programs;
    // A write takes no separate index, unlike a read, so each program's own number has to match
    // its slot. This happens before the wire check, so even a refused send leaves the table
    // renumbered.
    setuplink::renumber(programs, int(programs.size()));
    context_.changed();
    const int count = context_.build.programsShown;
    // All listed programs are checked together before the first is sent, so a bad value in the
    // last one does not leave the controller with half a table.
    if (refusedForWire(programs.mid(0, count)))
        return Result::Refused;
    step.show(0, count, QString());
    Result r = Result::Completed;
    for (int i = 0; i < count && i < programs.size() && r == Result::Completed; ++i) {
        r = sendOne(programs[i], step, Run::List);
        // sendOne shows no progress for a list run, so the position advances here, once per
        // program sent.
        if (r == Result::Completed)
            step.show(i + 1, count, QString());
    }
    step.end();
    afterEditorSend(context_, sectionResultOf(r), subjectText(TransferSubject::Programs));
    return r;
}

}  // namespace setup
