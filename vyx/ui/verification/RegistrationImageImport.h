#pragma once

#include <memory>

#include <QString>

#include "vyx/core/db/Tdm1.h"

namespace vyx {

class DatabaseWorker;

// Imports TKS register images for a window, one at a time, each as one job of a database
// worker of its own: the image is stored in one transaction of the worker's attachment, never
// on the window's connections, while the window thread waits with the progress window and
// keeps answering. The wait's cancel ends the wait at once and stops the import at the walk's
// next step, rolled back (an image already committed whole stays).
class RegistrationImageImport {
public:
    explicit RegistrationImageImport(const Tdm1Config& baza);
    ~RegistrationImageImport();
    RegistrationImageImport(const RegistrationImageImport&) = delete;
    RegistrationImageImport& operator=(const RegistrationImageImport&) = delete;

    // PrzetworzPlikRejestracjiTKS of the image (with `nrProcesu` 0 or more, the verification
    // of that process, WeryfikujPlikRejestracjiTKS, which always checks the numbers): 0, 303 or
    // -1 as they give it; -1 also when the job failed or its wait was cancelled.
    int importuj(const QString& sciezka, int idLogger, const QString& typ, bool sprawdzNumer, int nrProcesu = -1);
    // The wait of the last import was cancelled.
    bool anulowano() const { return anulowano_; }

private:
    std::unique_ptr<DatabaseWorker> worker_;
    bool anulowano_ = false;
};

}  // namespace vyx
