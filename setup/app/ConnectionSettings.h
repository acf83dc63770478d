#pragma once

#include <QStringList>

#include "common/records/BuildProfile.h"

namespace ini {
class IniFile;
}

// The connection to the one controller: COM port, RS-485 address and baud
// rate as the main window shows them, kept in "setupHLSust.ini", section
// "Parametry" (restored at the first show, written on close).
namespace setup {

inline constexpr const char* ConnectionFileName = "setupHLSust.ini";
inline constexpr const char* ConnectionSection = "Parametry";
inline constexpr int PortCount = 255;  // "COM1" .. "COM255"
inline constexpr int MaxRs485Address = 247;

struct ConnectionSettings {
    int portIndex = 0;  // 0-based index of the COM list: COM1 = 0
    int baudIndex = 0;  // index of the baud list
    int address = 1;    // RS-485 address 0..247
};

// "COM1" .. "COM255".
QStringList portNames();
// First build: 9600, 19200, 115200; second and third also 38400.
QStringList baudRateNames(const BuildProfile& build);

// Values outside their lists fall back to the defaults.
ConnectionSettings readConnectionSettings(const ini::IniFile& file, const BuildProfile& build);
bool writeConnectionSettings(ini::IniFile& file, const ConnectionSettings& settings);

}  // namespace setup
