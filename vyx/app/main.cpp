// vyx: the supervision program.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLocale>

#include "common/ui/DialogDismissal.h"
#include "common/ui/WidgetPrompt.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/MainProgramOptions.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramProbe.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/app/StopSignals.h"
#include "vyx/core/db/ServerWatch.h"

int main(int argc, char** argv)
{
    // Before any thread starts: the stop signals are taken by one thread of ours.
    vyxapp::StopSignals::blockStopSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyx"));
    ui::useWidgetPrompt();
    if (!vyxapp::loadProgramTranslations(app))
        std::fputs("vyx: the Russian texts could not be loaded\n", stderr);
    QLocale::setDefault(vyxapp::programDisplayLocale());

    vyxapp::FirebirdDatabaseParts database;
    vyxapp::ProgramBody body(vyxapp::mainProgramOptions(QApplication::arguments()), database);
    // The menu, the polling cycle and its tiles, made once the window runs.
    vyxapp::ProgramWiring wiring(database);
    wiring.attach(body);
    // Off unless an end-to-end test asks for it through the environment.
    const auto probe = vyxapp::ProgramProbe::fromEnvironment(body);
    if (probe) {
        if (vyxapp::ProgramProbe::maxWaitMs() > 0)
            wiring.timerMaxCzekanieMs = vyxapp::ProgramProbe::maxWaitMs();
        database.adresWDatalog = vyxapp::ProgramProbe::address();
    }
    // A stop ends the program also while a box is open (the start-up's database notices
    // run their own event loop): the box is cancelled and the start-up goes on to close.
    vyxapp::StopSignals stop([&body] {
        ui::dismissDialogs();
        body.requestClose();
    });

    const int status = body.run();
    // A worker still uses the bus port, or a try of a database server that stopped answering
    // still waits for it (the client library's clean-up at exit would wait for it too): end
    // here, before anything they use is destroyed.
    if (body.workersStillRunning() || db::ServerWatch::instance().triesRunning() > 0) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
