/*
 * Collects the PID values that lie outside what the dialog can hold, as entries for a report. The
 * list-index limits come from the same choice lists that fill the dialog's boxes, so a longer list
 * widens the check too.
 */
#include "setup/editors/pid/PidLimits.h"

#include <QCoreApplication>

#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/pid/PidListing.h"
#include "setup/editors/shared/RelayChoices.h"

namespace setup {

// The Tp test is a negated range, so a NaN is reported as well; 9999 passes and 9999.5 does not.
QVector<OutOfLimits> pidOutOfLimits(const TPIDProj& record, int number)
{
    QVector<OutOfLimits> found;
    using R = TPIDProj;
    const QString section = QCoreApplication::translate("setup::ValueLimits", "PID");
    // Both bounds are inclusive: with a PidTypeCount of 2 the accepted types are 0 and 1.
    checkFields<R>(found, section, number, record,
                   {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ"), [](const R& r) -> qint64 { return r.type; }, 0,
                     PidTypeCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"),
                     [](const R& r) -> qint64 { return r.channel; }, 0, measurementChannels().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Zadane"),
                     [](const R& r) -> qint64 { return r.setValueSource; }, 0, setValueSources().size() - 1}});
    // Tp is kept as a real number; the dialog edits whole seconds.
    if (!(record.tp >= 0 && record.tp <= PidTpMax))
        found.append({section, number, 0, QCoreApplication::translate("setup::ValueLimits", "Tp"),
                      QString::number(record.tp), QStringLiteral("0"), QString::number(PidTpMax)});
    return found;
}

QVector<OutOfLimits> pidTableOutOfLimits(const PidSet& pids)
{
    QVector<OutOfLimits> found;
    // Records are reported from 1, as in the list's first column.
    for (std::size_t k = 0; k < pids.size(); ++k)
        found += pidOutOfLimits(pids[k], int(k) + 1);
    return found;
}

}  // namespace setup
