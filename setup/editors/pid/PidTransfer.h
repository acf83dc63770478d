#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"

// The five PID regulators to and from the controller, the table whole. A read goes into
// a scratch table and replaces the project's five records only when it succeeds; a send
// sets WyslanoDoSterownika and asks the reset question however it ends.
//
// The PID send on the module link refuses a controller out of STOP (a failed
// readings read lets it go on); the PID transfers show "Brak komunikacji" also when
// the module does not answer in time, and end silently on the progress window's
// cancel.
namespace setup {

class PidTransfer {
public:
    explicit PidTransfer(const EditorContext& context);

    SectionTransferResult readPids();
    SectionTransferResult sendPids();

private:
    const EditorContext& context_;
};

}  // namespace setup
