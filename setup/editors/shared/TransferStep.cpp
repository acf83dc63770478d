/*
 * Runs a section's transfer block by block over the direct or the module link and turns each
 * block's outcome into messages and a section result. prepare() comes first, as it clears an old
 * cancel and fetches the connection that the blocks use by reference. block() and quietBlock()
 * choose the link by the same setting and differ in what they report. The step hides its progress
 * window when destroyed, which sendOneBlock() uses to take it away before the closing words.
 */
#include "setup/editors/shared/TransferStep.h"

#include "common/bus/Frame.h"
#include "common/prompt/Prompt.h"
#include "setup/editors/shared/TransferProgress.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/LinkFailureText.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "setup/link/bus/ResetQuestion.h"
#include "setup/link/bus/SetupFrames.h"

namespace setup {

TransferStep::TransferStep(const EditorContext& context)
    : context_(context)
{
}

TransferStep::~TransferStep()
{
    end();
}

void TransferStep::prepare()
{
    // A flag left raised by an earlier transfer would otherwise stop this one at its first look at
    // it.
    context_.progress.clearCancel();
    if (context_.PobierzParametryPolaczenia)
        connection_ = context_.PobierzParametryPolaczenia();
}

void TransferStep::show(int position, int maximum, const QString& text)
{
    shown_ = true;
    context_.progress.show(position, maximum, text);
}

void TransferStep::end()
{
    // Hides only a window that this step has shown, so the destructor does nothing more after an
    // explicit end().
    if (shown_)
        context_.progress.hide();
    shown_ = false;
}

// With `count` 3 the bar goes through 0, 1, 2 and 3. A `count` of 0 runs no block and gives
// Completed. A cancel seen after the last block still gives Cancelled, although every block went
// through.
SectionTransferResult TransferStep::eachBlock(int count, const std::function<Result(int)>& runBlock)
{
    show(0, count, QString());
    for (int g = 0; g < count; ++g) {
        const Result r = runBlock(g);
        if (r != Result::Ok)
            return endedBy(r);
        show(g + 1, count, QString());
        // Asked after show(), which lets pending events run, so a click on the cancel button is
        // noticed here before the next block starts.
        if (cancelled())
            return SectionTransferResult::Cancelled;
    }
    return SectionTransferResult::Completed;
}

bool TransferStep::cancelled() const
{
    return context_.progress.cancelled();
}

void TransferStep::failed(const char* text, const QString& step, int code)
{
    context_.prompt.ownMessage(setup::linkFailureMessage(QString::fromUtf8(text), step, code,
                                                         context_.commands.master().port().openFailure()));
}

bool TransferStep::passesStopCheck(const Block& b)
{
    if (!b.stopCheck)
        return true;
    const BuildKind build = context_.settings.build;
    switch (setuplink::stopCheck(context_.commands, connection_)) {
    case setuplink::StopCheck::Stopped:
        return true;
    case setuplink::StopCheck::NotInStop:
        context_.prompt.ownMessage(QString::fromUtf8(setuplink::notInStopText(build)));
        return false;
    case setuplink::StopCheck::StateUnknown:
        // Only an unknown state is forgiven for a read; a controller known not to be in STOP
        // refuses reads and writes alike.
        if (b.reading)
            return true;
        failed(setuplink::brakKomunikacjiText(build), setup::stopCheckStepText());
        return false;
    }
    return false;
}

TransferStep::Result TransferStep::block(const Block& b)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const BuildKind build = context_.settings.build;
    if (!moduleLink()) {
        // The direct link uses nothing but `direct`: the block's stopCheck, reading and
        // quietPanelTimeout have no effect here.
        if (const int r = b.direct(); r != bus::ResultOk) {
            failed(setuplink::brakKomunikacjiText(build), QString(), r);
            return Result::Failed;
        }
        cmds.master().timing().processEvents();
        return Result::Ok;
    }
    // An empty result means the STOP check has refused the block and shown its own message, so no
    // second box follows.
    const std::optional<int> r = onModule(b);
    if (!r)
        return Result::Failed;
    // The cancel and the quiet timeout are picked out before the general test, which would report
    // both as a communication failure.
    if (*r == setuplink::kCancelled)
        return Result::Cancelled;
    if (*r == setuplink::kPanelTimeout && b.quietPanelTimeout)
        return Result::FailedUnsaid;
    if (*r != bus::ResultOk) {
        failed(setuplink::brakKomunikacjiText(build), setup::failedStepText(cmds.lastModuleStep()), *r);
        return Result::Failed;
    }
    return Result::Ok;
}

TransferStep::Result TransferStep::quietBlock(const Block& b)
{
    if (!moduleLink())
        return b.direct() == bus::ResultOk ? Result::Ok : Result::FailedUnsaid;
    const std::optional<int> r = onModule(b);
    if (!r)
        return Result::Failed;  // the STOP check said why
    if (*r == setuplink::kCancelled)
        return Result::Cancelled;
    return *r == bus::ResultOk ? Result::Ok : Result::FailedUnsaid;
}

// The empty optional keeps a refused STOP check apart from every code that moduleSequence() can
// return.
std::optional<int> TransferStep::onModule(const Block& b)
{
    if (!passesStopCheck(b))
        return std::nullopt;
    return context_.commands.moduleSequence(
        b.handOver, connection_.adres, connection_.param, [this] { return cancelled(); }, b.collect);
}

// Meant for blocks that did not go through: Ok would come out as Failed, so callers test for it
// first.
SectionTransferResult endedBy(TransferStep::Result r)
{
    switch (r) {
    case TransferStep::Result::Cancelled:
        return SectionTransferResult::Cancelled;
    case TransferStep::Result::FailedUnsaid:
        return SectionTransferResult::FailedUnsaid;
    case TransferStep::Result::Ok:
    case TransferStep::Result::Failed:
        break;
    }
    return SectionTransferResult::Failed;
}

// The reset step follows whatever `result` is, so a failed or cancelled send reaches it too, after
// its closing words.
void afterEditorSend(const EditorContext& context, SectionTransferResult result, const QString& subject)
{
    sayTransferEnd(context, TransferKind::Send, result, subject);
    resetQuestionAfterSend(context);
}

void resetQuestionAfterSend(const EditorContext& context)
{
    // Set before the call below, which works on the same settings.
    context.settings.WyslanoDoSterownika = true;
    setuplink::PytajOResetPoWysylce(context.commands, context.settings, context.prompt,
                                    context.PobierzParametryPolaczenia);
}

TransferStep::Block TransferStep::writeBlock(const LinkCall& direct, const LinkCall& handOver,
                                             PanelTimeout panelTimeout, bool stopCheck) const
{
    setuplink::SetupCommands& cmds = context_.commands;
    const setuplink::SetupConnection& c = connection_;
    Block b;
    // The commands are copied into the block, but `c` refers to this step's connection_. A block
    // must therefore not outlive its step, and it uses the values connection_ holds when it runs.
    b.direct = [direct, &c] { return direct(c.adres, c.param); };
    b.handOver = [handOver, &c] { return handOver(c.adres, c.param); };
    b.collect = [&cmds, &c] { return cmds.ModulOdbierzOdpowiedz(setuplink::kWriteAnswerLength, c.adres, c.param); };
    b.stopCheck = stopCheck;
    b.quietPanelTimeout = panelTimeout == PanelTimeout::Quiet;
    return b;
}

// stopCheck and reading both stay false. A section that wants the check on a read sets both on the
// returned block; with stopCheck alone, an unknown state would end the read as it ends a write.
TransferStep::Block TransferStep::readBlock(const LinkCall& direct, const LinkCall& handOver,
                                            const LinkCall& collect) const
{
    const setuplink::SetupConnection& c = connection_;
    Block b;
    b.direct = [direct, &c] { return direct(c.adres, c.param); };
    b.handOver = [handOver, &c] { return handOver(c.adres, c.param); };
    b.collect = [collect, &c] { return collect(c.adres, c.param); };
    return b;
}

SectionTransferResult sendOneBlock(const EditorContext& context, const LinkCall& direct, const LinkCall& handOver,
                                   PanelTimeout panelTimeout, const QString& subject)
{
    SectionTransferResult result = SectionTransferResult::Completed;
    {
        // The inner scope destroys the step, and so hides the progress window, before
        // afterEditorSend() opens its boxes.
        TransferStep step(context);
        step.prepare();
        step.show(0, 1, QString());
        const TransferStep::Result r = step.block(step.writeBlock(direct, handOver, panelTimeout));
        // The cancel flag is not looked at here, unlike in eachBlock(): a single block that went
        // through counts as Completed even if cancel was pressed meanwhile.
        if (r == TransferStep::Result::Ok)
            step.show(1, 1, QString());
        else
            result = endedBy(r);
    }
    afterEditorSend(context, result, subject);
    return result;
}

}  // namespace setup
