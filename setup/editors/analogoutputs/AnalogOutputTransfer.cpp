/*
 * Moves the analog outputs between the project and the controller as a single block. Both
 * directions prepare a TransferStep, choose the wire layout, and then fill a TransferStep::Block
 * with one call for the direct link and a hand-over and collect pair for the module link. The step
 * runs the block, and its result is translated into the section's result. Progress is shown as 0
 * of 1 before the block and 1 of 1 only after success.
 */
#include "setup/editors/analogoutputs/AnalogOutputTransfer.h"

#include <span>

#include "setup/editors/shared/TransferProgress.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/AnalogOutputCommands.h"
#include "setup/link/bus/ControllerSetupRead.h"
#include "setup/link/bus/SetupFrames.h"

namespace setup {

namespace {

using Result = SectionTransferResult;
using Output = TWyjscieAnalogoweProj;

constexpr int kVersionWord = 99;       // the controller's version word in its setup block
constexpr int kLayoutAFromWord = 600;  // outputs with the PID number from this version on
constexpr int kOutputs = ProjectLayout::AnalogOutputCount;

}  // namespace

// The word matters only in a build that has layout B: there 599 gives B and 600 already gives A.
AnalogLayout analogLayoutFor(const BuildProfile& build, int setupWord99)
{
    if (!build.hasAnalogLayoutB)
        return AnalogLayout::A;
    return setupWord99 >= kLayoutAFromWord ? AnalogLayout::A : AnalogLayout::B;
}

// The context is held by reference and must outlive this object.
AnalogOutputTransfer::AnalogOutputTransfer(const EditorContext& context)
    : context_(context)
{
}

bool AnalogOutputTransfer::chooseLayout(const TransferStep& step, AnalogLayout& layout)
{
    setuplink::SetupBlock block{};
    // This runs before the build is looked at, so a build with a single layout also contacts the
    // controller here. The lambda lets the read notice a cancel.
    const bool read = setuplink::CzytajSetupSterownika(context_.commands, context_.prompt, step.connection(), block,
                                                       [this] { return context_.progress.cancelled(); });
    if (!context_.build.hasAnalogLayoutB) {
        layout = AnalogLayout::A;  // the only layout; the read's message has been shown
        return true;
    }
    // `layout` keeps the caller's value here, so it must not be used after a false return.
    if (!read)
        return false;
    layout = analogLayoutFor(context_.build, block[kVersionWord]);
    return true;
}

Result AnalogOutputTransfer::readOutputs()
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, 1, QString());
    AnalogLayout layout = AnalogLayout::A;
    if (!chooseLayout(step, layout))
        return Result::Failed;
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    const bool a = layout == AnalogLayout::A;
    // Sized up front because the span below points into it; resizing the table later would leave
    // the span dangling.
    QVector<Output> read(kOutputs);
    const auto into = std::span<Output>(read.data(), read.size());
    TransferStep::Block b;
    // The lambdas capture locals by reference, so the table, the span and the connection data must
    // live until step.block has returned. kOutputs - 1 is 4, the index of the last output. The
    // calls ending in ZPID serve layout B.
    b.direct = [&] {
        return a ? setuplink::CzytajWyjsciaAnalogowe(cmds, into, kOutputs - 1, adres, param)
                 : setuplink::CzytajWyjsciaAnalogoweZPID(cmds, into, kOutputs - 1, adres, param);
    };
    // The hand-over is the same for both layouts; only the collecting call differs.
    b.handOver = [&] { return setuplink::ModulCzytajWyjsciaAnalogowe(cmds, adres, param); };
    b.collect = [&] {
        return a ? setuplink::ModulOdbierzWyjsciaAnalogowe(cmds, into, kOutputs - 1, adres, param)
                 : setuplink::ModulOdbierzWyjsciaAnalogoweZPID(cmds, into, kOutputs - 1, adres, param);
    };
    const TransferStep::Result r = step.block(b);
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    // A cancel can coincide with a block that ended well, so it is checked once more before the
    // project's records are touched.
    if (step.cancelled())
        return Result::Cancelled;
    QVector<Output>& outputs = context_.document.projekt().analogOutputs;
    // Bounded by both sizes: a project with fewer than five records is filled as far as it goes
    // and does not grow.
    for (int i = 0; i < kOutputs && i < outputs.size(); ++i)
        outputs[i] = read[i];
    context_.changed();
    step.show(1, 1, QString());
    return Result::Completed;
}

Result AnalogOutputTransfer::sendOutputs()
{
    Result result = Result::Completed;
    {
        // The step lives in this inner scope so that it is destroyed before afterEditorSend runs
        // below.
        TransferStep step(context_);
        step.prepare();
        step.show(0, 1, QString());
        AnalogLayout layout = AnalogLayout::A;
        if (!chooseLayout(step, layout)) {
            result = Result::Failed;
        } else {
            setuplink::SetupCommands& cmds = context_.commands;
            const std::uint8_t adres = step.connection().adres;
            const TParamTrans& param = step.connection().param;
            const bool a = layout == AnalogLayout::A;
            const QVector<Output>& outputs = context_.document.projekt().analogOutputs;
            // A view of the project's own records, at most five, so the table must not be resized
            // while the step runs.
            const auto items
                = std::span<const Output>(outputs.constData(), std::size_t(std::min(kOutputs, int(outputs.size()))));
            TransferStep::Block b;
            b.direct = [&] {
                return a ? setuplink::ZapiszWyjsciaAnalogowe(cmds, items, adres, param)
                         : setuplink::ZapiszWyjsciaAnalogoweZPID(cmds, items, adres, param);
            };
            b.handOver = [&] {
                return a ? setuplink::ModulZapiszWyjsciaAnalogowe(cmds, items, adres, param)
                         : setuplink::ModulZapiszWyjsciaAnalogoweZPID(cmds, items, adres, param);
            };
            b.collect = [&] { return cmds.ModulOdbierzOdpowiedz(setuplink::kWriteAnswerLength, adres, param); };
            b.stopCheck = true;
            b.quietPanelTimeout = true;
            const TransferStep::Result r = step.block(b);
            if (r == TransferStep::Result::Ok)
                step.show(1, 1, QString());
            else
                result = endedBy(r);
        }
    }
    // Also reached when no layout could be chosen and no output was sent.
    afterEditorSend(context_, result, subjectText(TransferSubject::AnalogOutputs));
    return result;
}

}  // namespace setup
