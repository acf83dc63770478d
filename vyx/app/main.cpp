// vyx: the supervision program.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLocale>

#include "common/ui/DialogDismissal.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/ProgressWaitView.h"
#include "common/ui/WidgetPrompt.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/MainProgramOptions.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramProbe.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/app/StopSignals.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/OffThreadRelease.h"
#include "vyx/core/db/ServerLiveness.h"

int main(int argc, char** argv)
{
    // Before any thread starts: the stop signals are taken by one thread of ours.
    vyxapp::StopSignals::blockStopSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyx"));
    ui::useWidgetPrompt();
    // A dialog closed during its own show never keeps an invisible loop running (the end
    // waits for every loop).
    ui::watchDialogLoops();
    ui::useProgressWindowForWaits();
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
    // run their own event loop): the box is cancelled and the start-up goes on to close. At
    // once, on the signal's thread: an attach or a call that waits for a database server gives
    // up (the start-up's attach may be waiting on the window thread), and so does every
    // transfer and wait under way.
    vyxapp::StopSignals stop(
        [&body] {
            ui::dismissDialogs();
            body.requestClose();
        },
        [] { vyxapp::ProgramBody::beginEnding(); });

    const int status = ui::programExitCode(body.run());
    db::ServerLiveness& liveness = db::ServerLiveness::instance();
    // A worker still uses the bus port, or an attach to a database server that stopped
    // answering still waits for it on its helper thread, or an attachment is still let go of
    // off the window thread (the client library's clean-up at exit would wait for them too):
    // end here, before anything they use is destroyed. What was committed is stored; the
    // server rolls back what was under way on those attachments.
    if (body.workersStillRunning() || liveness.attachesRunning() > 0 || liveness.triesRunning() > 0
        || vyx::DatabaseWorker::threadsRunning() > 0 || db::OffThreadRelease::running() > 0) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
