/*
 * Serves a relay list straight from the project's relay table: texts for rows and printout,
 * editing of one relay, transfer to and from the controller, and table files. Nothing is cached,
 * so each call sees the project as it is. Row indexes start at 0 while edit takes relay numbers
 * from 1, and an edit reaches the project only after the opener accepts it.
 */
#include "setup/editors/relays/RelayListing.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/shared/SectionTableFiles.h"
#include "setup/editors/relays/RelayLimits.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

QString tenthsText(qint32 v)
{
    return QString::asprintf("%1.1f", v / 10.0);
}

}  // namespace

QString RelayListing::subject()
{
    return subjectText(TransferSubject::Relays);
}

RelayListing::RelayListing(const EditorContext& context)
    : context_(context)
{
}

int RelayListing::rowCount() const
{
    // A project holding fewer records gives a shorter list, and surplus records are not listed.
    return std::min(int(ProjectLayout::RelayCount), int(context_.document.projekt().relays.size()));
}

QStringList RelayListing::rowTexts(int row) const
{
    const auto& relays = context_.document.projekt().relays;
    if (row < 0 || row >= relays.size())
        return {};
    const TPrzekaznikProj& r = relays[row];
    // The input word is split into two columns: 773 shows as input 5, then source 3.
    return {QString::number(row + 1),
            text::decode(text::ansiPageOf(context_.settings.codePage), r.name),
            QString::number(r.timingType),
            QString::number(r.timeA),
            QString::number(r.timeB),
            QString::number(r.regulatorType),
            QString::number(r.inputWord & 0xFF),
            QString::number((r.inputWord >> 8) & 0xFF),
            tenthsText(r.offset),
            tenthsText(r.window),
            tenthsText(r.lowerHysteresis),
            tenthsText(r.upperHysteresis)};
}

bool RelayListing::edit(int nr, const RelayOpener& opener)
{
    auto& relays = context_.document.projekt().relays;
    // Numbers run from 1 to rowCount(), so 0 is refused too; the table lookups below rely on this
    // check.
    if (nr <= 0 || nr > rowCount() || !opener)
        return false;
    // The opener gets copies, so a refusal leaves the project as it was. The number is set from
    // the position in the table, whatever the record held.
    TPrzekaznikProj copy = relays[nr - 1];
    copy.number = nr;
    RelayIcons& icons = context_.document.relayIcons();
    int icon = icons[std::size_t(nr - 1)];
    if (!opener(copy, icon))
        return false;
    relays[nr - 1] = copy;
    // A negative icon is not stored, since the cast to quint8 would turn -1 into 255.
    if (context_.build.hasRelayIconFile && icon >= 0)
        icons[std::size_t(nr - 1)] = quint8(icon);
    context_.changed();
    return true;
}

SectionTransferResult RelayListing::read()
{
    RelayTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Relays, transfer.readRelays());
}

SectionTransferResult RelayListing::send()
{
    const BuildProfile& build = context_.build;
    // The limits come first: on a refusal the method ends before a transfer is even created.
    if (sendRefusedForLimits(context_, S::Relays,
                             [&build](const TProjekt& p, const PidSet&) { return relayTableOutOfLimits(build, p); }))
        return SectionTransferResult::Failed;
    RelayTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Relays, transfer.sendRelays());
}

bool RelayListing::load(const QString& path)
{
    return loadTable(context_, path, context_.document.projekt().relays, rowCount());
}

bool RelayListing::save(const QString& path)
{
    return saveRecords<TPrzekaznikProj>(context_, path, context_.document.projekt().relays, rowCount());
}

report::SiatkaDoDruku RelayListing::printout(const QString& title, const QStringList& columnTitles) const
{
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); });
}

}  // namespace setup
