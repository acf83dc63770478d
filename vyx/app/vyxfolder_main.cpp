// vyxfolder: prepares a program folder of `vyx` for a run with simulated
// controllers, as an installation and its controller list would:
//   vyxfolder <program folder> <devsim scenario.json>
// opens or creates "vyx3.gdb" (schema upgrade chain included), creates
// "DATALOG.gdb" with its PROCESY table when missing, registers the scenario's
// controllers of the "COMn" lines in LOGGERS and maps each COMn to the line's
// link in "ustawienia.ini" [Porty]. Messages go to standard error.

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramFolderSetup.h"
#include "vyx/core/DatabaseName.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/db/DbError.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/MainWindowSettings.h"
#include "vyx/core/db/Tdm2.h"

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "vyxfolder: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: vyxfolder <program folder> <scenario.json>"));
    const QString folder = QDir(args.at(1)).absolutePath();
    QDir().mkpath(folder);
    QFile file(args.at(2));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args.at(2)));
    const QJsonDocument scenario = QJsonDocument::fromJson(file.readAll());
    if (!scenario.isObject())
        return fail(QStringLiteral("%1 is not a JSON object").arg(args.at(2)));

    ui::ScriptedPrompt prompt;
    ui::ScopedPrompt scoped(prompt);
    const auto reportPrompt = [&prompt] {
        for (const auto& call : prompt.calls())
            std::fprintf(stderr, "vyxfolder: %s %s\n", qPrintable(call.caption), qPrintable(call.text));
        prompt.clear();
    };

    vyx::ProcessSettings& process = vyx::processSettings();
    vyx::loadProcessSettings(process, folder);
    const vyx::MainWindowSettings settings = vyx::loadMainWindowSettings(folder);

    vyxapp::FirebirdDatabaseParts database;
    if (!database.openMainDatabase(process, settings)) {
        reportPrompt();
        return fail(QStringLiteral("the main database cannot be opened"));
    }
    reportPrompt();
    try {
        const int added =
            vyxapp::registerControllers(*database.mainModule(), vyxapp::simulatedControllers(scenario.object()));
        std::printf("controllers registered: %d\n", added);
    } catch (const db::Error& e) {
        return fail(e.message());
    }

    const QString datalog = vyxapp::databaseName(process, datalogFileName());
    if (!vyx::isServerDatabaseName(datalog) && !QFileInfo::exists(datalog)) {
        try {
            createDatalogDatabase(datalog, settings.main.LogDataBaseUser, settings.main.LogDataBasePassword);
            std::printf("created %s\n", qPrintable(datalog));
        } catch (const db::Error& e) {
            return fail(e.message());
        }
    }

    if (!vyxapp::writePortMap(folder, scenario.object()))
        return fail(QStringLiteral("cannot write ustawienia.ini"));
    return 0;
}
