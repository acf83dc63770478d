#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QSharedPointer>
#include <qcustomplot.h>

#include "vyx/history/ChartLayout.h"
#include "vyx/history/ChartSampleTable.h"

namespace vyx {

// The points of every series of the chart, in the chart's order, each a container the plot
// takes whole (shared, no copy).
using PunktySerii = std::array<QSharedPointer<QCPGraphDataContainer>, kLiczbaSerii>;

// The time keys of the chart's points: the chart table's sample times in seconds since the
// epoch.
std::vector<double> kluczeWykresu(const ChartSampleTable& wykres);

// The values a series shows under the layout: its field's column of the chart table.
const std::vector<double>& wartosciSerii(const ChartSampleTable& wykres, int seria, const UkladWykresu& uklad);

// Writes a series' points from its keys and values: in place when the container holds as
// many points already (no new memory), else anew with the old points freed first.
void wpiszPunkty(QCPGraphDataContainer& dane, const std::vector<double>& klucze, const std::vector<double>& wartosci);

// The points of every series under the layout, from the chart table, in new containers. No
// widget is touched, so a worker makes them while the window goes on; a cancel stops between
// two series and leaves the rest empty.
PunktySerii punktySerii(const ChartSampleTable& wykres, const UkladWykresu& uklad,
                        const std::function<bool()>& przerwano = {});

}  // namespace vyx
