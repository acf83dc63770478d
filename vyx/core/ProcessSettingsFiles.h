#pragma once

#include <QString>

namespace vyx {

class ProcessSettings;

inline constexpr char kMainIniFile[] = "vyx3.ini";
inline constexpr char kArchiveStatusIniFile[] = "archivstatus.ini";

// Fills the process-wide settings at start-up, on the main thread, before any
// worker starts: the program folder; from "archivstatus.ini" [Opcje] the
// archive mode; from "vyx3.ini" [main] debug mode, database folder (empty: the
// program folder, so the database is opened by the embedded engine) and
// character set, network mode, the mail, pasteurisation and TKS-reader keys;
// and this computer's address; the code-page selector is set to Cyrillic. Missing files and keys give the defaults.
void loadProcessSettings(ProcessSettings& settings, const QString& programFolder);

}  // namespace vyx
