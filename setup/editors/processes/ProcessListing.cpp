/*
 * Serves the rows, texts and printout of one process table and moves that table between the
 * project, a file and the controller. The washing flag fixed at construction picks the table, its
 * row limit and its section. No records are cached: table() looks them up in the open project, so
 * edits, loads and reads show at the next query. A send passes the limit check first, and
 * ProcessTransfer does the exchange.
 */
#include "setup/editors/processes/ProcessListing.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/shared/SectionTableFiles.h"
#include "setup/editors/processes/ProcessLimits.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

}  // namespace

QString ProcessListing::subject() const
{
    return subjectText(washing_ ? TransferSubject::WashingProcesses : TransferSubject::Processes);
}

ProcessListing::ProcessListing(const EditorContext& context, bool washing)
    : context_(context)
    , washing_(washing)
{
}

QVector<TProcesProj>& ProcessListing::table() const
{
    TProjekt& p = context_.document.projekt();
    return washing_ ? p.washingProcesses : p.processes;
}

// The smaller of the build's count and the real table size: a build of 40 over 32 records lists
// 32.
int ProcessListing::rowCount() const
{
    const int size = washing_ ? context_.build.washingProcessCount : context_.build.processCount;
    return std::min(size, int(table().size()));
}

int ProcessListing::number(int row) const
{
    return row + 1;
}

QString ProcessListing::name(int row) const
{
    const auto& list = table();
    if (row < 0 || row >= list.size())
        return {};
    return text::decode(text::ansiPageOf(context_.settings.codePage), list[row].name);
}

// Stored 0 is shown as 1 and stored 24 as 25; 0 stands for a row outside the table.
int ProcessListing::endConditionColumn(int row) const
{
    const auto& list = table();
    return row >= 0 && row < list.size() ? list[row].endCondition + 1 : 0;
}

bool ProcessListing::hasEndConditionColumn() const
{
    return context_.build.kind == BuildKind::SetupQvex500;
}

QStringList ProcessListing::rowTexts(int row) const
{
    QStringList texts{QString::number(number(row)), name(row)};
    if (hasEndConditionColumn())
        texts << QString::number(endConditionColumn(row));
    return texts;
}

// nr is number(row), not the row itself: the first row is slot 1.
bool ProcessListing::edit(int nr, const ProcessOpener& opener)
{
    return editNumberedSlotCopy(context_, table(), nr, rowCount(), opener);
}

SectionTransferResult ProcessListing::read()
{
    ProcessTransfer transfer(context_, washing_);
    return controllerHoldsSection(context_, section(), transfer.readProcesses());
}

SectionTransferResult ProcessListing::send()
{
    const bool washing = washing_;
    // Only this list's own table is checked, and a refusal returns before any process command is
    // issued.
    if (sendRefusedForLimits(context_, section(), [washing](const TProjekt& p, const PidSet&) {
            return processTableOutOfLimits(p, washing);
        }))
        return SectionTransferResult::Failed;
    ProcessTransfer transfer(context_, washing_);
    return controllerHoldsSection(context_, section(), transfer.sendProcesses());
}

bool ProcessListing::load(const QString& path)
{
    return loadTable(context_, path, table(), rowCount());
}

bool ProcessListing::save(const QString& path)
{
    return saveRecords<TProcesProj>(context_, path, table(), rowCount());
}

// The widths follow the same test as rowTexts, so columnTitles must have three entries in the
// first build and two otherwise.
report::SiatkaDoDruku ProcessListing::printout(const QString& title, const QStringList& columnTitles) const
{
    return listPrintout(
        title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); },
        hasEndConditionColumn() ? QList<int>{50, 380, 80} : QList<int>{50, 380});
}

}  // namespace setup
