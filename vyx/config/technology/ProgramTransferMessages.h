#pragma once

#include <QString>

// The closing messages of a program read from or sent to a controller by the program
// editors (the washing-program, Qvex 700 and TKS 2100 editors), so a transfer that went
// through ends with a word, as a failed one does. `numer` counts from 1; the washing
// program is named as such.
namespace vyx {

QString tekstProgramuOdczytanego(int numer, bool mycie);
QString tekstProgramuWyslanego(int numer, bool mycie);

}  // namespace vyx
