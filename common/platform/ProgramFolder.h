#pragma once

#include <QString>

namespace platform {

// The folder that holds a program's ini files, logs, "data" folder and database:
// the folder named by the environment variable PROGRAM_FOLDER when it is set and
// not empty, otherwise the folder of the running executable. No trailing '/'.
QString programFolder();

// A file or folder name joined to the program folder.
QString programFile(const QString& name);

}  // namespace platform
