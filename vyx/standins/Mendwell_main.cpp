// Mendwell.exe: our stand-in of the maker's database tool. "A": back up the main database;
// "O <program>": wait for the program to end, sweep the database, start the program again.

#include <csignal>
#include <cstdio>

#include <QCoreApplication>

#include "common/platform/ProgramFolder.h"
#include "vyx/standins/DatabaseTool.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStop(int)
{
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Asked to end (a backup cancelled in the program): gbak is ended and nothing is left.
    std::signal(SIGTERM, onStop);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString folder = platform::programFolder();
    const QString polecenie = args.value(0).trimmed().toUpper();
    if (polecenie == QLatin1String("A"))
        return vyxtool::wykonajKopie(folder, [] { return stopRequested != 0; });
    if (polecenie == QLatin1String("O") && args.size() >= 2) {
        bool ok = false;
        int czekaj = qEnvironmentVariableIntValue("MENDWELL_WAIT_MS", &ok);
        return vyxtool::optymalizuj(folder, args.at(1), ok ? czekaj : 120000);
    }
    std::fputs("usage: Mendwell.exe A | O <program>\n", stderr);
    return 64;
}
