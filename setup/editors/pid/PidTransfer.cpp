/*
 * Moves the whole PID table in one block, describing the direct and module-link commands as
 * callbacks and leaving the choice between them to the shared transfer step. Both directions work
 * on a local table, so the document is touched once, at the end of a good read.
 */
#include "setup/editors/pid/PidTransfer.h"

#include <span>

#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/PidCommands.h"
#include "setup/link/bus/SetupFrames.h"

namespace setup {

namespace {

using Result = SectionTransferResult;

constexpr int kPids = BuildProfile::PidCount;

}  // namespace

PidTransfer::PidTransfer(const EditorContext& context)
    : context_(context)
{
}

Result PidTransfer::readPids()
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, 1, QString());
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    PidSet read{};
    const auto into = std::span<TPIDProj>(read.data(), read.size());
    TransferStep::Block b;
    // The last index goes to the command, not the count: 4 for five regulators. These callbacks
    // refer to locals of this function, so they must not outlive it.
    b.direct = [&] { return setuplink::CzytajPID(cmds, into, kPids - 1, adres, param); };
    b.handOver = [&] { return setuplink::ModulCzytajPID(cmds, adres, param); };
    b.collect = [&] { return setuplink::ModulOdbierzPID(cmds, into, kPids - 1, adres, param); };
    const TransferStep::Result r = step.block(b);
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    // A cancel that arrives while the block is finishing still counts, so it is looked at before
    // the project's records are replaced.
    if (step.cancelled())
        return Result::Cancelled;
    context_.document.pids() = read;
    // Comes after the assignment, so whoever is told finds the new records.
    context_.changed();
    step.show(1, 1, QString());
    return Result::Completed;
}

Result PidTransfer::sendPids()
{
    setuplink::SetupCommands& cmds = context_.commands;
    const PidSet pids = context_.document.pids();
    // The span views the local copy above, which has to live until sendOneBlock returns.
    const auto items = std::span<const TPIDProj>(pids.data(), pids.size());
    return sendOneBlock(
        context_,
        [&](std::uint8_t adres, const TParamTrans& param) { return setuplink::ZapiszPID(cmds, items, adres, param); },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszPID(cmds, items, adres, param);
        },
        PanelTimeout::Reported, subjectText(TransferSubject::Pid));
}

}  // namespace setup
