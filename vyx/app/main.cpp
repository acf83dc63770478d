// vyx: the supervision program.

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/StopSignals.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/users/MainMenuCommands.h"

int main(int argc, char** argv)
{
    // Before any thread starts: the stop signals are taken by one thread of ours.
    vyxapp::StopSignals::blockStopSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyx"));

    vyxapp::FirebirdDatabaseParts database;
    vyxapp::ProgramOptions options;
    options.arguments = QApplication::arguments();
    // The user kept in "vyx3.ini" logs in as a typed one would.
    options.login = [](const QString& login, const QString& password, int& operatorId, QString& userName) {
        return dm1 ? vyx::zalogujPrzyStarcie(*dm1, login, password, operatorId, userName) : 0;
    };
    vyxapp::ProgramBody body(options, database);
    // The menu's user, login and process list commands; released as the window closes,
    // before the database goes.
    vyx::MenuInstalacja menu;
    body.onRunning = [&menu](vyxapp::ProgramBody& b) {
        TMainForm* form = b.mainForm();
        if (!dm1 || !form)
            return;
        menu = vyx::zainstalujMenu(*form, *dm1, b.busMaster());
        form->onClose = [previous = form->onClose, &menu] {
            if (previous)
                previous();
            menu = vyx::MenuInstalacja();
        };
    };
    vyxapp::StopSignals stop([&body] { body.requestClose(); });

    const int status = body.run();
    if (body.workersStillRunning()) {
        // A worker still uses the bus port: end here, before anything it uses is destroyed.
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
