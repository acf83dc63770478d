/*
 * Runs one register image import as a job of the database worker and turns the outcome into a
 * result code and a cancelled flag.
 */
#include "vyx/ui/verification/RegistrationImageImport.h"

#include <QCoreApplication>

#include "vyx/comm/logs/tks/TksRegistrationFile.h"
#include "vyx/core/background/DatabaseWorker.h"

namespace vyx {

RegistrationImageImport::RegistrationImageImport(const Tdm1Config& baza)
    : worker_(std::make_unique<DatabaseWorker>(baza))
{
}

RegistrationImageImport::~RegistrationImageImport() = default;

int RegistrationImageImport::importuj(const QString& sciezka, int idLogger, const QString& typ, bool sprawdzNumer,
                                      int nrProcesu)
{
    // Shared with the job, which holds copies of all it uses: after a cancelled wait the job may
    // still be running when this call has returned.
    auto wynik = std::make_shared<int>(-1);
    const DatabaseWorker::Outcome o = worker_->runAndWait(
        [=](Tdm1& w, const JobControl& sterowanie) {
            // The walk looks at the cancel at each of its steps: a cancelled import is rolled back.
            const tkslog::TksProgress postep = [&sterowanie](int, int) { sterowanie.throwIfCancelled(); };
            if (nrProcesu >= 0)
                WeryfikujPlikRejestracjiTKS(postep, sciezka, *wynik, typ, idLogger, nrProcesu, w);
            else
                PrzetworzPlikRejestracjiTKS(postep, sciezka, sprawdzNumer, *wynik, typ, idLogger, w);
        },
        QCoreApplication::translate("vyx::RegistrationImageImport", "Чтение файла регистрации"));
    anulowano_ = o.cancelled;
    // The result is read only from a finished job; one that is still stopping could be writing it.
    return o.done ? *wynik : -1;
}

}  // namespace vyx
