#pragma once

#include <QString>
#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"
#include "setup/link/bus/WireRefusal.h"

// The limits of the program editor: each step's columns in the build's ranges, the
// process number a step names within the build's process table.
namespace setup {

// programFieldName (setup/link/bus/WireRefusal.h) names a step column's values in the messages.
QVector<OutOfLimits> programOutOfLimits(const BuildProfile& build, const TProgramProj& program);
// The project's program slots, numbered 1..100 as the send numbers them, and its washing program.
QVector<OutOfLimits> programTableOutOfLimits(const BuildProfile& build, const TProjekt& projekt);
QVector<OutOfLimits> washingProgramOutOfLimits(const BuildProfile& build, const TProjekt& projekt);

}  // namespace setup
