#pragma once

#include <QString>

#include "common/records/BuildProfile.h"

// The build's own text of a typed value that is not a number, as the number boxes of
// the program and PID editors show it.
namespace setup {

QString notNumericText(BuildKind build);

}  // namespace setup
