#pragma once

#include <atomic>

#include <QDate>
#include <QString>

namespace vyx {

// Pasteurisation (F-value) settings of "vyx3.ini" [main].
struct PasteurisationSettings {
    int PASTER_MIN_TEMP = 52;
    int PASTER_TEMP = 72;
    int PASTER_CONST = 10;
    bool JESTPASTER = false;
};

// The block of settings every part of the process reads. (The bus port
// options of "ustawienia.ini" belong to the bus master: vyx/comm PortOptions.) It is filled on the
// main thread at start-up, before any worker thread runs, and read from every
// thread afterwards. Only the debug-mode flag may change later (it can be
// switched on while workers run) and EraseBuffer, so they are atomic.
class ProcessSettings {
public:
    ProcessSettings() = default;
    ProcessSettings(const ProcessSettings&) = delete;
    ProcessSettings& operator=(const ProcessSettings&) = delete;

    // Back to the values of a process that has read nothing yet.
    void resetToDefaults();

    // Folder of ini files, logs, "data" and the embedded database; always ends with '/'.
    QString programFolder() const { return programFolder_; }
    void setProgramFolder(const QString& folder);

    bool debugMode() const { return debugMode_.load(); }
    void setDebugMode(bool on) { debugMode_.store(on); }

    bool TylkoPodglad = false;  // archive (view-only) mode
    QDate archiveStart;         // the archive's first and last day (invalid when not given)
    QDate archiveEnd;
    bool TrybSieciowy = false;                                // network mode
    QString databaseFolder;                                   // folder part of the database names (see SciezkaBazy)
    QString databaseCharset = QStringLiteral("UNICODE_FSS");  // kept, not applied
    QString localIp;                                          // AdresIP() of this computer
    bool alarmSendShort = false;                              // short subject of the monitoring mail
    double lastPing = 0;                                      // date-time of the last monitoring mail
    PasteurisationSettings pasteurisation;
    // The TKS readers clear the controller's buffer after a confirmed read; the main menu
    // switches it while readers run.
    std::atomic<bool> EraseBuffer{false};
    int DontCheckHeader = 0;

private:
    QString programFolder_;
    std::atomic<bool> debugMode_{false};
};

// The one instance of the process.
ProcessSettings& processSettings();

}  // namespace vyx
