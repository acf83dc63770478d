#pragma once

#include <span>

namespace vyx {

// One SETUP parameter name of a catalogue row: the parameter index (0..99) and its
// name in UTF-8, leading and trailing blanks as the controller's menu shows them. The
// name is the source text of its translation in context "vyx::SetupParameterNames".
struct SetupName {
    int index;
    const char* name;
};

// The names of catalogue row 0..26, ordered by index; empty for rows without names
// and for any other row number.
std::span<const SetupName> setupNamesOfRow(int row);

}  // namespace vyx
