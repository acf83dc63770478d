#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The values of the Qvex 700 detail view without its window: the frame with 32 switches
// in four rows of eight, the read panel only while the log is read (ReadlogProcent above
// 0), the error texts of the Qvex 700 and the HLS 2000 alarm texts, twelve identifiers,
// the program by name where the controller's products say so, the operator, and the
// service grid of six analog inputs and the humidity.
class Qvex700DetailValues : public DetailFrame {
public:
    Qvex700DetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    int typProduktu = 0;  // TYP_PRODUKTU of the first refresh

protected:
    void poPierwszymOdczycie() override;
    void wartosciWidoku() override;
};

// The humidity of the Qvex 700 view: "%3.0f %%" from 0 to below 101, else "***".
QString WilgotnoscQvex700(double wilgotnosc);

}  // namespace vyx
