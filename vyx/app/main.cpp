// vyx: the supervision program.

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/StopSignals.h"

int main(int argc, char** argv)
{
    // Before any thread starts: the stop signals are taken by one thread of ours.
    vyxapp::StopSignals::blockStopSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyx"));

    vyxapp::FirebirdDatabaseParts database;
    vyxapp::ProgramOptions options;
    options.arguments = QApplication::arguments();
    vyxapp::ProgramBody body(options, database);
    vyxapp::StopSignals stop([&body] { body.requestClose(); });

    const int status = body.run();
    if (body.workersStillRunning()) {
        // A worker still uses the bus port: end here, before anything it uses is destroyed.
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
