#pragma once

#include "setup/editors/EditorContext.h"
#include "setup/editors/TransferStep.h"

// The five analog outputs and the five PID regulators to and from the controller,
// each table whole. Reads go into a scratch table and replace the project's five
// records only when they succeed; sends set WyslanoDoSterownika and ask the reset
// question however they end.
//
// The outputs first read the controller's setup block: the second and third builds
// take layout A (with the PID number) when setup word 99 is 600 or more and layout B
// (with the output's own PID settings) below, and end when that read fails (a failed
// read leaves no word to choose by); the first build has layout A only and goes on
// after the message. On the module link a send makes the STOP check first; no module
// answer in time ends it without a word.
//
// The PID send on the module link refuses a controller out of STOP (a failed
// readings read lets it go on); the PID transfers show "Brak komunikacji" also when
// the module does not answer in time, and end silently on the progress window's
// cancel.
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

class PidTransfer {
public:
    explicit PidTransfer(const EditorContext& context);

    SectionTransferResult readPids();
    SectionTransferResult sendPids();

private:
    const EditorContext& context_;
};

}  // namespace setup
