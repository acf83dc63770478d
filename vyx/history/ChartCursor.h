#pragma once

#include <optional>

#include "vyx/history/ChartSampleTable.h"

namespace vyx {

// The cursor's snap on the chamber series: the time of the first sample of the chart
// table within the visible time range [od, doo] whose time is at or after `czas`, or the
// last visible one when the mouse is after all of them; none when no sample is visible.
std::optional<double> przyciagnijCzas(const ChartSampleTable& wykres, double czas, double od, double doo);

// The row of the table of all rows whose time equals the snapped time; the first row
// when none does.
int wierszCzasu(const ChartSampleTable& wszystkie, double czas);

}  // namespace vyx
