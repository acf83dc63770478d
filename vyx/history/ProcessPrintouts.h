#pragma once

#include <QColor>
#include <QString>

class QWidget;

#include "vyx/history/TablePrintout.h"

namespace vyx {

class ProcessList;
class ProcessSamples;
class ChartWidget;
class DatabaseWorker;

// The samples of the samples window as the table printout reads them.
ProbkiWydruku probkiWydruku(ProcessSamples& probki);

// DrukujTabeleProcesu: the print-mode dialog, then the table printout of the list's current
// process on the samples given (as the samples window or the chart read them), in the print
// preview; what the printout reads of the database is read on `watek`, the window waiting. A
// database failure is said as such; any other failure ends with "Отсутствие принтера". False
// then, and when the wait for what the printout reads was cancelled.
bool DrukujTabeleProcesu(ProcessList& lista, const ProbkiWydruku& probki, const QString& typ, int maska,
                         QWidget* parent, DatabaseWorker& watek);

// DrukujWykresProcesu: the chart printout of the list's current process, the chart drawn
// on white into its picture (the chart gets its own background back afterwards), in the
// print preview. `kolorKomory`: the colour the chart draws the chamber in; `tloWykresu`: the
// background of the chart window's settings, put back afterwards. Failures as above.
bool DrukujWykresProcesu(ChartWidget& wykres, ProcessList& lista, const QString& typ, int maska, quint32 kolorKomory,
                         bool jestPaster, const QColor& tloWykresu, QWidget* parent, DatabaseWorker& watek);

}  // namespace vyx
