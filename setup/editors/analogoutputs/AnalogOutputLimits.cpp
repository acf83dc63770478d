/*
 * Compares analog-output records with the ranges the output window can represent and collects the
 * fields that fall outside. The table function walks the project's outputs in order and joins what
 * the single-record function finds, so both use one set of ranges. Index fields are bounded by the
 * length of their choice lists, value fields by the maximum of the window's number boxes. The
 * records are only read.
 */
#include "setup/editors/analogoutputs/AnalogOutputLimits.h"

#include <QCoreApplication>

#include "setup/editors/analogoutputs/AnalogOutputEditing.h"
#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/shared/RelayChoices.h"

namespace setup {

QVector<OutOfLimits> analogOutputOutOfLimits(const TWyjscieAnalogoweProj& record, int number)
{
    QVector<OutOfLimits> found;
    using R = TWyjscieAnalogoweProj;
    // The window's spin boxes use the same constant, so a stored 10000 is reported here and could
    // not be shown there either.
    const qint64 top = AnalogValueBoxMax;
    // Each entry gives a label, a reader and the lowest and highest allowed value, both allowed
    // themselves: three output types give 0..2. The readers widen to qint64 so that fields of
    // different integer types fit one list. The channel and source bounds come from the lists that
    // fill the combo boxes, so a longer list widens the check too.
    checkFields<R>(found, QCoreApplication::translate("setup::ValueLimits", "Wyjście analogowe"), number, record,
                   {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ wyjścia"),
                     [](const R& r) -> qint64 { return r.outputType; }, 0, AnalogOutputTypeCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"),
                     [](const R& r) -> qint64 { return r.channel; }, 0, measurementChannels().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana"),
                     [](const R& r) -> qint64 { return r.setValueSource; }, 0, setValueSources().size() - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Nr PID"),
                     [](const R& r) -> qint64 { return r.pidNumber; }, 0, BuildProfile::PidCount - 1},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 0V"),
                     [](const R& r) -> qint64 { return r.valueAt0V; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 10V"),
                     [](const R& r) -> qint64 { return r.valueAt10V; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla STOP"),
                     [](const R& r) -> qint64 { return r.stopValue; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla PAUZA"),
                     [](const R& r) -> qint64 { return r.pauseValue; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F1"),
                     [](const R& r) -> qint64 { return r.functionValues[0]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F2"),
                     [](const R& r) -> qint64 { return r.functionValues[1]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F3"),
                     [](const R& r) -> qint64 { return r.functionValues[2]; }, 0, top},
                    {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F4"),
                     [](const R& r) -> qint64 { return r.functionValues[3]; }, 0, top}});
    return found;
}

QVector<OutOfLimits> analogOutputTableOutOfLimits(const TProjekt& projekt)
{
    QVector<OutOfLimits> found;
    // Outputs are numbered from 1 in the findings, so the record at index 0 is reported as output
    // 1.
    for (int k = 0; k < projekt.analogOutputs.size(); ++k)
        found += analogOutputOutOfLimits(projekt.analogOutputs[k], k + 1);
    return found;
}

}  // namespace setup
