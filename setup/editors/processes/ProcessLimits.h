#pragma once

#include <QVector>

#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the process editors: the end condition and the relay switches of a
// technological or washing process.
namespace setup {

QVector<OutOfLimits> processOutOfLimits(const TProcesProj& record, bool washing, int number);
// The project's process table (or washing-process table), record by record.
QVector<OutOfLimits> processTableOutOfLimits(const TProjekt& projekt, bool washing);

}  // namespace setup
