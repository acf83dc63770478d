#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"

// The five analog outputs to and from the controller, the table whole. A read goes
// into a scratch table and replaces the project's five records only when it succeeds;
// a send sets WyslanoDoSterownika and asks the reset question however it ends.
//
// The outputs first read the controller's setup block: the second and third builds
// take layout A (with the PID number) when setup word 99 is 600 or more and layout B
// (with the output's own PID settings) below, and end when that read fails (a failed
// read leaves no word to choose by); the first build has layout A only and goes on
// after the message. On the module link a send makes the STOP check first; no module
// answer in time ends it without a word.
namespace setup {

// Which wire layout the outputs take for setup word 99 in a build.
enum class AnalogLayout { A, B };
AnalogLayout analogLayoutFor(const BuildProfile& build, int setupWord99);

class AnalogOutputTransfer {
public:
    explicit AnalogOutputTransfer(const EditorContext& context);

    SectionTransferResult readOutputs();
    SectionTransferResult sendOutputs();

private:
    // The setup block read and the layout chosen by it; false when the transfer ends.
    bool chooseLayout(const TransferStep& step, AnalogLayout& layout);

    const EditorContext& context_;
};

}  // namespace setup
