/*
 * Finds out whether a read would overwrite values kept nowhere else, and notes which values a file
 * now holds. The checks compare the project, or a window's own copy of it, with the two copies
 * from keptCopies; the caller passes the result to readMayReplaceEdits, which turns it into a
 * question. After a file is loaded or saved, nowOnDisk brings the document's disk copy up to date,
 * so later checks find those records there.
 */
#include "setup/editors/shared/ReadOverEdits.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"

namespace setup {

setuplink::KeptCopies keptCopies(const EditorContext& context)
{
    return {context.asRead, context.document.onDisk()};
}

bool readMayReplaceEdits(ui::Prompt& prompt, bool edits)
{
    if (!edits)
        return true;
    // Only kOwnYes lets the read go on; any other result counts as a refusal.
    return prompt.ownYesNo(QCoreApplication::translate(
               "setup::ReadOverEdits",
               "Odczyt ze sterownika zastąpi zmiany, których nie wysłano do sterownika i nie zapisano w pliku. "
               "Czytać?"))
        == ui::kOwnYes;
}

bool readMayReplaceEdits(const EditorContext& context, bool edits)
{
    return readMayReplaceEdits(context.prompt, edits);
}

bool sectionHoldsEdits(const EditorContext& context, setuplink::TransferSection section, int upTo)
{
    return copyHoldsEdits(context, section, context.document.projekt(), context.document.pids(), upTo);
}

bool copyHoldsEdits(const EditorContext& context, setuplink::TransferSection section, const TProjekt& copy,
                    const PidSet& pids, int upTo)
{
    return setuplink::sectionHoldsEdits(keptCopies(context), section, copy, pids, upTo);
}

void nowOnDisk(const EditorContext& context, setuplink::TransferSection section, const TProjekt& from,
               const PidSet& pids, int first, int last)
{
    // Held by reference, so the copy lands in the document's own disk state that keptCopies hands
    // out.
    ProjectOnDisk& disk = context.document.onDisk();
    setuplink::copySectionRecords(section, from, pids, first, last, disk.projekt, disk.pids);
}

void sectionNowOnDisk(const EditorContext& context, setuplink::TransferSection section, int upTo)
{
    const TProjekt& p = context.document.projekt();
    const int count = setuplink::sectionRecordCount(section, p);
    // The washing program is numbered from 0, the other sections from 1. A larger upTo is cut to
    // the count: 40 with 32 records ends at 32.
    nowOnDisk(context, section, p, context.document.pids(),
              section == setuplink::TransferSection::WashingProgram ? 0 : 1, upTo < 0 ? count : std::min(upTo, count));
}

}  // namespace setup
