#pragma once

#include <QString>

namespace vyx {

class ProcessSettings;

// The name of a database file in the database folder.
// An empty folder is replaced (in the caller's variable too) by the program
// folder, so the database is a plain path opened by the embedded engine; a
// folder written as "host:path" names a database on a Firebird server.
// A folder ending in '/' or '\' is joined without a separator, any other
// folder gets '/' before the file name.
QString SciezkaBazy(QString& databaseFolder, const QString& programFolder, const QString& fileName);

// True for "host:path" and "host/port:path" names (a Firebird server), false
// for a plain path (the embedded engine).
bool isServerDatabaseName(const QString& name);

// The name the program opens a database file of the settings' database folder by.
QString databaseName(const ProcessSettings& process, const QString& file);

}  // namespace vyx
