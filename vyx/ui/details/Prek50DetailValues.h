#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The values of the Prek-50 detail view without its window: set values only in state 4,
// the elapsed minutes shown from 01 to 60, the limits -300 for the chamber and -200 for
// the core and channel 3 (shown as the humidity, in the temperature format), the
// controller's write address in place of the read gauge, no set humidity, and no alarm
// text: an error shows the glyph and an empty line.
class Prek50DetailValues : public DetailFrame {
public:
    Prek50DetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    // State 4: a process runs.
    bool pracuje() const override { return k_.stanSterownika() == 4; }

protected:
    void wartosciWidoku() override;
    void wyczyscWartosci() override;
};

}  // namespace vyx
