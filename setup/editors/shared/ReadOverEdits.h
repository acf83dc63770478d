#pragma once

#include "common/records/Projekt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/link/bus/UnkeptEdits.h"

// No read from the controller replaces an edit without a question. An edit is a value, in
// the project or in a window's own copy, kept nowhere a read does not reach: neither the
// controller holds it (as far as the tool knows) nor a file on disk (the project file as
// opened or saved, a section or record file as loaded or saved). Before such a read the
// tool's own yes/no box asks; "No" leaves everything as it was.
namespace setup {

// Where the editors' values may be kept: the controller's copy and the disk's.
setuplink::KeptCopies keptCopies(const EditorContext& context);

// True when the read may go on: at once without `edits`, otherwise when the user answers
// yes to the question.
bool readMayReplaceEdits(ui::Prompt& prompt, bool edits);
bool readMayReplaceEdits(const EditorContext& context, bool edits);

// Whether records 1..upTo of a section of the project (all when upTo is below 0) hold edits.
bool sectionHoldsEdits(const EditorContext& context, setuplink::TransferSection section, int upTo = -1);
// Whether `copy`, a project carrying a window's own records of a section (records
// 1..upTo, all when upTo is below 0), holds edits.
bool copyHoldsEdits(const EditorContext& context, setuplink::TransferSection section, const TProjekt& copy,
                    const PidSet& pids, int upTo = -1);

// Records first..last of a section (the washing program: 0), as `from` holds them, are in a
// file on disk now: loaded from it or saved into it.
void nowOnDisk(const EditorContext& context, setuplink::TransferSection section, const TProjekt& from,
               const PidSet& pids, int first, int last);
// Records 1..upTo of a section of the project (all when upTo is below 0) are in a file now.
void sectionNowOnDisk(const EditorContext& context, setuplink::TransferSection section, int upTo = -1);

// A project that carries only `record` in its slot of `table` (its number, 1 and up).
template <typename Record>
TProjekt carrying(QVector<Record> TProjekt::*table, const Record& record)
{
    TProjekt carrier;
    const int number = std::max(1, int(record.number));
    (carrier.*table).resize(number);
    (carrier.*table)[number - 1] = record;
    return carrier;
}

// Whether a window's own copy of one record of `table` (in the slot of its number) is an
// edit: neither the controller's record in that slot nor the disk's holds what it holds
// (their numbers aside: the window's copy carries its slot's number).
template <typename Record>
bool recordHoldsEdits(const EditorContext& context, setuplink::TransferSection section,
                      QVector<Record> TProjekt::*table, const Record& record)
{
    const int number = std::max(1, int(record.number));
    const QByteArray bytes = setuplink::recordBytes(record);
    const auto holds = [&](const TProjekt& kept) {
        const QVector<Record>& records = kept.*table;
        if (number > records.size())
            return false;
        Record same = records[number - 1];
        same.number = record.number;
        return setuplink::recordBytes(same) == bytes;
    };
    return !(context.asRead.holds(section, number) && holds(context.asRead.projekt()))
        && !holds(context.document.onDisk().projekt);
}

// A window's own record of `table` is in a file now.
template <typename Record>
void recordNowOnDisk(const EditorContext& context, setuplink::TransferSection section, QVector<Record> TProjekt::*table,
                     const Record& record)
{
    const int number = std::max(1, int(record.number));
    nowOnDisk(context, section, carrying(table, record), {}, number, number);
}

}  // namespace setup
