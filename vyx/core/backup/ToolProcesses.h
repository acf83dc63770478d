#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Starting the maker's helper programs (database tool, archive tool, cloud connector) by
// path with an argument list: nothing passes through a shell, so a folder or file name
// from the settings never changes what runs. The child starts with no signal blocked.
namespace vyx {

// Runs and waits without limit: the exit code; -1 when it cannot start or crashes.
int uruchomICzekajProgram(const QString& program, const QStringList& argumenty);

// Starts without waiting; `koniec` gets the exit code (-1 for a crash) on the calling
// thread's event loop. False when it cannot start (`koniec` is then never called).
bool uruchomProgramWTle(const QString& program, const QStringList& argumenty, std::function<void(int)> koniec);

// Starts detached (it outlives this program); false when it cannot start.
bool uruchomProgramOdlaczony(const QString& program, const QStringList& argumenty);

}  // namespace vyx
