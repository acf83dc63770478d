/*
 * Moves the relay table between the project and the controller in blocks of kRelaysPerBlock
 * records, over the direct or the module link. Reading writes straight into the project's vector,
 * so blocks received before a failure or a cancel stay there. Builds with relay icon commands
 * transfer the icons as well, and the outcome of that part does not alter the result.
 */
#include "setup/editors/RelayTransfer.h"

#include <span>

#include "setup/link/bus/RelayCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/TransferGroups.h"

namespace setup {

namespace {

using Result = SectionTransferResult;
using setuplink::kRelaysPerBlock;

}  // namespace

RelayTransfer::RelayTransfer(const EditorContext& context)
    : context_(context)
{
}

Result RelayTransfer::readRelays()
{
    TransferStep step(context_);
    // Comes before connection() is used, since this is what takes the connection values.
    step.prepare();
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    QVector<TPrzekaznikProj>& relays = context_.document.projekt().relays;
    const int count = std::min(int(ProjectLayout::RelayCount), int(relays.size()));
    bool changed = false;
    const Result result = step.eachBlock(setuplink::groupCount(count, kRelaysPerBlock), [&](int g) {
        const int first = g * kRelaysPerBlock;
        // The last block may be short: with 32 relays and blocks of 5, g = 6 would start at 30 and
        // get min(5, 2) = 2 records.
        const auto into
            = std::span<TPrzekaznikProj>(relays.data() + first, std::size_t(std::min(kRelaysPerBlock, count - first)));
        TransferStep::Block b;
        // These calls capture the loop's locals by reference, so the block must not be kept beyond
        // this iteration.
        b.direct = [&] { return setuplink::CzytajPrzekazniki(cmds, into, kRelaysPerBlock - 1, g, adres, param); };
        b.handOver = [&] { return setuplink::ModulCzytajPrzekazniki(cmds, g, adres, param); };
        b.collect
            = [&] { return setuplink::ModulOdbierzPrzekazniki(cmds, into, kRelaysPerBlock - 1, g, adres, param); };
        const TransferStep::Result r = step.block(b);
        // Set whatever r says, so a read that fails in its first block still marks the project as
        // changed.
        changed = true;
        return r;
    });
    if (result == Result::Completed && context_.build.hasRelayIconCommands)
        setuplink::CzytajIkonyPrzekaznikow(cmds, context_.document.relayIcons(), adres, param);  // failure ignored
    if (changed)
        context_.changed();
    return result;
}

Result RelayTransfer::sendRelays()
{
    QVector<TPrzekaznikProj>& relays = context_.document.projekt().relays;
    setuplink::SetupCommands& cmds = context_.commands;
    return sendGroups<TPrzekaznikProj>(
        context_, relays, std::min(int(ProjectLayout::RelayCount), int(relays.size())), kRelaysPerBlock,
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszPrzekazniki(cmds, items, g, adres, param);
        },
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszPrzekazniki(cmds, items, g, adres, param);
        },
        PanelTimeout::Reported,
        [&](TransferStep& step) {
            if (!context_.build.hasRelayIconCommands)
                return;
            RelayIcons& icons = context_.document.relayIcons();
            // Done on the document's own icons, not on a copy: an icon number at or above the
            // limit stays replaced after the send. The values are unsigned, so no lower bound is
            // needed.
            for (quint8& icon : icons)
                if (icon >= RelayIconLimit)
                    icon = RelayIconFallback;
            // Its result is not looked at.
            setuplink::ZapiszIkonyPrzekaznikow(cmds, icons, step.connection().adres, step.connection().param);
        });
}

}  // namespace setup
