#pragma once

namespace setuplink {

// The three builds of the setup tool.
enum class SetupBuild { Qvex500, Qvex1000, HLS };

// The tool settings the link and its helpers read (loaded by the main window
// from "ustawienia.ini"; defaults as there).
struct SetupLinkSettings {
    SetupBuild build = SetupBuild::HLS;
    bool JestModul = false;          // module link on
    int codePage = 0;                // 0 Standard, 1 Cyrylica, 2 Polska, 3 PC852
    int WaitForPanel = 5;            // seconds to wait for the module's answer
    int timeoutStand = 2000;         // read time-out constant in ms, set before every command
    bool PytajOReset = true;         // ask for a controller reset after sending
    bool WyslanoDoSterownika = false;  // something was sent since the last reset
};

// Texts that depend on the build.
const char* brakKomunikacjiText(SetupBuild build);

}  // namespace setuplink
