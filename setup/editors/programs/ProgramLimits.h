#pragma once

#include <QString>
#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the program editor: each step's columns in the build's ranges, the
// process number a step names within the build's process table.
namespace setup {

// The name a program step column's values go by in the messages ("Temp. komory").
QString programFieldName(int column);
QVector<OutOfLimits> programOutOfLimits(const BuildProfile& build, const TProgramProj& program);
// The project's program slots, numbered 1..100 as the send numbers them, and its washing program.
QVector<OutOfLimits> programTableOutOfLimits(const BuildProfile& build, const TProjekt& projekt);
QVector<OutOfLimits> washingProgramOutOfLimits(const BuildProfile& build, const TProjekt& projekt);

}  // namespace setup
