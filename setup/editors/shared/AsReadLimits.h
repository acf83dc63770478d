#pragma once

#include <functional>
#include <utility>

#include <QVector>

#include "common/records/Projekt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/editors/shared/ValueLimits.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/ProjectAsRead.h"

// What a send holds to the editors' limits: a value a read from the controller brought
// (or a send put there) and nobody changed since goes back as it came, whatever its limits;
// values typed, loaded from a file or taken from elsewhere are checked.
namespace setup {

// `found` less each value that `held` (the same check made on the as-read copy, for the
// records it holds) lists at the same place with the same value.
QVector<OutOfLimits> changedSinceRead(const QVector<OutOfLimits>& found, const QVector<OutOfLimits>& held);

// A section's check over the project and the PID records.
using SectionCheck = std::function<QVector<OutOfLimits>(const TProjekt&, const PidSet&)>;

// The values of one section outside their limits in the working copy that differ from the
// as-read copy (all of them for the records a read never brought).
QVector<OutOfLimits> sectionOutOfLimits(setuplink::TransferSection section, const SectionCheck& check,
                                        const TProjekt& projekt, const PidSet& pids,
                                        const setuplink::ProjectAsRead& asRead);

// Before a section list's send: true (after the refusal message) when the project holds a
// value of the section outside its limits that the controller does not hold, or one its
// wire field cannot carry.
bool sendRefusedForLimits(const EditorContext& context, setuplink::TransferSection section, const SectionCheck& check);
// After a section list's read or send: when it went through, the controller holds records
// 1..upTo of the section (all of them when upTo is below 0) as the project now does.
// Gives `result` back.
template <typename Result>
Result controllerHoldsSection(const EditorContext& context, setuplink::TransferSection section, Result result,
                              int upTo = -1)
{
    if (result == Result::Completed)
        context.asRead.take(section, context.document.projekt(), context.document.pids(), upTo);
    return result;
}

// A single record's values outside their limits (`check(record, number)`) that differ from
// the as-read copy's record in the same slot of `table`.
template <typename Record, typename Check>
QVector<OutOfLimits> recordOutOfLimits(const EditorContext& context, setuplink::TransferSection section,
                                       QVector<Record> TProjekt::*table, const Record& record, Check check)
{
    const int number = record.number;
    const QVector<OutOfLimits> found = check(record, number);
    const QVector<Record>& held = context.asRead.projekt().*table;
    if (found.isEmpty() || !context.asRead.holds(section, number) || number < 1 || number > held.size())
        return found;
    return changedSinceRead(found, check(held[number - 1], number));
}

// After a single record's read or send: when it went through, the controller holds `record`
// in its slot of `table`. Gives `result` back.
template <typename Record, typename Result>
Result controllerHoldsRecord(const EditorContext& context, setuplink::TransferSection section,
                             QVector<Record> TProjekt::*table, const Record& record, Result result)
{
    if (result == Result::Completed && record.number >= 1) {
        QVector<Record> rows(record.number);
        rows[record.number - 1] = record;
        TProjekt carrier;
        carrier.*table = std::move(rows);
        context.asRead.takeRecord(section, record.number, carrier, context.document.pids());
    }
    return result;
}

}  // namespace setup
