/*
 * Moves the relay table between the project and the controller in blocks, through the shared group
 * routines. Each method supplies the plain and the Modul block commands and a further step for the
 * icon numbers, which does nothing in builds without icon commands. The routines are given the
 * project's table itself, not a copy.
 */
#include "setup/editors/relays/RelayTransfer.h"

#include <span>

#include "setup/editors/shared/TransferReport.h"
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
    QVector<TPrzekaznikProj>& relays = context_.document.projekt().relays;
    setuplink::SetupCommands& cmds = context_.commands;
    // The count is capped by the records present, so a short table is not overrun. A full one of
    // 32 gives five blocks of six and a last one of two.
    return readGroups(context_, relays, std::min(int(ProjectLayout::RelayCount), int(relays.size())), kRelaysPerBlock,
                      partReads(cmds, kRelaysPerBlock - 1, setuplink::CzytajPrzekazniki,
                                setuplink::ModulCzytajPrzekazniki, setuplink::ModulOdbierzPrzekazniki),
                      [&](TransferStep& step) {
                          if (!context_.build.hasRelayIconCommands)
                              return;
                          // Its failure is ignored.
                          setuplink::CzytajIkonyPrzekaznikow(cmds, context_.document.relayIcons(),
                                                             step.connection().adres, step.connection().param);
                      });
}

Result RelayTransfer::sendRelays()
{
    QVector<TPrzekaznikProj>& relays = context_.document.projekt().relays;
    setuplink::SetupCommands& cmds = context_.commands;
    return sendGroups<TPrzekaznikProj>(
        context_, relays, std::min(int(ProjectLayout::RelayCount), int(relays.size())), kRelaysPerBlock,
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            // This lambda and the next bind the command object, which gives both command variants
            // the same call shape for sendGroups.
            return setuplink::ZapiszPrzekazniki(cmds, items, g, adres, param);
        },
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszPrzekazniki(cmds, items, g, adres, param);
        },
        PanelTimeout::Reported, subjectText(TransferSubject::Relays),
        [&](TransferStep& step) {
            if (!context_.build.hasRelayIconCommands)
                return;
            RelayIcons& icons = context_.document.relayIcons();
            // The loop needs a reference: with a copy, the numbers sent below and those in the
            // project would keep their old values. The limit itself is excluded, so 19 stays and
            // 20 becomes 16.
            for (quint8& icon : icons)
                if (icon >= RelayIconLimit)
                    icon = RelayIconFallback;
            // Its result is not looked at.
            setuplink::ZapiszIkonyPrzekaznikow(cmds, icons, step.connection().adres, step.connection().param);
        });
}

}  // namespace setup
