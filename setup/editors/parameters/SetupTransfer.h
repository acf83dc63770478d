#pragma once

#include <QStringList>

#include <array>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/ControllerSetupRead.h"

// The controller transfers of the setup window, the password window and the input
// type window. Reads go into a scratch copy: a failed read leaves the working data
// as it was. Sends show "Setup został zapisany" / "Operation completed" or
// "Brak komunikacji"; the setup and password sends then set WyslanoDoSterownika and
// ask the reset question, the input type send does neither. A read, and a send that
// was cancelled, end with the closing words of TransferReport.h (a read's once its
// window shows what came: the window says them).
namespace setup {

class SetupTransfer {
public:
    explicit SetupTransfer(const EditorContext& context);

    // Direct read, or module hand-over, wait and collect; progress 0..3.
    SectionTransferResult readSetup(setuplink::SetupBlock& words);
    // Copies `words` into the project's setup block at once, then sends them.
    SectionTransferResult sendSetup(const setuplink::SetupBlock& words);

    SectionTransferResult readPasswords(THaslaProj& table);
    // Each cell of rows 1..37 becomes its entry (passwordEntry); the table goes into the
    // project at once and is sent.
    SectionTransferResult sendPasswords(THaslaProj& table, const QStringList& cells);

    // First build, direct link only. A byte 1..12 selects its item; 0 or above 12
    // leaves the channel's index as it was.
    SectionTransferResult readInputTypes(std::array<int, 4>& indexes);
    SectionTransferResult sendInputTypes(const std::array<int, 4>& indexes);

private:
    // A send of `subject` in one block without the STOP check: `keep` takes the values into
    // the project once the connection is taken, then the block goes and the result shows.
    SectionTransferResult sendWithoutStopCheck(const std::function<void()>& keep, const LinkCall& direct,
                                               const LinkCall& handOver, const QString& subject);
    void noCommunication(const QString& step, int code);

    const EditorContext& context_;
};

// A password cell as the controller keeps it: its first 6 characters, blanks in front
// up to 6.
QByteArray passwordEntry(const QString& cell);
// The cell text of an entry (trailing zero bytes dropped).
QString passwordCell(const QByteArray& entry);

// The list index a stored input type opens with: 1..12 as they are, otherwise 0.
int inputTypeIndex(int stored);

// Whether the password window's cells (rows 1..37) or the input type window's list indexes
// hold a value that neither the controller nor the disk holds (ReadOverEdits.h).
bool passwordCellsHoldEdits(const EditorContext& context, const QStringList& cells);
bool inputTypesHoldEdits(const EditorContext& context, const std::array<int, 4>& indexes);

}  // namespace setup
