#pragma once

#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"

namespace vyx {

// The F-values of a process brought up to date (PrzeliczF0, unforced unless `wymus`) as one
// job of `worker`, while the window waits with the progress window; its cancel leaves the
// values as they were (their transaction undone). The outcome: done when they are current,
// the database's text as its error when they could not be written.
DatabaseWorker::Outcome PrzeliczF0NaWatku(DatabaseWorker& worker, int idProces, bool wymus,
                                          const PasteurisationSettings& ustawienia);

}  // namespace vyx
