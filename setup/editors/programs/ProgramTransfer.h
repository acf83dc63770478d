#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "common/records/ProgramRecord.h"

// Programs to and from the controller, for the program editor (one program) and the
// program list (every listed program). Each starts with the controller's setup block
// (its failure ends it, shown as "Brak komunikacji"), which gives the blocks per
// program; on the module link every block makes the STOP check, reads too.
//
// A program reaches its slot or the editor's record only whole: its blocks are read
// into a record of its own, which replaces the old one after the last block. A send
// is refused before its first program frame when a Delta or ON/OFF Delta cannot
// travel in one byte. After every send that got past the setup block read (and the
// byte check) WyslanoDoSterownika is set and the reset question is asked.
namespace setup {

enum class ProgramTransferResult {
    Completed,
    NoSetup,    // the controller's setup block could not be read: nothing else happened
    Refused,    // a value that cannot travel: nothing was sent
    Failed,     // a block failed; whole programs read so far stay
    Cancelled,  // the cancel flag; whole programs read so far stay
};

// How a section's closing words see a program transfer's result (a refusal and a setup
// block that could not be read have said why).
SectionTransferResult sectionResultOf(ProgramTransferResult result);

class ProgramTransfer {
public:
    explicit ProgramTransfer(const EditorContext& context);

    // The editor: the program `record.number` into `record` (replaced only when every
    // block came), with the washing program's name and the step count set after it.
    ProgramTransferResult readProgram(TProgramProj& record);
    ProgramTransferResult sendProgram(const TProgramProj& record);

    // The list: every listed program, straight into the project's slots; a send first
    // renumbers every slot 1..100.
    ProgramTransferResult readPrograms();
    ProgramTransferResult sendPrograms();

    // Blocks per program of the last transfer (0 before the setup block was read).
    int blocks() const { return blocks_; }

    // The closing words' name of a program: the washing program, or program n.
    static QString subject(const TProgramProj& program);

private:
    enum class Run { Editor, List };
    bool readSetupBlock(const setuplink::SetupConnection& connection);
    ProgramTransferResult readOne(TProgramProj& into, int number, class TransferStep& step, Run run, int progressBase);
    ProgramTransferResult sendOne(const TProgramProj& program, class TransferStep& step, Run run);
    // True, after the message, when a value of the programs cannot travel in the blocks of
    // the controller's setup.
    bool refusedForWire(const QVector<TProgramProj>& programs) const;
    void afterRead(TProgramProj& program) const;

    const EditorContext& context_;
    int blocks_ = 0;
};

}  // namespace setup
