#pragma once

#include <array>
#include <optional>

#include <QString>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// The channel names a successful device test writes when it finds a new device type:
// column 1 of the channel names grid, rows 1 to 13 (index 0 to 12), and for the Qvex 700
// the texts of column 0 with its width and channel count.
struct DomyslneKanaly {
    std::array<QString, TSterownikUstawienia::kLiczbaKanalow> nazwy;
    bool kolumnaQvex700 = false;    // column 0 60 wide with "  AI1.n" and "Влажность", 7 channels
    bool resetNazwAlarmow = false;  // the 21 alarm names go back to their defaults too
};

// The defaults of a device type; none for a type without them (the names stay).
std::optional<DomyslneKanaly> KanalyPoTescie(const QString& typ);

}  // namespace vyx
