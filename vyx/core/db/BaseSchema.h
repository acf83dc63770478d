#pragma once

#include <functional>

#include <QStringList>

namespace db {

class Connection;
class Transaction;

// The statements that build the base database at schema version 300: the base tables
// LOGGERS, PROCES_MAIN, PROCES_DATA_026, PROCES_DATA_INFO, USER_VYX, MYEVENTS, MY_BLOB and
// IDENTY_PROG with their primary keys, the five base generators and the before-insert
// triggers that fill the keys from them. Every later object comes from the upgrade chain.
QStringList baseSchemaStatements();

// Runs the base statements on a new, empty database in one transaction whose commit is
// checked; throws db::Error at the first failure.
void createBaseSchema(Connection& connection);

// Whether the base tables are there, read in `transaction`; throws db::Error.
bool hasBaseSchema(Transaction& transaction);

// Opens the database of the connection's parameters and creates it, with the base schema,
// when it does not exist yet: for a plain path when the file is missing, for a server when
// the server reports that the file does not exist. A database that could not be given its
// base schema is dropped again. Returns true when it was created. Throws db::Error.
// `creating` is called when the database is about to be made. `quickly`: the new database is
// made with forced writes off (no commit waits for the disk) and marked as being made before
// its base schema goes in, until endMaking() sets them on and clears the mark; a start that
// finds the mark (beingMade()) makes what is missing and ends the making, so that no database
// the program made is worked on half made or stays without forced writes.
bool attachOrCreate(Connection& connection, const std::function<void()>& creating = {}, bool quickly = false);

// Whether the database is marked as being made (its description) or holds no table of its own
// (a making broken off before its mark went in), read in `transaction`; throws db::Error when
// it cannot be read.
bool beingMade(Transaction& transaction);

// Ends the making of a database: attaches anew as its owner with forced writes on (every
// transaction on it then waits for the disk, as a database of the program's should), then
// clears the mark. The connection's transactions and statements are let go of (started again
// by the caller). Throws db::Error.
void endMaking(Connection& connection);

}  // namespace db
