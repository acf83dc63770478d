#pragma once

#include <QVector>

#include "setup/editors/shared/ValueLimits.h"
#include "setup/link/SideRecords.h"

// The limits of the PID dialog: type, channel, set-value source and Tp.
namespace setup {

QVector<OutOfLimits> pidOutOfLimits(const TPIDProj& record, int number);
// The project's five PID records, record by record.
QVector<OutOfLimits> pidTableOutOfLimits(const PidSet& pids);

}  // namespace setup
