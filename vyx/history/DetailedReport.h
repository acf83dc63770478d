#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/history/SampleColumnSet.h"
#include "vyx/history/SamplesExport.h"

namespace vyx {

// What the detailed report of the process list writes: the file, the captions of the
// exported process-grid columns, the listed processes with those columns' texts, each
// process's twelve identifiers as stored (their names are looked up with the samples), and
// the samples window's columns.
struct DaneRaportuSzczegolowego {
    QString plik;
    QStringList tytulyProcesow;
    QList<ProcesEksportu> procesy;
    QList<QStringList> identyfikatory;
    QList<KolumnaProbek> kolumnyProbek;
};

// Writes the report (EksportSzczegolowy) as one job of `worker`, while the window waits with
// the progress window: the identifiers' names and every process's samples are read on the
// worker's module, the processes done are its progress, and its cancel stops the job at the
// next process. The outcome: done when the file was written, else the failure's text.
DatabaseWorker::Outcome ZapiszRaportSzczegolowy(DatabaseWorker& worker, const DaneRaportuSzczegolowego& raport);

}  // namespace vyx
