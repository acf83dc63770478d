#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

class Tdm1;

// Preparing a program folder for a run with simulated controllers (the
// README's run command): what an installation and its controller list set up.
namespace vyxapp {

// One controller of a device-simulator scenario (sim/Scenario.h), with the
// registration fields the scenario may add to a device: "deviceType" (the
// LOGGERS device-type code; the simulator's "family" when missing), "caption",
// "deviceTypeInt", "baudRate".
struct SimulatedController {
    int com = 0;  // from the line's name "COMn"
    int address = 0;
    QString deviceType;  // LOGGERS.DEVICETYPE
    QString caption;
    int deviceTypeInt = -1;
    int baudRate = 19200;
};

// The controllers of a scenario whose line is named "COMn"; the others, and devices marked
// "controller": false (converters), are skipped.
QList<SimulatedController> simulatedControllers(const QJsonObject& scenario);

// Adds an active LOGGERS row for each controller not yet registered on its
// port and address. Returns the count added; throws db::Error.
int registerControllers(Tdm1& module, const QList<SimulatedController>& controllers);

// The installation's first administrator (a new database has no user, so nobody could
// log in): a USER_VYX row of the login, named after it, at the administrator level, with
// the password's salted hash.
enum class AdministratorResult {
    Added,
    LoginTaken,     // a user of that login exists: nothing changed
    EmptyPassword,  // blank passwords are refused: nothing written
    Refused,        // the database refused the write: rolled back
};
// Database errors of the look-up reach the caller (db::Error).
AdministratorResult addAdministrator(Tdm1& module, const QString& login, const QString& password);

// Installs the mail sender (our stand-in, built as vyx_mail_sender) as
// "EMAIL_SENDER/ms.exe" of the program folder, where the program starts it: copied under
// a temporary name and renamed, executable by its owner. False (with `error`) when the
// program is missing or cannot be copied.
bool installMailSender(const QString& programFolder, const QString& senderProgram, QString& error);

// Links a program of ours into the program folder under the relative name the service
// programs window starts (our two setup builds as "Qvex500/SetupQvex500.exe" and
// "Qvex1000/SetupQvex1000.exe"): a symbolic link made under a temporary name and renamed
// over the old one. False (with `error`) when the program is missing or the link cannot
// be made.
bool linkProgram(const QString& programFolder, const QString& relativeName, const QString& program, QString& error);

// Maps each "COMn" line of the scenario with a "link" to that link in
// section [Porty] of "ustawienia.ini", and gives CFGBELORA the line and address of the
// scenario's Belora converter to start at ([CFGBELORA] COM_PC and Adres) unless it has
// worked at one already. False when the file cannot be written.
bool writePortMap(const QString& programFolder, const QJsonObject& scenario);

// Copies our stand-ins of the maker's helper programs ("Mendwell.exe", the database tool)
// from `fromFolder` into the program folder (a temporary name, then renamed), replacing an
// older copy. A stand-in missing in `fromFolder` is skipped. False when a copy failed.
bool installStandInTools(const QString& programFolder, const QString& fromFolder);

// A new installation has had no night optimisation yet: without a day in "naprawa.ini"
// its first start between 3 and 8 o'clock would optimise at once and restart the program.
// Writes `day` as lastOptyVYX3 when the file holds no day (no key, or 0 or less); a day
// already there is kept. False when the file cannot be written.
bool recordFirstOptimisationDay(const QString& programFolder, const QDate& day);

}  // namespace vyxapp
