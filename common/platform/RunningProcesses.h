#pragma once

#include <QString>

namespace platform {

// True when a running process's program is `nazwa`: the file name of its program path,
// or the whole path, compared in upper case. Walks the system's process list (/proc).
bool JestProcesUruchomiony(const QString& nazwa);

}  // namespace platform
