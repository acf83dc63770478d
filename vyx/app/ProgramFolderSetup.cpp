/*
 * Sets up a program folder and its database from a scenario's JSON and a few given paths. The list
 * built by simulatedControllers is what registerControllers stores, while writePortMap walks the
 * same "lines" array with the same port-name test, so registered ports and mapped ports agree. The
 * functions keep no state between calls. Failures come back as return values, except database
 * errors, which are thrown. Programs are put in place under a temporary name first, so a
 * half-written file never carries the final name.
 */
#include "vyx/app/ProgramFolderSetup.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include "common/bus/PortMap.h"
#include "common/ini/IniFile.h"
#include "common/text/TextUtils.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/users/UserRights.h"
#include "vyx/core/users/UserStore.h"
#include "vyx/ui/MainWindowState.h"

namespace vyxapp {

// Absent keys are harmless: Qt turns a missing value into an empty array, object or string, so a
// scenario without "lines" gives an empty list.
QList<SimulatedController> simulatedControllers(const QJsonObject& scenario)
{
    QList<SimulatedController> result;
    for (const QJsonValue& lineValue : scenario.value(QStringLiteral("lines")).toArray()) {
        const QJsonObject line = lineValue.toObject();
        // A name that yields no positive port number drops the whole line with its devices.
        const int com = bus::comPortNumber(line.value(QStringLiteral("name")).toString());
        if (com <= 0)
            continue;
        for (const QJsonValue& deviceValue : line.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject device = deviceValue.toObject();
            // A converter the configurators set up is no controller of the supervision.
            if (!device.value(QStringLiteral("controller")).toBool(true))
                continue;
            SimulatedController c;
            c.com = com;
            c.address = device.value(QStringLiteral("address")).toInt();
            // The family is used when deviceType is absent or not a string. The caption builds on
            // the result: family "vq02" at address 5 with neither key set gives the caption "VQ02
            // #5".
            c.deviceType = device.value(QStringLiteral("deviceType"))
                               .toString(device.value(QStringLiteral("family")).toString());
            c.caption = device.value(QStringLiteral("caption"))
                            .toString(QStringLiteral("%1 #%2").arg(c.deviceType.toUpper()).arg(c.address));
            // -1 marks "no code given"; 0 is a valid code, so it cannot serve as the marker.
            c.deviceTypeInt = device.value(QStringLiteral("deviceTypeInt")).toInt(-1);
            c.baudRate = device.value(QStringLiteral("baudRate")).toInt(19200);
            result << c;
        }
    }
    return result;
}

// Port and address together identify a controller, so a second run over the same scenario adds
// nothing and leaves edited captions or speeds alone. Each insert has its own transaction: an
// error on the third controller does not undo the first two.
int registerControllers(Tdm1& module, const QList<SimulatedController>& controllers)
{
    int added = 0;
    for (const SimulatedController& c : controllers) {
        db::Query exists(module.IBTransactionGet,
                         {QStringLiteral("select count(*) as ile from LOGGERS"),
                          QStringLiteral("where COM = :COM and ADDRESS485 = :ADDRESS485")});
        exists.setParam(QStringLiteral("COM"), c.com);
        exists.setParam(QStringLiteral("ADDRESS485"), c.address);
        exists.open();
        // Firebird folds the unquoted alias ile to upper case, hence ILE here.
        const bool known = exists.field(QStringLiteral("ILE")).toInt() > 0;
        // Closed before the branch, so the query is finished whether the controller is skipped or
        // inserted.
        exists.close();
        if (known)
            continue;
        // PROTOCOL 1, as the controller list stores it with every save (with 0 the terminals'
        // configuration and the MODBUS commands refuse the controller).
        db::Query insert(module.IBTransactionSet,
                         {QStringLiteral("insert into LOGGERS (CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE,"),
                          QStringLiteral("  DEVICETYPEINT, PROTOCOL, ACTIVE_STATUS)"),
                          QStringLiteral("values (:CAPTION_LOGGER, :COM, :ADDRESS485, :BAUDRATE, :DEVICETYPE,"),
                          QStringLiteral("  :DEVICETYPEINT, 1, 1)")});
        insert.setParam(QStringLiteral("CAPTION_LOGGER"), c.caption);
        insert.setParam(QStringLiteral("COM"), c.com);
        insert.setParam(QStringLiteral("ADDRESS485"), c.address);
        insert.setParam(QStringLiteral("BAUDRATE"), c.baudRate);
        insert.setParam(QStringLiteral("DEVICETYPE"), c.deviceType);
        // A negative code is passed as an empty QVariant, not as a number; 0 and above go in
        // unchanged.
        insert.setParam(QStringLiteral("DEVICETYPEINT"), c.deviceTypeInt >= 0 ? QVariant(c.deviceTypeInt) : QVariant());
        db::inTransaction(module.IBTransactionSet, [&insert] { insert.execSql(); });
        // Reached only when the insert did not throw, so the count holds stored rows.
        ++added;
    }
    return added;
}

// The password is tested first, so a blank one costs no database access, and the look-up comes
// before the write so that an existing user is not touched.
AdministratorResult addAdministrator(Tdm1& module, const QString& login, const QString& password)
{
    // Trimming serves this test only: a password of spaces is refused, but " ab " is stored with
    // its spaces.
    if (password.trimmed().isEmpty())
        return AdministratorResult::EmptyPassword;
    // The record starts with an empty login; if it is still empty after the look-up, the login is
    // free.
    vyx::TUzytkownikUstawienia existing;
    vyx::CzytajUzytkownika(module, login, existing);
    if (!existing.login.isEmpty())
        return AdministratorResult::LoginTaken;
    vyx::TUzytkownikUstawienia admin;
    admin.login = login;
    admin.nazwa = login;
    admin.uprawnienia = vyx::kUprawnieniaBezZmian;
    admin.poziomZapisany = vyx::kPoziomAdministrator;
    admin.haslo = password;
    return vyx::DodajUzytkownika(module, admin) ? AdministratorResult::Added : AdministratorResult::Refused;
}

// A line named "COM3" with link "/tmp/a" becomes COM3=/tmp/a in [Porty]. Lines without a link are
// left out, their devices included. The first failed write ends the work, so later lines are not
// written.
bool writePortMap(const QString& programFolder, const QJsonObject& scenario)
{
    ini::IniFile ini(text::AddSlash(programFolder) + QLatin1String(vyx::kPortSettingsIniFile));
    for (const QJsonValue& lineValue : scenario.value(QStringLiteral("lines")).toArray()) {
        const QJsonObject line = lineValue.toObject();
        const QString name = line.value(QStringLiteral("name")).toString();
        const QString link = line.value(QStringLiteral("link")).toString();
        if (bus::comPortNumber(name) <= 0 || link.isEmpty())
            continue;
        if (!ini.WriteString(QStringLiteral("Porty"), name.toUpper(), link))
            return false;
        // The Belora converter's line and address: where CFGBELORA starts the first time
        // (later it starts where it last worked, kept in the same section). A simulated VQ-02
        // plays the Belora converter when its state carries the type's code as a flag.
        const QString beloraStart = QStringLiteral("CFGBELORA");
        // Several devices may qualify, but the presence of COM_PC is tested anew for each one, so
        // a start position already in the file is not overwritten.
        for (const QJsonValue& deviceValue : line.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject device = deviceValue.toObject();
            if (device.value(QStringLiteral("family")).toString() != QLatin1String("vq02")
                || !device.value(QStringLiteral("state")).toObject().value(vyx::kTypeBelora).toBool()
                || ini.ValueExists(beloraStart, QStringLiteral("COM_PC")))
                continue;
            // The port goes first; if that write fails, the address is not attempted.
            if (!ini.WriteString(beloraStart, QStringLiteral("COM_PC"), name.toUpper())
                || !ini.WriteInteger(beloraStart, QStringLiteral("Adres"),
                                     device.value(QStringLiteral("address")).toInt()))
                return false;
        }
    }
    return true;
}

// `error` is set only on failure and otherwise keeps what the caller had in it.
bool installMailSender(const QString& programFolder, const QString& senderProgram, QString& error)
{
    if (!QFileInfo(senderProgram).isFile()) {
        error = QStringLiteral("no mail sender at %1").arg(senderProgram);
        return false;
    }
    const QString target = QDir(programFolder).filePath(QLatin1String(vyx::kMailSenderProgram));
    // The result is not tested here, because a folder that could not be made shows up as a failed
    // copy below.
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString temporary = target + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a leftover of an interrupted run has to go first.
    QFile::remove(temporary);
    if (!QFile::copy(senderProgram, temporary)) {
        error = QStringLiteral("cannot copy the mail sender to %1").arg(temporary);
        return false;
    }
    // QFile::copy takes over the source's permissions; this replaces them, so the owner can run
    // the file even if the source was not executable.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QFile::rename does not replace an existing file, so the old sender is removed just before.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        error = QStringLiteral("cannot install the mail sender as %1").arg(target);
        return false;
    }
    return true;
}

// One tool's failure is remembered in `ok` and the loop goes on, so the remaining names still get
// their turn.
bool installStandInTools(const QString& programFolder, const QString& fromFolder)
{
    bool ok = true;
    for (const QString& name : {QStringLiteral("Mendwell.exe")}) {
        const QString source = QDir(fromFolder).filePath(name);
        const QString target = QDir(programFolder).filePath(name);
        // The second test catches both folders being the same, also through symbolic links. With
        // no target yet, its canonical path is empty and differs from the source's, so the copy
        // goes ahead.
        if (!QFileInfo::exists(source)
            || QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            continue;
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        // The rename is tried only after a complete copy. Unlike QFile::rename, the C function
        // replaces an existing target on POSIX systems, so no removal is needed before it;
        // encodeName gives it the file name in the system's encoding.
        if (!QFile::copy(source, part)
            || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
            QFile::remove(part);
            ok = false;
        }
    }
    return ok;
}

bool recordFirstOptimisationDay(const QString& programFolder, const QDate& day)
{
    // A kept day counts as success, and the ini file is then not opened for writing.
    if (vyx::loadRepairSettings(programFolder).lastOptyVYX3 > 0)
        return true;
    ini::IniFile repair(QDir(programFolder).filePath(QLatin1String(vyx::kRepairIniFile)));
    return repair.WriteInteger(QStringLiteral("Opcje"), QStringLiteral("lastOptyVYX3"), vyx::numerDnia(day));
}

// Takes the same steps as installMailSender, but the link follows later rebuilds of the program,
// where a copy would stay as it was.
bool linkProgram(const QString& programFolder, const QString& relativeName, const QString& program, QString& error)
{
    if (!QFileInfo(program).isFile()) {
        error = QStringLiteral("no program at %1").arg(program);
        return false;
    }
    const QString target = QDir(programFolder).filePath(relativeName);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    // The path must be absolute: a relative one would be resolved from the link's own folder, not
    // from the current directory.
    if (!QFile::link(QFileInfo(program).absoluteFilePath(), temporary)) {
        error = QStringLiteral("cannot link %1").arg(temporary);
        return false;
    }
    // rename() refuses to replace; a link being replaced goes first.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        // Leaves no stray ".new" link behind when the final name cannot be taken.
        QFile::remove(temporary);
        error = QStringLiteral("cannot link %1").arg(target);
        return false;
    }
    return true;
}

}  // namespace vyxapp
