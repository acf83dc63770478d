#pragma once

#include "common/records/BuildProfile.h"

namespace setuplink {

using setup::BuildKind;

// The tool settings the link and its helpers read (loaded by the main window
// from "ustawienia.ini"; defaults as there).
struct SetupLinkSettings {
    BuildKind build = BuildKind::SetupHLS;
    bool JestModul = false;            // module link on
    int codePage = 0;                  // 0 Standard, 1 Cyrylica, 2 Polska, 3 PC852
    int WaitForPanel = 5;              // seconds to wait for the module's answer
    int timeoutStand = 2000;           // read time-out constant in ms, set before every command
    bool PytajOReset = true;           // ask for a controller reset after sending
    bool WyslanoDoSterownika = false;  // something was sent since the last reset
};

// Texts that depend on the build.
const char* brakKomunikacjiText(BuildKind build);

}  // namespace setuplink
