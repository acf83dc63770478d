/*
 * Collects the values of process records that lie outside their limits, for one record or for a
 * whole table, which goes through the one-record check.
 */
#include "setup/editors/processes/ProcessLimits.h"

#include <QCoreApplication>

#include "setup/editors/shared/FieldLimit.h"

namespace setup {

QVector<OutOfLimits> processOutOfLimits(const TProcesProj& record, bool washing, int number)
{
    QVector<OutOfLimits> found;
    const QString section = washing ? QCoreApplication::translate("setup::ValueLimits", "Proces mycia")
                                    : QCoreApplication::translate("setup::ValueLimits", "Proces");
    // 0 to 24 are the indexes of the 25 end-condition texts, so a stored 25 is reported.
    checkFields<TProcesProj>(found, section, number, record,
                             {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Warunek końca"),
                               [](const TProcesProj& r) -> qint64 { return r.endCondition; }, 0, 24}});
    checkRelayPattern(found, section, number, record.relays);
    return found;
}

QVector<OutOfLimits> processTableOutOfLimits(const TProjekt& projekt, bool washing)
{
    const QVector<TProcesProj>& table = washing ? projekt.washingProcesses : projekt.processes;
    QVector<OutOfLimits> found;
    // The number reported is the place in the table counted from 1, not the record's own number
    // field.
    for (int k = 0; k < table.size(); ++k)
        found += processOutOfLimits(table[k], washing, k + 1);
    return found;
}

}  // namespace setup
