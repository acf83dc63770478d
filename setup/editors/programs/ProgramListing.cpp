/*
 * Works on the project's program table in place: the program at index i is listed as number i + 1,
 * whatever number the record itself carries. Single edits go through a copy and the opener the
 * caller passes in, whole-table transfers through ProgramTransfer, whose result then goes to
 * controllerHoldsSection. No second copy of the table is kept, so a read that stops midway leaves
 * the programs already received in the project.
 */
#include "setup/editors/programs/ProgramListing.h"

#include "common/prompt/Prompt.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/programs/ProgramEditing.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/SectionFile.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/programs/ProgramLimits.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

}  // namespace

QString ProgramListing::subject()
{
    return subjectText(TransferSubject::Programs);
}

ProgramListing::ProgramListing(const EditorContext& context)
    : context_(context)
{
}

int ProgramListing::rowCount() const
{
    // The smaller of the two counts keeps every listed row inside the vector; load and save rely
    // on it when they index programs directly.
    return std::min(context_.build.programsShown, int(context_.document.projekt().programs.size()));
}

int ProgramListing::number(int row) const
{
    return row + 1;
}

QString ProgramListing::name(int row) const
{
    const auto& programs = context_.document.projekt().programs;
    if (row < 0 || row >= programs.size())
        return {};
    return text::decode(text::ansiPageOf(context_.settings.codePage), programs[row].name);
}

QStringList ProgramListing::rowTexts(int row) const
{
    return {QString::number(number(row)), name(row)};
}

bool ProgramListing::edit(int nr, const ProgramOpener& opener)
{
    auto& programs = context_.document.projekt().programs;
    return editNumberedSlotCopy(context_, programs, nr, int(programs.size()), opener);
}

ProgramTransferResult ProgramListing::read()
{
    ProgramTransfer transfer(context_);
    // readPrograms runs first, as an argument, so the project already holds what was read when the
    // result is handled, even if a cancelled run replaced only some slots.
    return controllerHoldsSection(context_, S::Programs, transfer.readPrograms(), context_.build.programsShown);
}

ProgramTransferResult ProgramListing::send()
{
    const BuildProfile& build = context_.build;
    // Checked before a transfer object exists, so a refused send causes no bus traffic.
    if (sendRefusedForLimits(context_, S::Programs,
                             [&build](const TProjekt& p, const PidSet&) { return programTableOutOfLimits(build, p); }))
        return ProgramTransferResult::Refused;
    ProgramTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Programs, transfer.sendPrograms(), context_.build.programsShown);
}

bool ProgramListing::load(const QString& path)
{
    QList<QByteArray> records;
    QString error;
    const int capacity = context_.build.stepsPerProgram;
    // Asking for at most rowCount() records keeps the indexing below in range.
    if (!loadSectionFile(path, TProgramProj::sizeFor(capacity), rowCount(), records, error)) {
        reportFileError(context_, false, path, error);
        return false;
    }
    auto& programs = context_.document.projekt().programs;
    for (int i = 0; i < records.size(); ++i)
        programs[i] = TProgramProj::unpack(records[i], 0, capacity);
    if (!records.isEmpty())
        context_.changed();
    QVector<OutOfLimits> found;
    for (int i = 0; i < records.size(); ++i) {
        // The limits are judged on a copy numbered by its slot, because the number selects the
        // process table and appears in the message. A record stored with the washing program's
        // number would otherwise be checked against the washing processes.
        TProgramProj numbered = programs[i];
        numbered.number = i + 1;
        found += programOutOfLimits(context_.build, numbered);
    }
    if (!found.isEmpty())
        context_.prompt.ownMessage(openedOutOfLimitsText(path, found));
    return true;
}

bool ProgramListing::save(const QString& path)
{
    QList<QByteArray> records;
    const auto& programs = context_.document.projekt().programs;
    // Records are written by position, so a later load puts them back into the same slots.
    for (int i = 0; i < rowCount(); ++i)
        records << programs[i].pack();
    const QString error = saveSectionFile(path, records);
    if (!error.isEmpty()) {
        reportFileError(context_, true, path, error);
        return false;
    }
    return true;
}

report::SiatkaDoDruku ProgramListing::printout(const QString& title, const QStringList& columnTitles) const
{
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); }, {50, 380});
}

}  // namespace setup
