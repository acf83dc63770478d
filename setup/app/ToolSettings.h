#pragma once

#include <array>

#include <QString>

#include "common/records/BuildProfile.h"

namespace ini {
class IniFile;
}

// The setup tool's program-wide settings: what "ustawienia.ini" (section
// "Parametry") gives at the first show of the main window, and what the window
// writes back when it closes.
namespace setup {

inline constexpr const char* ToolSettingsFileName = "ustawienia.ini";
inline constexpr const char* ToolSettingsSection = "Parametry";

struct ToolSettings {
    int ileBlokProgram = 2;
    std::array<bool, 16> ujemneOfesty{};  // COM1..COM16: leading-zero option of replies
    bool transmisjaNT = false;
    int waitForPanel = 5;
    bool pytajOReset = true;
    int ileSleep = 5;
    int readInterval = -1;
    int totalMultipler = 2;
    int timeoutStand = 2000;
    QString lastProj;

    // The window's three boxes as the file gives them.
    bool moduleBox = false;     // "JestModul"
    int codePageIndex = 0;      // "StronaKodowa", the combo's index
    bool russianNames = false;  // "Rosyjskie"

    // What follows from them for the build.
    bool moduleLink = false;
    int codePage = 0;  // 0 Standard, 1 Cyrylica, 2 Polska, 3 PC852

    bool frameTrace = false;  // "/D": transactions go to "trans.txt"
};

// Reads the settings in the order the tool does; missing file or keys give
// the defaults. A stored "IleSleep" of 10 is taken as 5.
ToolSettings readToolSettings(const ini::IniFile& file, const BuildProfile& build, const QString& programFolder);

// Module link for the module box's state: off in the first build, on in the
// second, the box in the third.
bool moduleLinkFor(const BuildProfile& build, bool moduleBox);

// The readings button: always in the first build, elsewhere with the module link.
bool readoutsButtonShown(const BuildProfile& build, bool moduleLink);
// The emulator command: the third build on the direct link only.
bool emulatorOffered(const BuildProfile& build, bool moduleLink);

// What the window writes on close: "StronaKodowa", "Rosyjskie", "JestModul".
// Stops at the first failed write; false then.
bool writeToolSettingsOnClose(ini::IniFile& file, int codePageComboIndex, bool russianNames, bool moduleBox);

}  // namespace setup
