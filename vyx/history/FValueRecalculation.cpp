/*
 * Wraps the recalculation in one worker job, with the arguments captured by value so the job holds
 * its own copies.
 */
#include "vyx/history/FValueRecalculation.h"

#include <QCoreApplication>

#include "vyx/core/db/Error.h"
#include "vyx/core/store/FValue.h"

namespace vyx {

DatabaseWorker::Outcome PrzeliczF0NaWatku(DatabaseWorker& worker, int idProces, bool wymus,
                                          const PasteurisationSettings& ustawienia)
{
    return worker.runAndWait(
        [idProces, wymus, ustawienia](Tdm1& w, const JobControl&) {
            QString blad;
            // The false result becomes an exception, which is how the job hands the error text to
            // its outcome.
            if (!PrzeliczF0(w, idProces, wymus, ustawienia, &blad))
                throw db::Error(blad);
        },
        QCoreApplication::translate("vyx::MainMenuCommands", "Расчёт F0/P0"));
}

}  // namespace vyx
