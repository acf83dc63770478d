#pragma once

#include <array>

#include <QFont>

#include "vyx/acquisition/TileModel.h"

class QCustomPlot;

namespace vyx {

// The trend chart of a tile, also copied by the detail views: a date-time axis in
// "hh:mm", the left and right value axes, the blue, red and green lines.
void PrzygotujWykresTrendu(QCustomPlot& wykres, const QFont& czcionkaOsi);

// Puts the three series and the axis ranges on the chart; lines of values that are not
// current are drawn faded and dashed. Replots when the chart is visible.
void PokazSerieTrendu(QCustomPlot& wykres, const std::array<SeriaTrendu, 3>& serie, const ZakresOsi& osLewa,
                      const ZakresOsi& osPrawa, bool nieaktualne = false);

}  // namespace vyx
