#pragma once

#include <optional>

#include <QString>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/history/SampleRowValues.h"
#include "vyx/history/ChartLayout.h"
#include "vyx/history/ChartMarks.h"
#include "vyx/history/ChartSampleTable.h"
#include "vyx/history/ChartSeriesPoints.h"

namespace vyx {

// What the chart window reads: the controller (0: none), the device type, the process (none:
// a chart of no process), whether the channels are swapped, whether the pasteurisation's
// F-value shows, the sample descriptions, and the process's marks (a look-up left unset is
// the worker module's).
struct ZadanieWykresu {
    int idLogger = 0;
    QString typ;
    std::optional<ProcesProbek> proces;
    bool zamiana = false;
    bool paster = false;
    bool pokazOpisy = false;
    ZrodlaZnacznikow znacznikiProcesu;
};

// What the chart's job read and made: the controller's row, the samples with their
// calculated columns (all of them and those charted), the marks, the layout and the series'
// points.
struct OdczytWykresu {
    TSterownikUstawienia sterownik;
    ChartSampleTable wszystkie, wykres;
    ZnacznikiWykresu znaczniki;
    UkladWykresu uklad;
    PunktySerii punkty;
    int liczba = 0;  // the process's samples
};

// Reads and makes the chart as one job of `worker` while the window waits with the progress
// window (a process of many samples never holds the window); its cancel stops the job at its
// next look. When done, `odczyt` holds what it made.
DatabaseWorker::Outcome CzytajWykres(DatabaseWorker& worker, const ZadanieWykresu& zadanie, OdczytWykresu& odczyt);

}  // namespace vyx
