#pragma once

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The values of the HLS 2000 / Qvex 1000 detail view without its window: the frame with
// 32 switches in four rows of eight, twelve identifiers, the error and alarm texts of the
// HLS tables for both types, the operator, the step times of the tile, the core set value
// with its sensor limit, the log addresses and channels 3 to 10.
class HlsDetailValues : public DetailFrame {
public:
    HlsDetailValues(TileModel& kafelek, UslugiWidoku uslugi, bool tylkoPodglad = false);

    bool obrazQvex = false;  // Imageqvex in place of Imagehls (chosen on the first refresh)
    bool obrazZamienny() const override { return obrazQvex; }

protected:
    void poPierwszymOdczycie() override;
    void wartosciWidoku() override;
};

// "HLS Level= 0x%2.2X, PC Level= 0x%2.2X" of the two log addresses.
QString LicznikHls(int adresOstatni, int adresPoprzedni);

}  // namespace vyx
