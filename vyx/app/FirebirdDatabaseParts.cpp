/*
 * Opens the two Firebird modules, reports their start failures and closes them. Opening the main
 * database sets the call limit, hands Tdm1 its config, services and start steps, and publishes the
 * module through the global dm1; DATALOG is then attached and read once through Tdm2. An open that
 * returns false has already freed its module, so the accessors give null afterwards. Closing is
 * harmless when repeated or when nothing was opened.
 */
#include "vyx/app/FirebirdDatabaseParts.h"

#include <QCoreApplication>
#include <QDate>

#include "common/ui/MessageBoxes.h"
#include "vyx/app/ProgramFolderSetup.h"
#include "vyx/core/DatabaseName.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/StartFailure.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/ftp/FtpGatewayStart.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyxapp {

FirebirdDatabaseParts::FirebirdDatabaseParts() = default;

FirebirdDatabaseParts::~FirebirdDatabaseParts()
{
    closeDatalog();
    closeMainDatabase();
}

bool FirebirdDatabaseParts::openMainDatabase(const vyx::ProcessSettings& process,
                                             const vyx::MainWindowSettings& settings)
{
    // No call of the program waits without bound for a server that stopped answering.
    db::CallBound::instance().setLimitMs(settings.main.DataBaseWaitSec * 1000);
    Tdm1Config config;
    config.login.user = settings.main.DataBaseUser;
    config.login.password = settings.main.DataBasePassword;
    config.databaseName = vyx::databaseName(process, Tdm1::nazwaPlikuBazy());
    config.tylkoPodglad = process.TylkoPodglad;

    Tdm1Services services;
    services.pokazKomunikat = [](const QString& text) { ui::PokazKomunikat(text); };
    services.zapiszErrorLog = [](const QString& text) { vyx::ZapiszErrorLog(text); };
    services.zapiszRaportSystem = [](const QString& text) { vyx::ZapiszRaportSystem(text); };
    services.postep = startProgress;

    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, schema::programNotices([](const QString& caption, const QString& text) {
                                        ui::PokazOstrzezenie(caption, text);
                                    }));

    if (uruchamiajBrameFtp) {
        // The folder is copied into the step, so the step does not depend on the settings object
        // staying alive.
        const QString folder = process.programFolder();
        steps.uruchomBrameFtp = [folder](Tdm1& dm) { vyx::UruchomBrameFtp(dm, folder); };
    }

    dm1_ = std::make_unique<Tdm1>(config, services, steps);
    // The global is set before DataModuleCreate(), so code run by the start steps can already
    // reach the module through it.
    dm1 = dm1_.get();
    if (dm1_->DataModuleCreate() != Tdm1::StartStatus::Connected) {
        // This also clears the global dm1, which would otherwise point at a freed module.
        closeMainDatabase();
        return false;
    }
    // A database made now is a new installation: its first day counts as the last night
    // optimisation, so a first start at night does not optimise and restart at once.
    if (dm1_->bazaUtworzona() && !process.programFolder().isEmpty()
        && !recordFirstOptimisationDay(process.programFolder(), QDate::currentDate()))
        vyx::ZapiszErrorLog(QStringLiteral("naprawa.ini cannot be written: the day of the new database is not kept"));
    return true;
}

bool FirebirdDatabaseParts::connectDatalog(const vyx::ProcessSettings& process, const vyx::MainWindowSettings& settings)
{
    Tdm2Config config;
    config.databaseName = vyx::databaseName(process, datalogFileName());
    config.user = settings.main.LogDataBaseUser;
    config.password = settings.main.LogDataBasePassword;
    config.localIp = adresWDatalog.isEmpty() ? process.localIp : adresWDatalog;
    dm2_ = std::make_unique<Tdm2>(config);
    // Part of the program's start, as the main database: the attach and the first read wait the
    // whole limit, and a failure of either ends the start with its box.
    const db::CallBound::StartUp startUp;
    // Tells the handler which of the two calls threw: if attach() succeeds and CzytajWpis()
    // throws, it is already false and the box names the first read instead of the attach.
    bool atAttach = true;
    try {
        dm2_->IBDatabaseLOG.attach();
        atAttach = false;
        dm2_->CzytajWpis();
        return true;
    } catch (const std::exception& e) {
        const QString step = atAttach
            ? Tdm1::nazwaKroku(Tdm1::StartStep::Attach)
            : QCoreApplication::translate("vyxapp::FirebirdDatabaseParts", "первое чтение (таблица PROCESY)");
        // Built before dm2_ is reset, because it takes the connection object that belongs to that
        // module.
        const StartFailure failure
            = StartFailure::of(StartFailure::Database::Datalog, step, atAttach, dm2_->IBDatabaseLOG, e);
        dm2_.reset();
        // Once the program is ending, a failed call is expected, so neither a box nor a log line
        // is made; the caller still gets false.
        if (!db::CallBound::instance().ending()) {
            ui::PokazKomunikat(failure.text());
            vyx::ZapiszErrorLog(failure.message);
        }
        return false;
    }
}

void FirebirdDatabaseParts::reportStartFailure(const QString& step, const std::exception& failure)
{
    if (db::CallBound::instance().ending())
        return;
    // Without a main module there is no connection to describe, so the base class shows its plain
    // box, and nothing is written to the error log here.
    if (!dm1_) {
        DatabaseParts::reportStartFailure(step, failure);
        return;
    }
    // The false says that the failure did not happen at the attach: this is a later read on a
    // database already open.
    const StartFailure f = StartFailure::of(StartFailure::Database::Main, step, false, dm1_->IBDatabaseVyx, failure);
    ui::PokazKomunikat(f.text());
    vyx::ZapiszErrorLog(f.message);
}

void FirebirdDatabaseParts::closeDatalog()
{
    dm2_.reset();  // deletes this computer's PROCESY row and disconnects
}

void FirebirdDatabaseParts::closeMainDatabase()
{
    // Cleared only if it still points at this object's module, so a module published by another
    // owner is left alone; clearing comes before the reset, so the global never refers to a
    // destroyed module.
    if (dm1 == dm1_.get())
        dm1 = nullptr;
    dm1_.reset();
}

}  // namespace vyxapp
