#pragma once

#include "setup/link/BuildProfile.h"

class QCoreApplication;

namespace setup {

// Installs the English texts of the second and third builds into the
// application (the first build keeps its Polish texts). True when the build
// needs none or they were installed.
bool installSetupTranslations(QCoreApplication& app, const BuildProfile& build);

}  // namespace setup
