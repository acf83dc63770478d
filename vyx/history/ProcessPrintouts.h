#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace vyx {

class ProcessList;
class ProcessSamples;
class ChartWidget;

// DrukujTabeleProcesu: the print-mode dialog, then the table printout of the list's current
// process on the samples as the samples window reloaded them, in the print preview. Any
// failure (no printer, a database error) ends with "Отсутствие принтера". False then.
bool DrukujTabeleProcesu(ProcessList& lista, ProcessSamples& probki, const QString& typ, int maska, QWidget* parent);

// DrukujWykresProcesu: the chart printout of the list's current process, the chart drawn
// on white into its picture (the chart gets its own background back afterwards), in the
// print preview. `kolorKomory`: the colour the chart draws the chamber in; `tloWykresu`: the
// background of the chart window's settings, put back afterwards. Failures as above.
bool DrukujWykresProcesu(ChartWidget& wykres, ProcessList& lista, const QString& typ, int maska, quint32 kolorKomory,
                         bool jestPaster, const QColor& tloWykresu, QWidget* parent);

}  // namespace vyx
