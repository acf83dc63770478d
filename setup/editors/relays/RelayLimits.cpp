/*
 * Compares relay records with the ranges the relay editor allows and collects the values outside
 * them. A record first goes through a table of plain field ranges, then through a check of its
 * input index, whose upper bound depends on the regulator type. The table function runs this over
 * a project's relays and joins the results; nothing is corrected.
 */
#include "setup/editors/relays/RelayLimits.h"

#include <QCoreApplication>

#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/shared/RelayChoices.h"

namespace setup {

namespace {

constexpr int kRelayInputShift = 8;

}  // namespace

QVector<OutOfLimits> relayOutOfLimits(const BuildProfile& build, const TPrzekaznikProj& record, int number)
{
    QVector<OutOfLimits> found;
    const QString section = QCoreApplication::translate("setup::ValueLimits", "Przekaźnik");
    using R = TPrzekaznikProj;
    // Each row holds a title, a getter and the lowest and highest value allowed. Choice fields are
    // list indexes, so their top is the count minus one. The whole input word is checked besides
    // its source byte, because the masks drop higher bits: 0x10203 reads as source 2 and input 3,
    // yet exceeds 0xFFFF.
    checkFields<R>(
        found, section, number, record,
        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ czasowy"), [](const R& r) -> qint64 { return r.timingType; }, 0,
          timingTypeCount(build) - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Ta"), [](const R& r) -> qint64 { return r.timeA; }, 0, RelayTimeMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Tb"), [](const R& r) -> qint64 { return r.timeB; }, 0, RelayTimeMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ regulatora"),
          [](const R& r) -> qint64 { return r.regulatorType; }, 0, RegulatorTypeCount - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana"),
          [](const R& r) -> qint64 { return (r.inputWord >> kRelayInputShift) & 0xFF; }, 0,
          setValueSources().size() - 1},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "Słowo wejścia"), [](const R& r) -> qint64 { return r.inputWord; }, 0,
          0xFFFF},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P5"), [](const R& r) -> qint64 { return r.offset; },
          -RelayOffsetLimit, RelayOffsetLimit},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P6"), [](const R& r) -> qint64 { return r.window; }, 0,
          RelayHysteresisMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P7"), [](const R& r) -> qint64 { return r.lowerHysteresis; }, 0,
          RelayHysteresisMax},
         {QT_TRANSLATE_NOOP("setup::ValueLimits", "P8"), [](const R& r) -> qint64 { return r.upperHysteresis; }, 0,
          RelayHysteresisMax}});
    // The input the low byte picks depends on the regulator type.
    if (record.regulatorType >= 0 && record.regulatorType < RegulatorTypeCount) {
        // Without a valid regulator type there is no list to measure against, and the table above
        // has already covered that type.
        const int inputs = int(relayInputs(relayInputKindOf(record.regulatorType)).size());
        const int input = record.inputWord & 0xFF;
        if (input >= inputs)
            found.append({section, number, 0, QCoreApplication::translate("setup::ValueLimits", "Wejście"),
                          QString::number(input), QStringLiteral("0"), QString::number(inputs - 1)});
    }
    return found;
}

QVector<OutOfLimits> relayTableOutOfLimits(const BuildProfile& build, const TProjekt& projekt)
{
    QVector<OutOfLimits> found;
    // Relay numbers start at 1, so index 0 is reported as relay 1.
    for (int k = 0; k < projekt.relays.size(); ++k)
        found += relayOutOfLimits(build, projekt.relays[k], k + 1);
    return found;
}

}  // namespace setup
