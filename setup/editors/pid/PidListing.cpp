/*
 * Turns PID records into list texts and dialog values and back, and guards their way to the
 * controller. The list reads the document's records afresh on each call and keeps no copy, so
 * texts follow an edit or a read at once. Sending passes the limit check before a transfer is
 * made.
 */
#include "setup/editors/pid/PidListing.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/pid/PidLimits.h"

#include <cmath>

#include <QLocale>
#include "setup/editors/shared/AsReadLimits.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

constexpr double kXpScale = 10.0;  // Xp is kept in tenths of a percent

// Fifteen significant digits without trailing zeros, so 0.1 shows as 0.1 and not as its binary
// tail.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

}  // namespace

PidDialogValues PidDialogValues::of(const TPIDProj& r)
{
    PidDialogValues v;
    v.type = r.type;
    v.channel = r.channel;
    v.source = r.setValueSource;
    v.tp = int(std::nearbyint(r.tp));
    v.xp = r.xp / kXpScale;
    v.ti = r.ti;
    v.td = r.td;
    v.to = r.to;
    return v;
}

// A box without a selection gives index -1, which would wrap to 65535 in a quint16; max turns it
// into 0. Xp goes back to tenths: 12.3 is stored as 123.
void PidDialogValues::storeInto(TPIDProj& r) const
{
    r.type = quint16(std::max(0, type));
    r.channel = quint16(std::max(0, channel));
    r.setValueSource = quint16(std::max(0, source));
    r.tp = tp;
    r.xp = std::nearbyint(xp * kXpScale);
    r.ti = ti;
    r.td = td;
    r.to = to;
}

QString decimalText(double value)
{
    return numberText(value);
}

std::optional<double> decimalValue(const QString& typed)
{
    bool ok = false;
    // The C locale makes the dot the decimal separator whatever the user's system uses.
    const double v = QLocale::c().toDouble(typed.trimmed(), &ok);
    // Qt also parses inf and nan as numbers, so they are refused here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

PidListing::PidListing(const EditorContext& context)
    : context_(context)
{
}

QStringList PidListing::rowTexts(int row) const
{
    const PidSet& pids = context_.document.pids();
    if (row < 0 || row >= int(pids.size()))
        return {};
    const TPIDProj& p = pids[std::size_t(row)];
    // Xp is rounded before the division: a stored 123.4 lists as 12.3, while the dialog would show
    // 12.34.
    return {QString::number(row + 1),
            QString::number(p.type),
            QString::number(p.channel),
            QString::number(p.setValueSource),
            numberText(p.tp),
            QString::number(std::nearbyint(p.xp) / kXpScale, 'f', 1),
            numberText(p.ti),
            numberText(p.td),
            numberText(p.to)};
}

bool PidListing::edit(int nr, const PidOpener& opener)
{
    // Here nr counts from 1, so callers add one to the grid row.
    return editSlotCopy(context_, context_.document.pids(), nr, rowCount(), opener);
}

SectionTransferResult PidListing::read()
{
    PidTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Pid, transfer.readPids());
}

SectionTransferResult PidListing::send()
{
    if (sendRefusedForLimits(context_, S::Pid,
                             [](const TProjekt&, const PidSet& pids) { return pidTableOutOfLimits(pids); }))
        return SectionTransferResult::Failed;
    PidTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Pid, transfer.sendPids());
}

report::SiatkaDoDruku PidListing::printout(const QString& title, const QStringList& columnTitles) const
{
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); });
}

}  // namespace setup
