/*
 * Decides which out-of-limit values hold back a send. The section's check runs on the working copy
 * and again on the as-read copy, and findings that match in both are dropped. What is left goes to
 * the refusal message.
 */
#include "setup/editors/shared/AsReadLimits.h"

#include "setup/link/bus/ProjectWireCheck.h"

#include <algorithm>

#include <QSet>
#include <QStringList>

namespace setup {

namespace {

// Where a value lies and what it is: equal for the same value at the same place.
QString placeAndValue(const OutOfLimits& v)
{
    // The separator keeps neighbouring numbers apart: record 1, step 23 and record 12, step 3
    // would otherwise both read 123.
    return QStringList{v.section, QString::number(v.record), QString::number(v.step), v.field, v.value}.join(
        QChar(0x1F));
}

}  // namespace

QVector<OutOfLimits> changedSinceRead(const QVector<OutOfLimits>& found, const QVector<OutOfLimits>& held)
{
    QSet<QString> kept;
    for (const OutOfLimits& h : held)
        kept.insert(placeAndValue(h));
    QVector<OutOfLimits> changed;
    for (const OutOfLimits& v : found)
        if (!kept.contains(placeAndValue(v)))
            changed.append(v);
    return changed;
}

QVector<OutOfLimits> sectionOutOfLimits(setuplink::TransferSection section, const SectionCheck& check,
                                        const TProjekt& projekt, const PidSet& pids,
                                        const setuplink::ProjectAsRead& asRead)
{
    const QVector<OutOfLimits> found = check(projekt, pids);
    // With nothing found, or nothing of the section held, there is nothing to subtract and the
    // second check is spared.
    if (found.isEmpty() || !asRead.holdsAny(section))
        return found;
    QVector<OutOfLimits> held = check(asRead.projekt(), asRead.pids());
    // Records the as-read copy does not hold must not excuse anything, so their findings are
    // removed before the comparison.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const OutOfLimits& h) { return !asRead.holds(section, h.record); }),
               held.end());
    return changedSinceRead(found, held);
}

bool sendRefusedForLimits(const EditorContext& context, setuplink::TransferSection section, const SectionCheck& check)
{
    // The wire check runs only when the limits did not already refuse, so one refusal ends the
    // test.
    return refusedForLimits(
               context.prompt,
               sectionOutOfLimits(section, check, context.document.projekt(), context.document.pids(), context.asRead))
        || setuplink::projectRefusedForWire(context.prompt, context.build.kind, context.document.projekt(),
                                            context.document.pids(), {section});
}

}  // namespace setup
