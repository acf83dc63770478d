#pragma once

#include <QVector>

#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the alarm and special-state editors: their own fields, the relay logic
// and the 32 relay switches.
namespace setup {

QVector<OutOfLimits> alarmOutOfLimits(const TAlarmProj& record, int number);
QVector<OutOfLimits> specialStateOutOfLimits(const TStanSpecProj& record, int number);
// The project's alarm and special-state tables, record by record.
QVector<OutOfLimits> alarmTableOutOfLimits(const TProjekt& projekt);
QVector<OutOfLimits> specialStateTableOutOfLimits(const TProjekt& projekt);

}  // namespace setup
