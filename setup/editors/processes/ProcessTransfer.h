#pragma once

#include <QVector>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "common/records/SectionRecords.h"

// Processes to and from the controller, for the process window (one process) and the
// process list (the technological or the washing table of the project).
//
// A single read takes the name block holding the process (its record as the command
// delivers it replaces the window's), then the set values of the part holding the
// process; that second step ends silently. A list read puts the name blocks into their
// slots, then the set values of the whole table: ZK1..ZK5 change only with that read,
// whose failure shows "Brak komunikacji". Sends set WyslanoDoSterownika and ask the
// reset question however they end.
namespace setup {

class ProcessTransfer {
public:
    ProcessTransfer(const EditorContext& context, bool washing);

    int count() const;       // places of the table in this build
    int nameBlocks() const;  // name blocks of eight

    SectionTransferResult readProcess(TProcesProj& record);
    SectionTransferResult sendProcess(const TProcesProj& record);
    SectionTransferResult readProcesses();
    SectionTransferResult sendProcesses();

private:
    QVector<TProcesProj>& table() const;

    const EditorContext& context_;
    bool washing_;
};

}  // namespace setup
