#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The read gauge of the TKR 023 view: 100 less the unread part of the controller's
// record ring 0..3071 in percent (ProcentZapelnienia from the PC's read address plus one
// to the controller's write address).
int PostepOdczytuTkr(int adresPoprzedni, int adresOstatni);

// The values of the TKR 023 detail view without its window: the remaining step time, core
// temperatures to the nearest whole number, the unread part of the record ring in the
// read gauge (its label hidden), the level line with the PC's next address, the step
// number in place of a step name, no alarm text, no identifiers and no current humidity.
class TkrDetailValues : public DetailFrame {
public:
    TkrDetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

protected:
    void wartosciWidoku() override;
    void wyczyscWartosci() override;
};

}  // namespace vyx
