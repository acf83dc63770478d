/*
 * Checks alarms and special states against their limits and returns the offending values, an empty
 * list meaning that none was found. Each record type supplies only its own fields; a shared
 * template adds the relay logic and switches that both have. The table functions run the record
 * check over a whole project table and join the results.
 */
#include "setup/editors/alarms/AlarmLimits.h"

#include <QCoreApplication>

#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/alarms/AlarmEditing.h"
#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/alarms/FunctionStateEditing.h"

namespace setup {

namespace {

// A record with a relay logic and the 32 relay switches (an alarm, a special state): its
// own fields, then the relay logic, then the switches.
template <typename Record>
QVector<OutOfLimits> switchingRecordOutOfLimits(const QString& section, int number, const Record& record,
                                                std::initializer_list<FieldLimit<Record>> table)
{
    QVector<OutOfLimits> found;
    checkFields<Record>(found, section, number, record, table);
    // The top of the range is the last valid index: with three logic texts, 0 to 2 pass and 3 is
    // reported.
    checkFields<Record>(found, section, number, record,
                        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Logika przekaźników"),
                          [](const Record& r) -> qint64 { return r.relayLogic; }, 0, RelayLogicCount - 1}});
    checkRelayPattern(found, section, number, record.relays);
    return found;
}

}  // namespace

QVector<OutOfLimits> alarmOutOfLimits(const TAlarmProj& record, int number)
{
    using R = TAlarmProj;
    // The section name is translated here, while the field names are only marked for extraction.
    // The delay and status bounds are the constants that AlarmEditing::takeControls uses, so
    // changing one moves the editor and this check together.
    return switchingRecordOutOfLimits<R>(QCoreApplication::translate("setup::ValueLimits", "Alarm"), number, record,
                                         {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Opóźnienie"),
                                           [](const R& r) -> qint64 { return r.delay; }, 0, AlarmDelayMax},
                                          {QT_TRANSLATE_NOOP("setup::ValueLimits", "Status"),
                                           [](const R& r) -> qint64 { return r.status; }, 0, AlarmStatusCount - 1}});
}

QVector<OutOfLimits> specialStateOutOfLimits(const TStanSpecProj& record, int number)
{
    using R = TStanSpecProj;
    // Unlike the alarm delay, this time has a named minimum of its own instead of 0.
    return switchingRecordOutOfLimits<R>(
        QCoreApplication::translate("setup::ValueLimits", "Stan specjalny"), number, record,
        {{QT_TRANSLATE_NOOP("setup::ValueLimits", "Czas wyłączenia"),
          [](const R& r) -> qint64 { return r.switchOffTime; }, SwitchOffTimeMin, SwitchOffTimeMax}});
}

QVector<OutOfLimits> alarmTableOutOfLimits(const TProjekt& projekt)
{
    QVector<OutOfLimits> found;
    // The number reported comes from the position, not from the record's own number field: index 0
    // is reported as alarm 1. The whole table is walked, including entries beyond the rows the
    // list shows.
    for (int k = 0; k < projekt.alarms.size(); ++k)
        found += alarmOutOfLimits(projekt.alarms[k], k + 1);
    return found;
}

QVector<OutOfLimits> specialStateTableOutOfLimits(const TProjekt& projekt)
{
    QVector<OutOfLimits> found;
    // Numbered by position as well, so the third entry is reported as special state 3.
    for (int k = 0; k < projekt.specialStates.size(); ++k)
        found += specialStateOutOfLimits(projekt.specialStates[k], k + 1);
    return found;
}

}  // namespace setup
