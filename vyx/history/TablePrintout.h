#pragma once

#include <functional>

#include <QDateTime>
#include <QList>
#include <QVariant>

#include "common/report/Report.h"
#include "vyx/history/ProcessPrintData.h"
#include "vyx/history/TablePrintoutLayout.h"

namespace vyx {

// The samples as the table printout reads them: stored and calculated columns by name.
struct ProbkiWydruku {
    int liczba = 0;
    std::function<QVariant(int wiersz, const QString& pole)> wartosc;
};

// "ustawienia.ini" [Parametry] PrintMode and PrintFrequency.
struct TrybWydruku {
    int PrintMode = 0;        // 0 all samples, 1 one every PrintFrequency minutes
    int PrintFrequency = 30;  // minutes
};

// The rows of the samples that print: all in mode 0; in mode 1 the first, each whose
// SAMPLE_DT plus half a minute is not before the last printed plus the frequency, and,
// when the step-time column shows CycleHM, each whose CycleHM is "00:00".
QList<int> drukowaneProbki(const ProbkiWydruku& probki, const TrybWydruku& tryb, bool krokCycleHM);

// The text of a sample cell as printed: degree values with one decimal, times in the
// system's format; the temperature cell empty at -300.
QString tekstKomorki(const QVariant& v, const QString& pole, bool temperatura);

// The table printout of the process (report title "VYX", the device's paper).
report::Raport raportTabeliProcesu(const DaneWydrukuProcesu& dane, const ProbkiWydruku& probki, const TrybWydruku& tryb,
                                   int maska);

}  // namespace vyx
