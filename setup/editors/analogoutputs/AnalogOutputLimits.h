#pragma once

#include <QVector>

#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the analog-output editor: the output's type, channel, set-value source,
// PID number and its values.
namespace setup {

QVector<OutOfLimits> analogOutputOutOfLimits(const TWyjscieAnalogoweProj& record, int number);
// The project's analog outputs, record by record.
QVector<OutOfLimits> analogOutputTableOutOfLimits(const TProjekt& projekt);

}  // namespace setup
