#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Starting the maker's helper programs (database tool, archive tool, cloud connector) by
// path with an argument list: nothing passes through a shell, so a folder or file name
// from the settings never changes what runs. The child starts with no signal blocked.
namespace vyx {

// The result of a run whose wait was cancelled.
inline constexpr int kProgramPrzerwany = -2;

// Runs and waits for the program's end: the exit code; -1 when it cannot start or crashes.
// On the main thread the wait lets the windows paint and shows the wait's view with `tekst`
// (what is waited for; the program's name when empty) after a moment; its cancel ends the
// program and every program it started (SIGTERM, and SIGKILL to its process group when that
// has not ended it within half a second) and gives kProgramPrzerwany at once. Elsewhere it just waits.
int uruchomICzekajNaProgram(const QString& program, const QStringList& argumenty, const QString& tekst);
// The same with the program's name as the text.
int uruchomICzekajProgram(const QString& program, const QStringList& argumenty);

// Starts without waiting; `koniec` gets the exit code (-1 for a crash) on the calling
// thread's event loop. False when it cannot start (`koniec` is then never called). The
// program's end ends it as it ends a waited-for one (zakonczNarzedzia()).
bool uruchomProgramWTle(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec);

// The programs started by the two above end with this program: once its end begins each is
// asked to end (SIGTERM); at its end, this waits up to `czekajMs` for them and their programs
// to go, and kills the process groups of those still there. True when none had to be killed.
bool zakonczNarzedzia(int czekajMs);

// Starts detached (it outlives this program); false when it cannot start.
bool uruchomProgramOdlaczony(const QString& program, const QStringList& argumenty);

}  // namespace vyx
