#pragma once

#include <QString>

// File and process routines of the supervision program.
namespace vyx {

// The size in bytes of the first file matching the name (the file part may hold
// the wildcards '*' and '?'); -1 when nothing matches or the match is a folder.
qint64 RozmiarPliku(const QString& name);

// When the file exists and is larger than `limit` bytes, renames it to its name
// without extension + suffix + its extension, in the same folder
// ("LogStart.txt" -> "LogStart20261213091500.txt"). True when it was moved; a
// file that cannot be moved stays as it is.
bool ObrocLog(const QString& name, const QString& suffix, qint64 limit);

// Starts the command line (program and arguments, quoted where they hold
// blanks) as a new process and waits without a time limit until it ends.
// Returns its exit code; -1 when it cannot be started or does not end normally
// (a crash is never counted as success). The show mode of the original window
// has no meaning here and is ignored.
int UruchomICzekaj(const QString& commandLine, int showWindow = 1);

}  // namespace vyx
