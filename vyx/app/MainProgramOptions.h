#pragma once

#include <QStringList>

#include "vyx/app/ProgramBody.h"

namespace vyxapp {

// The options main() runs the program body with: the command line, and the start-up
// login of the user kept in "vyx3.ini" as a typed one would log in. The bus master
// gets the serial line of the COMn map (no port of its own is given).
ProgramOptions mainProgramOptions(const QStringList& arguments);

}  // namespace vyxapp
