#pragma once

#include <functional>

#include <QStringList>

namespace db {

class Connection;

// The statements that build the base database at schema version 300: the base tables
// LOGGERS, PROCES_MAIN, PROCES_DATA_026, PROCES_DATA_INFO, USER_VYX, MYEVENTS, MY_BLOB and
// IDENTY_PROG with their primary keys, the five base generators and the before-insert
// triggers that fill the keys from them. Every later object comes from the upgrade chain.
QStringList baseSchemaStatements();

// Runs the base statements on a new, empty database in one transaction whose commit is
// checked; throws db::Error at the first failure.
void createBaseSchema(Connection& connection);

// Opens the database of the connection's parameters and creates it, with the base schema,
// when it does not exist yet: for a plain path when the file is missing, for a server when
// the server reports that the file does not exist. A database that could not be given its
// base schema is dropped again. Returns true when it was created. Throws db::Error.
// `creating` is called when the database is about to be made.
bool attachOrCreate(Connection& connection, const std::function<void()>& creating = {});

}  // namespace db
