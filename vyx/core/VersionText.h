#pragma once

#include <QString>

namespace vyx {

// "major.minor" with at least two digits of the minor number (3, 5 -> "3.05").
QString formatVersionText(int major, int minor);

// The program's version text, from the version numbers the build sets.
QString TekstWersji();

}  // namespace vyx
