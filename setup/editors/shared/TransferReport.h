#pragma once

#include <QString>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"

// The closing words of the editors' transfers: once a read or a send has ended, the tool's
// own box says what it did. A failure has mostly said its own (the link failure, the STOP
// refusal, the values refused); a completed transfer, one the cancel button stopped and one
// whose failing step ended it without a word say so here.
// A read says it once its window shows what came; a send before the reset question.
namespace setup {

enum class TransferKind { Read, Send };

// What a transfer moves, as the closing words name it.
enum class TransferSubject {
    Setup,
    Passwords,
    InputTypes,
    Alarm,
    Alarms,
    SpecialState,
    SpecialStates,
    Process,
    Processes,
    WashingProcess,
    WashingProcesses,
    Relays,
    Program,
    Programs,
    WashingProgram,
    Pid,
    AnalogOutputs,
    Menu,
    Pictures,
    Clock,
};

// The subject's name in the build's language; `number` names one record (alarm 3).
QString subjectText(TransferSubject subject, int number = 0);

// A section transfer's result as it is (the program transfers give theirs in their own terms).
inline SectionTransferResult sectionResultOf(SectionTransferResult result)
{
    return result;
}

// The closing box of a transfer of `subject` that ended with `result` (nothing for a failure).
void sayTransferEnd(const EditorContext& context, TransferKind kind, SectionTransferResult result,
                    const QString& subject);

}  // namespace setup
