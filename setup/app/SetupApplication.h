#pragma once

#include "setup/link/BuildProfile.h"

namespace setup {

// The whole program of one build: settings, command line ("/D" frame trace,
// or a project path opened before the window shows), the main window and the
// message loop. Each executable's main calls it with its build.
int runSetupApplication(const BuildProfile& build, int argc, char** argv);

}  // namespace setup
