/*
 * Runs the detailed export as one worker job: it completes the identifiers, then lets
 * EksportSzczegolowy pull samples through a reader on the same module.
 */
#include "vyx/history/DetailedReport.h"

#include <QCoreApplication>

#include "vyx/core/db/Error.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/history/ProcessSamples.h"

namespace vyx {

DatabaseWorker::Outcome ZapiszRaportSzczegolowy(DatabaseWorker& worker, const DaneRaportuSzczegolowego& raport)
{
    return worker.runAndWait(
        [raport](Tdm1& w, const JobControl& c) {
            // The captured report is const inside the job, so the identifiers are filled into a
            // copy. A process without an entry in the list passes an empty one.
            QList<ProcesEksportu> procesy = raport.procesy;
            for (int i = 0; i < procesy.size(); ++i)
                procesy[i].identyfikatory
                    = identyfikatoryEksportu(w, procesy[i].proces.idLogger, raport.identyfikatory.value(i));
            ProcessSamples probki(w, c);
            const int ile = int(procesy.size());
            // Cancel is tested before progress is reported; its exception leaves the export
            // midway.
            const auto postep = [&c, ile](int n) {
                c.throwIfCancelled();
                c.progress(n, ile);
            };
            QString blad;
            if (!EksportSzczegolowy(raport.plik, raport.tytulyProcesow, procesy, raport.kolumnyProbek, probki, postep,
                                    &blad))
                throw db::Error(blad);
        },
        QCoreApplication::translate("vyx::TFormProcesyLista", "Подробный отчёт"));
}

}  // namespace vyx
